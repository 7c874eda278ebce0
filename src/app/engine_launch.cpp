#include "app/engine_launch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "app/engine_install.h"
#include "app/shared_state.h"
#include "host/drive.h"
#include "host/engine_table.h"
#include "host/fileops.h"
#include "host/path.h"
#include "host/process.h"
#include "host/run_lock.h"
#include "runtime/error.h"
#include "runtime/save_together.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

// The last line of a report that holds more than blanks; empty when there is none.
std::string lastLineOf(const std::string& report) {
  auto real = host::realPath(std::string(kWorkingFolder) + report);
  return real ? host::lastLineOf(*real) : std::string();
}

// The reason in the engine's run mark: the engine puts it there when it stops, also where its
// report cannot be written. Empty when there is no mark.
std::string reasonInRunMark(const std::string& engine) {
  std::string base = engine;
  if (const std::size_t dot = base.find_last_of('.'); dot != std::string::npos)
    base.resize(dot);
  return lastLineOf(base + ".RUN");
}

// Why no file can be made in the working folder, "" when one can: an engine that can make
// neither its run mark nor its report there says why only on its standard error. A probe file is
// made under a name no entry holds (the drive's link checks apply) and removed at once.
std::string whyWorkingFolderCannotBeWritten() {
  try {
    for (int attempt = 0; attempt < 10; ++attempt) {
      const host::Located at = host::locate(std::string(kWorkingFolder) + ".kvt-probe~" +
                                            std::to_string(::getpid()) + "-" +
                                            std::to_string(attempt));
      if (at.presence == host::Presence::FolderMissing) return "it is missing";
      if (at.presence == host::Presence::Found) continue;
      const int fd = ::open(at.real.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0) {
        ::close(fd);
        ::unlink(at.real.c_str());
        return "";
      }
      if (errno != EEXIST) return std::strerror(errno);
    }
    return "";
  } catch (const runtime::Error& e) {
    return e.description();
  }
}

// The preparers write the input their analysis reads: from a preparer's start until the analysis
// after it has ended, no other copy of the suite on the drive may run one in between.
bool isPreparer(const std::string& engine) {
  for (const char* name : {"PREP2DF.EXE", "PREPBEAM.EXE", "PREPTRUS.EXE", "PREP3DF.EXE"})
    if (runtime::equalsText(engine, name)) return true;
  return false;
}
bool isAnalysis(const std::string& engine) {
  return runtime::equalsText(engine, "FRAME2D.EXE") || runtime::equalsText(engine, "FRAME3D.EXE");
}
bool g_sequenceHeld = false;  // a hold kept from a preparer's start to its analysis' end
std::string g_launchEngine;                          // the launch whose forms are on show
std::vector<std::string> g_savedForms;               // its forms that saved their files
std::set<std::pair<std::string, std::string>> g_refusedInput;  // engine, form
bool g_launchWithdrawn = false;  // a form of the launch under way was closed "not to be run"

void endSequence() {
  if (!g_sequenceHeld) return;
  g_sequenceHeld = false;
  host::releaseRunLock();
}

// Takes a hold of the drive's run lock for `engine`; when another copy of the suite holds it, the
// user is told which run is under way and false comes back.
bool holdDriveFor(const std::string& engine) {
  if (host::runLockHolds() == 0) g_sequenceHeld = false;
  auto refusal = host::holdRunLock(engine);
  if (!refusal) {
    if (const std::string missing = host::runLockMissingBecause(); !missing.empty()) {
      ui::app().note("engine started without the drive's run lock: " + missing);
      // Told once a session for each drive: every run on it goes the same way.
      static std::set<std::string> told;
      if (told.insert(host::Drive::root().string()).second)
        ui::MsgBox("The calculation program " + engine +
                       " runs without the drive's run lock: " + missing +
                       ". A second copy of KVT started on this drive is not kept from "
                       "running a calculation in C:\\KVT\\ at the same time.",
                   ui::vbOKOnly + ui::vbInformation);
    }
    return true;
  }
  ui::app().note("engine not started: " + std::string(kWorkingFolder) + engine +
                 (refusal->busy ? " (drive busy)" : " (no run lock)"));
  ui::app().setMousePointer(ui::vbDefault);
  if (refusal->busy)
    ui::MsgBox("The calculation program " + engine +
                   " was not started: another copy of KVT on this drive is running " +
                   refusal->text + " in C:\\KVT\\. Please start it again when that run has ended.",
               ui::vbOKOnly + ui::vbExclamation);
  else
    ui::MsgBox("The calculation program " + engine + " was not started: " + refusal->text +
                   ", so KVT cannot make sure that no other copy of KVT on this drive runs a "
                   "calculation in C:\\KVT\\ at the same time. Please remove it and start the "
                   "calculation again.",
               ui::vbOKOnly + ui::vbExclamation);
  return false;
}

