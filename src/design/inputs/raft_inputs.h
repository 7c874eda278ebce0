// The raft footing's two input pages: the column table with its plan (raftfrm: tfl.cvl,
// raft.cvl, ra.cvl, raf.cvl and the user file <base>.CCR) and the load calculation under the
// bays (RAFTFOOTINGFRM: rg1.cvl and the user file <base>.CCE).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "design/inputs/engine_input_form.h"
#include "ui/common_dialog.h"

namespace kvt::inputs {

class raftfrm : public EngineInputForm {
  // Made before the members that name them.
  std::unique_ptr<ui::PictureBox> picture_;
  std::unique_ptr<ui::RichTextBox> table_;

 public:
  static constexpr int kLastRow = 500;
  raftfrm();

  // The column table: row r holds column number, x from the left and y from the top corner (m)
  // and the load (kN). Rows 1 to nextRow - 1 are listed, drawn and written.
  const std::vector<Value>& row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
  runtime::Integer nextRow = 1;
  runtime::Integer columnCounter = 0;
  runtime::Integer editMode = 0;
  runtime::Integer editRow = 0;
  double planScale = 0;
  double hoverColumn = 0;
  std::string dataFileBase;

  ui::PictureBox& Picture1;
  ui::RichTextBox& RichTextBox1;
  ui::CommonDialog CommonDialog1, CommonDialog2;

  // The engine's four files from the boxes and the table as they stand.
  std::vector<ParameterFile> parameterFiles() override;
  std::string savedSummary() override;

 private:
  void onLoad() override;
  std::vector<double> typedState() const override;
  void restoreTypedState(const std::vector<double>& state) override;
  std::vector<double> keptState() const override;
  void countEntered();
  void rowEnter(int k);
  // Whether the column's x (k = 2) or y (k = 3) is a distance within the raft, and the whole
  // row one the engine takes; the user is told which box otherwise.
  bool placeServes(int k);
  bool columnServes();
  // Whether a column of the table stands inside the outermost column lines both ways, and the
  // interior row's check that follows from it.
  bool hasInteriorColumn() const;
  void updateInteriorCheck();
  void gridEnter(int n);
  void chooseForEdit(int r);
  void editDataTable();
  void finishClicked();
  void openExisting();
  void deleteFile();
  // The plan: the scale from the raft's size, its outline and a column's circle.
  void chooseScale();
  void drawOutline();
  void drawColumn(double x, double y);
  void redrawPlan();
  // False, after telling the user, when the raft length or width is no number.
  bool raftSizesAreNumbers();
  void relist();
  void hover(double x, double y);

  std::vector<std::vector<Value>> rows_;
  FormValues opened_;  // what the form showed once a file was opened
};

class RAFTFOOTINGFRM : public EngineInputForm {
 public:
  static constexpr int kLastBay = 100;
  RAFTFOOTINGFRM();

  Value leftCantilever, rightCantilever, bottomCantilever;
  double topCantilever = 0;
  std::vector<std::string> lengthSpans;  // slot b: the text typed for bay b from the left
  std::vector<double> widthSpans;        // slot b: bay b from the bottom
  double nextLengthBay = 1;
  runtime::Integer nextWidthBay = 1;

  ui::OptionButton& Option(int n) const { return *options_.at(static_cast<std::size_t>(n - 1)); }
  ui::CommonDialog CommonDialog1, CommonDialog2;

  std::vector<ParameterFile> parameterFiles() override;
  std::string savedSummary() override;

 private:
  void onLoad() override;
  std::vector<double> typedState() const override;
  void restoreTypedState(const std::vector<double>& state) override;
  void lengthSpanEnter();
  void widthSpanEnter();
  void finishClicked();
  void openExisting();
  // The bay count of a box when it is a whole number from 0 to 100; tells the user otherwise.
  bool bayCount(int box, const char* direction, int& count);

  std::vector<std::unique_ptr<ui::Frame>> frames_;
  std::vector<std::unique_ptr<ui::OptionButton>> options_;
  // The bays of a refused run are gone through again: each Enter offers the next bay as kept.
  bool reviewingBays_ = false;
};

}  // namespace kvt::inputs
