// The common make of the estimate forms: rows typed box by box with the Enter key (up to 500),
// the row list, Edit by serial number, Finish (data file and report), Open file, Delete File,
// Detail Calculation and the two project-file buttons. A form gives its boxes, its row
// fields, its formulas and the files its Finish writes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quantity/records.h"
#include "runtime/numbers.h"
#include "ui/common_dialog.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"
#include "ui/typed_record.h"
#include "ui/value_check.h"

namespace kvt::quantity {

extern const char* const kEnterValue;      // "Please Enter the value"
extern const char* const kFinishQuestion;  // "Are u sure no further editing is to be done?"
extern const char* const kGiveFileName;    // "Give Data File Name"
extern const char* const kCorrectBarDia;   // "Please Enter the Correct Bar Dia"

// What a row's field takes: a size or a count, more than 0; a depth, a deduction or a mix part
// that may be nil, never negative.
inline constexpr ui::Need kSize = ui::Need::AboveZero;
inline constexpr ui::Need kNil = ui::Need::ZeroOrMore;

// What a form's data file dialog and report are.
struct EstimateFiles {
  std::string saveTitle;   // the save dialog of Finish
  std::string openTitle;   // the open dialog of Open file
  std::string extension;   // "QTY"
  std::string reportFile;  // the fixed report in the working folder
  int outputCode = 0;      // the viewer's code of the report
};

// A file that Finish writes: its path and whole text.
struct SavedFile {
  std::string path;
  std::string bytes;
};

// Before an estimate is saved as `dataPath` with its files `own` (the data file and its side files):
// refuses a name whose files would be the suite's own, and asks before replacing another
// estimate's files (not when `dataPath` is `opened`, the estimate opened or saved last). True to go
// on.
bool mayReplaceEstimate(const std::string& dataPath, const std::vector<std::string>& own,
                        const std::string& opened);

// What an action does to rows not saved, in the words of the question asked before it: to rows
// never saved ("closing the form loses them"), to rows changed since their file ("closing the
// form loses the changes"), and what OK does ("OK closes all the same").
struct LosingRows {
  std::string notSaved, changed, goOn;
};
extern const LosingRows kClosingForm, kOpeningFile, kDeletingFile;

// Asked before `how` lets rows go that are not saved (`savedAs`: the file they were last saved
// as or opened from, empty when none); true when it may go on. Cancel, the default, goes back to
// the estimate with nothing changed.
bool mayLoseUnsavedEstimate(const std::string& savedAs, const LosingRows& how);
// The same question where the rows held differ from those saved or opened last (`changed`) or a
// row is being typed (`typing`): rows changed are named after `dataPath` while that file is
// there. Nothing is asked, and true, when neither.
bool unsavedRowsMayGo(bool changed, bool typing, const std::string& dataPath,
                      const LosingRows& how);

class EstimateForm : public ui::Form {
 public:
  static constexpr int kLastRow = 500;

  runtime::Integer serialNo = 1;  // the serial the next new row takes; rows held: serialNo - 1
  runtime::Integer editMode = 0;  // -1 while a row chosen by Edit is typed again
  runtime::Integer editSerial = 0;
  std::string dataFilePath, reportFilePath, projectFilePath;

  ui::RichTextBox RichTextBox1;  // the row list
  ui::CommonDialog CommonDialog1;
  ui::CommonDialog CommonDialog2;

  ui::TextBox& Text(int n) const { return *texts_.at(n); }
  ui::CommandButton& Command(int n) const { return *commands_.at(n); }
  // Field f (1-based) of row r; never stored: nothing (or 0 in a field of plain numbers).
  const Value& cell(int r, int f) const;
  double num(int r, int f) const { return cell(r, f).value_or(0); }
  int fieldCount() const { return fields_; }
  // The box that field f is typed into.
  ui::TextBox& entry(int f) const { return Text(entryBoxes_.at(static_cast<std::size_t>(f - 1))); }
  // The lines drawn on the form (rules, sketches and arrows), in the order drawn.
  const std::vector<std::unique_ptr<ui::Line>>& lines() const { return lines_; }

 protected:
  // `plainFields`: fields that hold 0 when never stored; the others hold nothing.
  EstimateForm(const std::string& name, const std::string& caption, EstimateFiles files,
               int fieldCount, std::vector<bool> plainFields);

