#include "design/inputs/engine_input_form.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "app/engine_launch.h"
#include "design/core/is456.h"
#include "design/core/ranges.h"
#include "design/core/tanks/working_stress.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::inputs {

const char* const kEnterValue = "Please Enter the value";
const char* const kFinishQuestion = "Are u sure no further editing is to be done?";
const char* const kCloseMessage =
    "As no new data are given, program will take last saved input data";

EngineInputForm::EngineInputForm(const std::string& name, const std::string& caption,
                                 double width, double height)
    : members::DesignForm(name, caption, width, height) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setMaxButton(false);
}

ui::TextBox& EngineInputForm::makeBox(const std::string& name, ui::Place p) {
  auto& t = texts_[name];
  t = std::make_unique<ui::TextBox>(*this, name, p);
  return *t;
}

ui::CommandButton& EngineInputForm::makeButton(const std::string& name, ui::Place p,
                                               const std::string& caption) {
  auto& c = commands_[name];
  c = std::make_unique<ui::CommandButton>(*this, name, p, caption);
  return *c;
}

ui::OptionButton& EngineInputForm::makeOption(int n, ui::Place p, const std::string& caption) {
  auto& o = options_[n];
  o = std::make_unique<ui::OptionButton>(*this, "Option" + std::to_string(n), p, caption);
  return *o;
}

ui::Label& EngineInputForm::makeLabel(int n, ui::Place p, const std::string& caption) {
  auto& l = labels_[n];
  l = std::make_unique<ui::Label>(*this, "Label" + std::to_string(n), p, caption);
  l->setWordWrap(true);
  l->setBackStyle(0);
  members::fitLabel(*l);
  return *l;
}

double EngineInputForm::labelledBox(const std::string& name, const std::string& label, double x,
                                    double y, double labelWidth, double boxWidth) {
  ui::Label& l = text(x, y + 30, labelWidth, label);
  makeBox(name, {x + labelWidth + 60, y, boxWidth, 285});
  captions_[name] = label;
  texts_.at(name)->setLabel(runtime::Trim(label));
  return y + std::max(l.height() + 30, 285.0) + 75;
}

void EngineInputForm::onEnter(ui::TextBox& box, std::function<void()> action) {
  box.KeyPress = [this, &box, action = std::move(action)](int& key) {
    if (key != ui::vbKeyReturn) return;
    // A value that cannot be read would end the handler unseen and the row or value be lost.
    if (!readable(box)) return;
    action();
  };
}

std::string EngineInputForm::captionOf(const ui::TextBox& box) const {
  for (const auto& [name, t] : texts_)
    if (t.get() == &box)
      if (auto c = captions_.find(name); c != captions_.end()) return c->second;
  // A box of a table: the label on its row to its left, else the heading above its column.
  return ui::labelOf(box);
}

void EngineInputForm::nameBox(const ui::TextBox& box, const std::string& caption) {
  for (const auto& [name, t] : texts_)
    if (t.get() == &box) {
      captions_[name] = runtime::Trim(caption);
      // Whatever else names the box (a question about a value typed and not stored) names it so.
      t->setLabel(runtime::Trim(caption));
    }
}

void EngineInputForm::check(ui::TextBox& box, Check c, bool atFinish) {
  checks_[&box] = {c, atFinish};
}

