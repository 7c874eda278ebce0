// The suite under test: a drive C: and a program folder of its own, the headless window system,
// the shared state of a fresh start, and every form registered.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/engine_install.h"
#include "app/shared_state.h"
#include "host/process.h"
#include "host/temp_drive.h"
#include "suite/register.h"
#include "ui/headless/session.h"

namespace kvt::testing {

class Suite {
 public:
  explicit Suite(bool withIcon = true) {
    if (withIcon)
      std::filesystem::copy_file(std::filesystem::path(KVT_ASSETS_DIR) / "logo.ico",
                                 drive_.programFolder() / "logo.ico");
    ui::app().info().path = drive_.programFolder().string();
    resetShared();
    registerForms();
  }
  ~Suite() {
    session_->allowUnscriptedMsgBoxes(true);
    host::waitForStartedPrograms();  // engines started by a test end before its drive goes
  }

  host::TempDrive& drive() { return drive_; }
  ui::headless::Backend& ui() { return session_.ui(); }
  ui::headless::Backend* operator->() { return &session_.ui(); }

  template <class T>
  T& form(const std::string& name) {
    return static_cast<T&>(*ui::forms().find(name));
  }
  ui::Form* loaded(const std::string& name) { return ui::forms().loadedForm(name); }

  // An engine in the working folder that only exits, so that launches find it.
  void installEngine(const std::string& name) {
    drive_.write("C:\\KVT\\" + name, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(drive_.real("C:\\KVT\\" + name),
                                 std::filesystem::perms::owner_all);
  }
  void installAllEngines() {
    for (const std::string& name : engineNames()) installEngine(name);
  }
  // What the suite did (forms shown, engines started), in order; only the entries that begin
  // with `prefix` when one is given.
  std::vector<std::string> journal(const std::string& prefix = {}) const {
    std::vector<std::string> r;
    for (const auto& e : ui::app().journal())
      if (e.rfind(prefix, 0) == 0) r.push_back(e);
    return r;
  }

 private:
  host::TempDrive drive_;
  ui::headless::Session session_;
};

}  // namespace kvt::testing