  // ---- making the window ----
  ui::TextBox& makeText(int n, ui::Place p);
  ui::CommandButton& makeCommand(int n, ui::Place p, const std::string& caption,
                                 const std::string& toolTip = {});
  ui::Label& label(double left, double top, double width, const std::string& caption,
                   bool bold = false);
  // A box with its label on its left; returns the top of the next line.
  double labelled(int n, const std::string& caption, double left, double top,
                  double labelWidth, double boxWidth = 1100);
  ui::Line& line(double x1, double y1, double x2, double y2, ui::Color color, int width = 1,
                 int style = 1);  // style: 1 solid, 2 dash, 3 dot
  // A line through `path` with a head at each of `heads`: each head stands on a leg and points
  // the way the path runs, so that a user can follow it from box to box.
  struct Point {
    double x, y;
  };
  void arrow(const std::vector<Point>& path, const std::vector<Point>& heads, ui::Color color,
             int width = 2);
  // Which box is which: the entry boxes in field order, the serial box, the buttons of the
  // skeleton (0: the form has none).
  void setEntryBoxes(std::vector<int> boxes);
  void setSerialBox(int n) { serialBox_ = n; }
  // The caption a message names box n by (labelled() gives it; the label beside it otherwise).
  void setCaptionOf(int n, const std::string& caption) { captions_[n] = caption; }
  // What each field takes, in field order: a size or a count more than 0, a depth, a deduction
  // or a mix part 0 or more. A field not given takes any number.
  void setFieldNeeds(std::vector<ui::Need> needs) { needs_ = std::move(needs); }
  ui::Need needOf(int f) const;
  struct Buttons {
    int finish, edit, open, remove, detail, project, removeProject;
  };
  void bindButtons(Buttons b);
  void fitClientArea();

  // ---- what a form adds ----
  // Enter in the box of field f; the default is the skeleton's chain.
  virtual void enterField(int f);
  // The row list line of row r, beginning with `number`.
  virtual std::string rowLine(int r, const std::string& number) const;
  // Row r's line in the list rebuilt after an edited row (the default: its row line).
  virtual std::string rebuiltRowLine(int r) const { return rowLine(r, std::to_string(r)); }
  // The files of a Finish (data file first), totals kept for showTotals. `undefinedMix` lists
  // the rows whose mix parts add up to 0.
  virtual std::vector<SavedFile> finishFiles(std::vector<int>& undefinedMix) = 0;
  // Why the rows held cannot be worked out (a division by zero, a root of a negative area);
  // empty when they can. Finish then writes nothing.
  virtual std::string finishProblem() const { return {}; }
  // After the files are written: the total boxes.
  virtual void showTotals() {}
  // Finish answered No (a row being edited stays in its edit).
  virtual void finishDeclined() {}
  // An edit ended, however: by its last box, or by Open file, Delete File or a Finish saved.
  virtual void editLeft() {}
  // Boxes that Open file, Delete File and a completed row empty.
  virtual void clearForOpen();
  virtual void clearAfterRow();
  // After an edited row's last box (the default: as after a new row).
  virtual void clearAfterEdit() { clearAfterRow(); }
  // Edit: fills the boxes of row editSerial (the row list is emptied already).
  virtual void showRowForEdit();
  // Reads a data file's records into `rows` (slot r = row r); false with `why` when the file is
  // not a whole data file of this form. The default reads the skeleton's layout.
  virtual bool parseDataFile(const std::vector<std::string>& lines,
                             std::vector<std::vector<Value>>& rows, std::string& why) const;
  // Before anything is replaced by Open file: reads what goes with the data file (side files)
  // into the form's waiting state; false with `why` when that is not whole.
  virtual bool prepareOpen(const std::string& /*chosen*/, std::string& /*why*/) { return true; }
  // After a data file was read and the rows replaced: takes over what prepareOpen read.
  virtual void afterOpen() {}
  // At the end of Open file, whether a file was read or not: the boxes the form fills from the
  // last row held (see refill).
  virtual void refillFromLastRow() {}
  // Box n shows field f of the last row held in plain decimal text, and what the box showed
  // before Open file emptied it when no row is held or that row has no value there (a value
  // typed and not yet in a row stays); "0" when it showed nothing.
  void refill(int n, int f);
  void refill(int n, int f, bool held);
  // Delete File on Yes (after the data file): side files.
  virtual bool deleteSideFiles() { return true; }
  // Delete File: what is emptied besides the list and the boxes.
  virtual void clearForDelete() { clearForOpen(); }
  // Stores field f as its box shows it, never entered, when the row is completed with it; false
  // (the box named, with the focus) when the box holds no value the field takes.
  virtual bool storeShown(int f);
  // What the form holds besides the rows (their opening or bar lines), for the fingerprint.
  virtual void addSides(Fingerprint& /*print*/) const {}
  // What was typed for the row in hand besides its boxes (its opening or bar lines), for the
  // fingerprint: no file holds it until the row is completed, and nothing when none was typed.
  virtual void addInHand(Fingerprint& /*print*/) const {}
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  virtual void onLoad() {}