std::string EngineInputForm::checkProblem(const ui::TextBox& box) const {
  const auto found = checks_.find(&box);
  if (found == checks_.end()) return {};
  const Check& c = found->second.check;
  const std::string named = "\"" + captionOf(box) + "\"";
  const std::string& text = box.text();
  const std::optional<double> number = ui::boxNumber(text);
  if (number && !std::isfinite(*number))
    return ui::valueProblem(HUGE_VAL, captionOf(box), ui::Need::AnySign);
  const double v = number.value_or(0);
  std::string wanted;
  bool serves = false;
  bool zeroServes = false;  // an empty box is written as 0
  switch (c.kind) {
    case Check::Kind::InRange: {
      const design::RangeRow& r = design::rangeOf(c.range);
      serves = (v >= r.lo && v <= r.hi) || (c.zeroAllowed && v == 0);
      zeroServes = c.zeroAllowed || (r.lo <= 0 && r.hi >= 0);
      wanted = "a number within " + design::rangeText(c.range) + (c.zeroAllowed ? " (or 0)" : "");
      break;
    }
    case Check::Kind::Whole:
      serves = v >= c.lo && v <= c.hi && v == std::floor(v);
      zeroServes = c.lo <= 0 && c.hi >= 0;
      wanted = "a whole number from " + runtime::CStr(c.lo) + " to " + runtime::CStr(c.hi);
      break;
    case Check::Kind::Between:
      serves = v >= c.lo && v <= c.hi;
      zeroServes = c.lo <= 0 && c.hi >= 0;
      wanted = "a number from " + runtime::CStr(c.lo) + " to " + runtime::CStr(c.hi);
      break;
    case Check::Kind::ConcreteGrade:
      serves = design::isConcreteGrade(v);
      wanted = std::string("a grade the design covers (") + design::kConcreteGrades + ")";
      break;
    case Check::Kind::SteelGrade:
      serves = design::isSteelGrade(v);
      wanted = std::string("a grade the design covers (") + design::kSteelGrades + ")";
      break;
    case Check::Kind::LiquidConcreteGrade:
      // Liquid-retaining work also needs the grade's working stresses.
      serves = design::isConcreteGrade(v) && design::tanks::findPermissibleStresses(v);
      wanted = std::string("a grade the working stresses of liquid-retaining work are held for (") +
               design::tanks::kTankConcreteGrades + ")";
      break;
    case Check::Kind::LiquidSteelGrade:
      serves = design::tanks::isTankSteelGrade(v);
      wanted = std::string("a grade the working stresses of liquid-retaining work are held for (") +
               design::tanks::kTankSteelGrades + ")";
      break;
    case Check::Kind::Given:
      serves = true;
      wanted = "a value";
      break;
  }
  if (!number) {
    // An empty box, ".", "-", a word or "1O.5" would be written as its leading number (0, 1)
    // and designed, or refused by the engine only after every page is closed.
    if (zeroServes && text.find_first_not_of(" \t") == std::string::npos) return {};
    return ui::numberProblem(text, captionOf(box), ui::Need::AnySign, ui::Blank::Refused, wanted);
  }
  if (serves) return {};
  return named + " " + runtime::CStr(v) + " is outside what the design takes: please write " +
         wanted + ".";
}

bool EngineInputForm::readable(ui::TextBox& box, Reading reading) {
  // Every box of these forms is read strictly: a text that is not wholly a number is refused
  // here, quoting it, rather than written as its leading digits. An empty box is the checks'
  // (or the form's) to answer.
  double v = 0;
  if (!ui::readBox(box, captionOf(box), v, ui::Need::AnySign, ui::Blank::Zero)) return false;
  if (const auto found = checks_.find(&box);
      found == checks_.end() || (reading == Reading::Finish && !found->second.atFinish) ||
      (reading == Reading::Typed && box.text().empty()))
    return true;
  const std::string problem = checkProblem(box);
  if (problem.empty()) return true;
  ui::MsgBox(problem, ui::vbOKOnly);
  if (box.canHaveFocus() && box.effectivelyVisible() && box.effectivelyEnabled()) box.setFocus();
  return false;
}

bool EngineInputForm::allServe(const std::vector<ui::TextBox*>& boxes) {
  for (ui::TextBox* b : boxes)
    if (!readable(*b, Reading::Stored)) return false;
  return true;
}

bool EngineInputForm::allReadable() {
  // In the tab order, so that the first box the user would reach is named.
  std::vector<ui::TextBox*> boxes;
  for (const ui::Control* c : controls())
    for (const auto& [name, t] : texts_)
      if (t.get() == c) boxes.push_back(t.get());
  // A hidden box is not the user's to fill now (a choice left it out) and writes nothing; nor
  // does one the chosen case does not read.
  for (ui::TextBox* b : boxes)
    if (b->visible() && caseReads(*b) && readAtFinish(*b) && !readable(*b, Reading::Finish))
      return false;
  return true;
}

bool EngineInputForm::readAtFinish(const ui::TextBox& box) const {
  // A table's entry row is emptied once its row is stored and Finish writes the stored rows:
  // what is left in it was refused where it was typed, and is not refused a second time.
  if (readOuts_.count(&box)) return false;
  const auto found = checks_.find(&box);
  return found == checks_.end() || found->second.atFinish;
}

bool EngineInputForm::filledOrAsk(ui::TextBox& box) {
  if (!box.text().empty()) return true;
  ui::MsgBox(kEnterValue, ui::vbOKOnly);
  box.setFocus();
  return false;
}

