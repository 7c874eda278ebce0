#include "quantity/estimate_form.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "analysis/result_set.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "quantity/project_file.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/value_check.h"
#include "ui/dialogs.h"

namespace kvt::quantity {

const char* const kEnterValue = "Please Enter the value";
const char* const kFinishQuestion = "Are u sure no further editing is to be done?";
const char* const kGiveFileName = "Give Data File Name";
const char* const kCorrectBarDia = "Please Enter the Correct Bar Dia";

EstimateForm::EstimateForm(const std::string& name, const std::string& caption,
                           EstimateFiles files, int fieldCount, std::vector<bool> plainFields)
    : ui::Form(name),
      RichTextBox1(*this, "RichTextBox1"),
      CommonDialog1(*this, "CommonDialog1"),
      CommonDialog2(*this, "CommonDialog2"),
      files_(std::move(files)),
      fields_(fieldCount),
      plain_(std::move(plainFields)) {
  setCaption(caption);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setMaxButton(false);
  plain_.resize(static_cast<std::size_t>(fields_), true);
  std::vector<Value> empty;
  for (bool p : plain_) empty.push_back(p ? Value(0.0) : Value());
  rows_.assign(kLastRow + 1, empty);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox1.setLocked(true);
  RichTextBox1.setToolTipText("The rows held: serial number, then the values of the row.");
}

const Value& EstimateForm::cell(int r, int f) const {
  return rows_.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(f - 1));
}

// ---- making the window ---------------------------------------------------------------------

ui::TextBox& EstimateForm::makeText(int n, ui::Place p) {
  auto& t = texts_[n];
  t = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n), p);
  return *t;
}

ui::CommandButton& EstimateForm::makeCommand(int n, ui::Place p, const std::string& caption,
                                             const std::string& toolTip) {
  auto& c = commands_[n];
  c = std::make_unique<ui::CommandButton>(*this, "Command" + std::to_string(n), p, caption);
  if (!toolTip.empty()) c->setToolTipText(toolTip);
  return *c;
}

ui::Label& EstimateForm::label(double left, double top, double width,
                               const std::string& caption, bool bold) {
  auto l = std::make_unique<ui::Label>(*this, "Label" + std::to_string(labels_.size() + 1),
                                       ui::Place{left, top, width, 255}, caption);
  l->setWordWrap(true);
  l->setBackStyle(0);
  l->setFontBold(bold);
  if (ui::app().hasBackend()) {
    // As many lines as the words wrap to within the width.
    auto& be = ui::app().backend();
    const double lineHeight = be.measureText(l->font(), "Xg").height;
    int lines = 1;
    std::string current;
    std::size_t pos = 0;
    while (pos < caption.size()) {
      std::size_t end = caption.find(' ', pos + 1);
      if (end == std::string::npos) end = caption.size();
      std::string word = caption.substr(pos, end - pos);
      if (!current.empty() && be.measureText(l->font(), current + word).width > width - 30) {
        ++lines;
        current = word.substr(word.find_first_not_of(' ') == std::string::npos
                                  ? word.size()
                                  : word.find_first_not_of(' '));
      } else {
        current += word;
      }
      pos = end;
    }
    l->setHeight(std::max(255.0, lines * lineHeight + 30));
  }
  labels_.push_back(std::move(l));
  return *labels_.back();
}

double EstimateForm::labelled(int n, const std::string& caption, double left, double top,
                              double labelWidth, double boxWidth) {
  ui::Label& l = label(left, top + 30, labelWidth, caption);
  makeText(n, {left + labelWidth + 60, top, boxWidth, 285});
  setCaptionOf(n, caption);
  return top + std::max(l.height() + 30, 285.0) + 60;
}

ui::Line& EstimateForm::line(double x1, double y1, double x2, double y2, ui::Color color,
                             int width, int style) {
  auto l = std::make_unique<ui::Line>(*this, "Line" + std::to_string(lines_.size() + 1), x1, y1,
                                      x2, y2);
  l->setBorderColor(color);
  l->setBorderWidth(width);
  l->setBorderStyle(style);
  lines_.push_back(std::move(l));
  return *lines_.back();
}

