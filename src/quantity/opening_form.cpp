#include "quantity/opening_form.h"

#include <algorithm>
#include <cmath>

#include "app/mod_file_functions.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::quantity {

OpeningListForm::OpeningListForm(const std::string& name, const std::string& caption,
                                 EstimateFiles files, int fieldCount,
                                 std::vector<bool> plainFields, std::string sideExtension)
    : EstimateForm(name, caption, std::move(files), fieldCount, std::move(plainFields)),
      RichTextBox2(*this, "RichTextBox2"),
      sideExtension_(std::move(sideExtension)) {
  RichTextBox2.setMultiLine(true);
  RichTextBox2.setScrollBars(2);
  RichTextBox2.setLocked(true);
}

void OpeningListForm::setOpeningControls(int heightBox, int widthBox, int endButton,
                                         int editButton, int target, ui::Need heightNeed) {
  heightNeed_ = heightNeed;
  heightBox_ = heightBox;
  widthBox_ = widthBox;
  endButton_ = endButton;
  editButton_ = editButton;
  target_ = target;
  auto onEnter = [this](int n, std::function<void()> action) {
    Text(n).KeyPress = [action = std::move(action)](int& key) {
      if (key == ui::vbKeyReturn) action();
    };
  };
  onEnter(heightBox, [this] { heightEntered(); });
  onEnter(widthBox, [this] { widthEntered(); });
  Command(endButton).Click = [this] { END(); };
  Command(editButton).Click = [this] { EDIT(); };
  // Any key in the first box of a row opens the line buttons again.
  entry(1).KeyPress = [this](int& key) {
    enableLineButtons(true);
    if (key == ui::vbKeyReturn) enterField(1);
  };
}

Opening OpeningListForm::openingAt(int r, int j) const {
  if (r < 0 || r > kLastRow) return {};
  const auto& m = openings[static_cast<std::size_t>(r)];
  auto it = m.find(j);
  return it == m.end() ? Opening{} : it->second;
}

std::string OpeningListForm::sideFile(int lastRow) const {
  RecordText t;
  for (int r = 1; r <= std::min(lastRow, kLastRow); ++r)
    for (int j = 0; j <= lastLine[static_cast<std::size_t>(r)]; ++j) {
      const Opening o = openingAt(r, j);
      t.record(std::vector<double>{static_cast<double>(r), o.height, o.width});
    }
  t.zeros(3);
  return t.bytes();
}

bool OpeningListForm::readSideFile(const std::vector<std::string>& records, OpeningListForm& into,
                                   std::string& why) {
  for (auto& m : into.openings) m.clear();
  std::fill(into.lastLine.begin(), into.lastLine.end(), 0);
  int current = -1, counter = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto fields = splitFields(records[i]);
    const double s = std::nearbyint(fieldNumber(fields[0]));
    if (s == 0) return true;
    const std::string where = "line " + std::to_string(i + 1);
    if (fields.size() < 3) {
      why = where + " holds fewer than 3 values";
      return false;
    }
    if (s < 1 || s > kLastRow) {
      why = where + " names row " + plain(s);
      return false;
    }
    const int r = static_cast<int>(s);
    if (r != current) {
      current = r;
      counter = 0;
    }
    if (counter > kLastRow) {
      why = "row " + std::to_string(r) + " has more than " + std::to_string(kLastRow + 1) +
            " lines";
      return false;
    }
    into.openings[static_cast<std::size_t>(r)][counter] = {fieldNumber(fields[1]),
                                                           fieldNumber(fields[2])};
    into.lastLine[static_cast<std::size_t>(r)] = counter;
    ++counter;
  }
  why = "it ends before its closing record of zeros";
  return false;
}

void OpeningListForm::enableLineButtons(bool on) {
  Command(endButton_).setEnabled(on);
  Command(editButton_).setEnabled(on);
}

void OpeningListForm::listInHand(int count) {
  std::string all;
  for (int j = 0; j < count && j <= kLastRow; ++j)
    all += plain(inHand[static_cast<std::size_t>(j)].height) + "," +
           plain(inHand[static_cast<std::size_t>(j)].width) + "\r\n";
  RichTextBox2.setText(all);
}

void OpeningListForm::closeInHand(int count) {
  for (int j = 0; j < count && j <= kLastRow; ++j) inHand[static_cast<std::size_t>(j)] = {};
  lineCount = 0;
}

int OpeningListForm::linesOf(int r) const {
  if (r < 0 || r > kLastRow) return 0;
  const int last = lastLine[static_cast<std::size_t>(r)];
  // A row completed with no line keeps an empty line 0 (every line has a width).
  if (last < 0 || (last == 0 && openingAt(r, 0).width == 0)) return 0;
  return last + 1;
}