void EngineInputForm::disableClose() {
  if (closeButton_) closeButton_->setEnabled(false);
}

void EngineInputForm::fitClientArea() {
  double right = 0, bottom = 0;
  for (const ui::Control* c : controls()) {
    if (c->container()) continue;
    if (c->kind() == ui::ControlKind::Line) {
      right = std::max({right, c->state().x1, c->state().x2});
      bottom = std::max({bottom, c->state().y1, c->state().y2});
    } else {
      right = std::max(right, c->left() + c->width());
      bottom = std::max(bottom, c->top() + c->height());
    }
  }
  setClientSize(right + 240, bottom + 240);
}

void EngineInputForm::enterChain(const std::vector<int>& order, bool zeroFill) {
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int n = order[i];
    const int next = i + 1 < order.size() ? order[i + 1] : 0;
    const bool first = i == 0;
    onEnter(n, [this, n, next, first, zeroFill] {
      // Close goes whether or not the box held a value, even when the message ends it.
      struct CloseAfter {
        EngineInputForm* f;
        bool on;
        ~CloseAfter() {
          if (on) f->disableClose();
        }
      } closeAfter{this, first};
      if (Text(n).text().empty()) {
        if (!zeroFill) {
          ui::MsgBox(kEnterValue, ui::vbOKOnly);
          Text(n).setFocus();
          return;
        }
        Text(n).setText("0");
      }
      if (next) Text(next).setFocus();
    });
  }
}

void EngineInputForm::bindFinish(ui::CommandButton& button) {
  button.Click = [this] { finish(); };
}

void EngineInputForm::finish() {
  if (ui::MsgBox(kFinishQuestion, ui::vbYesNo) == ui::vbNo) {
    declined();
    return;
  }
  beginFinish();
  // Nothing is saved while a box cannot be read: the engine would run on the earlier input.
  if (!allReadable()) return;
  if (!readyToFinish()) return;
  if (!saveFinished(parameterFiles())) return;
  finished();
  Unload();
  afterUnload();
}

bool EngineInputForm::saveFinished(const std::vector<ParameterFile>& files) {
  finishRefused_ = !saveAll(files);
  if (!finishRefused_) keepTyped();
  return !finishRefused_;
}

void EngineInputForm::keepTyped() {
  const std::string& engine = engineOfLaunchUnderWay();
  if (engine.empty()) return;
  Typed t;
  for (const auto& [name, box] : texts_) t.boxes[name] = box->text();
  for (const auto& [n, option] : options_)
    if (option->value()) t.optionsOn.push_back(n);
  t.state = typedState();
  typed_[engine] = std::move(t);
  noteInputSaved(name());
}

void EngineInputForm::offerTyped() {
  // A cross-check only the engine makes (bays against the raft's length, say) refused the last
  // run: the form shows that run's input again, so that the one value at fault is corrected
  // rather than every box typed anew.
  if (!inputRefusedAtLastRun(name())) return;
  const auto kept = typed_.find(engineOfLaunchUnderWay());
  if (kept == typed_.end()) return;
  const Typed& t = kept->second;
  // The options first: their clicks show their groups and may fill a box of their own, which
  // the kept boxes then overwrite with what was typed.
  for (int n : t.optionsOn) Option(n).setValue(true);
  for (const auto& [boxName, text] : t.boxes) Box(boxName).setText(text);
  restoreTypedState(t.state);
  ui::app().note("input of the refused run shown again: " + name());
}

void EngineInputForm::declined() {
  Text(1).setFocus();
}

void EngineInputForm::bindClose(ui::CommandButton& button, const std::string& message) {
  closeButton_ = &button;
  button.Click = [this, message] {
    // "The last saved input" is what the user meant only when nothing was refused or typed here.
    bool asked = false;
    if (!mayClose(&asked)) return;
    if (!asked) ui::MsgBox(message, ui::vbOKOnly);
    Unload();
  };
}

bool EngineInputForm::valuesChanged() const {
  return valuesOf(*this, keptState()) != atLoad_;
}

bool EngineInputForm::savedBefore() {
  std::vector<ParameterFile> files;
  try {
    LenientNumbers lenient;
    files = parameterFiles();
  } catch (const std::exception&) {
    return true;  // the form cannot name its files now: the engine tells what it misses
  }
  if (files.empty()) return true;
  for (const ParameterFile& f : files)
    if (!parameterFileSaved(f.path())) return false;
  return true;
}

