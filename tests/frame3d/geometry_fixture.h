// Driving the geometry form of a space frame as a user would.
#pragma once

#include <string>
#include <vector>

#include "../app/suite.h"
#include "app/file_function.h"
#include "frame3d/geometry_form.h"
#include "ui/dialogs.h"

namespace kvt::testing {

inline apmfrm& openGeometryForm(Suite& s) {
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  auto& f = s.form<apmfrm>("apmfrm");
  f.Show();
  return f;
}

// The text typed into the box, then Enter.
inline void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setFocus();
  box.setText(text);
  s->pressKey(box, ui::vbKeyReturn);
}

// One member through the boxes I.P to depth (the member number comes by itself).
inline void typeMember(Suite& s, apmfrm& f, const std::vector<std::string>& fields) {
  ui::TextBox* boxes[] = {&f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8, &f.Text9, &f.Text10};
  for (std::size_t i = 0; i < fields.size(); ++i) enter(s, *boxes[i], fields[i]);
}

inline const char* allGiven() {
  return "As load data for all member given please click finish";
}

// The counts, then the members; after the last of `count` members the form says that all are
// given.
inline void typeTable(Suite& s, apmfrm& f, const std::string& count, const std::string& joints,
                      const std::vector<std::vector<std::string>>& members) {
  enter(s, f.Text1, count);
  enter(s, f.Text2, joints);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i + 1 == members.size() && std::to_string(members.size()) == count)
      s->expectMsgBox(allGiven());
    typeMember(s, f, members[i]);
  }
}

// "Finish" answered Yes and the save dialog given `path` (the message that the frame has no
// drawing expected when there is none).
inline void finishGeometry(Suite& s, apmfrm& f, const std::string& path) {
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({path});
  if (!s.drive().exists(FrameBaseName(path) + ".DDG"))
    s->expectMsgBox("No Drawing for  the selected frame is availabe");
  s->click(f.Command1);
}

}  // namespace kvt::testing
