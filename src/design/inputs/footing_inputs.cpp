#include "design/inputs/footing_inputs.h"

#include <cmath>

#include "design/core/ranges.h"
#include "design/inputs/palette.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::inputs {

using namespace palette;

namespace {

constexpr double kPi = 3.14159265358979;

}  // namespace

// ---- combined footing ------------------------------------------------------------------------

CMFFRM::CMFFRM()
    : EngineInputForm("CMFFRM",
                      "Input Data For Combine Footing(Beam-Slab type combine footing)", 15000,
                      8400) {
  const char* column[] = {"Member number",
                          "Fy  in  N/ mm2",
                          "Fck  in N/mm2",
                          "S.B.C in KN/M2",
                          "Length of footing in M   XL",
                          "Depth T1 in mm of col1",
                          "Depth T2 in mm of col2",
                          "Width W1 in mm of col1",
                          "Width W2 in mm of col2",
                          "Width W in mm of beam"};
  double y = 240, beamRow = 0;
  for (int n = 1; n <= 10; ++n) {
    if (n == 10) beamRow = y;
    y = labelledBox(n, column[n - 1], 240, y, 2400);
  }
  // X and Y continue the row of the beam width.
  labelledBox(17, "Dist. from left end to c/c of col1 in M i.e X", 3960, beamRow - 120, 2160, 855);
  labelledBox(18, "c/c dist. between col1 and  col2 in M i.e  Y", 7200, beamRow - 120, 2160, 855);
  y += 240;
  text(240, y, 10800, "THE POINT LOAD AND MOMENT TO BE GIVEN BELOW MUST BE FACTORED LOAD AND MOMENT",
       kNote, true);
  y += 360;
  const char* loads[] = {"Point load on col1 in KN",
                         "Point load on col2 in KN",
                         "Moment on col1 @ width in KN-M. +ve if clockwise",
                         "Moment on col1 @ depth in KN-M. +ve if clockwise",
                         "Moment on col2 @ width in KN-M. +ve if clockwise",
                         "Moment on col2 @ depth in KN-M. +ve if clockwise"};
  double labelBottom = y;
  for (int i = 0; i < 6; ++i)
    labelBottom = std::max(labelBottom, y + text(240 + 2040 * i, y, 1920, loads[i], kLabel).height());
  for (int i = 0; i < 6; ++i) makeText(11 + i, {240 + 2040.0 * i, labelBottom + 60, 1335, 285});
  y = labelBottom + 480;
  text(240, y, 6000, "Always use Enter Key to store the input data", kHint, true);
  makeCommand(1, {240, y + 360, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 360, 1215, 375}, "Close");
  makeCommand(3, {2880, y + 360, 1695, 375}, "Basic  Information");
  makeCommand(4, {4680, y + 360, 1215, 375}, "3D VIEW");
  // The footing: its cross-section and its elevation with the two columns.
  const double sx = 10560;
  word(sx, 240, "section of footing", kNote, true);
  rect(sx + 600, 600, 480, 600, kFigure);
  word(sx + 1140, 720, "W1", kLabel);
  rect(sx + 480, 1200, 720, 600, kFigure);
  word(sx + 660, 1380, "Beam", kLabel);
  word(sx + 780, 1860, "W", kLabel);
  line(sx, 1800, sx + 480, 1560, kFigure);
  line(sx + 1200, 1560, sx + 1680, 1800, kFigure);
  line(sx, 1800, sx + 1680, 1800, kFigure);
  // The elevation stands clear of the load boxes' headings below it and of the box of Y on its
  // left; the column loads come down between its title and the columns, each column named
  // beside its arrow.
  const double ex = sx + 420, ey = 2280;
  text(ex - 600, ey, 4200, "Footing supporting two columns on inverted T-beam", kNote, true);
  rect(ex - 600, ey + 1080, 4200, 360, kFigure);
  rect(ex + 240, ey + 480, 300, 600, kFigure);
  rect(ex + 2400, ey + 480, 300, 600, kFigure);
  word(ex + 480, ey + 240, "col1", kLabel);
  word(ex + 2640, ey + 240, "col2", kLabel);
  word(ex + 180, ey + 1500, "T1", kLabel);
  word(ex + 2340, ey + 1500, "T2", kLabel);
  word(ex + 1200, ey + 1860, "XL", kLabel);
  word(ex - 300, ey + 1860, "X", kLabel);
  word(ex + 1320, ey + 1560, "Y", kLabel);
  word(ex + 3000, ey + 1560, "Z", kLabel);
  for (double x : {ex + 390, ex + 2550}) arrow(x, ey + 240, x, ey + 470, kBlue);
  // What the combined footing engine takes from each box.
  check(2, steelGrade());
  check(3, concreteGrade());
  check(4, inRange(design::Range::BearingCapacity));
  check(5, inRange(design::Range::PlanSize));
  for (int n = 6; n <= 10; ++n) check(n, inRange(design::Range::SectionSize));
  check(17, inRange(design::Range::Offset));
  check(18, inRange(design::Range::Offset));
  for (int n = 11; n <= 12; ++n) check(n, between(0, 1e6));
  for (int n = 13; n <= 16; ++n) check(n, between(-1e6, 1e6));
  enterChain({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 11, 12, 13, 14, 15, 16}, true);
  bindFinish();
  bindClose();
  pageButton(3, "FOOTINGINFORMATIONFRM");
  pageButton(4, "COMBINEFRM", 1);
  fitClientArea();
}