void EstimateForm::arrow(const std::vector<Point>& path, const std::vector<Point>& heads,
                         ui::Color color, int width) {
  for (std::size_t i = 1; i < path.size(); ++i)
    line(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y, color, width);
  constexpr double kLength = 120, kHalfWidth = 75;
  for (const Point& h : heads) {
    // The leg the head stands on gives its direction.
    for (std::size_t i = 1; i < path.size(); ++i) {
      const Point a = path[i - 1], b = path[i];
      const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      if (len == 0) continue;
      const double along = ((h.x - a.x) * dx + (h.y - a.y) * dy) / len;
      const double off = std::abs((h.x - a.x) * dy - (h.y - a.y) * dx) / len;
      if (along < 0 || along > len || off > 1) continue;
      const double ux = dx / len, uy = dy / len;
      for (double side : {-1.0, 1.0})
        line(h.x, h.y, h.x - kLength * ux - side * kHalfWidth * uy,
             h.y - kLength * uy + side * kHalfWidth * ux, color, width);
      break;
    }
  }
}

void EstimateForm::setEntryBoxes(std::vector<int> boxes) {
  entryBoxes_ = std::move(boxes);
  std::vector<ui::TextBox*> entries;
  for (int n : entryBoxes_) entries.push_back(&Text(n));
  typedRow_.setBoxes(std::move(entries));
  for (std::size_t i = 0; i < entryBoxes_.size(); ++i) {
    const int f = static_cast<int>(i) + 1;
    Text(entryBoxes_[i]).KeyPress = [this, f](int& key) {
      if (key == ui::vbKeyReturn) enterField(f);
    };
  }
}

void EstimateForm::bindButtons(Buttons b) {
  buttons_ = b;
  auto bind = [this](int n, std::function<void()> action) {
    if (n) Command(n).Click = std::move(action);
  };
  bind(b.finish, [this] { finish(); });
  bind(b.edit, [this] { edit(); });
  bind(b.open, [this] { openFile(); });
  bind(b.remove, [this] { deleteFile(); });
  bind(b.detail, [this] { detail(); });
  bind(b.project, [this] {
    if (openProjectFile(CommonDialog2, projectFilePath, false) && buttons_.removeProject)
      Command(buttons_.removeProject).setEnabled(true);
  });
  bind(b.removeProject, [this] { deleteAsked(projectFilePath); });
}

void EstimateForm::fitClientArea() {
  double right = 0, bottom = 0;
  for (const ui::Control* c : controls()) {
    if (c->container() || c->kind() == ui::ControlKind::CommonDialog) continue;
    if (c->kind() == ui::ControlKind::Line) {
      right = std::max({right, c->state().x1, c->state().x2});
      bottom = std::max({bottom, c->state().y1, c->state().y2});
    } else {
      right = std::max(right, c->left() + c->width());
      bottom = std::max(bottom, c->top() + c->height());
    }
  }
  setClientSize(right + 180, bottom + 180);
}

// ---- entry ---------------------------------------------------------------------------------

void EstimateForm::store(int f, double v) {
  const int s = slot();
  if (s < 0 || s > kLastRow) return;
  auto& row = rows_[static_cast<std::size_t>(s)];
  // A new row begins empty: what an earlier row left in its slot (Delete File keeps the values)
  // is no part of it, so a box passed over holds nothing rather than another row's value.
  if (editMode == 0 && !rowStarted_)
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = plain_[i] ? Value(0.0) : Value();
  row[static_cast<std::size_t>(f - 1)] = v;
  if (editMode == 0) rowStarted_ = true;
  if (f <= static_cast<int>(entryBoxes_.size())) typedRow_.settle(entry(f));
}

std::string EstimateForm::captionOf(const ui::TextBox& box) const {
  for (const auto& [n, text] : texts_)
    if (text.get() == &box) {
      const auto caption = captions_.find(n);
      if (caption != captions_.end()) return runtime::Trim(caption->second);
    }
  return ui::labelOf(box);
}

bool EstimateForm::typedRowMayGo(const std::string& goOn) {
  if (entryBoxes_.empty()) return true;
  ui::TextBox* box = typedRow_.firstUnstored();
  if (!box && !(editMode == 0 && rowStarted_)) return true;
  const int r = slot();
  if (r < 1 || r > kLastRow) return true;  // no row could hold them
  if (!box) box = &entry(1);
  return ui::mayLeaveTyped(*box, captionOf(*box), "values", "row " + std::to_string(r), goOn,
                           "Enter in the row's last box stores them");
}

void EstimateForm::enterField(int f) {
  if (editMode == 0 && entry(f).text().empty()) {
    askForValue(entry(f));
    return;
  }
  if (!entryReadable(f)) return;
  storeAndMove(f, runtime::Val(entry(f).text()));
}

