// Estimate forms with an opening list beside the row: lines of height and width (doors,
// windows, or walls and openings with a negative height) whose sum of products END puts into
// one box of the row. Each row keeps its lines, and Finish saves them in a side file beside
// the data file (serial, height, width per line).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "quantity/estimate_form.h"

namespace kvt::quantity {

struct Opening {
  double height = 0, width = 0;
};

class OpeningListForm : public EstimateForm {
 public:
  ui::RichTextBox RichTextBox2;  // the opening lines of the row in hand

  // The opening lines of every row (slots 0 to 500, lines 0 to 500), and per row the index of
  // its last line: -1 for a list closed with no line, 0 for one never closed.
  std::vector<std::map<int, Opening>> openings =
      std::vector<std::map<int, Opening>>(kLastRow + 1);
  std::vector<int> lastLine = std::vector<int>(kLastRow + 1, 0);
  std::vector<Opening> inHand = std::vector<Opening>(kLastRow + 1);  // the list being typed
  double lineCount = 0;
  runtime::Integer lineEdit = 0;  // -1 while one line is corrected
  double lineInEdit = 0;
  double runningSum = 0;
  std::string sideFilePath;

  Opening openingAt(int r, int j) const;
  // The side file of rows 1 to `lastRow`, then 0,0,0.
  std::string sideFile(int lastRow) const;
  // Reads a side file into `into`; false with `why` when it is not whole.
  static bool readSideFile(const std::vector<std::string>& records, OpeningListForm& into,
                           std::string& why);

 protected:
  // `boxes`: height box, width box; `endButton`, `editButton`: END and EDIT; `target`: the row
  // box END fills; `sideExtension`: ".RRT". A line's width is more than 0, and its height as
  // `heightNeed` says (an opening's more than 0; a wall's line takes its sign from its height).
  OpeningListForm(const std::string& name, const std::string& caption, EstimateFiles files,
                  int fieldCount, std::vector<bool> plainFields, std::string sideExtension);
  void setOpeningControls(int heightBox, int widthBox, int endButton, int editButton, int target,
                          ui::Need heightNeed = kSize);

  // Called by the forms' Finish files: the side file of the data file chosen.
  SavedFile sideFileToSave();
  void showTotalsDone();  // after a Finish was written: the side file is the one in use

  void clearAfterRow() override;
  void clearAfterEdit() override;
  void showRowForEdit() override;
  bool prepareOpen(const std::string& chosen, std::string& why) override;
  void afterOpen() override;
  void clearForOpen() override;
  void clearForDelete() override;
  void onLoad() override;
  void addSides(Fingerprint& print) const override;
  void addInHand(Fingerprint& print) const override;

 private:
  int row() const { return editMode ? editSerial : serialNo; }
  // The lines row r holds (a row completed with none keeps an empty line 0, which is none).
  int linesOf(int r) const;
  // Where a new line of the row in the boxes goes: after the lines in hand of a new row, after
  // the edited row's own.
  int newLine(int r) const;
  // The list shows row r's lines, as an edit shows them.
  void listRow(int r);
  void heightEntered();
  void widthEntered();
  void END();
  void EDIT();
  void listInHand(int count);
  void closeInHand(int count);
  // The lines typed for the row in hand go with the row in the boxes (Open file, Delete File).
  void dropInHand();
  void enableLineButtons(bool on);

  int heightBox_ = 0, widthBox_ = 0, endButton_ = 0, editButton_ = 0, target_ = 0;
  ui::Need heightNeed_ = kSize;
  std::string sideExtension_, pendingSide_;
  std::vector<std::map<int, Opening>> pendingOpenings_;
  std::vector<int> pendingLast_;
};

}  // namespace kvt::quantity
