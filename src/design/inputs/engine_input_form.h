// The common make of the element programs' input forms: value boxes confirmed one after another
// with the Enter key, "Finish" that asks once more and writes the engine's parameter files, and
// "Close" that leaves the files of the last "Finish" in force. Forms that keep a table of rows
// (one row per slab, wall or column) add the row store of RowTableForm: Enter in a row's last
// box stores the row and lists it, "Edit data" fetches a stored row back for changing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/engine_launch.h"
#include "design/inputs/parameter_file.h"
#include "design/members/design_form.h"
#include "runtime/numbers.h"
#include "ui/controls.h"
#include "ui/richtext.h"

namespace kvt::design {
enum class Range;
}

namespace kvt::inputs {

extern const char* const kEnterValue;      // "Please Enter the value"
extern const char* const kFinishQuestion;  // "Are u sure no further editing is to be done?"
extern const char* const kCloseMessage;    // the last saved input stays in force

class EngineInputForm : public members::DesignForm {
 public:
  // The form's boxes, buttons, options and named labels by their names ("r1c2", "okbtn"), and
  // those named TextN, CommandN, OptionN and LabelN by their numbers.
  ui::TextBox& Box(const std::string& name) const { return *texts_.at(name); }
  ui::CommandButton& Button(const std::string& name) const { return *commands_.at(name); }
  ui::TextBox& Text(int n) const { return Box("Text" + std::to_string(n)); }
  ui::CommandButton& Command(int n) const { return Button("Command" + std::to_string(n)); }
  ui::OptionButton& Option(int n) const { return *options_.at(n); }
  ui::Label& Label(int n) const { return *labels_.at(n); }

  // The files "Finish" writes from the boxes as they stand now.
  virtual std::vector<ParameterFile> parameterFiles() { return {}; }

 protected:
  EngineInputForm(const std::string& name, const std::string& caption, double width,
                  double height);

  // Controls, in the tab order the form gets them: the boxes first, then the buttons.
  ui::TextBox& makeBox(const std::string& name, ui::Place p);
  ui::TextBox& makeText(int n, ui::Place p) { return makeBox("Text" + std::to_string(n), p); }
  ui::CommandButton& makeButton(const std::string& name, ui::Place p,
                                const std::string& caption);
  ui::CommandButton& makeCommand(int n, ui::Place p, const std::string& caption) {
    return makeButton("Command" + std::to_string(n), p, caption);
  }
  ui::OptionButton& makeOption(int n, ui::Place p, const std::string& caption);
  // A named label (one that code shows or hides); it wraps its words within its width.
  ui::Label& makeLabel(int n, ui::Place p, const std::string& caption);
  // Box n with its label on the left: the label wraps within `labelWidth`, the box stands at
  // `x + labelWidth + 60`. Returns the top of the next row.
  double labelledBox(const std::string& name, const std::string& label, double x, double y,
                     double labelWidth, double boxWidth = 1095);
  double labelledBox(int n, const std::string& label, double x, double y, double labelWidth,
                     double boxWidth = 1095) {
    return labelledBox("Text" + std::to_string(n), label, x, y, labelWidth, boxWidth);
  }

  // The Enter chain of single-value forms: Enter in a box of `order` moves to the next one, the
  // last keeps the focus; an empty box answers "Please Enter the value" (or, with zeroFill,
  // becomes "0" and the focus moves on). The first Enter in the first box disables "Close".
  void enterChain(const std::vector<int>& order, bool zeroFill = false);
  // What Enter does in a box (other keys type as usual).
  void onEnter(ui::TextBox& box, std::function<void()> action);
  void onEnter(int n, std::function<void()> action) { onEnter(Text(n), std::move(action)); }
  // Enter in a box: an empty box answers "Please Enter the value" and keeps the focus; false
  // then.
  bool filledOrAsk(ui::TextBox& box);
  bool filledOrAsk(int n) { return filledOrAsk(Text(n)); }

  // "Finish" asks the question, then saves parameterFiles() and unloads; No calls declined().
  void bindFinish(ui::CommandButton& button);
  void bindFinish(int button = 1) { bindFinish(Command(button)); }
  // "Close" shows the message and unloads without writing anything.
  void bindClose(ui::CommandButton& button, const std::string& message = kCloseMessage);
  void bindClose(int button = 2, const std::string& message = kCloseMessage) {
    bindClose(Command(button), message);
  }
  // A page button: shows the page modally with this form as owner, then (focusAfter > 0) puts
  // the focus into that box.
  void pageButton(int button, const std::string& page, int focusAfter = 0);
  void disableClose();
  // Sizes the client area to hold every control with a margin.
  void fitClientArea();