std::vector<ParameterFile> CMFFRM::parameterFiles() {
  ParameterFile footing("C:\\KVT\\cmf.cvl");
  std::vector<Value> first;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18}) first.push_back(value(n));
  footing.record(first).zeros(12);
  ParameterFile loads("C:\\KVT\\cmf1.cvl");
  loads.record({value(11), value(12), value(13), value(14), value(15), value(16)}).zeros(6);
  return {footing, loads};
}

std::string CMFFRM::savedSummary() {
  const auto footing = savedRecords("C:\\KVT\\cmf.cvl");
  const auto loads = savedRecords("C:\\KVT\\cmf1.cvl");
  if (footing.empty() || footing[0].size() < 5 || loads.empty() || loads[0].size() < 2)
    return EngineInputForm::savedSummary();
  return "a combined footing " + numberText(footing[0][4]) + " m long, SBC " +
         numberText(footing[0][3]) + " kN/m2, under column loads of " + numberText(loads[0][0]) +
         " and " + numberText(loads[0][1]) + " kN";
}

// ---- load factor of the combined footing -------------------------------------------------------

comfotfrm::comfotfrm() : EngineInputForm("comfotfrm", "Input Data For Combine footing", 9000, 4000) {
  makeOption(1, {240, 240, 8520, 255},
             "If no lateral load i.e Wind/Earthquake load are concidered(1.5 load factor is "
             "applied)");
  makeOption(2, {240, 600, 8520, 255},
             "If lateral load i.e Wind/Earthquake load are concidered(1.2 load factor is "
             "applied)");
  makeOption(3, {240, 960, 8520, 255},
             "If load factor is applied from screen(Individual load case)");
  // The combined footing's design takes the factor from 1 to 3 (the check below): a negative
  // factor reverses no load here.
  makeLabel(1, {240, 1440, 6000, 0}, "The load factor is a number from 1 to 3.").setVisible(false);
  makeLabel(2, {240, 1800, 4800, 0}, "Write the applied load factor for vertical load")
      .setVisible(false);
  makeText(1, {5160, 1770, 1095, 285}).setVisible(false);
  makeLabel(3, {240, 2280, 8400, 0}, "Allways use the Enter Key to store the data in the textbox.")
      .setForeColor(kHint);
  makeCommand(1, {240, 2760, 1215, 375}, "FINISH");
  for (int n = 1; n <= 2; ++n)
    Option(n).Click = [this, n] { loadFactorCase = static_cast<runtime::Integer>(n); };
  Option(3).Click = [this] {
    loadFactorCase = 3;
    Label(1).setVisible(true);
    Label(2).setVisible(true);
    Text(1).setVisible(true);
    Text(1).setFocus();
  };
  onEnter(1, [this] { filledOrAsk(1); });
  // The factors the combined footing engine designs for; an empty box is no factor.
  check(1, between(1, 3));
  Command(1).Click = [this] { finishClicked(); };
  fitClientArea();
}

