// The design workspace's result panel and load view: its buttons and pointer over the
// diagrams' drawing.
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "frame2d/design_workspace.h"
#include "frame2d/diagrams/load_view_panel.h"
#include "frame2d/diagrams/result_files.h"
#include "frame2d/frame_files.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt {

frame2d::ResultPanel Designfrm::resultPanel() {
  return frame2d::ResultPanel(Picture1,
                              {memberScreenX1, memberScreenY1, memberScreenX2, memberScreenY2},
                              sway, frame2d::PanelHost::Workspace);
}

frame2d::LoadView Designfrm::loadView() {
  return frame2d::LoadView(Picture2,
                           {memberScreenX1, memberScreenY1, memberScreenX2, memberScreenY2},
                           symbols, hitBoxes);
}

double Designfrm::frameJointsOfSavedFrame() const {
  if (!FileExists(frame2d::kTinput2Dat)) return 0;
  frame2d::RecordReader file(frame2d::kTinput2Dat);
  return runtime::Val(file.nextLine());
}

void Designfrm::wirePanels() {
  for (ui::CommandButton* b : {&Command1, &Command6}) b->setFontBold(true);
  for (auto [option, tip] : {std::pair{&Option3, "show udl"}, {&Option4, "show point load"},
                             {&Option5, "show triangular load"}, {&Option6, "show vdl"},
                             {&Option7, "show moment"}, {&Option8, "hide all load"}})
    option->setToolTipText(tip);

  Command1.Click = [this] { Command1_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  const FrameModel2D& m = frameModel2D();
  const auto last = [model = &m] { return model->membersRead - 1; };
  frame2d::wireResultPanel(
      {Picture1, Command106, Command105, Command10, Command104, Command103, Command102, Command101,
       Command9, Command8, Command7},
      [this] { return resultPanel(); }, last, last, [this] { return frameJointsOfSavedFrame(); },
      m);
  frame2d::wireLoadView({Picture2, Command111, Command112, Command113, Command114, Command115,
                         Command116, Command117, Option3, Option4, Option5, Option6, Option7,
                         Option8, Text1},
                        [this] { return loadView(); }, last, m,
                        [this](float dx, float dy) { return ATan3(dx, dy); });
}

void Designfrm::Command1_Click() {
  ui::forms().show("HIHFRM", ui::vbModal, this);
}

void Designfrm::Command6_Click() {
  Picture1.setVisible(true);
  Picture1.Cls();
  for (ui::Control* c : childrenOf(&Picture1)) c->setVisible(true);
  const FrameModel2D& m = frameModel2D();
  resultPanel().sway(m, m.membersRead - 1, [this] { return frameJointsOfSavedFrame(); });
}

}  // namespace kvt
