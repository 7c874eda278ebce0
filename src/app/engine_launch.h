// Starting a calculation engine: an executable in the working folder, started by its path
// with no arguments and not awaited. The launch sequence around it minimises the launching
// window, shows the engine's input forms modally, starts the engine, records which report the
// output viewer is to open, and restores the window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/numbers.h"
#include "ui/form.h"

namespace kvt {

// The working folder that holds the engines, their parameter files and their reports.
inline constexpr const char* kWorkingFolder = "C:\\KVT\\";

// How an engine ends: its exit status.
inline constexpr int kEngineSucceeded = 0;
inline constexpr int kEngineBadInput = 1;   // its report's last line names file, line and value
inline constexpr int kEngineUnstable = 2;   // the structure is a mechanism
inline constexpr int kEngineFailed = 3;     // any other failure (a file it could not read...)

// Starts C:\KVT\<engine>. When the engine cannot be started (its file is missing, say) the
// mouse pointer is back to the default, the user is told which engine it was and false comes
// back; nothing else changes. The start is not awaited; when the engine ends with a failure
// status, a message box says so with the last line of its report.
bool startEngine(const std::string& engine, const std::vector<std::string>& savedForms = {});

// What the engine's report was before a run: telling a report the run wrote from one it left.
struct ReportStamp {
  bool present = false;
  unsigned long long inode = 0;
  long long size = 0, modifiedNs = 0;
  bool operator==(const ReportStamp&) const = default;
};
ReportStamp stampOfReport(const std::string& engine);

// Called when a run of this copy of the suite ends: its engine's report as the run left it, so
// that the output viewer can tell this copy's results from a report another copy on the same
// drive wrote after this copy's run had ended (the drive's run lock keeps runs apart, not the
// time between a run and its output being opened).
void noteRunEnded(const std::string& engine);
// The engine whose run of this copy last left `reportPath` ("C:\KVT\APM1.DOC"), when the report
// has been written again since; nothing when it stands as that run (or this copy's viewer, saving
// it) left it, or no run of this copy wrote it.
std::optional<std::string> reportWrittenAgainSinceRun(const std::string& reportPath);
// This copy's viewer saved `path`: what it holds now is this copy's.
void noteReportSaved(const std::string& path);
// Forgets what the runs left (a new session).
void forgetReportsLeft();

// The message for an engine that ended with a failure status: what the status means and the
// reason the engine's run mark holds, else the one its report ends with, unless the report is
// as it was at the start (`atStart`) and so an earlier run's.
std::string engineFailureText(const std::string& engine, int exitStatus,
                              const std::optional<ReportStamp>& atStart = {});

// One engine button: what its launch shows, starts and sets.
struct EngineLaunch {
  std::string engine;                   // file name in the working folder, "SLABRECT.EXE"
  runtime::Integer outputCode = 0;      // the output code the launch records
  std::vector<std::string> inputForms;  // shown one after another, modally
  std::string messageBefore;            // M1: before the window is minimised
  std::string messageMinimised;         // M3: after it is minimised, before the forms
  std::string messageAfterStart;        // M9: after the engine started, still minimised
  bool resetSectionInput = false;       // S: sectionInputMode := 0 before the forms
  bool hourglass = false;               // H: the hourglass from the forms' end to the restore
  std::function<void()> alsoSet;        // what step 8 sets besides the output code
};

// Asked when the user closes an input form after a Finish of this showing refused the values
// typed: they were not saved, so the engine would design the parameters saved before. vbYes
// closes the form and the engine runs on those; vbNo closes it and the launch under way starts
// no engine (nor shows its further forms); vbCancel keeps the form open with what was typed.
int askCloseAfterRefusedFinish();
extern const char* const kNotSavedQuestion;  // what it asks

// Why an input form's values are not the ones its engine would read.
enum class Unsaved {
  RefusedAtFinish,  // a Finish of this showing refused them
  NotFinished,      // typed (and stored with Enter) but never finished
};
// The question asked when such a form is closed. With parameters saved before (`savedBefore`):
// vbYes closes and the engine runs on those, vbNo closes and the launch under way starts
// nothing, vbCancel goes back to the form. With none saved before there is nothing to design:
// vbOK closes and nothing starts, vbCancel goes back. Enter (the default) goes back to the form,
// so that a slip of the key neither designs the old parameters nor loses what was typed.
// `named`, when given, says what those parameters are (another program's, where two share a form
// and its files).
int askCloseUnsaved(Unsaved why, bool savedBefore, const std::string& named = {});
extern const char* const kNotFinishedQuestion;   // asked for values never finished
extern const char* const kNothingSavedQuestion;  // asked where no parameters were saved before
// Asked before an action of the form lets go values typed and not saved (`why`), in the close's
// words of why they are not saved: `doing` says what the action does to them ("Opening a file
// replaces them"), `goOn` what OK does ("open a file all the same"). True on OK; Cancel, the
// default, goes back to the form with nothing changed.
bool mayLoseUnsaved(Unsaved why, const std::string& doing, const std::string& goOn);

// What an input form shows: every box's text and every option's and check box's value, with
// what the form keeps besides (`extra`: a row counter, say). Taken when the form has loaded and
// compared when it closes, it tells values typed in this showing from a form left untouched.
struct FormValues {
  std::vector<std::string> texts;
  std::vector<int> values;
  std::vector<double> extra;
  // An extra value that is not a number (a value not given) equals another such.
  bool operator==(const FormValues& other) const;
};
// Boxes in `skip` are left out: those the form fills itself (a member number shown on focus).
FormValues valuesOf(const ui::Form& form, std::vector<double> extra = {},
                    const std::vector<const ui::Control*>& skip = {});

// The close road of an input form that is not a launch's own make: a Finish refused, or values
// typed since the form loaded, ask askCloseUnsaved before the form closes. Returns whether the
// form may close (false: the user went back to it).
class CloseRoad {
 public:
  // The boxes the form fills itself, left out of the comparison.
  void skip(std::vector<const ui::Control*> controls) { skip_ = std::move(controls); }
  void loaded(const ui::Form& form, std::vector<double> extra = {}) {
    refused_ = typed_ = false;
    atLoad_ = valuesOf(form, std::move(extra), skip_);
  }
  void refused() { refused_ = true; }
  // A value was typed and refused where it was typed, and its box emptied: the form no longer
  // shows it, but what the user gave was not saved all the same.
  void typed() { typed_ = true; }
  void saved() { refused_ = typed_ = false; }
  bool mayClose(const ui::Form& form, bool savedBefore, std::vector<double> extra = {}) const;
  // Before an action of the form lets go what its close asks about (or, given `since`, what it
  // shows changed since then): mayLoseUnsaved; true when there is nothing to lose.
  bool mayLose(const ui::Form& form, std::vector<double> extra, const std::string& doing,
               const std::string& goOn, const FormValues* since = nullptr) const;
  // What the form shows now, as the close compares it.
  FormValues shown(const ui::Form& form, std::vector<double> extra = {}) const {
    return valuesOf(form, std::move(extra), skip_);
  }

