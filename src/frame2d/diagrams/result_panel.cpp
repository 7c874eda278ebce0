#include "frame2d/diagrams/result_panel.h"

#include <cmath>

#include "app/mod_file_functions.h"
#include "analysis/member_statics.h"
#include "app/unfinished_run.h"
#include "frame2d/diagrams/result_files.h"
#include "frame2d/frame_files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/dialogs.h"
#include "ui/surface.h"

namespace kvt::frame2d {

namespace {

constexpr ui::Color kRed = 255, kBlue = 0xFF0000;
const char* const kDispl = R"(C:\KVT\DISPL.CVL)";

// How a member lies on the panel, for the placing of its diagram.
enum class Lie { None, Horizontal, VerticalUp, Sloped };

Lie lieOf(double X1, double Y1, double X2, double Y2) {
  if (Y1 == Y2 && X1 < X2) return Lie::Horizontal;
  if (X1 == X2 && Y1 > Y2) return Lie::VerticalUp;
  if (X1 < X2 && Y1 != Y2) return Lie::Sloped;  // rising or falling
  return Lie::None;
}

}  // namespace

// One member's record in the four result files, read in step with the others.
struct ResultPanel::Record {
  double M1 = 0, M2 = 0, w = 0, P[5] = {}, a[5] = {}, wa = 0, wb = 0, wt = 0, at = 0;
};

void ResultPanel::line(double x1, double y1, double x2, double y2, ui::Color c) {
  panel_.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2), c);
}

void ResultPanel::drawFrame(int last) {
  for (int i = 0; i <= last; ++i)
    line(frame_.x1(i), frame_.y1(i), frame_.x2(i), frame_.y2(i), kRed);
}

void ResultPanel::drawSway(int last) {
  for (int i = 0; i <= last; ++i)
    line(sway_.x1(i), sway_.y1(i), sway_.x2(i), sway_.y2(i), kBlue);
}

// ---- sway -----------------------------------------------------------------------------------

void ResultPanel::sway(const FrameModel2D& m, int last, const std::function<double()>& joints) {
  if (refuseUnfinishedRun("FRAME2D", "sway of the frame")) return;
  for (int i = 0; i <= last; ++i) {
    frame_.x1(i) = m.memberX1(i) / m.drawingScale + 360 - left_;
    frame_.y1(i) = 9480 - m.memberY1(i) / m.drawingScale;
    frame_.x2(i) = m.memberX2(i) / m.drawingScale + 360 - left_;
    frame_.y2(i) = 9480 - m.memberY2(i) / m.drawingScale;
    line(frame_.x1(i), frame_.y1(i), frame_.x2(i), frame_.y2(i), kRed);
  }
  const double T = joints();
  if (FileExists(kDispl)) {
    RecordReader displ(kDispl);
    // Rotation, then the movements along x and y of each frame joint, in metres: drawn at
    // 120 twips to the millimetre whatever the scale.
    for (double k = 0; k <= 3 * T - 1; k = k + 1) sway_.shift(k) = displ.next(2)[1] * 120 / 0.001;
  }
  for (int i = 0; i <= last; ++i) {
    const double ip = m.memberIp(i), tp = m.memberTp(i);
    sway_.x1(i) = frame_.x1(i), sway_.y1(i) = frame_.y1(i);
    sway_.x2(i) = frame_.x2(i), sway_.y2(i) = frame_.y2(i);
    if (ip <= T) {
      sway_.x1(i) = frame_.x1(i) + sway_.shift(3 * ip - 2);
      sway_.y1(i) = frame_.y1(i) - sway_.shift(3 * ip - 1);
    }
    if (tp <= T) {
      sway_.x2(i) = frame_.x2(i) + sway_.shift(3 * tp - 2);
      sway_.y2(i) = frame_.y2(i) - sway_.shift(3 * tp - 1);
    }
    line(sway_.x1(i), sway_.y1(i), sway_.x2(i), sway_.y2(i), kBlue);
  }
}