ui::Need EstimateForm::needOf(int f) const {
  const auto i = static_cast<std::size_t>(f - 1);
  return f >= 1 && i < needs_.size() ? needs_[i] : ui::Need::AnySign;
}

bool EstimateForm::entryReadable(int f) {
  // Read strictly: "12ft" or "1,5" is named and quoted rather than estimated as 12 or 1, and
  // "1e400" is named rather than ending the handler unseen; a size not above 0 is named too.
  double v = 0;
  return ui::readBox(entry(f), captionOf(entry(f)), v, needOf(f), ui::Blank::Zero);
}

void EstimateForm::askForValue(ui::TextBox& box) {
  ui::MsgBox(kEnterValue, ui::vbOKOnly);
  box.setFocus();
}

bool EstimateForm::storeValue(int f, double v) {
  // A typing slip of twelve digits and more, or a size not above 0, is named before it reaches
  // a quantity.
  if (!ui::valueServes(v, entry(f), captionOf(entry(f)), needOf(f))) return false;
  store(f, v);
  return true;
}

bool EstimateForm::storeShown(int f) {
  return entryReadable(f) && storeValue(f, runtime::Val(entry(f).text()));
}

void EstimateForm::storeAndMove(int f, double v) {
  if (!storeValue(f, v)) return;
  if (f < static_cast<int>(entryBoxes_.size())) {
    entry(f + 1).setFocus();
    return;
  }
  if (editMode == 0)
    completeRow();
  else
    completeEditedRow();
}

bool EstimateForm::rowReadable(int r) {
  if (num(r, 1) != 0) return true;
  ui::MsgBox("A row cannot begin with 0 or an empty value: when the file is opened again, "
             "such a row would end it and every row after it would be lost. Please enter the "
             "first value of the row again.",
             ui::vbOKOnly + ui::vbExclamation);
  entry(1).setFocus();
  return false;
}

bool EstimateForm::shownValuesTaken() {
  ui::TextBox* box = typedRow_.firstUnstored();
  if (!box) return true;
  return ui::storeOrLeaveTyped(*box, captionOf(*box), "values", "row " + std::to_string(slot()),
                               [this] {
                                 for (int f = 1; f <= static_cast<int>(entryBoxes_.size()); ++f) {
                                   if (typedRow_.firstUnstored() == nullptr) break;
                                   if (!storeShown(f)) return false;
                                   typedRow_.settle(entry(f));
                                 }
                                 return true;
                               });
}

void EstimateForm::leaveRow() {
  editMode = 0;
  rowStarted_ = false;
  showSerial(serialNo);
  editLeft();
  typedRow_.settle();
}