 private:
  bool refused_ = false;
  bool typed_ = false;
  FormValues atLoad_;
  std::vector<const ui::Control*> skip_;
};

// Whether the file is on the drive: a parameter file saved before.
bool parameterFileSaved(const std::string& path);

// Shows an input form of `engine` modally outside a launch (the run panels' parameter form);
// false when the user closed it choosing that nothing is to run: the engine is then not started.
bool showInputForm(const std::string& form, ui::Form& owner, const std::string& engine);

// A refused run's input offered again. While the input forms of a launch are on show, each
// form that saves its parameter files says so; when the engine then ends refusing its input, the
// next showings of those forms in a launch of that engine offer what was typed, so that one box
// can be corrected instead of every page typed again, until a run of the engine succeeds.
// The engine of the launch whose input forms are on show; empty when no launch is under way.
const std::string& engineOfLaunchUnderWay();
void noteInputSaved(const std::string& form);
bool inputRefusedAtLastRun(const std::string& form);
// The forms of the launch under way that saved their files in it, in the order they saved;
// empty when no launch is under way.
std::vector<std::string> inputsSavedInLaunch();
// The user closed a form of the launch under way choosing that nothing is to run: the launch
// starts no engine (nor shows its further forms).
void withdrawLaunch();

// Runs the launch sequence with `launcher` as the window that is minimised and owns the
// input forms. When the engine cannot be started the window and the pointer are restored, the
// output request keeps its values and false comes back; true when the engine started.
bool launchEngine(ui::Form& launcher, const EngineLaunch& launch);

}  // namespace kvt