std::string EngineInputForm::savedSummary() {
  std::vector<ParameterFile> files;
  try {
    LenientNumbers lenient;
    files = parameterFiles();
  } catch (const std::exception&) {
  }
  std::string names;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& path = files[i].path();
    names += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") +
             path.substr(path.find_last_of("\\/") + 1);
  }
  return names.empty() ? "the values saved before" : "the values in " + names;
}

std::vector<EngineInputForm*> EngineInputForm::pagesSavedInLaunch() const {
  std::vector<EngineInputForm*> pages;
  for (const std::string& page : inputsSavedInLaunch()) {
    if (runtime::equalsText(page, name())) continue;
    if (auto* f = dynamic_cast<EngineInputForm*>(ui::forms().find(page))) pages.push_back(f);
  }
  return pages;
}

bool EngineInputForm::mayCloseBeside(const std::vector<EngineInputForm*>& before) {
  std::string saved;
  for (EngineInputForm* f : before) saved += (saved.empty() ? "" : "; ") + f->savedSummary();
  const std::string opening =
      std::string("This page was not finished, but ") +
      (before.size() == 1 ? "an earlier page of this design was: its values were"
                          : "earlier pages of this design were: their values were") +
      " saved just now (" + saved + ").";
  if (!savedBefore()) {
    const int answer = ui::MsgBox(
        opening +
            " This page has saved nothing before, so there is nothing to design them with: if it "
            "is closed now, no design is started.\r\n\r\nOK: close without starting the "
            "design.\r\nCancel: go back to the form.",
        ui::vbOKCancel + ui::vbExclamation + ui::vbDefaultButton2);
    if (answer == ui::vbCancel) return false;
    withdrawLaunch();
    return true;
  }
  const int answer = ui::MsgBox(
      opening + " If this page is closed now, the design will be made of those values with what "
                "this page saved for an earlier design (" +
          savedSummary() +
          ").\r\n\r\nYes: close and design them together.\r\nNo: close without starting the "
          "design.\r\nCancel: go back to the form.",
      ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton3);
  if (answer == ui::vbCancel) return false;
  if (answer == ui::vbNo) withdrawLaunch();
  return true;
}

bool EngineInputForm::mayClose(bool* asked) {
  if (asked) *asked = false;
  // Pages finished before this one in the launch: closing this one would design their new
  // values with what this page saved for another design, unasked.
  const std::vector<EngineInputForm*> before = pagesSavedInLaunch();
  if (!finishRefused_ && !valuesChanged() && before.empty()) return true;
  if (asked) *asked = true;
  if (!before.empty()) return mayCloseBeside(before);
  const bool saved = savedBefore();
  return askCloseUnsaved(finishRefused_ ? Unsaved::RefusedAtFinish : Unsaved::NotFinished, saved,
                         saved ? namedOnClose() : std::string()) != ui::vbCancel;
}

bool EngineInputForm::typedMayGo(const std::string& doing, const std::string& goOn,
                                 const FormValues* since) {
  const bool changed = since ? shownValues() != *since : valuesChanged();
  if (!finishRefused_ && !changed) return true;
  return mayLoseUnsaved(finishRefused_ ? Unsaved::RefusedAtFinish : Unsaved::NotFinished, doing,
                        goOn);
}

void EngineInputForm::pageButton(int button, const std::string& page, int focusAfter) {
  Command(button).Click = [this, page, focusAfter] {
    ui::forms().show(page, ui::vbModal, this);
    if (focusAfter) Text(focusAfter).setFocus();
  };
}

void EngineInputForm::Form_QueryUnload(int& cancel, int unloadMode) {
  // The close box after a refused Finish or with values not finished: the same choice as the
  // Close button gives.
  if (unloadMode != ui::vbFormControlMenu) return;
  if (!mayClose()) cancel = 1;
}

void EngineInputForm::Form_Load() {
  finishRefused_ = false;
  loadIconQuietly();
  onLoad();
  offerTyped();
  atLoad_ = valuesOf(*this, keptState());
}

// ---- row tables ------------------------------------------------------------------------------

RowTableForm::RowTableForm(const std::string& name, const std::string& caption, double width,
                           double height, std::vector<bool> plainNumberFields)
    : EngineInputForm(name, caption, width, height) {
  std::vector<Value> empty;
  for (bool plain : plainNumberFields) empty.push_back(plain ? Value(0.0) : Value());
  rows_.assign(kLastRow + 1, empty);
}

