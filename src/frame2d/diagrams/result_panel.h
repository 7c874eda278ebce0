// The result panel of the plane-frame editor and of the design workspace: the frame and its
// displaced shape after the last analysis, moved and zoomed about the panel's corner, and the
// bending-moment and shear-force diagrams of every member drawn over the frame from the result
// files.
#pragma once

#include <functional>

#include "frame2d/diagrams/load_view.h"

namespace ui {
class Surface;
}

namespace kvt::frame2d {

// The displaced members and the joint displacements in twips that they were drawn with.
struct SwayLines {
  ViewSlots x1, y1, x2, y2;
  ViewSlots shift;  // freedom k's displacement at 120 twips to the millimetre
};

// The two hosts differ in their shear-force diagram: the editor stops at L, takes the load at
// the terminal end from the reaction there and draws -V; the workspace walks as far as the
// moment diagram does and draws V.
enum class PanelHost { Editor, Workspace };

class ResultPanel {
 public:
  // `left`: where the panel stands on its form, twips; the frame is drawn where the form draws
  // it (under its joint boxes), whatever the panel's own left.
  ResultPanel(ui::Surface& panel, ViewLines frame, SwayLines& sway, PanelHost host,
              double left = 0)
      : panel_(panel), frame_(frame), sway_(sway), host_(host), left_(left) {}

  // Every loop runs over member slots 0 to `last`.

  // The top-level "SWAY", after the panel was shown and cleared: the frame from the model and
  // its displaced shape from DISPL.CVL. `frameJoints` gives the number of frame joints (joints
  // numbered above it are supports and stay) once the frame is drawn.
  void sway(const FrameModel2D& model, int last, const std::function<double()>& frameJoints);
  // The panel's "SWAY": every moving end a tenth of its first shift further.
  void growSway(const FrameModel2D& model, int last, const std::function<double()>& frameJoints);
  // The view buttons: frame and sway lines moved or scaled, and drawn afresh.
  void zoomIn(int last);
  void zoomOut(int last);
  void pan(int last, double dx, double dy);

  // "BM Frame" and "SF Frame": the diagram of every member from the result files over the
  // frame, after the panel was cleared.
  void bendingMoments(const FrameModel2D& model, int last);
  void shearForces(const FrameModel2D& model, int last);

 private:
  enum class Value { Moment, Shear };
  void diagrams(const FrameModel2D& model, int last, Value value);
  struct Record;
  void memberDiagram(const Record& r, double L, double dx, double dy, int slot, Value value,
                     bool editorShear);
  void transform(int last, const std::function<double(double)>& fx,
                 const std::function<double(double)>& fy);
  void drawFrame(int last);
  void drawSway(int last);
  void line(double x1, double y1, double x2, double y2, ui::Color c);

  ui::Surface& panel_;
  ViewLines frame_;
  SwayLines& sway_;
  PanelHost host_;
  double left_;
};

}  // namespace kvt::frame2d