void EstimateForm::completeRow() {
  if (serialNo > kLastRow) {
    ui::MsgBox("The estimate holds " + std::to_string(kLastRow) +
                   " rows, so no further row can be added.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  if (!shownValuesTaken() || !rowReadable(serialNo)) return;
  const std::string number = serialBox_ ? Text(serialBox_).text() : std::to_string(serialNo);
  RichTextBox1.setText(RichTextBox1.text() + rowLine(serialNo, number));
  ++serialNo;
  clearAfterRow();
  leaveRow();
  entry(1).setFocus();
}

void EstimateForm::completeEditedRow() {
  if (!shownValuesTaken()) return;
  if (editSerial >= 1 && editSerial < serialNo && !rowReadable(editSerial)) return;
  listRows(true);
  clearAfterEdit();
  leaveRow();
  entry(1).setFocus();
}

std::string EstimateForm::rowLine(int r, const std::string& number) const {
  std::string line = number + "),";
  for (int f = 1; f <= fields_; ++f) {
    if (f > 1) line += ',';
    line += plain(cell(r, f));
  }
  return line + "\r\n";
}

void EstimateForm::listRows(bool rebuiltAfterEdit) {
  std::string all;
  for (int r = 1; r < std::min<int>(serialNo, kLastRow + 1); ++r)
    all += rebuiltAfterEdit ? rebuiltRowLine(r) : rowLine(r, std::to_string(r));
  RichTextBox1.setText(all);
}

void EstimateForm::refill(int n, int f) {
  const int last = serialNo - 1;
  refill(n, f, last >= 1 && last <= kLastRow && cell(last, f).has_value());
}

void EstimateForm::refill(int n, int f, bool held) {
  const int last = serialNo - 1;
  const auto before = textsBeforeOpen_.find(n);
  if (last >= 1 && held)
    Text(n).setText(plain(num(last, f)));
  else if (before != textsBeforeOpen_.end() && !before->second.empty())
    Text(n).setText(before->second);
  else if (last < 1)
    Text(n).setText("0");
}

void EstimateForm::showSerial(int n) {
  if (serialBox_) Text(serialBox_).setText(std::to_string(n));
}

void EstimateForm::clearAfterRow() {
  for (int n : entryBoxes_) Text(n).setText("");
}

void EstimateForm::clearForOpen() {
  RichTextBox1.setText("");
  for (auto& [n, box] : texts_) box->setText("");
}

void EstimateForm::showRowForEdit() {
  for (int f = 1; f <= static_cast<int>(entryBoxes_.size()); ++f)
    entry(f).setText(plain(num(editSerial, f)));
}

int EstimateForm::firstUnreadableRow() const {
  for (int r = 1; r < serialNo && r <= kLastRow; ++r)
    if (num(r, 1) == 0) return r;
  return 0;
}

bool mayReplaceEstimate(const std::string& dataPath, const std::vector<std::string>& own,
                        const std::string& opened) {
  if (const std::string clash = fixedFileClash(own); !clash.empty()) {
    ui::MsgBox("The estimate cannot be saved as " + dataPath + ": " + clash +
                   ". Please choose another name. Nothing was saved.",
               ui::vbOKOnly + ui::vbExclamation);
    return false;
  }
  // Saving again over the estimate opened (or saved last) replaces it as the user meant.
  if (!opened.empty() && runtime::equalsText(dataPath, opened)) return true;
  const std::string base = FrameBaseName(dataPath);
  const std::size_t cut = base.find_last_of("\\/");
  return confirmReplacingFiles(cut == std::string::npos ? base : base.substr(cut + 1), own,
                               "An estimate", "this estimate");
}

bool EstimateForm::mayReplace(const std::vector<SavedFile>& saved,
                              const std::string& opened) {
  // The estimate's own files, named after it; the report and the charts keep names of their own.
  std::vector<std::string> own;
  const std::string base = FrameBaseName(dataFilePath);
  for (const SavedFile& f : saved)
    if (runtime::equalsText(FrameBaseName(f.path), base)) own.push_back(f.path);
  return mayReplaceEstimate(dataFilePath, own, opened);
}

bool EstimateForm::ask(const std::string& question) {
  return ui::MsgBox(question, ui::vbYesNo) == ui::vbYes;
}

// ---- buttons -------------------------------------------------------------------------------

void EstimateForm::finish() {
  if (!ask(kFinishQuestion)) {
    // A row being edited stays in its edit: ended here, its values left in the boxes would be
    // entered as a new row, and the row held twice.
    finishDeclined();
    if (editMode != 0) ui::focusIfAble(entry(1));
    return;
  }
  if (!typedRowMayGo("Finish")) return;
  // Every row must read back before any file is touched.
  if (const int bad = firstUnreadableRow()) {
    ui::MsgBox("Row " + std::to_string(bad) +
                   " begins with 0 or an empty value, so the saved file would end there when "
                   "it is opened again. Please edit row " +
                   std::to_string(bad) + " before saving.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  if (const std::string problem = finishProblem(); !problem.empty()) {
    ui::MsgBox(problem + " Nothing was saved.", ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  ui::MsgBox(kGiveFileName, ui::vbOKOnly);
  CommonDialog1.InitDir = "c:\\KVT\\qubren";
  CommonDialog1.DialogTitle = files_.saveTitle;
  CommonDialog1.DefaultExt = files_.extension;
  CommonDialog1.FileName = "*." + files_.extension;
  CommonDialog1.Filter = "qubren files(*." + files_.extension + ")|*." + files_.extension;
  if (!showFileDialog(CommonDialog1, true)) return;
  const std::string previousData = dataFilePath;
  dataFilePath = CommonDialog1.FileName;
  reportFilePath = files_.reportFile;

  std::vector<int> undefinedMix;
  const std::vector<SavedFile> saved = finishFiles(undefinedMix);
  std::vector<std::pair<std::string, std::string>> all;
  for (const SavedFile& f : saved) all.emplace_back(f.path, f.bytes);
  if (!mayReplace(saved, previousData)) {
    dataFilePath = previousData;
    return;
  }
  std::string why;
  try {
    analysis::writeAllOrNone(all);
  } catch (const runtime::Error& e) {
    why = e.description();
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (!why.empty()) {
    dataFilePath = previousData;
    ui::MsgBox("The estimate could not be saved: " + why +
                   ". No file was changed; the rows are still held here.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  if (buttons_.detail) Command(buttons_.detail).setEnabled(true);
  // Lines typed for a row not yet completed are no part of the file.
  savedPrint_ = rowsPrint(false);
  showTotals();
  // A row being edited was emptied from the list: the list shows every row saved again, and the
  // edit is over, its boxes emptied so that nothing of it is entered again as a new row.
  if (editMode != 0) {
    listRows(true);
    clearAfterEdit();
    leaveRow();
    ui::focusIfAble(entry(1));
  }
  if (!undefinedMix.empty()) {
    std::string rows;
    for (int r : undefinedMix) rows += (rows.empty() ? "" : ", ") + std::to_string(r);
    ui::MsgBox("The mix parts of row " + rows +
                   " add up to 0, so no cement, sand or gravel could be worked out for it: "
                   "the report shows them as 0.",
               ui::vbOKOnly + ui::vbExclamation);
  }
}

void EstimateForm::edit() {
  if (!typedRowMayGo("Edit a row")) return;
  // "1,2" or "2O" is refused, quoting it, and asked again, never taken as row 12 or 2.
  const auto n =
      ui::InputWhole("write serialno i.e to be edited:", "Serial number", std::string("number"));
  if (!n) return;
  if (*n < 1 || *n >= serialNo) {
    ui::MsgBox("There is no row " + plain(*n) + " to edit: the rows held are 1 to " +
                   std::to_string(serialNo - 1) + ".",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  editMode = -1;
  editSerial = static_cast<runtime::Integer>(*n);
  RichTextBox1.setText("");
  showSerial(editSerial);
  showRowForEdit();
  typedRow_.settle();
  entry(1).setFocus();
}

bool EstimateForm::parseDataFile(const std::vector<std::string>& lines,
                                 std::vector<std::vector<Value>>& rows, std::string& why) const {
  int r = 1;
  for (std::size_t i = 0;; ++i) {
    if (i >= lines.size()) {
      why = "it ends before its closing record of zeros";
      return false;
    }
    const std::vector<std::string> fields = splitFields(lines[i]);
    if (fieldNumber(fields[0]) == 0) return true;
    if (r > kLastRow) {
      why = "it holds more than " + std::to_string(kLastRow) + " rows";
      return false;
    }
    if (static_cast<int>(fields.size()) < fields_) {
      why = "line " + std::to_string(i + 1) + " holds " + std::to_string(fields.size()) +
            " values where a row has " + std::to_string(fields_);
      return false;
    }
    auto& row = rows[static_cast<std::size_t>(r)];
    for (int f = 0; f < fields_; ++f) {
      const std::string& text = fields[static_cast<std::size_t>(f)];
      if (text.empty() && !plain_[static_cast<std::size_t>(f)])
        row[static_cast<std::size_t>(f)].reset();
      else
        row[static_cast<std::size_t>(f)] = fieldNumber(text);
    }
    ++r;
  }
}

void EstimateForm::openFile() {
  // Asked before anything is emptied: Cancel leaves every row and box as it was.
  if (!typedRowMayGo("Open a file") || !rowsMayGo(kOpeningFile, false)) return;
  textsBeforeOpen_.clear();
  for (auto& [n, box] : texts_) textsBeforeOpen_[n] = box->text();
  clearForOpen();
  // The row in the boxes is let go, whether a file is read or not: an edit ends here.
  leaveRow();
  ui::MsgBox(kGiveFileName, ui::vbOKOnly);
  CommonDialog1.InitDir = "c:\\KVT\\qubren";
  CommonDialog1.DialogTitle = files_.openTitle;
  CommonDialog1.DefaultExt = files_.extension;
  CommonDialog1.FileName = "*." + files_.extension;
  CommonDialog1.Filter = "qubren files(*." + files_.extension + ")|*." + files_.extension;
  if (!showFileDialog(CommonDialog1, false)) {
    listRows();
    showSerial(serialNo);
    refillFromLastRow();
    return;
  }
  const std::string chosen = CommonDialog1.FileName;
  // Read into a copy: the rows held are replaced only by a whole file, and a name that names
  // no file changes nothing (its side files would otherwise replace the lists held).
  std::vector<std::vector<Value>> read = rows_;
  std::string why;
  int count = 0;
  if (!FileExists(chosen)) {
    why = "it does not exist";
  } else {
    const auto bytes = readWholeFile(chosen);
    if (!bytes) why = "it cannot be read";
    if (why.empty() && parseDataFile(recordLines(*bytes), read, why)) {
      for (const auto& l : recordLines(*bytes)) {
        if (fieldNumber(splitFields(l)[0]) == 0) break;
        ++count;
      }
    }
  }
  if (why.empty()) prepareOpen(chosen, why);
  if (!why.empty()) {
    tellNotOpened(chosen, why, "The rows held were kept as they were.");
    listRows();
    showSerial(serialNo);
    refillFromLastRow();
    return;
  }
  rows_ = std::move(read);
  serialNo = static_cast<runtime::Integer>(count + 1);
  dataFilePath = chosen;
  afterOpen();
  listRows();
  refillFromLastRow();
  leaveRow();
  savedPrint_ = rowsPrint();
  entry(1).setFocus();
}

void EstimateForm::deleteFile() {
  // No leaves the form as it is; with no file deleted nothing is emptied either: rows typed and
  // never saved exist only here.
  // Rows changed since the file was saved go with it only as the user says, before any file
  // is deleted.
  if (!deleteAsked(dataFilePath, [this] {
        return typedRowMayGo("Delete the file") && rowsMayGo(kDeletingFile, false);
      }))
    return;
  if (!deleteSideFiles()) return;
  clearForDelete();
  serialNo = 1;
  leaveRow();
  savedPrint_ = rowsPrint();
  entry(1).setFocus();
}

void EstimateForm::detail() {
  showOutput(files_.outputCode);
}

void EstimateForm::Form_Load() {
  try {
    loadProgramIcon();
  } catch (const runtime::Error&) {
  }
  editMode = 0;
  serialNo = 1;
  showSerial(1);
  outputRequest().outputSelector = static_cast<runtime::Integer>(files_.outputCode);
  if (buttons_.detail) Command(buttons_.detail).setEnabled(false);
  if (buttons_.removeProject) Command(buttons_.removeProject).setEnabled(false);
  onLoad();
  rowStarted_ = false;
  typedRow_.settle();
  savedPrint_ = rowsPrint();
}

std::uint64_t EstimateForm::rowsPrint(bool withInHand) const {
  Fingerprint print;
  print.add(static_cast<double>(serialNo));
  for (int r = 1; r < serialNo && r <= kLastRow; ++r)
    for (const Value& v : rows_[static_cast<std::size_t>(r)]) print.add(v);
  addSides(print);
  if (withInHand) addInHand(print);
  return print.value();
}

bool EstimateForm::rowsMayGo(const LosingRows& how, bool withTyping) const {
  const bool typing = withTyping && (rowStarted_ || typedRow_.firstUnstored() != nullptr);
  return unsavedRowsMayGo(rowsPrint() != savedPrint_, typing, dataFilePath, how);
}

void EstimateForm::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == ui::vbFormCode) return;
  if (!rowsMayGo(kClosingForm, true)) cancel = 1;
}

const LosingRows kClosingForm{"closing the form loses them", "closing the form loses the changes",
                              "OK closes all the same"};
const LosingRows kOpeningFile{"opening a file replaces them", "opening a file loses the changes",
                              "OK goes on to open a file"};
const LosingRows kDeletingFile{"deleting the file empties the form and loses them",
                               "deleting the file empties the form and loses the changes",
                               "OK deletes it all the same"};

bool mayLoseUnsavedEstimate(const std::string& savedAs, const LosingRows& how) {
  const std::string question =
      savedAs.empty()
          ? "The rows of this estimate are not saved: " + how.notSaved + ". " + how.goOn +
                "; Cancel goes back to the estimate, to save it with Finish."
          : "The rows of this estimate have changed since " + savedAs + " was saved or opened: " +
                how.changed + ". " + how.goOn +
                "; Cancel goes back to the estimate, to save it again with Finish.";
  return ui::MsgBox(question, ui::vbOKCancel + ui::vbExclamation + ui::vbDefaultButton2) ==
         ui::vbOK;
}

bool unsavedRowsMayGo(bool changed, bool typing, const std::string& dataPath,
                      const LosingRows& how) {
  if (!changed && !typing) return true;
  // Rows changed since a file of them was saved or opened are told by that file while it is
  // there.
  const bool fromFile = changed && !dataPath.empty() && FileExists(dataPath);
  return mayLoseUnsavedEstimate(fromFile ? dataPath : std::string(), how);
}

}  // namespace kvt::quantity