void comfotfrm::onLoad() {
  Option(1).setValue(false);
  loadFactorCase = 0;
}

bool comfotfrm::caseReads(const ui::TextBox& box) const {
  // The factor box stays on show after case 1 or 2 is chosen instead of case 3.
  return &box != &Text(1) || loadFactorCase == 3;
}

void comfotfrm::finishClicked() {
  beginFinish();
  if (!allReadable()) return;
  // An empty file would leave the engine without its load case.
  if (loadFactorCase == 0) {
    ui::MsgBox("Please select one of the three load factor options before FINISH.",
               ui::vbOKOnly);
    return;
  }
  if (!saveFinished(parameterFiles())) return;
  Unload();
}

std::string comfotfrm::savedSummary() {
  const auto f = savedRecords("c:\\KVT\\COMFOT1.CVL");
  if (f.empty() || f[0].empty()) return EngineInputForm::savedSummary();
  const double code = f[0][0];
  if (code == 1) return "the load factor 1.5 (no lateral load)";
  if (code == 0) return "the load factor 1.2 (wind or earthquake load)";
  if (f.size() < 2 || f[1].empty()) return EngineInputForm::savedSummary();
  return "the load factor " + numberText(f[1][0]) + " given on the screen";
}

std::vector<ParameterFile> comfotfrm::parameterFiles() {
  ParameterFile f("c:\\KVT\\COMFOT1.CVL");
  if (loadFactorCase == 1) f.record({1.0});
  if (loadFactorCase == 2) f.record({0.0});
  if (loadFactorCase == 3) f.record({2.0}).record({value(1)});
  return {f};
}

// ---- pile arrangements -------------------------------------------------------------------------

pilefrm::pilefrm()
    : EngineInputForm("pilefrm", "Orientation of friction piles below pile cap", 14400, 8400) {
  // Each count's arrangement, row by row: 'o' a pile, '.' an empty grid point; a staggered row
  // is offset by half a pitch.
  struct Group {
    int piles;
    std::vector<const char*> rows;
  };
  const Group groups[] = {{2, {"o.o"}},
                          {4, {"o.o", "...", "o.o"}},
                          {5, {"o.o", ".o.", "o.o"}},
                          {6, {"o.o.o", ".....", "o.o.o"}},
                          {7, {".o.o.", "o.o.o", ".o.o."}},
                          {8, {"o.o.o.o", ".......", "o.o.o.o"}},
                          {9, {"o.o.o", ".....", "o.o.o", ".....", "o.o.o"}},
                          {10, {".o.o.o.", "o.o.o.o", ".o.o.o."}},
                          {11, {"o.o.o.o", ".o.o.o.", "o.o.o.o"}},
                          {12, {"o.o.o.o", ".......", "o.o.o.o", ".......", "o.o.o.o"}},
                          {15, {"o.o.o.o.o", ".........", "o.o.o.o.o", ".........", "o.o.o.o.o"}},
                          {18, {"o.o.o.o.o.o", "...........", "o.o.o.o.o.o", "...........",
                                "o.o.o.o.o.o"}},
                          {21, {"o.o.o.o.o.o.o", ".............", "o.o.o.o.o.o.o", ".............",
                                "o.o.o.o.o.o.o"}}};
  constexpr double pitch = 180, pile = 150;
  double x = 240, y = 240, rowHeight = 0;
  for (const Group& g : groups) {
    const double w = pitch * (std::string(g.rows[0]).size() + 1);
    const double h = pitch * (g.rows.size() + 1);
    if (x + w + 1800 > 14160) {
      x = 240;
      y += rowHeight + 360;
      rowHeight = 0;
    }
    rect(x, y, w, h, kFigure);
    for (std::size_t r = 0; r < g.rows.size(); ++r)
      for (std::size_t c = 0; g.rows[r][c]; ++c)
        if (g.rows[r][c] == 'o') {
          ui::Shape& p = rect(x + pitch * (c + 1) - pile / 2, y + pitch * (r + 1) - pile / 2,
                              pile, pile, kBlue, 3);
          p.setFillStyle(0);
          p.setFillColor(kBlue);
        }
    word(x + w + 120, y + h / 2 - 120, std::to_string(g.piles) + " No. of pile", kLabel);
    x += w + 1800;
    rowHeight = std::max(rowHeight, h);
  }
  y += rowHeight + 360;
  text(240, y, 13920,
       "Above are the pile orientation under the pile cap for different pile numbers", kNote,
       true);
  makeCommand(1, {240, y + 480, 1695, 375}, "RUN PROGRAM");
  makeButton("COMMAND2", {2040, y + 480, 1695, 375}, "Basic Information");
  makeCommand(3, {3840, y + 480, 1695, 375}, "Pile Threory");
  Command(1).Click = [this] { Unload(); };
  Button("COMMAND2").Click = [this] { ui::forms().show("PILEINFORMATIONFRM", ui::vbModal, this); };
  pageButton(3, "PILESBASICFRM");
  fitClientArea();
}