  // What a box must hold for its engine to take it, in the terms the engine's reader uses: a row
  // of the engines' table of ranges (0 too where it stands for "not given"), a whole number from
  // lo to hi, a grade the design covers (a grade the working stresses of liquid-retaining work
  // are held for), or any number but not an empty box (a value whose range the engine tells).
  struct Check {
    enum class Kind {
      InRange,
      Whole,
      Between,
      ConcreteGrade,
      SteelGrade,
      LiquidConcreteGrade,
      LiquidSteelGrade,
      Given
    } kind = Kind::InRange;
    design::Range range{};
    bool zeroAllowed = false;
    double lo = 0, hi = 0;
  };
  static Check inRange(design::Range r, bool zeroAllowed = false) {
    return {Check::Kind::InRange, r, zeroAllowed};
  }
  static Check whole(double lo, double hi) { return {Check::Kind::Whole, {}, false, lo, hi}; }
  static Check between(double lo, double hi) {
    return {Check::Kind::Between, {}, false, lo, hi};
  }
  static Check concreteGrade() { return {Check::Kind::ConcreteGrade}; }
  static Check steelGrade() { return {Check::Kind::SteelGrade}; }
  static Check liquidConcreteGrade() { return {Check::Kind::LiquidConcreteGrade}; }
  static Check liquidSteelGrade() { return {Check::Kind::LiquidSteelGrade}; }
  static Check given() { return {Check::Kind::Given}; }
  // The box is checked where it is typed (its Enter) and, unless it is a table's entry row that
  // is emptied once the row is stored, again at Finish.
  void check(ui::TextBox& box, Check c, bool atFinish = true);
  // A box the form writes for the user to read (the column under the pointer): Finish neither
  // reads nor refuses it.
  void readOut(ui::TextBox& box) { readOuts_.insert(&box); }
  // Whether Finish reads the box: not a read-out, nor a table's entry row (a box checked only
  // where it is typed, or marked with entryRow).
  bool readAtFinish(const ui::TextBox& box) const;
  void entryRow(ui::TextBox& box) { readOuts_.insert(&box); }
  void check(int n, Check c) { check(Text(n), c); }
  // Why the box's text cannot be taken ("" when it can); `caption` names the box.
  std::string checkProblem(const ui::TextBox& box) const;

  // Whether the case chosen now reads the box: a box another case reads may stay on show, and
  // what it holds then is neither written nor refused at Finish.
  virtual bool caseReads(const ui::TextBox& box) const {
    (void)box;
    return true;
  }
  // Whether the boxes may be written; a refusal tells the user why itself.
  virtual bool readyToFinish() { return true; }
  // After the files are saved, before the form unloads.
  virtual void finished() {}
  // After "Finish" has unloaded the form (a first page shows its second page here).
  virtual void afterUnload() {}
  // "Finish" answered No.
  virtual void declined();
  // After the window icon, at every load.
  virtual void onLoad() {}
  // What the form keeps, besides its boxes and options, to show the input of a run its engine
  // refused again (a table's row count, say), and how it takes it back after onLoad.
  virtual std::vector<double> typedState() const { return {}; }
  virtual void restoreTypedState(const std::vector<double>& state) { (void)state; }
  // What the form keeps besides its boxes and options, as compared at its close to tell values
  // typed and not finished (a table's rows, say).
  virtual std::vector<double> keptState() const { return typedState(); }

  void finish();
  // A Finish past its question: until saveFinished() saves, the showing counts as refused, and
  // closing the form then asks whether the engine is to run on the parameters saved before.
  void beginFinish() { finishRefused_ = true; }
  bool saveFinished(const std::vector<ParameterFile>& files);
  bool finishRefused() const { return finishRefused_; }
  // Whether the boxes, options or rows differ from what the form showed when it had loaded:
  // values typed (and stored with Enter) that no Finish has saved.
  bool valuesChanged() const;
  // Whether the files Finish writes are on the drive already, so that closing the form leaves
  // parameters saved before for the engine; true where the form cannot tell.
  virtual bool savedBefore();
  // What the form's files on the drive hold, in words ("an Intz tank of 150000 litres"), for a
  // question that names what would be designed; by default the names of the files.
  virtual std::string savedSummary();
  // What the question at an unfinished close names as the parameters saved before: nothing,
  // unless the files are shared with another program (and might be its parameters).
  virtual std::string namedOnClose() { return {}; }
  // The close road, by the Close button or the close box: after a refused Finish, or with
  // values typed and not finished, the user is asked (askCloseUnsaved); false when the user
  // went back to the form. `asked` tells whether a question was shown.
  bool mayClose(bool* asked = nullptr);
  // Before an action lets go values typed and not finished, those the close asks about (or,
  // given `since`, those changed since the form showed it): mayLoseUnsaved; true when there are
  // none.
  bool typedMayGo(const std::string& doing, const std::string& goOn,
                  const FormValues* since = nullptr);
  // What the form shows now, as valuesChanged() compares it.
  FormValues shownValues() const { return valuesOf(*this, keptState()); }
  // What names the box to the user: its label, or the label beside or above it in a table.
  std::string captionOf(const ui::TextBox& box) const;
  // Names the box by `caption` (blanks at its ends left out): a box whose label shares its place
  // with another group's label, shown in turn.
  void nameBox(const ui::TextBox& box, const std::string& caption);
  // Whether the box's number can be read and is of a size a form takes (below 1E11); otherwise
  // the user is told which box, it takes the focus, and false.
  bool readable(ui::TextBox& box) { return readable(box, Reading::Typed); }
  bool allReadable();
  // Each box readable and as its check asks, in turn; false at the first that is not.
  bool allServe(const std::vector<ui::TextBox*>& boxes);
  double value(int n) const { return LeadingNumber(Text(n).text()); }
  static double value(const ui::TextBox& box) { return LeadingNumber(box.text()); }
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  ui::CommandButton* closeButton_ = nullptr;