int OpeningListForm::newLine(int r) const {
  return editMode == 0 ? static_cast<int>(lineCount) : linesOf(r);
}

void OpeningListForm::listRow(int r) {
  std::string all;
  for (int j = 0; j < linesOf(r); ++j)
    all += plain(openingAt(r, j).height) + "," + plain(openingAt(r, j).width) + "\r\n";
  RichTextBox2.setText(all);
}

void OpeningListForm::heightEntered() {
  ui::TextBox& h = Text(heightBox_);
  const int r = row();
  if (h.text().empty()) {
    askForValue(h);
    return;
  }
  if (r < 0 || r > kLastRow) return;
  // "7ft" or "1e400" is named, quoting it, rather than stored as 7 or ending the handler.
  double v = 0;
  if (!ui::readBox(h, ui::labelOf(h), v, heightNeed_)) return;
  // A line typed for an edited row is added to its lines, as a new row's are to it; the lines
  // in hand are the next row's and stay as they are.
  const int j = lineEdit == 0 ? newLine(r) : static_cast<int>(lineInEdit);
  if (j > kLastRow) {
    ui::MsgBox("A row holds at most " + std::to_string(kLastRow + 1) + " lines.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  if (editMode == 0) inHand[static_cast<std::size_t>(j)].height = v;
  openings[static_cast<std::size_t>(r)][j].height = v;
  Text(widthBox_).setFocus();
}

void OpeningListForm::widthEntered() {
  ui::TextBox& h = Text(heightBox_);
  ui::TextBox& w = Text(widthBox_);
  const int r = row();
  if (w.text().empty()) {
    askForValue(w);
    return;
  }
  if (r < 0 || r > kLastRow) return;
  double v = 0;
  if (!ui::readBox(w, ui::labelOf(w), v, kSize)) return;
  const int j = lineEdit == 0 ? newLine(r) : static_cast<int>(lineInEdit);
  if (j > kLastRow) return;
  if (editMode == 0) inHand[static_cast<std::size_t>(j)].width = v;
  openings[static_cast<std::size_t>(r)][j].width = v;
  if (editMode != 0) {
    if (lineEdit == 0) lastLine[static_cast<std::size_t>(r)] = j;
    listRow(r);
  } else if (lineEdit == 0) {
    RichTextBox2.setText(RichTextBox2.text() + h.text() + "," + w.text() + "\r\n");
    lineCount += 1;
  } else {
    listInHand(static_cast<int>(lineCount));
  }
  lineEdit = 0;
  h.setText("");
  w.setText("");
  h.setFocus();
}

void OpeningListForm::END() {
  lineEdit = 0;
  const int r = row();
  double sum = 0;
  int count = static_cast<int>(lineCount);
  if (editMode == 0) {
    for (int j = 0; j < count && j <= kLastRow; ++j)
      sum += inHand[static_cast<std::size_t>(j)].height * inHand[static_cast<std::size_t>(j)].width;
  } else {
    // The edited row's own lines, corrected, added or as they were.
    for (int j = 0; j < linesOf(r); ++j) sum += openingAt(r, j).height * openingAt(r, j).width;
  }
  runningSum = sum;
  Text(target_).setText(plain(sum));
  entry(1).setFocus();
  Text(heightBox_).setText("");
  Text(widthBox_).setText("");
  RichTextBox2.setText("");
  // The lines in hand are closed by their own row's END only: an edit's END leaves the next
  // row's lines to it.
  if (editMode == 0) {
    if (r >= 0 && r <= kLastRow)
      lastLine[static_cast<std::size_t>(r)] = static_cast<int>(lineCount) - 1;
    closeInHand(count);
  }
  enableLineButtons(false);
}

void OpeningListForm::EDIT() {
  const int r = row();
  // "1,2" or "2O" is refused, quoting it, and asked again, never taken as line 12 or 2.
  const std::optional<double> answer =
      ui::InputWhole("write Linenumber i.e to be edited:", "Line number", std::string("NUMBER"));
  if (!answer) return;
  const double n = *answer;
  const int lines = editMode == 0 ? static_cast<int>(lineCount) : linesOf(r);
  if (n < 1 || n > lines) {
    ui::MsgBox("There is no line " + plain(n) +
                   (lines ? ": the lines are 1 to " + std::to_string(lines) + "."
                          : ": no line has been entered."),
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  lineEdit = -1;
  lineInEdit = n - 1;
  const int j = static_cast<int>(lineInEdit);
  const Opening shown = editMode == 0 ? inHand[static_cast<std::size_t>(j)] : openingAt(r, j);
  Text(heightBox_).setText(plain(shown.height));
  Text(widthBox_).setText(plain(shown.width));
  RichTextBox2.setText("");
  Text(heightBox_).setFocus();
}

void OpeningListForm::clearAfterRow() {
  EstimateForm::clearAfterRow();
  RichTextBox2.setText("");
  // The lines typed for the completed row stay with it; the next row starts its own.
  const int r = serialNo - 1;
  if (lineCount > 0 && r >= 1 && r <= kLastRow) {
    lastLine[static_cast<std::size_t>(r)] = static_cast<int>(lineCount) - 1;
    closeInHand(static_cast<int>(lineCount));
  }
  lineEdit = 0;
  enableLineButtons(true);
}

void OpeningListForm::clearAfterEdit() {
  EstimateForm::clearAfterRow();
  // The next row's lines, typed before the edit, are its own again.
  listInHand(static_cast<int>(lineCount));
  lineEdit = 0;
  enableLineButtons(true);
}

void OpeningListForm::showRowForEdit() {
  EstimateForm::showRowForEdit();
  Text(heightBox_).setText("");
  Text(widthBox_).setText("");
  listRow(editSerial);
}

SavedFile OpeningListForm::sideFileToSave() {
  pendingSide_ = sideFileOf(dataFilePath, sideExtension_);
  return {pendingSide_, sideFile(serialNo)};
}

void OpeningListForm::showTotalsDone() {
  sideFilePath = pendingSide_;
}

bool OpeningListForm::prepareOpen(const std::string& chosen, std::string& why) {
  pendingSide_ = sideFileOf(chosen, sideExtension_);
  pendingOpenings_.assign(kLastRow + 1, {});
  pendingLast_.assign(kLastRow + 1, 0);
  if (!FileExists(pendingSide_)) return true;
  const auto bytes = readWholeFile(pendingSide_);
  std::string sideWhy;
  if (!bytes) {
    sideWhy = "it cannot be read";
  } else {
    // Read through the form's own tables, then hand them back until the opening is sure.
    std::swap(openings, pendingOpenings_);
    std::swap(lastLine, pendingLast_);
    readSideFile(recordLines(*bytes), *this, sideWhy);
    std::swap(openings, pendingOpenings_);
    std::swap(lastLine, pendingLast_);
  }
  if (sideWhy.empty()) return true;
  why = "its opening file " + pendingSide_ + " is not whole: " + sideWhy;
  return false;
}

void OpeningListForm::afterOpen() {
  openings = pendingOpenings_;
  lastLine = pendingLast_;
  sideFilePath = pendingSide_;
  closeInHand(static_cast<int>(kLastRow + 1));
  lineEdit = 0;
}

void OpeningListForm::dropInHand() {
  if (serialNo >= 0 && serialNo <= kLastRow) {
    openings[static_cast<std::size_t>(serialNo)].clear();
    lastLine[static_cast<std::size_t>(serialNo)] = 0;
  }
  closeInHand(static_cast<int>(lineCount));
  lineEdit = 0;
}

void OpeningListForm::clearForOpen() {
  EstimateForm::clearForOpen();
  RichTextBox2.setText("");
  dropInHand();
}

void OpeningListForm::clearForDelete() {
  EstimateForm::clearForDelete();
  // The rows' lines go with the rows: a row typed next holds only the lines typed for it.
  for (auto& m : openings) m.clear();
  std::fill(lastLine.begin(), lastLine.end(), 0);
}

void OpeningListForm::addSides(Fingerprint& print) const {
  for (int r = 1; r < serialNo && r <= kLastRow; ++r) {
    print.add(static_cast<double>(lastLine[static_cast<std::size_t>(r)]));
    for (int j = 0; j <= lastLine[static_cast<std::size_t>(r)]; ++j)
      print.add(openingAt(r, j).height).add(openingAt(r, j).width);
  }
}

void OpeningListForm::addInHand(Fingerprint& print) const {
  const int count = std::min(static_cast<int>(lineCount), kLastRow + 1);
  if (count <= 0) return;
  print.add(static_cast<double>(count));
  for (int j = 0; j < count; ++j)
    print.add(inHand[static_cast<std::size_t>(j)].height).add(inHand[static_cast<std::size_t>(j)].width);
}

void OpeningListForm::onLoad() {
  lineEdit = 0;
  lineCount = 0;
  enableLineButtons(true);
}

}  // namespace kvt::quantity
