// A window that holds one editor control, hooked as the viewer hooks it, for the tests of the
// control on its own.
#pragma once

#include <string>
#include <vector>

#include "app/suite.h"
#include "ui/application.h"
#include "viewer/editor_control.h"

namespace kvt::testing {

class EditorHost : public ui::Form {
 public:
  EditorHost() : ui::Form("EditorHost"), rtbMain(*this, "rtbMain", {0, 0, 9000, 4800 + 315}) {
    setClientSize(9000, 5115);
    rtbMain.Change = [this] { events.push_back("Change"); };
    rtbMain.Message = [this](const std::string& m) { messages.push_back(m); };
    rtbMain.KeyPress = [this](int& k) {
      if (k == dropKey) k = 0;
    };
  }
  void Form_Load() override {
    rtbMain.UserControl_Initialize();
    rtbMain.hwnd().MessageHook = [this](int msg) { rtbMain.MessageHandle(msg); };
  }
  uctMyRichTextBox rtbMain;
  std::vector<std::string> events;
  std::vector<std::string> messages;
  int dropKey = -1;
};

// The body shows 20 lines of 16 pixels; no word wrap until it is switched on.
inline EditorHost& openEditor(Suite& s) {
  ui::forms().add<EditorHost>("EditorHost");
  auto& f = s.form<EditorHost>("EditorHost");
  f.Show();
  return f;
}

// "line 1\r\nline 2\r\n..." with `n` lines.
inline std::string numberedLines(int n) {
  std::string t;
  for (int i = 1; i <= n; ++i) t += "line " + std::to_string(i) + (i < n ? "\r\n" : "");
  return t;
}

}  // namespace kvt::testing
