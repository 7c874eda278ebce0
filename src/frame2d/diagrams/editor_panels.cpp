// The plane-frame editor's result panel and load view: its buttons and pointer over the
// diagrams' drawing.
#include "app/shared_state.h"
#include "frame2d/diagrams/load_view_panel.h"
#include "frame2d/plane_editor.h"
#include "runtime/numbers.h"
#include "ui/value_check.h"
#include "ui/application.h"

namespace kvt {

frame2d::ResultPanel Analisisfrm::resultPanel() {
  // The panel stands a little left of the editor's drawing: the frame goes where the editor
  // draws it, under its joint boxes.
  return frame2d::ResultPanel(Picture1, {viewX1, viewY1, viewX2, viewY2}, sway,
                              frame2d::PanelHost::Editor, Picture1.left());
}

frame2d::LoadView Analisisfrm::loadView() {
  return frame2d::LoadView(Picture2, {viewX1, viewY1, viewX2, viewY2}, symbols, hoverBoxes);
}

int Analisisfrm::lastDrawnSlot() const {
  return frame2d::lastSlotFromCountText(noofjointstxt.text());
}

void Analisisfrm::wirePanels() {
  for (auto [option, tip] : {std::pair{&Option3, "show u.d.l"}, {&Option4, "show point load"},
                             {&Option5, "show triangular load"}, {&Option6, "show v.d.l"},
                             {&Option7, "show moment"}, {&Option8, "hide load"}})
    option->setToolTipText(tip);

  Command6.Click = [this] { Command6_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  const FrameModel2D& m = frameModel2D();
  frame2d::wireResultPanel(
      {Picture1, Command107, Command105, Command10, Command102, Command101, Command104, Command103,
       Command9, Command8, Command7},
      [this] { return resultPanel(); }, [this] { return lastDrawnSlot(); },
      [model = &m] { return model->memberCount - 1; },
      [this] { return ui::wholeNumber(membernotxt.text()).value_or(0); }, m);
  Command16.Click = [this] { Command16_Click(); };
  frame2d::wireLoadView({Picture2, Command111, Command112, Command13, Command14, Command113,
                         Command114, Command15, Option3, Option4, Option5, Option6, Option7,
                         Option8, Text1},
                        [this] { return loadView(); }, [this] { return lastDrawnSlot(); },
                        m, [this](float dx, float dy) { return ATan3(dx, dy); });
}

void Analisisfrm::Command6_Click() {
  Picture1.setVisible(true);
  Picture1.Cls();
  for (ui::Control* c : childrenOf(&Picture1)) c->setVisible(true);
  Text36.setVisible(false);
  resultPanel().sway(frameModel2D(), lastDrawnSlot(),
                     [this] { return ui::wholeNumber(membernotxt.text()).value_or(0); });
}

void Analisisfrm::Command5_Click() {
  ui::forms().show("HIHFRM", ui::vbModal, this);
}

void Analisisfrm::Command16_Click() {
  Picture2.setVisible(true);
  Picture2.Cls();
  Picture2.move(0, 0, 12135, 9855);
  loadView().fill(frameModel2D(), lastDrawnSlot());
}


}  // namespace kvt