void RowTableForm::Form_Load() {
  nextRow = 1;
  editMode = 0;
  rowChosen_ = false;
  EngineInputForm::Form_Load();
}

std::string RowTableForm::rowLine(int r) const {
  std::string line;
  for (std::size_t i = 0; i < row(r).size(); ++i) {
    if (i) line += ',';
    line += numberText(row(r)[i]);
  }
  return line + "\r\n";
}

void RowTableForm::listRows(int lastRow) {
  std::string all;
  for (int r = 1; r <= std::min(lastRow, kLastRow); ++r) all += rowLine(r);
  listing_->setText(all);
}

RowTableForm::Stored RowTableForm::storeRow(const std::vector<Value>& values) {
  if (editMode == 0 || (!rowChosen_ && wantsMoreRows())) {
    if (nextRow > kLastRow) {
      ui::MsgBox("The table holds " + std::to_string(kLastRow) +
                     " rows, so no further row can be stored.",
                 ui::vbOKOnly);
      return Stored::Refused;
    }
    std::vector<Value>& slot = rows_[static_cast<std::size_t>(nextRow)];
    std::copy(values.begin(), values.end(), slot.begin());
    listing_->setText(listing_->text() + rowLine(nextRow));
    ++nextRow;
    return Stored::Appended;
  }
  if (!rowChosen_) {
    // Before a row is chosen the values would go to a row nobody sees: they would be lost.
    ui::MsgBox(
        "Please choose the row to be changed with \"Edit data\" first: the values typed are "
        "not stored until a row is chosen.",
        ui::vbOKOnly);
    return Stored::Refused;
  }
  std::vector<Value>& slot = rows_[static_cast<std::size_t>(editRow)];
  std::copy(values.begin(), values.end(), slot.begin());
  listRows(lastListedRow());
  return Stored::Replaced;
}

bool RowTableForm::chooseRow(int lastRow, const std::string& prompt) {
  // Cancel or an empty answer changes nothing; "1,2" or "2O" is refused, quoting it, and asked
  // again, never taken as row 12 or 2.
  const std::optional<double> answer = ui::InputWhole(prompt, "Number", std::string());
  if (!answer) return false;
  const double chosen = *answer;
  if (chosen < 1 || chosen > std::min(lastRow, kLastRow)) {
    // A row outside the table is never listed or written: what is typed there would be lost.
    ui::MsgBox(lastRow < 1 ? std::string("The table has no rows yet.")
                           : "There is no row " + runtime::CStr(chosen) +
                                 " in the table: give a row number from 1 to " +
                                 std::to_string(std::min(lastRow, kLastRow)) + ".",
               ui::vbOKOnly);
    return false;
  }
  editRow = static_cast<runtime::Integer>(chosen);
  rowChosen_ = true;
  editMode = -1;
  return true;
}

std::vector<double> RowTableForm::typedState() const {
  return {static_cast<double>(nextRow)};
}

std::vector<double> rowsKept(const std::vector<std::vector<Value>>& rows) {
  double sum = 0, given = 0;
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (std::size_t i = 0; i < rows[r].size(); ++i)
      if (rows[r][i]) {
        sum += *rows[r][i] * static_cast<double>(r * 64 + i + 1);
        given += 1;
      }
  return {sum, given};
}

std::vector<double> RowTableForm::keptState() const {
  std::vector<double> kept = typedState();
  for (double v : rowsKept(rows_)) kept.push_back(v);
  return kept;
}

void RowTableForm::restoreTypedState(const std::vector<double>& state) {
  if (state.empty()) return;
  // The rows stay in the form from one showing to the next; the table is complete again, and
  // a row is changed through "Edit data" as after a Finish answered No.
  nextRow = static_cast<runtime::Integer>(state[0]);
  if (listing_) listRows(lastListedRow());
  declined();
}

void RowTableForm::declined() {
  if (editButton_) editButton_->setVisible(true);
  editMode = -1;
}

std::vector<Value> boxValues(const EngineInputForm& f, const std::vector<int>& boxes) {
  std::vector<Value> v;
  for (int n : boxes) v.push_back(LeadingNumber(f.Text(n).text()));
  return v;
}

}  // namespace kvt::inputs