// A hold for the length of a launch: its input forms write the files the engine reads.
struct LaunchHold {
  LaunchHold() = default;
  LaunchHold(const LaunchHold&) = delete;
  LaunchHold& operator=(const LaunchHold&) = delete;
  ~LaunchHold() { host::releaseRunLock(); }
};

}  // namespace

namespace {

ReportStamp stampOfPath(const std::string& path) {
  ReportStamp stamp;
  auto real = host::realPath(path);
  struct stat st {};
  if (!real || ::stat(real->c_str(), &st) != 0) return stamp;
  stamp.present = true;
  stamp.inode = static_cast<unsigned long long>(st.st_ino);
  stamp.size = static_cast<long long>(st.st_size);
  stamp.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return stamp;
}

// A report's file name in capitals ("APM1.DOC"): the key of what this copy's runs left.
std::string reportKey(const std::string& path) {
  std::string name = path.substr(path.find_last_of("\\/") + 1);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

struct LeftByRun {
  std::string engine;
  ReportStamp stamp;
};
std::map<std::string, LeftByRun>& reportsLeft() {
  static std::map<std::string, LeftByRun> left;
  return left;
}

}  // namespace

ReportStamp stampOfReport(const std::string& engine) {
  const char* report = host::reportOfEngine(engine);
  if (!report) return {};
  return stampOfPath(std::string(kWorkingFolder) + report);
}

void noteRunEnded(const std::string& engine) {
  const char* report = host::reportOfEngine(engine);
  if (!report) return;
  const ReportStamp stamp = stampOfReport(engine);
  if (stamp.present)
    reportsLeft()[reportKey(report)] = {engine, stamp};
  else
    reportsLeft().erase(reportKey(report));
}

std::optional<std::string> reportWrittenAgainSinceRun(const std::string& reportPath) {
  const auto left = reportsLeft().find(reportKey(reportPath));
  if (left == reportsLeft().end()) return std::nullopt;
  if (stampOfPath(std::string(kWorkingFolder) + reportKey(reportPath)) == left->second.stamp)
    return std::nullopt;
  return left->second.engine;
}

void noteReportSaved(const std::string& path) {
  const auto left = reportsLeft().find(reportKey(path));
  if (left == reportsLeft().end()) return;
  // Only the working folder's report is the run's; a copy saved elsewhere changes nothing.
  const ReportStamp saved = stampOfPath(path);
  if (saved.present && saved == stampOfPath(std::string(kWorkingFolder) + left->first))
    left->second.stamp = saved;
}

void forgetReportsLeft() {
  reportsLeft().clear();
}

std::string engineFailureText(const std::string& engine, int exitStatus,
                              const std::optional<ReportStamp>& atStart) {
  std::string what;
  switch (exitStatus) {
    case kEngineBadInput:
      what = " stopped: its input is not right.";
      break;
    case kEngineUnstable:
      what = " stopped: the structure is unstable.";
      break;
    default:
      what = exitStatus > 128 ? " was ended before it finished (signal " +
                                    std::to_string(exitStatus - 128) + ")."
                              : " stopped without finishing its calculation.";
      break;
  }
  const char* report = host::reportOfEngine(engine);
  std::string why = reasonInRunMark(engine);
  if (why.empty()) {
    // A report the run left as it was holds an earlier run's last line, never this run's reason.
    const bool untouched =
        report && atStart && atStart->present && stampOfReport(engine) == *atStart;
    if (report && !untouched) why = lastLineOf(report);
    if (why.empty()) {
      // Neither a mark nor a report of this run: a working folder it cannot write is the cause
      // the user can mend.
      const std::string cannot = whyWorkingFolderCannotBeWritten();
      const std::string folder = std::string("the working folder ") + kWorkingFolder +
                                 " cannot be written (" + cannot + ")";
      if (untouched)
        why = std::string("Its report ") + report + " was not written by this run" +
              (cannot.empty() ? "." : ": " + folder + ".");
      else if (!cannot.empty())
        why = "T" + folder.substr(1) + ".";
    }
  }
  if (why.empty()) return engine + what;
  return engine + what + "\r\n\r\n" + why;
}

const std::string& engineOfLaunchUnderWay() {
  return g_launchEngine;
}

void noteInputSaved(const std::string& form) {
  if (g_launchEngine.empty()) return;
  for (const std::string& f : g_savedForms)
    if (runtime::equalsText(f, form)) return;
  g_savedForms.push_back(form);
}

std::vector<std::string> inputsSavedInLaunch() {
  if (g_launchEngine.empty()) return {};
  return g_savedForms;
}

void withdrawLaunch() {
  g_launchWithdrawn = true;
}

bool inputRefusedAtLastRun(const std::string& form) {
  if (g_launchEngine.empty()) return false;
  for (const auto& [engine, f] : g_refusedInput)
    if (runtime::equalsText(engine, g_launchEngine) && runtime::equalsText(f, form)) return true;
  return false;
}

bool startEngine(const std::string& engine, const std::vector<std::string>& savedForms) {
  std::string path = std::string(kWorkingFolder) + engine;
  // The suite installs the engines after its first window is up, not before; whatever came
  // first, the engine is in place before it starts. Nothing changed costs a look at each file.
  installEngines();
  // One run at a time in the working folder of a drive: another copy of the suite started on the
  // same drive would otherwise read this run's input half written, or its results.
  if (!holdDriveFor(engine)) return false;
  // An engine reads the working files an editor saved with the user's set: a save the last
  // session could not end is settled first, so that the run is of one saved state.
  runtime::FinishCutSaves(kWorkingFolder);
  const bool preparer = isPreparer(engine);
  if (preparer && !g_sequenceHeld && !host::holdRunLock(engine)) g_sequenceHeld = true;
  try {
    // The start is not awaited; its end is watched, so that a failed run does not pass unseen
    // until the user opens its report.
    const ReportStamp before = stampOfReport(engine);
    host::startProgram(path, kWorkingFolder, [engine, preparer, before, savedForms](int status) {
      // A run killed while it put its results in place is finished before anything reads them.
      runtime::FinishCutSaves(kWorkingFolder);
      // Taken before the lock goes: from then on another copy may write the report.
      noteRunEnded(engine);
      host::releaseRunLock();
      if (isAnalysis(engine) || (preparer && status != kEngineSucceeded)) endSequence();
      if (status == kEngineSucceeded) {
        for (auto it = g_refusedInput.begin(); it != g_refusedInput.end();)
          it = runtime::equalsText(it->first, engine) ? g_refusedInput.erase(it) : std::next(it);
      } else if (status > 0) {
        for (const std::string& form : savedForms) g_refusedInput.insert({engine, form});
      }
      if (status == kEngineSucceeded || status < 0) return;
      try {
        ui::MsgBox(engineFailureText(engine, status, before), ui::vbOKOnly + ui::vbExclamation);
      } catch (const runtime::Error&) {
        // No window to show it in (the suite is closing): the report still says why.
      }
    });
    ui::app().note("start " + path);
    return true;
  } catch (const runtime::Error& e) {
    host::releaseRunLock();
    if (preparer) endSequence();
    // Silence here would leave the user waiting for a report that never comes.
    std::string why = e.number() == runtime::errFileNotFound
                          ? " is missing from the working folder C:\\KVT\\"
                          : " could not be started (" + e.description() + ")";
    ui::app().note("engine not started: " + path);
    ui::app().setMousePointer(ui::vbDefault);
    ui::MsgBox("The calculation program " + engine + why +
                   ", so it was not started. Please install the KVT programs again.",
               ui::vbOKOnly + ui::vbExclamation);
    return false;
  }
}

const char* const kNotSavedQuestion =
    "The values typed in this form were not saved: Finish did not save them. If the form is "
    "closed now, the design will be made with the parameters saved before, not with the values "
    "typed.\r\n\r\nYes: close and design with the parameters saved before.\r\nNo: close "
    "without starting the design.\r\nCancel: go back to the form.";

const char* const kNotFinishedQuestion =
    "The values typed in this form were not saved: only Finish saves them. If the form is "
    "closed now, the design will be made with the parameters saved before, not with the values "
    "typed.\r\n\r\nYes: close and design with the parameters saved before.\r\nNo: close "
    "without starting the design.\r\nCancel: go back to the form.";

const char* const kNothingSavedQuestion =
    "The values typed in this form were not saved, and no parameters were saved for this design "
    "before: if the form is closed now, no design is started.\r\n\r\nOK: close without "
    "starting the design.\r\nCancel: go back to the form.";

int askCloseUnsaved(Unsaved why, bool savedBefore, const std::string& named) {
  if (!savedBefore) {
    const int answer = ui::MsgBox(kNothingSavedQuestion,
                                  ui::vbOKCancel + ui::vbExclamation + ui::vbDefaultButton2);
    if (answer != ui::vbCancel) g_launchWithdrawn = true;
    return answer == ui::vbCancel ? ui::vbCancel : ui::vbNo;
  }
  std::string question =
      why == Unsaved::RefusedAtFinish ? kNotSavedQuestion : kNotFinishedQuestion;
  if (!named.empty()) {
    const std::string before = "with the parameters saved before";
    question.insert(question.find(before) + before.size(), " (" + named + ")");
  }
  const int answer =
      ui::MsgBox(question, ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton3);
  if (answer == ui::vbNo) g_launchWithdrawn = true;
  return answer;
}

bool mayLoseUnsaved(Unsaved why, const std::string& doing, const std::string& goOn) {
  // The close question's first sentence: why the values typed are not the ones saved.
  const std::string close =
      why == Unsaved::RefusedAtFinish ? kNotSavedQuestion : kNotFinishedQuestion;
  const std::string reason = close.substr(0, close.find(". ") + 1);
  return ui::MsgBox(reason + " " + doing + ".\r\n\r\nOK: " + goOn +
                        ".\r\nCancel: go back to the form.",
                    ui::vbOKCancel + ui::vbExclamation + ui::vbDefaultButton2) == ui::vbOK;
}

int askCloseAfterRefusedFinish() {
  return askCloseUnsaved(Unsaved::RefusedAtFinish, true);
}

bool FormValues::operator==(const FormValues& other) const {
  if (texts != other.texts || values != other.values || extra.size() != other.extra.size())
    return false;
  for (std::size_t i = 0; i < extra.size(); ++i)
    if (!(extra[i] == other.extra[i] || (std::isnan(extra[i]) && std::isnan(other.extra[i]))))
      return false;
  return true;
}

FormValues valuesOf(const ui::Form& form, std::vector<double> extra,
                    const std::vector<const ui::Control*>& skip) {
  FormValues v;
  for (const ui::Control* c : form.controls()) {
    if (std::find(skip.begin(), skip.end(), c) != skip.end()) continue;
    switch (c->kind()) {
      case ui::ControlKind::TextBox:
        v.texts.push_back(c->state().text);
        break;
      case ui::ControlKind::OptionButton:
      case ui::ControlKind::CheckBox:
        v.values.push_back(c->state().value);
        break;
      default:
        break;
    }
  }
  v.extra = std::move(extra);
  return v;
}

bool CloseRoad::mayClose(const ui::Form& form, bool savedBefore,
                         std::vector<double> extra) const {
  if (!refused_ && !typed_ && valuesOf(form, std::move(extra), skip_) == atLoad_) return true;
  return askCloseUnsaved(refused_ ? Unsaved::RefusedAtFinish : Unsaved::NotFinished,
                         savedBefore) != ui::vbCancel;
}

bool CloseRoad::mayLose(const ui::Form& form, std::vector<double> extra,
                        const std::string& doing, const std::string& goOn,
                        const FormValues* since) const {
  const FormValues now = shown(form, std::move(extra));
  const bool changed = since ? now != *since : typed_ || now != atLoad_;
  if (!refused_ && !changed) return true;
  return mayLoseUnsaved(refused_ ? Unsaved::RefusedAtFinish : Unsaved::NotFinished, doing, goOn);
}

bool parameterFileSaved(const std::string& path) {
  try {
    const host::Located at = host::locate(path);
    std::error_code ec;
    return at.presence == host::Presence::Found &&
           std::filesystem::is_regular_file(at.real, ec);
  } catch (const runtime::Error&) {
    return false;
  }
}

bool showInputForm(const std::string& form, ui::Form& owner, const std::string& engine) {
  // The form's Finish writes a working file the engine reads (CONTI2D.CVL): not while another
  // copy of the suite on this drive has a run under way that reads it.
  if (!holdDriveFor(engine)) return false;
  LaunchHold hold;
  g_launchWithdrawn = false;
  ui::forms().show(form, ui::vbModal, &owner);
  if (!g_launchWithdrawn) return true;
  g_launchWithdrawn = false;
  ui::app().note("engine not started: " + std::string(kWorkingFolder) + engine +
                 " (input not saved)");
  return false;
}

bool launchEngine(ui::Form& launcher, const EngineLaunch& launch) {
  // Before the input forms: they write the working files the run reads, which another copy of
  // the suite on this drive must not be writing or reading at the same time.
  if (!holdDriveFor(launch.engine)) return false;
  LaunchHold hold;
  if (!launch.messageBefore.empty()) ui::MsgBox(launch.messageBefore, ui::vbOKOnly);
  launcher.setWindowState(ui::WindowState::Minimized);
  if (!launch.messageMinimised.empty()) ui::MsgBox(launch.messageMinimised, ui::vbOKOnly);
  if (launch.resetSectionInput) shared().sectionInputRequest.sectionInputMode = 0;
  g_launchWithdrawn = false;
  g_launchEngine = launch.engine;
  g_savedForms.clear();
  struct EndOfForms {
    ~EndOfForms() { g_launchEngine.clear(); }
  } endOfForms;
  for (const std::string& form : launch.inputForms) {
    ui::forms().show(form, ui::vbModal, &launcher);
    if (g_launchWithdrawn) {
      // The user chose not to design the parameters saved before: nothing runs.
      g_launchWithdrawn = false;
      g_launchEngine.clear();
      ui::app().note("engine not started: " + std::string(kWorkingFolder) + launch.engine +
                     " (input not saved)");
      launcher.setWindowState(ui::WindowState::Normal);
      return false;
    }
  }
  g_launchEngine.clear();
  if (launch.hourglass) ui::app().setMousePointer(ui::vbHourglass);
  if (!startEngine(launch.engine, g_savedForms)) {
    launcher.setWindowState(ui::WindowState::Normal);
    return false;
  }
  outputRequest().outputSelector = launch.outputCode;
  if (launch.alsoSet) launch.alsoSet();
  // Shown as the engine starts, whose window (the pile engine asks for its data in one) would
  // open over it: the box stays in front until answered.
  if (!launch.messageAfterStart.empty())
    ui::MsgBox(launch.messageAfterStart, ui::vbOKOnly + ui::vbSystemModal);
  launcher.setWindowState(ui::WindowState::Normal);
  if (launch.hourglass) ui::app().setMousePointer(ui::vbDefault);
  return true;
}

}  // namespace kvt
