#include "frame2d/diagrams/load_view_panel.h"

#include <string>
#include <utility>

namespace kvt::frame2d {

void wireLoadView(const LoadViewControls& c, std::function<LoadView()> view,
                  std::function<int()> lastSlot, const FrameModel2D& model, AngleHelper aTan3) {
  ui::PictureBox* panel = &c.panel;
  panel->setAutoRedraw(true);
  auto redraw = [=](auto change) {
    return [=] {
      panel->Cls();
      change(view(), lastSlot());
    };
  };
  c.zoomIn.Click = redraw([](LoadView v, int last) { v.zoomIn(last); });
  c.zoomOut.Click = redraw([](LoadView v, int last) { v.zoomOut(last); });
  c.left.Click = redraw([](LoadView v, int last) { v.pan(last, -120, 0); });
  c.right.Click = redraw([](LoadView v, int last) { v.pan(last, 120, 0); });
  c.down.Click = redraw([](LoadView v, int last) { v.pan(last, 0, 120); });
  c.up.Click = redraw([](LoadView v, int last) { v.pan(last, 0, -120); });
  c.hide.Click = redraw([](LoadView v, int last) { v.drawMembers(last); });
  c.exit.Click = [panel] { panel->setVisible(false); };
  const FrameModel2D* m = &model;
  c.udl.Click = [=] { view().uniformLoads(*m, lastSlot()); };
  c.pl.Click = [=] { view().pointLoads(*m, lastSlot()); };
  c.tl.Click = [=] { view().triangularLoads(*m, lastSlot()); };
  c.vdl.Click = [=] { view().varyingLoads(*m, lastSlot()); };
  c.m.Click = [=] { view().endMoments(*m, lastSlot(), aTan3); };
  ui::TextBox* name = &c.pointerName;
  c.panel.MouseMove = [=](int, int, float x, float y) {
    const int named = view().pointer(lastSlot(), x, y);
    if (named) name->setText("M" + std::to_string(named));
  };
}

void wireResultPanel(const ResultPanelControls& c, std::function<ResultPanel()> panel,
                     std::function<int()> lastSlot, std::function<int()> lastResultSlot,
                     std::function<double()> frameJoints, const FrameModel2D& model) {
  ui::PictureBox* box = &c.panel;
  box->setAutoRedraw(true);
  // A count that is no number ends a view button on the cleared panel.
  auto redraw = [=](auto change) {
    return [=] {
      box->Cls();
      change(panel(), lastSlot());
    };
  };
  c.right.Click = redraw([](ResultPanel p, int last) { p.pan(last, 120, 0); });
  c.left.Click = redraw([](ResultPanel p, int last) { p.pan(last, -120, 0); });
  c.up.Click = redraw([](ResultPanel p, int last) { p.pan(last, 0, -120); });
  c.down.Click = redraw([](ResultPanel p, int last) { p.pan(last, 0, 120); });
  c.zoomIn.Click = redraw([](ResultPanel p, int last) { p.zoomIn(last); });
  c.zoomOut.Click = redraw([](ResultPanel p, int last) { p.zoomOut(last); });
  c.exit.Click = [box] { box->setVisible(false); };
  const FrameModel2D* m = &model;
  c.sway.Click = [=] {
    box->Cls();
    panel().growSway(*m, lastSlot(), frameJoints);
  };
  c.bendingMoments.Click = [=] { panel().bendingMoments(*m, lastResultSlot()); };
  c.shearForces.Click = [=] { panel().shearForces(*m, lastResultSlot()); };
}

}  // namespace kvt::frame2d