 private:
  // Typed: the box's Enter (an empty box is the form's own to answer); Stored: a table row is
  // stored; Finish: the boxes are written.
  enum class Reading { Typed, Stored, Finish };
  bool readable(ui::TextBox& box, Reading reading);
  bool finishRefused_ = false;
  FormValues atLoad_;  // what the form showed once it had loaded
  // The pages of the launch under way that saved their values in it, this one aside.
  std::vector<EngineInputForm*> pagesSavedInLaunch() const;
  // The close road of a page closed without its Finish after pages before it were finished:
  // their new values would be designed with what this page saved before (or with nothing).
  bool mayCloseBeside(const std::vector<EngineInputForm*>& before);
  // The input saved at the last Finish of a launch, by the launch's engine.
  struct Typed {
    std::map<std::string, std::string> boxes;
    std::vector<int> optionsOn;
    std::vector<double> state;
  };
  std::map<std::string, Typed> typed_;
  void keepTyped();
  void offerTyped();
  struct BoxCheck {
    Check check;
    bool atFinish;
  };
  std::map<const ui::TextBox*, BoxCheck> checks_;
  std::set<const ui::TextBox*> readOuts_;
  std::map<std::string, std::unique_ptr<ui::TextBox>> texts_;
  std::map<std::string, std::string> captions_;  // the label of a box made with its label
  std::map<std::string, std::unique_ptr<ui::CommandButton>> commands_;
  std::map<int, std::unique_ptr<ui::OptionButton>> options_;
  std::map<int, std::unique_ptr<ui::Label>> labels_;
};

// The rows of a table (slot r = row r), in two numbers for a form's kept state: a weighted sum
// of the values given and their count.
std::vector<double> rowsKept(const std::vector<std::vector<Value>>& rows);

// A form that keeps a table of rows in slots 0 to 500 (row r in slot r; slot 0 is never listed
// or written). The form's load starts a new table count (`nextRow` 1, entering rows); the rows
// themselves stay from one showing to the next, as the one form object keeps them.
class RowTableForm : public EngineInputForm {
 public:
  static constexpr int kLastRow = 500;

  runtime::Integer nextRow = 1;
  runtime::Integer editMode = 0;  // -1: the last box replaces row editRow
  runtime::Integer editRow = 0;
  // Row r's fields; a field never stored is empty (shown as nothing), except the fields the
  // form keeps as plain numbers, which start at 0.
  const std::vector<Value>& row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }

 protected:
  RowTableForm(const std::string& name, const std::string& caption, double width, double height,
               std::vector<bool> plainNumberFields);

  // The listing box and the "Edit data" button of the form.
  void setListing(ui::RichTextBox& box) { listing_ = &box; }
  void setEditButton(ui::CommandButton& b) { editButton_ = &b; }

  enum class Stored { Appended, Replaced, Refused };
  // The last box's Enter: appends the row at nextRow (listing it), or in edit mode replaces
  // row editRow and lists the table again. Refuses, with a message, a 501st row and a row
  // typed while editing before any row was chosen in this showing (unless the table still
  // wants rows: it is appended then).
  Stored storeRow(const std::vector<Value>& values);
  // "Edit data": asks "Enter member no"; a row of the table (1 to `lastRow`) becomes editRow
  // and edit mode starts. False when nothing was chosen.
  bool chooseRow(int lastRow, const std::string& prompt = "Enter member no");
  // "Finish" answered No: "Edit data" shows and the form edits from now on.
  void declined() override;
  std::vector<double> typedState() const override;
  void restoreTypedState(const std::vector<double>& state) override;
  // The row count and a sum over every stored field: a row stored or changed alters it.
  std::vector<double> keptState() const override;
  // The table's line of row r: its fields as numbers joined by commas, ended by CR LF.
  virtual std::string rowLine(int r) const;
  // Rows 1 to lastRow listed again.
  void listRows(int lastRow);
  // The last row the listing shows and "Finish" writes.
  virtual int lastListedRow() const { return nextRow - 1; }
  // Whether the table still lacks rows the form asked for: a row typed in edit mode before any
  // row was chosen is then the next row, not a change of one.
  virtual bool wantsMoreRows() const { return false; }
  void Form_Load() override;

  std::vector<std::vector<Value>> rows_;
  bool rowChosen_ = false;  // "Edit data" chose a row in this showing
  ui::RichTextBox* listing_ = nullptr;
  ui::CommandButton* editButton_ = nullptr;
};

// A row of values as the boxes hold them: each box's leading number.
std::vector<Value> boxValues(const EngineInputForm& f, const std::vector<int>& boxes);

}  // namespace kvt::inputs