void ResultPanel::growSway(const FrameModel2D& m, int last,
                           const std::function<double()>& joints) {
  if (refuseUnfinishedRun("FRAME2D", "sway of the frame")) return;
  panel_.Cls();
  drawFrame(last);
  const double T = joints();
  for (int i = 0; i <= last; ++i) {
    const double ip = m.memberIp(i), tp = m.memberTp(i);
    if (ip <= T) {
      sway_.x1(i) = sway_.x1(i) + 0.1 * sway_.shift(3 * ip - 2);
      sway_.y1(i) = sway_.y1(i) - 0.1 * sway_.shift(3 * ip - 1);
    }
    if (tp <= T) {
      sway_.x2(i) = sway_.x2(i) + 0.1 * sway_.shift(3 * tp - 2);
      sway_.y2(i) = sway_.y2(i) - 0.1 * sway_.shift(3 * tp - 1);
    }
    line(sway_.x1(i), sway_.y1(i), sway_.x2(i), sway_.y2(i), kBlue);
  }
}

// ---- view buttons ---------------------------------------------------------------------------

void ResultPanel::transform(int last, const std::function<double(double)>& fx,
                            const std::function<double(double)>& fy) {
  // Whatever diagram the panel showed gives way to the frame and its sway at the new place.
  panel_.Cls();
  for (ViewLines v : {frame_, ViewLines{sway_.x1, sway_.y1, sway_.x2, sway_.y2}}) {
    for (int i = 0; i <= last; ++i) {
      v.x1(i) = fx(v.x1(i)), v.y1(i) = fy(v.y1(i));
      v.x2(i) = fx(v.x2(i)), v.y2(i) = fy(v.y2(i));
    }
    if (&v.x1 == &frame_.x1)
      drawFrame(last);
    else
      drawSway(last);
  }
}

void ResultPanel::zoomIn(int last) {
  const auto grow = [](double v) { return v * 1.1; };
  transform(last, grow, grow);
}

void ResultPanel::zoomOut(int last) {
  const auto shrink = [](double v) { return v / 1.1; };
  transform(last, shrink, shrink);
}

void ResultPanel::pan(int last, double dx, double dy) {
  transform(last, [dx](double v) { return v + dx; }, [dy](double v) { return v + dy; });
}

// ---- whole-frame diagrams -------------------------------------------------------------------

void ResultPanel::bendingMoments(const FrameModel2D& model, int last) {
  diagrams(model, last, Value::Moment);
}

void ResultPanel::shearForces(const FrameModel2D& model, int last) {
  diagrams(model, last, Value::Shear);
}

void ResultPanel::diagrams(const FrameModel2D& model, int last, Value value) {
  panel_.Cls();
  if (refuseUnfinishedRun("FRAME2D", value == Value::Moment ? "bending moment diagram"
                                                             : "shear force diagram"))
    return;
  if (FileExists(kTinput2Dat)) {
    RecordReader joints(kTinput2Dat);
    joints.nextLine();  // the joint count: not needed here
  }
  drawFrame(last);
  RecordReader ele(R"(C:\KVT\ELE.DAT)"), ele1(R"(C:\KVT\ELE1.DAT)"), tri(R"(C:\KVT\TRI.CVL)"),
      fac(R"(C:\KVT\LOAD.FAC)");
  const bool editorShear = value == Value::Shear && host_ == PanelHost::Editor;
  for (int i = 0; i <= last; ++i) {
    const std::vector<double> first = ele.next(4);
    // The end record: the results hold no more members than this.
    if (std::nearbyint(first[0]) == 0) return;
    Record r;
    r.M1 = first[2], r.M2 = first[3];
    ele.next(4);
    const std::vector<double> l1 = ele1.next(4), l2 = ele1.next(4), l3 = ele1.next(4),
                              l4 = ele1.next(2), t = tri.next(2), f = fac.next(2);
    r.w = l1[0], r.P[0] = l1[1], r.P[1] = l1[2], r.P[2] = l1[3];
    r.P[3] = l2[0], r.P[4] = l2[1], r.a[0] = l2[2], r.a[1] = l2[3];
    r.a[2] = l3[0], r.a[3] = l3[1], r.a[4] = l3[2], r.wa = l3[3];
    r.wb = l4[0];
    r.wt = t[0], r.at = t[1];
    if (f[0] == 3) {
      ui::MsgBox("This form is not applicable for various load combination");
      return;
    }
    const double dx = model.memberDx(i), dy = model.memberDy(i);
    const double L = std::sqrt(dy * dy + dx * dx);
    // A member without length has no diagram; the members after it still get theirs.
    if (L == 0) continue;
    memberDiagram(r, L, dx, dy, i, value, editorShear);
  }
}

