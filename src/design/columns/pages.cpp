#include "design/columns/pages.h"

#include <string>

#include "design/columns/interaction.h"
#include "runtime/format.h"

namespace kvt {

namespace {

constexpr ui::Color kOutline = ui::RGB(0, 0, 128);
constexpr ui::Color kBar = ui::RGB(128, 0, 0);
constexpr ui::Color kLoad = ui::RGB(192, 0, 0);
constexpr ui::Color kText = ui::RGB(0, 0, 0);

// A rectangle of four lines (the pages draw their outlines as lines).
void outline(columns::Sketch& s, double l, double t, double w, double h, ui::Color c,
             int width = 2) {
  s.line(l, t, l + w, t, c, width);
  s.line(l + w, t, l + w, t + h, c, width);
  s.line(l + w, t + h, l, t + h, c, width);
  s.line(l, t + h, l, t, c, width);
}

}  // namespace

ILLSHEARFRM::ILLSHEARFRM()
    : PicturePage("ILLSHEARFRM", "ILLUSTRATIVE EXAMPLE OF SHEAR WALL", 12480, 6720) {
  // The T-1 channel at 3 twips a millimetre: 1200 wide, 1500 deep, webs 150, flange 200.
  const double l = 720, t = 600, k = 3;
  auto x = [&](double mm) { return l + mm * k; };
  auto y = [&](double mm) { return t + mm * k; };
  sketch.line(x(0), y(0), x(1200), y(0), kOutline, 2);
  sketch.line(x(0), y(0), x(0), y(1500), kOutline, 2);
  sketch.line(x(1200), y(0), x(1200), y(1500), kOutline, 2);
  sketch.line(x(0), y(1500), x(150), y(1500), kOutline, 2);
  sketch.line(x(1050), y(1500), x(1200), y(1500), kOutline, 2);
  sketch.line(x(150), y(200), x(150), y(1500), kOutline, 2);
  sketch.line(x(1050), y(200), x(1050), y(1500), kOutline, 2);
  sketch.line(x(150), y(200), x(1050), y(200), kOutline, 2);
  // The bars: two lines of eight across the flange, two in each web at three depths.
  for (double d : {50.0, 150.0})
    for (int i = 0; i < 8; ++i) sketch.dot(x(100 + i * 142.9) - 45, y(d) - 45, 90, kBar);
  for (double d : {1125.0, 1275.0, 1425.0})
    for (double w : {40.0, 110.0, 1090.0, 1160.0}) sketch.dot(x(w) - 60, y(d) - 60, 120, kBar);
  sketch.line(x(-100), y(564), x(1300), y(564), kLoad);
  texts.add(x(1310), y(564) - 120, "X-X", kLoad);
  sketch.line(x(0), y(-100), x(1200), y(-100));
  texts.add(x(520), y(-190), "1200MM");
  sketch.line(x(-60), y(0), x(-60), y(1500));
  texts.add(120, y(700), "1500MM");
  texts.add(x(160), y(1510), "  150MM");
  texts.add(x(1210), y(60), " 200");
  texts.add(x(1210), y(1250), "2 - 25mm bar");
  texts.add(x(1210), y(1420), "2no. of 25mm dia bar");
  double ty = 720;
  for (const char* s :
       {"Number of steel layers in the shear wall section @ X-X axis = 5 numbers.",
        "Layer 1, Area of steel = 8 no * 8mm i.e 402mm2 @ 50mm from top @ X-X axis",
        "Layer 2, Area of steel = 8 no * 8mm i.e 402mm2 @ 150mm from top @ X-X axis",
        "Layer 3, Area of steel = 4 no *25mm i.e 1964mm2 @ 1125mm from top @ X-X axis",
        "Layer 4, Area of steel = 4 no *25mm i.e 1964mm2 @ 1275mm from top @ X-X axis",
        "Layer 5, Area of steel = 4 no *25mm i.e 1964mm2 @ 1425mm from top @ X-X axis"}) {
    ty += texts.wrap(5520, ty, 6600, s, kText).height() + 240;
  }
}

BIAXIALFRM::BIAXIALFRM() : PicturePage("BIAXIALFRM", "BIAXIAL COLUMN", 12000, 7800) {
  // The column under its load and two moments.
  outline(sketch, 1440, 1440, 960, 3600, kOutline);
  sketch.arrow(1920, 480, 1920, 1440, kLoad);
  texts.add(2040, 600, "Pu", kLoad, true);
  sketch.arrow(600, 1200, 1380, 1200, kLoad);
  sketch.arrow(1020, 1320, 1380, 1320, kLoad);
  texts.add(480, 900, "Mux", kLoad, true);
  sketch.arrow(3240, 1200, 2460, 1200, kLoad);
  sketch.arrow(2820, 1320, 2460, 1320, kLoad);
  texts.add(2880, 900, "Muy", kLoad, true);
  texts.add(1320, 5160, "Bending axis");
  sketch.line(1920, 5040, 1920, 5400, kOutline);
  // Its plan with the eccentric load.
  outline(sketch, 960, 5640, 1920, 1440, kOutline);
  sketch.line(720, 6360, 3120, 6360, kText);
  sketch.line(1920, 5400, 1920, 7320, kText);
  sketch.dot(2400, 5880, 120, kLoad);
  texts.add(2160, 6400, "ex");
  texts.add(2520, 6080, "ey");
  texts.add(3180, 6240, "X");
  texts.add(1860, 7320, "Y");
  // The interaction surface with its load contour.
  const double ox = 4800, oy = 6600;
  sketch.arrow(ox, oy, ox, 1200);
  sketch.arrow(ox, oy, ox + 3600, oy);
  sketch.arrow(ox, oy, ox + 2400, oy - 1440 + 2400 * 0);
  texts.add(ox - 360, 960, "Pu");
  texts.add(ox + 3660, oy - 120, "Mux");
  texts.add(ox + 2460, oy - 1560, "Muy");
  double px = ox, py = 1440;
  for (int i = 1; i <= 12; ++i) {
    double a = i / 12.0;
    double nx = ox + 3000 * a, ny = 1440 + 5160 * a * a;
    sketch.line(px, py, nx, ny, kOutline, 2);
    px = nx;
    py = ny;
  }
  sketch.line(ox + 1200, 3800, ox + 2200, 3400, kLoad, 2);
  texts.add(ox + 2280, 3300, "Load contour", kLoad);
  texts.wrap(4800, 7020, 6960,
             "The design interaction curves are generated for the different bending axes and "
             "neutral-axis positions shown; the section is safe when every point (Pu, Mux, Muy) "
             "falls inside the envelope and unsafe when any point falls outside it.",
             kText);
}

SP16FRM::SP16FRM()
    : PicturePage("SP16FRM", "TABLE 60 OF SP-16 FOR FINDING BALANCE LOAD", 12720, 6480) {
  texts.add(480, 240, "SLENDER COMPRESSION MEMBERS - VALUES OF Pb (RECTANGULAR SECTIONS)", kOutline,
            true);
  texts.add(480, 720, "Pb / (fck b D) = k1 + k2 p / fck", kLoad, true);
  texts.wrap(480, 1080, 10500,
             "k1 by d'/D; k2 by d'/D and the grade of steel, for equal reinforcement on two "
             "opposite sides or on all four sides (p = 100 Asc / (b D)). PLX uses D and b about "
             "X-X, PLY the same with b and D exchanged.",
             kText);
  // The table: d'/D in rows, k1 and k2 of each grade in columns.
  const double top = 2160, row = 480, right = 12240;
  const double cols[] = {480, 1440, 2760, 4080, 6120, 8160, 10200};
  const char* heads[] = {"d'/D",
                         "k1 Fe 415",
                         "k1 Fe 500",
                         "k2 two sides Fe 415",
                         "k2 two sides Fe 500",
                         "k2 four sides Fe 415",
                         "k2 four sides Fe 500"};
  for (int c = 0; c < 7; ++c) texts.wrap(cols[c] + 60, top + 40, 1900, heads[c], kOutline, true);
  outline(sketch, 480, top, right - 480, row * 6, kOutline, 1);
  sketch.line(480, top + 2 * row, right, top + 2 * row, kOutline);
  for (int c = 1; c < 7; ++c) sketch.line(cols[c], top, cols[c], top + row * 6, kOutline);
  // Balanced failure: 0.0035 at the compressed face and the tension steel at its yield strain
  // 0.002 + 0.87 fy / Es at d = D - d'; the other bars take their design stress at their strain.
  auto depthRatio = [](double ratio, double fy) {
    return 0.0035 / (0.0035 + 0.002 + 0.87 * fy / 200000) * (1 - ratio);
  };
  auto k1 = [&](double ratio, double fy) { return 0.36 * depthRatio(ratio, fy); };
  auto k2 = [&](double ratio, double fy, int faces) {
    double xb = depthRatio(ratio, fy);
    auto stressAt = [&](double depth) {
      return columns::designSteelStress(0.0035 * (xb - depth) / xb, fy);
    };
    if (faces == 2) return (stressAt(ratio) + stressAt(1 - ratio)) / 2 / 100;
    // Four faces: a quarter at each face, half spread evenly over the depth between them.
    double sum = (stressAt(ratio) + stressAt(1 - ratio)) / 4;
    const int n = 20;
    for (int i = 0; i < n; ++i) sum += stressAt(ratio + (1 - 2 * ratio) * (i + 0.5) / n) / 2 / n;
    return sum / 100;
  };
  const double ratios[] = {0.05, 0.10, 0.15, 0.20};
  for (int r = 0; r < 4; ++r) {
    double y = top + (r + 2) * row + 120;
    double d = ratios[r];
    const double values[] = {k1(d, 415),    k1(d, 500),    k2(d, 415, 2),
                             k2(d, 500, 2), k2(d, 415, 4), k2(d, 500, 4)};
    texts.add(cols[0] + 120, y, runtime::Format(d, "0.00"));
    for (int c = 0; c < 6; ++c)
      texts.add(cols[c + 1] + 120, y, runtime::Format(values[c], "0.000"));
  }
  texts.wrap(480, top + row * 6 + 240, 11700,
             "The values are worked out here by strain compatibility with the design stress-strain "
             "curves of the steel (Es = 200000 N/mm2), the way the table of SP 16 is built.",
             kText);
}

BRACEDFRM::BRACEDFRM() : PicturePage("BRACEDFRM", "STABILITY INDEX \"Q\"", 11040, 6960) {
  // A two-storey frame and its swayed shape.
  const double base = 5760;
  for (double x : {1200.0, 4320.0}) sketch.line(x, base, x, 1200, kOutline, 2);
  for (double y : {3480.0, 1200.0}) sketch.line(1200, y, 4320, y, kOutline, 2);
  sketch.line(1200, base, 1560, 3480, kLoad);
  sketch.line(1560, 3480, 1800, 1200, kLoad);
  sketch.line(4320, base, 4680, 3480, kLoad);
  sketch.line(4680, 3480, 4920, 1200, kLoad);
  sketch.line(1560, 3480, 4680, 3480, kLoad);
  sketch.line(1800, 1200, 4920, 1200, kLoad);
  sketch.arrow(240, 3480, 1140, 3480, kLoad);
  texts.add(240, 3180, "Hu", kLoad, true);
  texts.add(1560, 3600, "delta", kLoad);
  texts.add(4440, 4560, "hs");
  for (double x : {1200.0, 4320.0}) sketch.line(x - 240, base, x + 240, base, kText, 2);
  double y = 960;
  for (const char* s :
       {"Q = (sum of Pu x delta) / (Hu x hs)",
        "Pu = sum of the axial loads on all the columns of the storey",
        "delta = elastically computed first-order lateral deflection",
        "Hu = total lateral force acting within the storey", "hs = height of the storey",
        "A column with Q <= 0.04 may be taken as braced (no sway); otherwise it is a sway "
        "(unbraced) column."}) {
    y += texts.wrap(5520, y, 5280, s, kText).height() + 200;
  }
}

colorientationfrm::colorientationfrm()
    : PicturePage("colorientationfrm", "INPUT DEMO FOR CORNER AND EXTERIOR COLUMN OF A FRAME",
                  12960, 7200) {
  // The input diagram twice: a top corner column, and an exterior column of the floor below.
  auto diagram = [&](double ox, const char* title, const char* above) {
    texts.add(ox, 240, title, kOutline, true);
    const double cx = ox + 2520;
    sketch.line(cx, 960, cx, 1920, kOutline, 2);
    texts.add(cx + 120, 1080, std::string("Column above ") + above);
    sketch.line(ox + 240, 1920, ox + 4800, 1920, kOutline, 2);
    texts.add(ox + 240, 1620, "0  0");
    texts.add(ox + 3120, 1620, "0.300  0.300");
    sketch.line(cx, 1920, cx, 3840, kLoad, 3);
    texts.add(cx + 120, 2640, "0.300  0.300  3");
    sketch.line(ox + 240, 3840, ox + 4800, 3840, kOutline, 2);
    texts.add(ox + 240, 3540, "0  0");
    texts.add(ox + 3120, 3540, "0.300  0.300");
    sketch.line(cx, 3840, cx, 5520, kOutline, 2);
    texts.add(cx + 120, 4560, "Column below 0.300  0.300  3");
    texts.add(ox + 240, 5760, "Beamlength 0");
    texts.add(ox + 3120, 5760, "Beamlength 3");
  };
  diagram(360, "Top corner column", "0  0  0");
  diagram(6600, "Exterior column, floor below the top", "0.300  0.300  3");
  texts.add(360, 6480, "A member that does not exist is entered as zeros.", kLoad);
}

WSMFRM::WSMFRM() : PicturePage("WSMFRM", "COMPARISON", 12000, 6480) {
  const double cols[] = {240, 2640, 5760, 8880};
  const char* heads[] = {"", "WORKING STRESS METHOD", "ULTIMATE LOAD METHOD", "LIMIT STATE METHOD"};
  struct Row {
    const char* what;
    const char* wsm;
    const char* ulm;
    const char* lsm;
  };
  const Row rows[] = {
      {"Basis", "Elastic behaviour at working loads", "Ultimate strength of the section",
       "Safety at collapse and fitness in service"},
      {"Stresses", "Permissible stresses of the materials", "Materials at their ultimate strength",
       "Characteristic strengths divided by partial safety factors"},
      {"Loads", "Working (service) loads", "Loads times load factors",
       "Characteristic loads times partial safety factors"},
      {"Serviceability", "Implicit in the low stresses", "Not checked",
       "Deflection and cracking checked at service loads"},
  };
  for (int c = 1; c < 4; ++c) texts.wrap(cols[c], 240, 2880, heads[c], kOutline, true);
  double y = 840;
  for (const Row& r : rows) {
    double h = 0;
    const char* cells[] = {r.what, r.wsm, r.ulm, r.lsm};
    for (int c = 0; c < 4; ++c) {
      double ch =
          texts.wrap(cols[c], y, c == 0 ? 2280 : 2880, cells[c], c == 0 ? kLoad : kText).height();
      if (ch > h) h = ch;
    }
    y += h + 240;
    sketch.line(240, y - 120, 11760, y - 120, kOutline);
  }
}

COLSTRESSSTRAINFRM::COLSTRESSSTRAINFRM()
    : PicturePage("COLSTRESSSTRAINFRM", "3D VIEW", 9600, 6240) {
  // A column section wholly compressed: uniform strain 0.002 and stress 0.447 fck.
  outline(sketch, 960, 1440, 2400, 3600, kOutline);
  sketch.line(1560, 1440, 960, 960, kOutline);
  sketch.line(3360, 1440, 2760, 960, kOutline);
  sketch.line(960, 960, 2760, 960, kOutline);
  for (double y = 1680; y <= 4800; y += 480) sketch.arrow(4560, y, 3420, y, kLoad);
  sketch.line(4560, 1440, 4560, 5040, kLoad, 2);
  texts.add(4680, 3120, "0.447fck", kLoad, true);
  sketch.line(6000, 1440, 6000, 5040, kOutline);
  sketch.line(6720, 1440, 6720, 5040, kOutline, 2);
  texts.add(6840, 3120, "strain = 0.002", kOutline);
  texts.add(960, 5400, "N.A FALLS AT INFINITY", kLoad, true);
}

}  // namespace kvt
