// The buttons, options and pointer of a load view panel and of a result panel, wired once for
// every form that carries one: each form hands over its controls by role and says how to reach
// its view and its last member slot.
#pragma once

#include <functional>

#include "frame2d/diagrams/load_view.h"
#include "frame2d/diagrams/result_panel.h"
#include "ui/controls.h"

namespace kvt::frame2d {

struct LoadViewControls {
  ui::PictureBox& panel;
  ui::CommandButton &zoomIn, &zoomOut, &left, &right, &down, &up, &exit;
  ui::OptionButton &udl, &pl, &tl, &vdl, &m, &hide;
  ui::TextBox& pointerName;  // "M" and the member under the pointer
};

// Zoom and pan clear the panel and redraw the members, "hide" redraws them, each option draws its
// symbols over what the panel shows, "Exit" hides the panel, and the pointer names and greens
// the member under it. `lastSlot` is asked at every event (a text that is no number ends it).
void wireLoadView(const LoadViewControls& c, std::function<LoadView()> view,
                  std::function<int()> lastSlot, const FrameModel2D& model, AngleHelper aTan3);

struct ResultPanelControls {
  ui::PictureBox& panel;
  ui::CommandButton &shearForces, &bendingMoments, &sway, &zoomIn, &zoomOut, &down, &up, &left,
      &right, &exit;
};

// The view buttons move or scale the frame and its sway, the panel's "SWAY" enlarges the sway,
// the two diagram buttons draw over the frame, "EXIT" hides the panel. `lastSlot` serves the
// view and sway buttons, `lastResultSlot` the diagrams; `frameJoints` is asked after the frame
// is redrawn.
void wireResultPanel(const ResultPanelControls& c, std::function<ResultPanel()> panel,
                     std::function<int()> lastSlot, std::function<int()> lastResultSlot,
                     std::function<double()> frameJoints, const FrameModel2D& model);

}  // namespace kvt::frame2d