  // ---- the skeleton's steps ----
  void store(int f, double v);
  // Stores field f unless its value is a typing slip, which is named; false then.
  bool storeValue(int f, double v);
  // Stores field f and moves on: to the next box, or the last box completes the row.
  void storeAndMove(int f, double v);
  // Whether entry box f holds a number (blanks aside; an empty box reads 0); otherwise the box
  // is named, quoting what was typed, it takes the focus, and false.
  bool entryReadable(int f);
  // "Please Enter the value", the focus kept in the box.
  void askForValue(ui::TextBox& box);  // into the row being typed or edited (nothing beyond 500)
  int slot() const { return editMode ? editSerial : serialNo; }
  void completeRow();
  void completeEditedRow();
  // At a row's completion: values shown in its boxes and never entered are asked about (Yes
  // stores them, No leaves them out); false to go back to them.
  bool shownValuesTaken();
  // The row in the boxes is let go (its last box, Open file, Delete File, a Finish saved): the
  // edit ends and new rows are entered from serialNo on.
  void leaveRow();
  // The rows held and (`withInHand`) what was typed for the row in hand besides its boxes, as
  // the fingerprint of what would be lost on closing.
  std::uint64_t rowsPrint(bool withInHand = true) const;
  // unsavedRowsMayGo for the rows held, and (`withTyping`) a row being typed.
  bool rowsMayGo(const LosingRows& how, bool withTyping) const;
  void listRows(bool rebuiltAfterEdit = false);  // rows 1 .. serialNo - 1
  void showSerial(int n);
  void finish();
  void edit();
  void openFile();
  void deleteFile();
  void detail();
  // A row of the rows held that would end the data file when read back (first field 0);
  // 0 when there is none.
  int firstUnreadableRow() const;
  // Refuses a row whose first field is 0; true when it may be completed.
  bool rowReadable(int r);
  bool ask(const std::string& question);
  // Before `goOn` ("Finish", "Edit", "Open file") leaves the row in the boxes: a row typed and
  // not stored (a new row begun, or an edited row's box changed without Enter) is asked about;
  // false to go back to it.
  bool typedRowMayGo(const std::string& goOn);
  // The caption a message names an entry box by.
  std::string captionOf(const ui::TextBox& box) const;
  // mayReplaceEstimate for the files Finish is to write for the name chosen (dataFilePath).
  bool mayReplace(const std::vector<SavedFile>& saved, const std::string& opened);

  std::vector<std::vector<Value>> rows_;
  std::map<int, std::string> textsBeforeOpen_;  // the boxes as Open file found them
  EstimateFiles files_;
  std::vector<int> entryBoxes_;
  int serialBox_ = 0;
  Buttons buttons_{};
  std::map<int, std::string> captions_;
  std::vector<ui::Need> needs_;
  ui::TypedRecord typedRow_;  // the entry boxes as their row stands stored
  bool rowStarted_ = false;   // a value of a new row is held, the row not yet completed
  std::uint64_t savedPrint_ = 0;  // rowsPrint() when the rows were last saved or opened
  std::map<int, std::unique_ptr<ui::TextBox>> texts_;
  std::map<int, std::unique_ptr<ui::CommandButton>> commands_;
  std::vector<std::unique_ptr<ui::Label>> labels_;
  std::vector<std::unique_ptr<ui::Line>> lines_;

 private:
  int fields_;
  std::vector<bool> plain_;
};

}  // namespace kvt::quantity
