#include "frame2d/regular_frame_form.h"

#include <string>

#include "app/shared_state.h"
#include "frame2d/frame_generator.h"
#include "ui/dialogs.h"

namespace kvt {

ifrm::ifrm()
    : ui::Form("ifrm"), Command1(*this, "Command1", {13440, 9960, 1215, 495}, "Command1"),
      positiontxt(*this, "positiontxt") {
  setCaption("Form1");
  setClientSize(15600, 10800);
  for (int i = 0; i <= 501; ++i) positiontxt.add(i, ui::Place{0, 0, 400, 255}).setVisible(false);
  Command1.Click = [this] { Command1_Click(); };
}

void ifrm::Form_Load() {
  loadProgramIcon();
  frameModel2D().drawingScale = 25;
  membersDrawn_ = 0;
  for (int i = 0; i <= 500; ++i) positiontxt(i).setVisible(false);
}

void ifrm::Command1_Click() {
  Command1.setVisible(false);
  const bool drawn = generateRegularFrame(
      {"write number of storey in the frame"},
      [this](int members) {
        if (members <= maxMembers) return true;
        ui::MsgBox("This page can draw at most " + std::to_string(maxMembers) +
                   " members; a frame of " + std::to_string(members) +
                   " members is not drawn. Please choose fewer bays or storeys.");
        return false;
      },
      [this](double x1, double y1, double x2, double y2) {
        const FrameModel2D& m = frameModel2D();
        double X1 = m.screenX(x1 * 10000), Y1 = m.screenY(y1 * 10000);
        double X2 = m.screenX(x2 * 10000), Y2 = m.screenY(y2 * 10000);
        Line(X1, Y1, X2, Y2, ui::RGB(255, 0, 0));
        auto& first = positiontxt(2 * membersDrawn_);
        first.move(X1, Y1 + 50, 400, 255);
        first.setVisible(true);
        auto& second = positiontxt(2 * membersDrawn_ + 1);
        second.move(X2, Y2 + 50, 400, 255);
        second.setVisible(true);
        ++membersDrawn_;
      });
  if (!drawn) {
    Command1.setVisible(true);
    return;
  }
  ui::MsgBox("Please click :Finish: command ");
}

}  // namespace kvt
