// What a sweep over every form needs: the headless window system answering every dialog as a
// user in a hurry would, and the drive as the suite's start leaves it.
#pragma once

#include <optional>
#include <string>

#include "ui/application.h"
#include "ui/headless/headless.h"

namespace kvt {

// A message box answered with its first button, any other dialog cancelled.
class HurriedUser : public ui::headless::Backend {
 public:
  int msgBox(const ui::MsgBoxRequest& r) override {
    static constexpr int first[] = {ui::vbOK, ui::vbOK, ui::vbAbort, ui::vbYes, ui::vbYes, ui::vbRetry};
    const int style = r.buttons & 7;
    return style <= 5 ? first[style] : ui::vbOK;
  }
  std::optional<std::string> inputBox(const ui::InputBoxRequest&) override { return std::nullopt; }
  std::optional<ui::FileDialogResult> fileDialog(const ui::FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<ui::Color> colorDialog(const ui::ColorDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<ui::FontDialogResult> fontDialog(const ui::FontDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<ui::PrintDialogResult> printDialog(const ui::PrintDialogRequest&) override {
    return std::nullopt;
  }
};

// Every form meets the drive as the suite's start leaves it: the working folder made by the
// start-up form and its working files by the start form (without the engines, so that no click
// waits on a calculation).
inline void startAsTheSuiteDoes() {
  for (const char* name : {"Startupfrm", "flashform"}) {
    ui::Form* f = ui::forms().find(name);
    f->Load();
    f->Unload();
  }
}

}  // namespace kvt
