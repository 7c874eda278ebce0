// The headless backend: no window system. Tests drive forms through it: a virtual clock runs
// the timers, dialogs are answered from a script queued before the action, modal forms are
// driven by callbacks registered for their names, and every text shown is recorded.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/backend.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "ui/trap.h"

namespace ui::headless {

// A failed expectation: passes every error trap and ends the test.
struct Failure : std::logic_error, Unstoppable {
  using std::logic_error::logic_error;
};

class Backend;

// One scripted dialog answer.
struct Expectation {
  enum class Kind { MsgBox, InputBox, FileDialog, ColorDialog, FontDialog, PrintDialog };
  Kind kind;
  std::optional<std::string> text;   // the prompt that must be shown; none: any
  int button = 1;                    // MsgBox answer
  std::optional<std::string> input;  // InputBox answer; none: Cancel
  std::vector<std::string> paths;    // file dialog answer; empty: Cancel
  bool lostLetters = false;          // the name typed had letters outside the code page
  std::optional<Color> color;
  std::optional<FontDialogResult> font;
  std::optional<PrintDialogResult> print;
  std::function<void()> whileOpen;  // runs while the dialog is on show (advance the clock...)
  // What was asked (filled when the dialog was shown).
  std::optional<MsgBoxRequest> askedMsgBox;
  std::optional<InputBoxRequest> askedInputBox;
  std::optional<FileDialogRequest> askedFileDialog;
  bool used = false;

  Expectation& answer(int vbButton) {
    button = vbButton;
    return *this;
  }
  // The button Enter takes: the box's default button (the first unless it names another).
  Expectation& answerDefault() {
    button = -1;
    return *this;
  }
  Expectation& answer(std::string text) {
    input = std::move(text);
    return *this;
  }
  Expectation& answerPaths(std::vector<std::string> p) {
    paths = std::move(p);
    return *this;
  }
  // A name typed with letters the code page has not, which the dialog gives back as '?'.
  Expectation& answerPathWithLostLetters(std::string p) {
    paths = {std::move(p)};
    lostLetters = true;
    return *this;
  }
  Expectation& answerColor(Color c) {
    color = c;
    return *this;
  }
  Expectation& cancel() {
    input.reset();
    paths.clear();
    color.reset();
    font.reset();
    print.reset();
    button = 2;
    return *this;
  }
  Expectation& during(std::function<void()> f) {
    whileOpen = std::move(f);
    return *this;
  }
};

class Backend : public ui::Backend {
 public:
  Backend();
  ~Backend() override;

  // ---- the test's side --------------------------------------------------------------

  // Clock.
  double now() const { return now_; }
  // Moves the virtual clock on, firing every timer at its due time on the way.
  void advance(double ms);

  // Dialog script. An unexpected dialog fails with its text.
  Expectation& expectMsgBox(std::string text);
  Expectation& expectAnyMsgBox();
  Expectation& expectInputBox(std::string prompt);
  Expectation& expectFileDialog();
  Expectation& expectColorDialog();
  Expectation& expectFontDialog();
  Expectation& expectPrintDialog();
  // Fails when a scripted dialog was not shown.
  void verifyAllShown();
  // Message boxes that nobody scripted are answered with their first button instead of
  // failing.
  void allowUnscriptedMsgBoxes(bool b) { lenientMsgBoxes_ = b; }

  // Modal forms: the driver runs while the form is on show. A form left open by its driver
  // is closed with its close box.
  void onModal(const std::string& formName, std::function<void(Form&)> driver);

  // Every text a dialog showed, in order ("MsgBox: text", "InputBox: prompt", ...).
  const std::vector<std::string>& shown() const { return shown_; }
  std::vector<std::string> msgBoxTexts() const;
  const std::vector<PrintJob>& printJobs() const { return printJobs_; }
  // How often a surface (a form, a picture box) was asked to repaint.
  int repaints(const Surface& s) const {
    auto it = repaints_.find(&s);
    return it == repaints_.end() ? 0 : it->second;
  }
  const std::vector<std::string>& modalForms() const { return modalForms_; }
  int beeps() const { return beeps_; }

  // User actions.
  void click(Control& c);
  void dblClick(Control& c);
  void mouseDown(Control& c, int button, int shift, double x, double y);
  void mouseMove(Control& c, int button, int shift, double x, double y);
  void mouseUp(Control& c, int button, int shift, double x, double y);
  void clickForm(Form& f, double x, double y, int button = 1);
  void type(Control& c, const std::string& text);
  void pressKey(Control& c, int keyCode, int shift = 0);
  void pressKey(Form& f, int keyCode, int shift = 0);
  void closeBox(Form& f);
  void select(Control& list, int index);  // ComboBox, ListBox, TabStrip (1-based for tabs)
  void scroll(Control& bar, int value);

  // ---- ui::Backend ------------------------------------------------------------------
  void formLoaded(Form& f) override;
  void formUnloaded(Form& f) override;
  void formShown(Form& f) override;
  void formHidden(Form& f) override;
  void formChanged(Form& f, Prop p) override;
  void runModal(Form& f) override;
  void controlAdded(Control& c) override;
  void controlRemoved(Control& c) override;
  void controlChanged(Control& c, Prop p) override;
  void surfaceChanged(Surface& s) override;
  void focusChanged(Control* c) override;
  int msgBox(const MsgBoxRequest& r) override;
  std::optional<std::string> inputBox(const InputBoxRequest& r) override;
  std::optional<FileDialogResult> fileDialog(const FileDialogRequest& r) override;
  std::optional<Color> colorDialog(const ColorDialogRequest& r) override;
  std::optional<FontDialogResult> fontDialog(const FontDialogRequest& r) override;
  std::optional<PrintDialogResult> printDialog(const PrintDialogRequest& r) override;
  bool pageSetupDialog() override;
  double nowMs() override { return now_; }
  void timersChanged() override {}
  TextSize measureText(const Font& f, const std::string& text) override;
  double screenWidthTwips() override { return 1920.0 * kTwipsPerPixel; }
  double screenHeightTwips() override { return 1080.0 * kTwipsPerPixel; }
  void setMousePointer(int) override {}
  std::string clipboardText() override { return clipboard_; }
  void setClipboardText(const std::string& t) override { clipboard_ = t; }
  void printJob(const PrintJob& job) override { printJobs_.push_back(job); }
  bool hasPrinter() override { return hasPrinter_; }
  std::vector<InstalledPrinter> installedPrinters() override { return printers_; }
  void doEvents() override {}
  void beep() override { ++beeps_; }

  bool hasPrinter_ = true;
  std::vector<InstalledPrinter> printers_;  // the machine's printers, as a test sets them up

 private:
  Expectation& push(Expectation::Kind kind, std::optional<std::string> text);
  Expectation take(Expectation::Kind kind, const std::string& text);
  [[noreturn]] void fail(const std::string& what);

  double now_ = 0;
  std::deque<Expectation> script_;
  std::vector<std::string> shown_;
  std::map<std::string, std::function<void(Form&)>> drivers_;
  std::vector<std::string> modalForms_;
  std::vector<PrintJob> printJobs_;
  std::map<const Surface*, int> repaints_;
  std::string clipboard_;
  bool lenientMsgBoxes_ = false;
  int beeps_ = 0;
  int modalDepth_ = 0;
};

}  // namespace ui::headless
