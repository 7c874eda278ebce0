// The suite under test: a drive C: and a program folder of its own, the headless window system,
// the shared state of a fresh start, and every form registered.
#pragma once

#include <filesystem>
#include <string>

#include "app/forms.h"
#include "app/shared_state.h"
#include "host/temp_drive.h"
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
  ~Suite() { session_->allowUnscriptedMsgBoxes(true); }

  host::TempDrive& drive() { return drive_; }
  ui::headless::Backend& ui() { return session_.ui(); }
  ui::headless::Backend* operator->() { return &session_.ui(); }

  template <class T>
  T& form(const std::string& name) {
    return static_cast<T&>(*ui::forms().find(name));
  }
  ui::Form* loaded(const std::string& name) { return ui::forms().loadedForm(name); }

 private:
  host::TempDrive drive_;
  ui::headless::Session session_;
};

}  // namespace kvt::testing