// ---- ring beam ---------------------------------------------------------------------------------

cbeamfrm::cbeamfrm()
    : EngineInputForm("cbeamfrm",
                      "Input Data For Ring Beam supported on 4,6,8,10,12 number of columns",
                      13200, 6600) {
  const char* labels[] = {"Radius \"R\" of ring beam in M",
                          "Number of supports on which ring beam is supported",
                          "Fy    in    N/mm2",
                          "Fck   in   N/mm2",
                          "Width of ring beam in M (assumed)",
                          "Width/Dia. of support along the ring beam in M",
                          "Total load on ring beam in KN/M"};
  double y = 240;
  for (int n = 1; n <= 7; ++n) y = labelledBox(n, labels[n - 1], 240, y, 3360);
  text(240, y + 60, 4500, "Always use Enter Key to store the text data", kHint, true);
  makeCommand(1, {240, y + 480, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 480, 1215, 375}, "Close");
  makeCommand(3, {2880, y + 480, 1695, 375}, "Basic fundamental");
  // The ring in plan on eight supports.
  const double cx = 6960, cy = 1800, r = 1200;
  word(cx - 1200, 240, "Diagram of Ring beam in plan", kNote, true);
  rect(cx - r, cy - r, 2 * r, 2 * r, kFigure, 3).setBorderWidth(2);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    ui::Shape& s = rect(cx + r * std::cos(a) - 75, cy + r * std::sin(a) - 75, 150, 150, kBlue, 3);
    s.setFillStyle(0);
    s.setFillColor(kBlue);
  }
  line(cx, cy, cx + r * std::cos(kPi / 8), cy - r * std::sin(kPi / 8), kHint);
  word(cx + 480, cy - 480, "R", kHint, true);
  // One span between two supports: shear force, bending moment and twisting moment.
  const double dx = 9120, dw = 3600;
  const char* names[] = {"Shear force Q", "Bending moment Mz", "Twisting moment Mt"};
  for (int d = 0; d < 3; ++d) {
    const double base = 840 + 1320 * d;
    line(dx, base, dx + dw, base, kFigure);
    word(dx, base - 600, names[d], kNote);
    for (int i = 0; i < 24; ++i) {
      const double t1 = double(i) / 24, t2 = double(i + 1) / 24;
      auto f = [d](double t) {
        if (d == 0) return -360 * (1 - 2 * t);
        if (d == 1) return 300 * (1 - 6 * t * (1 - t)) * -1;
        return 240 * std::sin(2 * kPi * t);
      };
      line(dx + dw * t1, base + f(t1), dx + dw * t2, base + f(t2), kBlue);
    }
  }
  word(dx + dw - 1800, 4560, "K V T PROGRAMS", kNote, true);
  // What the ring beam engine takes from each box.
  check(1, inRange(design::Range::RingRadius));
  check(2, whole(3, 360));
  check(3, steelGrade());
  check(4, concreteGrade());
  check(5, inRange(design::Range::MemberWidthM));
  check(7, inRange(design::Range::LineLoad));
  enterChain({1, 2, 3, 4, 5, 6, 7});
  bindFinish();
  bindClose();
  pageButton(3, "designbasicinformationfrm");
  fitClientArea();
}

std::vector<ParameterFile> cbeamfrm::parameterFiles() {
  ParameterFile f("C:\\KVT\\rbm.cvl");
  f.record({value(1), value(2), value(3), value(4), value(5), value(6), value(7)});
  return {f};
}

}  // namespace kvt::inputs
