#include "app/engine_launch.h"

#include "app/shared_state.h"
#include "host/fileops.h"
#include "host/process.h"
#include "runtime/error.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

bool startEngine(const std::string& engine) {
  std::string path = std::string(kWorkingFolder) + engine;
  try {
    host::startProgram(path, kWorkingFolder);
    ui::app().note("start " + path);
    return true;
  } catch (const runtime::Error& e) {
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

bool launchEngine(ui::Form& launcher, const EngineLaunch& launch) {
  if (!launch.messageBefore.empty()) ui::MsgBox(launch.messageBefore, ui::vbOKOnly);
  launcher.setWindowState(ui::WindowState::Minimized);
  if (!launch.messageMinimised.empty()) ui::MsgBox(launch.messageMinimised, ui::vbOKOnly);
  if (launch.resetSectionInput) shared().sectionInputRequest.sectionInputMode = 0;
  for (const std::string& form : launch.inputForms) ui::forms().show(form, ui::vbModal, &launcher);
  if (launch.hourglass) ui::app().setMousePointer(ui::vbHourglass);
  if (!startEngine(launch.engine)) {
    launcher.setWindowState(ui::WindowState::Normal);
    return false;
  }
  outputRequest().outputSelector = launch.outputCode;
  if (launch.alsoSet) launch.alsoSet();
  if (!launch.messageAfterStart.empty()) ui::MsgBox(launch.messageAfterStart, ui::vbOKOnly);
  launcher.setWindowState(ui::WindowState::Normal);
  if (launch.hourglass) ui::app().setMousePointer(ui::vbDefault);
  return true;
}

}  // namespace kvt