void ResultPanel::memberDiagram(const Record& r, double L, double dx, double dy, int i,
                                Value value, bool editorShear) {
  const double M1 = r.M1, M2 = r.M2, w = r.w, wa = r.wa, wb = r.wb, wt = r.wt, at = r.at;
  const double *P = r.P, *a = r.a;
  const double R1 = (w * L * L / 2 - M1 + (L - a[0]) * P[0] + (L - a[1]) * P[1] +
                     (L - a[2]) * P[2] + (L - a[3]) * P[3] + (L - a[4]) * P[4] +
                     wa * L * 0.333 * L + wb * L * 0.166 * L +
                     (L - 0.666 * at) * (wt * at * 0.5) +
                     wt * (L - at) * 0.5 * ((L - at) * 0.666) - M2) /
                    L;
  const double R2 =
      w * L + P[0] + P[1] + P[2] + P[3] + P[4] + wa * L / 2 + wb * L / 2 + wt * L / 2 - R1;
  const double X1 = frame_.x1(i), Y1 = frame_.y1(i), X2 = frame_.x2(i), Y2 = frame_.y2(i);
  Lie lie = lieOf(X1, Y1, X2, Y2);
  if (lie == Lie::Sloped && dx == 0) lie = Lie::None;  // no slope to follow
  const double screenStep = lie == Lie::VerticalUp ? (Y1 - Y2) / 300 : (X2 - X1) / 300;
  double lastX = X1, lastY = Y1;
  double x = 0, step = 0, s = 0, reached = 0;
  for (bool atEnd = false; !atEnd;) {
    x = x + step;
    step = L / 300;
    if (editorShear ? x > L : x > L + L / 300) {
      // The sums can pass L by a hair at the last step, leaving the last station a whole step
      // short: the editor's shear diagram still gets the far end's value.
      if (!editorShear || !(reached < L - step / 2)) break;
      x = L, atEnd = true;
    }
    reached = x;
    const double wax = (L - x) * wa / L;
    const double wbx = wb * x / L;
    double wx;
    if (x < at)
      wx = wt * x / at;
    else if (x == at)
      wx = wt;
    else  // a peak at the terminal end leaves nothing beyond it
      wx = L - at == 0 ? 0 : (L - x) * wt / (L - at);
    double v;
    if (value == Value::Moment) {
      const double Mwa = x * ((wa - wax) * x * 0.333) + wax * x * x * 0.5;
      const double Mwb = x * (x * wbx * 0.166);
      double Mt;
      if (x < at)
        Mt = wx * x * 0.5 * x * 0.333;
      else if (x == at)
        Mt = wt * x * 0.5 * x * 0.333;
      else
        Mt = (x - at) * wx * ((x - at) * 0.5) + (x - at) * (wt - wx) * 0.5 * ((x - at) * 0.6666) +
             ((x - at) + at * 0.3333) * (wt * at * 0.5);
      double M = R1 * x + M1 - x * (x * w) / 2;
      analysis::pointLoadsAbout(r.P, r.a, L, x, M, true);
      v = M - Mwa - Mwb - Mt;
    } else {
      double unused = 0;
      const analysis::PointLoadsAbout p = analysis::pointLoadsAbout(r.P, r.a, L, x, unused, true);
      const double D = x * (wax + wa) / 2 + x * wbx / 2;
      double T;
      if (x < at)
        T = wx * x / 2;
      else if (x == at)
        T = wt * x / 2;
      else
        T = (x - at) * wx + wt * at / 2 + (x - at) * (wt - wx) / 2;
      // A station on a load shows the value after it; the editor's last three-hundredth before
      // a load on TP shows the terminal reaction.
      double V = R1 - w * x - p.passed - D - T - p.atSection;
      if (editorShear && p.nextOnTp && x > L - L / 300) V = R1 - w * x - p.passed + R2 - D - T;
      v = editorShear ? -V : V;
    }
    if (lie == Lie::None) continue;
    s = s + screenStep;
    double px, py;
    switch (lie) {
      case Lie::Horizontal:
        px = X1 + s, py = Y1 + v * (X2 - X1) / (120 * L);
        break;
      case Lie::VerticalUp:
        px = X1 + v * (Y1 - Y2) / (120 * L), py = Y1 - s;
        break;
      default:
        px = X1 + s, py = Y1 - s * dy / dx + v * (X2 - X1) * dx / (120 * L * L);
        break;
    }
    line(lastX, lastY, px, py, kBlue);
    lastX = px, lastY = py;
  }
  if (lie != Lie::None) line(lastX, lastY, X2, Y2, kBlue);
}

}  // namespace kvt::frame2d
