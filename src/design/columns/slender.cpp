#include "design/columns/slender.h"

#include <cmath>
#include <string>

#include "app/shared_state.h"
#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr ui::Color kNote = ui::RGB(192, 0, 0);
constexpr ui::Color kHeading = ui::RGB(0, 0, 192);
const char* const kStars = "*****************************************";

}  // namespace

slendercolfrm::slendercolfrm()
    : ui::Form("slendercolfrm"),
      Text1(*this, "Text1", {2400, 120, 1095, 285}),
      Text2(*this, "Text2", {2400, 540, 1095, 285}),
      Text3(*this, "Text3", {2400, 960, 1095, 285}),
      Text4(*this, "Text4", {2400, 1380, 1095, 285}),
      Text5(*this, "Text5", {2400, 1800, 1095, 285}),
      Text6(*this, "Text6", {2400, 2220, 1095, 285}),
      Text7(*this, "Text7", {2400, 2640, 1095, 285}),
      Text8(*this, "Text8", {2400, 3060, 1095, 285}),
      Text9(*this, "Text9", {2400, 3480, 1095, 285}),
      Text10(*this, "Text10", {2400, 3900, 1095, 285}),
      Text11(*this, "Text11", {2400, 4320, 1095, 285}),
      Text12(*this, "Text12", {2400, 4740, 1095, 285}),
      Text13(*this, "Text13", {2400, 5160, 1095, 285}),
      Text14(*this, "Text14", {2400, 5580, 1095, 285}),
      Text15(*this, "Text15", {2400, 6000, 1095, 285}),
      Text16(*this, "Text16", {2640, 6960, 1095, 285}),
      Text17(*this, "Text17", {2640, 7380, 1095, 285}),
      Text18(*this, "Text18", {5880, 6960, 735, 285}),
      Text21(*this, "Text21", {5880, 7380, 735, 285}),
      Text19(*this, "Text19", {10800, 120, 1455, 285}),
      Text20(*this, "Text20", {10800, 540, 1455, 285}),
      Option1(*this, "Option1", {3720, 120, 1815, 255}, "BRACED FRAME"),
      Option2(*this, "Option2", {3720, 420, 1815, 255}, "UNBRACED FRAME"),
      Option3(*this, "Option3", {3720, 720, 1815, 255}, "REFRESH OPTION"),
      Command2(*this, "Command2", {5640, 120, 1695, 375}, "CALCULATE "),
      Command3(*this, "Command3", {5640, 540, 1695, 375}, "REFRESH"),
      Command1(*this, "Command1", {120, 6480, 7215, 375},
               "FIND BAL-PLX AND PLY FOR BALANCE NA @ X-X AND Y-Y AXIS"),
      Command4(*this, "Command4", {120, 8640, 7215, 375},
               "FOR Muxx AND Muyy CHECK THE SECTION STABILITY"),
      Command5(*this, "Command5", {3720, 1080, 1815, 375}, "FIND EFF. LENGTH"),
      Command10(*this, "Command10", {5640, 1080, 1695, 375}, "USING SP-16"),
      Command6(*this, "Command6", {3720, 1500, 2175, 375}, "ILLUSTRATIVE EXAMPLE"),
      Command9(*this, "Command9", {6000, 1500, 1335, 375}, "THEORY"),
      Command7(*this, "Command7", {3720, 1920, 1815, 375}, "2D FRAME OUTPUT"),
      Command8(*this, "Command8", {5640, 1920, 1695, 375}, "3D FRAME OUTPUT"),
      RichTextBox1(*this, "RichTextBox1", {7560, 960, 7575, 8655}),
      texts(*this),
      sketch(*this) {
  setCaption("DESIGN OF SLENDER COLUMN :- ADDITIONAL MOMENT METHOD.(RECTANGULAR SECTION ONLY)");
  setClientSize(15255, 10500);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  layout();

  Option1.Click = [this] {
    frameType = 1;
    Text1.setFocus();
  };
  Option2.Click = [this] {
    frameType = 2;
    Text1.setFocus();
  };
  Option3.Click = [this] {
    frameType = 0;
    Text1.setFocus();
  };
  Text6.Change = [this] { Text6_Change(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { clear(); };
  Command1.Click = [this] {
    readBoxes();
    ui::forms().show("BIAXIALCOLFRM", ui::vbModal, this);
    Text16.setFocus();
  };
  Command4.Click = [this] {
    ui::forms().show("BIAXIALCOLFRM", ui::vbModal, this);
    Text19.setFocus();
  };
  Command5.Click = [this] {
    ui::forms().show("EFFLENGTHFRM", ui::vbModal, this);
    Text6.setFocus();
  };
  Command10.Click = [this] {
    ui::forms().show("SP16FRM", ui::vbModal, this);
    Text1.setFocus();
  };
  Command6.Click = [this] { ui::forms().show("ILLUSTRATIVEFRM", ui::vbModal, this); };
  Command9.Click = [this] {
    ui::forms().show("SLENDERCOLUMNTHEORYFRM", ui::vbModal, this);
    Text1.setFocus();
  };
  Command7.Click = [this] {
    outputRequest().outputSelector = 6;
    ui::forms().show("frmMain", ui::vbModeless, this);
    Text1.setFocus();
    outputRequest().outputSelector = 0;
  };
  Command8.Click = [this] {
    outputRequest().outputSelector = 9;
    ui::forms().show("frmMain", ui::vbModeless, this);
    outputRequest().outputSelector = 0;
    Text1.setFocus();
  };
}

void slendercolfrm::layout() {
  const char* captions[] = {"Wd in MM",
                            "Wb in MM",
                            "Eff.cover in MM",
                            "Eff.length Lex in M",
                            "Eff.length Ley in M",
                            "FY in N/MM2",
                            "FCK in N/MM2",
                            "Design Pu in KN",
                            "Design Mux @ Top ",
                            "Design Mux @ Bottom",
                            "Design Muy @ Top",
                            "Design Muy @ Bottom",
                            "Steel area of c/s in MM2",
                            "Dist. of Bal. N.A @ X-X",
                            "Dist.of Bal. N.A @ Y-Y"};
  ui::TextBox* column[] = {&Text1, &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7, &Text8,
                           &Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15};
  for (int i = 0; i < 15; ++i) texts.add(120, column[i]->top() + 30, captions[i]);
  Text14.setLocked(true);
  Text15.setLocked(true);
  texts.add(120, 6990, "Write Bal. PLX for above N.A");
  texts.add(120, 7410, "Write Bal. PLY for above N.A");
  texts.add(3840, 6990, "  Unsupported length Lx- M");
  texts.add(5400, 7410, "Ly");
  texts.wrap(120, 7860, 7200,
             "Were PLX is Balance load P for Balance N.A @ X-X axis and PLY is that @ Y-Y axis.",
             kNote);
  texts.wrap(120, 9600, 7200,
             "Puz = (0.45 * Fck * Ag ) + ( (0.75Fy - 0.45Fck) * Asc) , Pu = Factored load and Pb "
             "is the approximate balance load for balance N.A",
             kNote);
  texts.add(7560, 150, " Muxx i.e (Mux + Max) in KN-M =", kHeading, true);
  texts.add(7560, 570, "Muyy i.e (Muy + May) in KN-M =", kHeading, true);
  Text19.setLocked(true);
  Text20.setLocked(true);
  texts.add(7560, 9720, "ALWAYS USE TAB KEY TO ENTER THE VALUE IN TEXT-BOX.", kNote);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);

  // The section with its four corner bars, and the formula panel.
  sketch.box(4080, 2520, 1800, 1440, kHeading, 2);
  for (double bx : {4320.0, 5640.0})
    for (double by : {2760.0, 3720.0}) sketch.dot(bx - 60, by - 60, 120, kNote);
  sketch.line(3840, 3240, 6120, 3240, kNote);
  texts.add(6180, 3120, "X-X AXIS", kNote);
  sketch.line(4980, 2400, 4980, 4080, kNote);
  texts.add(4560, 4080, "Y-Y AXIS", kNote);
  texts.add(4800, 2280, "Wb");
  texts.add(3720, 3000, "Wd");
  texts.add(5940, 3600, "Eff.cover");
  texts.wrap(3720, 4320, 3720,
             "Bal. N.A @ X-X and Y-Y corresponding condition with strain in concrete = 0.0035 and "
             "that in outer most steel = 0.002 with respect to bending @ major and minor axis.");
  // How the signs of the end moments are read: the bending they describe is the engineer's to
  // give, and a braced column's initial moment depends on it.
  texts.add(3720, 5040, "Top and bottom Mu of opposite signs: double curvature", kNote);
  for (ui::TextBox* b : {&Text9, &Text10, &Text11, &Text12})
    b->setToolTipText("An end moment of the opposite sign to the other end's bends the column in "
                      "double curvature; of the same sign, in single curvature.");
  texts.add(3720, 5280, "Max = (Pu * D / 2000) * (Lex / D)^2", kHeading);
  texts.add(3720, 5520, "May = (Pu * b / 2000) * (Ley / b)^2", kHeading);
  texts.wrap(3720, 5760, 3720, "Modification factor K when Pu > Pb  i.e  c/s in compression",
             kHeading);
  texts.add(3720, 6180, "K = (1-Pu/Puz) / (1-Pb/Puz) <=1", kHeading, true);
  Command4.setToolTipText("Form to check the section stability.");
  Command5.setToolTipText("Form to find effective length.");
  Command10.setToolTipText("You can find balance PLX and PLY using SP-16.");
  Command7.setToolTipText("Will show output of last 2d frame executed.");
  Command8.setToolTipText("Will show output of last 3d frame executed.");
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11,
           &Text12, &Text13, &Text16, &Text17, &Text18, &Text21, &Command2})
    c->setTabIndex(tab++);
}

void slendercolfrm::clear() {
  for (ui::TextBox* t : {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
                         &Text8,  &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14,
                         &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21})
    t->setText("");
  RichTextBox1.setText("");
  frameType = 0;
}

void slendercolfrm::Form_Load() {
  clear();
  loadProgramIcon();
}

void slendercolfrm::readBoxes() {
  using members::boxValue;
  wd = boxValue(Text1);
  wb = boxValue(Text2);
  cover = boxValue(Text3);
  lex = boxValue(Text4);
  ley = boxValue(Text5);
  fy = boxValue(Text6);
  fck = boxValue(Text7);
  pu = boxValue(Text8);
  muxTop = boxValue(Text9);
  muxBottom = boxValue(Text10);
  muyTop = boxValue(Text11);
  muyBottom = boxValue(Text12);
  asc = boxValue(Text13);
  plx = boxValue(Text16);
  ply = boxValue(Text17);
  lx = boxValue(Text18);
  ly = boxValue(Text21);
}

bool slendercolfrm::designBoxesRead() {
  using members::optionalIn;
  using members::sizeIn;
  members::Results finals({&Text19, &Text20});
  return members::runCalculation(finals, [this] {
    wd = sizeIn(Text1, "Wd in MM");
    wb = sizeIn(Text2, "Wb in MM");
    cover = sizeIn(Text3, "Eff.cover in MM");
    lex = sizeIn(Text4, "Eff.length Lex in M");
    ley = sizeIn(Text5, "Eff.length Ley in M");
    fy = sizeIn(Text6, "FY in N/MM2");
    fck = sizeIn(Text7, "FCK in N/MM2");
    pu = sizeIn(Text8, "Design Pu in KN");
    // An end without a moment is a 0 there.
    muxTop = optionalIn(Text9, "Design Mux @ Top", ui::Need::AnySign);
    muxBottom = optionalIn(Text10, "Design Mux @ Bottom", ui::Need::AnySign);
    muyTop = optionalIn(Text11, "Design Muy @ Top", ui::Need::AnySign);
    muyBottom = optionalIn(Text12, "Design Muy @ Bottom", ui::Need::AnySign);
    asc = sizeIn(Text13, "Steel area of c/s in MM2");
    plx = sizeIn(Text16, "Write Bal. PLX for above N.A");
    ply = sizeIn(Text17, "Write Bal. PLY for above N.A");
    lx = sizeIn(Text18, "Unsupported length Lx- M");
    ly = sizeIn(Text21, "Ly");
  });
}

void slendercolfrm::Text6_Change() {
  if (!Text6.text().empty()) {
    fy = members::boxValue(Text6);
    wd = members::boxValue(Text1);
    wb = members::boxValue(Text2);
    cover = members::boxValue(Text3);
  }
  balanceStrain = 0.002;
  Text14.setText(runtime::CStr((wd - cover) * 0.0035 / (balanceStrain + 0.0035)));
  Text15.setText(runtime::CStr((wb - cover) * 0.0035 / (balanceStrain + 0.0035)));
}

void slendercolfrm::line(const std::string& text) {
  members::appendLine(RichTextBox1, text);
}
void slendercolfrm::line(const std::string& text, double value) {
  members::appendLine(RichTextBox1, text, value);
}

void slendercolfrm::Command2_Click() {
  if (frameType == 0) {
    ui::MsgBox("please select the option");
    return;
  }
  RichTextBox1.setText("");
  if (!designBoxesRead()) return;
  const double puz = ((0.75 * fy - 0.45 * fck) * asc + 0.45 * fck * wd * wb) / 1000;
  // Values the method cannot take are refused before the report starts.
  std::string why;
  if (!(wd > 0) || !(wb > 0))
    why = "Please give Wd and Wb in MM (above 0).";
  else if (pu > plx && puz == plx)
    why =
        "The balanced load PLX equals Puz, so the modification factor has no value: please "
        "check PLX.";
  else if (pu > ply && puz == ply)
    why =
        "The balanced load PLY equals Puz, so the modification factor has no value: please "
        "check PLY.";
  if (!why.empty()) {
    Text19.setText("");
    Text20.setText("");
    ui::MsgBox(why);
    return;
  }
  const double srx = lex * 1000 / wd, sry = ley * 1000 / wb;
  double exMin = lx * 1000 / 500 + wd / 30, eyMin = ly * 1000 / 500 + wb / 30;
  if (exMin <= 20) exMin = 20;
  if (eyMin <= 20) eyMin = 20;
  const double mxMin = pu * 1000 * exMin / 1000000, myMin = pu * 1000 * eyMin / 1000000;
  // A load beyond Puz leaves no additional moment to reduce: the factor stops at 0.
  double kx = pu > plx ? (puz - pu) / (puz - plx) : 1;
  double ky = pu > ply ? (puz - pu) / (puz - ply) : 1;
  if (kx < 0) kx = 0;
  if (ky < 0) ky = 0;
  const double eax = wd * std::pow(lex * 1000 / wd, 2) / 2000;
  const double eay = wb * std::pow(ley * 1000 / wb, 2) / 2000;
  const double max = eax * kx * pu * 1000 / 1000000, may = eay * ky * pu * 1000 / 1000000;
  for (double v : {puz, srx, sry, exMin, eyMin, mxMin, myMin, kx, ky, eax, eay, max, may,
                   muxTop, muxBottom, muyTop, muyBottom})
    if (!std::isfinite(v)) {
      Text19.setText("");
      Text20.setText("");
      ui::MsgBox("A value given is far too large for this column: please check Wd, Wb, the "
                 "effective lengths, Pu, PLX, PLY and the moments.");
      return;
    }
  auto sign = [](double m) { return m < 0 ? -1.0 : 1.0; };
  const double sxt = sign(muxTop), sxb = sign(muxBottom), syt = sign(muyTop), syb = sign(muyBottom);
  muxTop = std::fabs(muxTop);
  muxBottom = std::fabs(muxBottom);
  muyTop = std::fabs(muyTop);
  muyBottom = std::fabs(muyBottom);
  struct Ends {
    double m2, s2, m1, s1;
  };
  auto ends = [](double top, double st, double bottom, double sb) {
    return top > bottom ? Ends{top, st, bottom, sb} : Ends{bottom, sb, top, st};
  };
  const Ends x = ends(muxTop, sxt, muxBottom, sxb), y = ends(muyTop, syt, muyBottom, syb);
  auto braced = [](const Ends& e) {
    double m = std::fabs(0.6 * e.m2 * e.s2 + 0.4 * e.m1 * e.s1);
    return 0.4 * e.m2 > m ? 0.4 * e.m2 : m;
  };

  line("SLENDERNESS RATIO @ X-X  =", srx);
  line("SLENDERNESS RATIO @ Y-Y  =", sry);
  line(kStars);
  line("MINIMUM ECCENTRICITY @ X-X IN MM =", exMin);
  line("MINIMUM ECCENTRICITY @ Y-Y IN MM =", eyMin);
  line(kStars);
  line("MINIMUM MOMENT DUE TO MINI. ECCENTRICTY @ X-X IN KN-M =", mxMin);
  line("MINIMUM MOMENT DUE TO MINI. ECCENTRICTY @ Y-Y IN KN-M=", myMin);
  line(kStars);
  line("PUZ IN KN =", puz);
  line("BALANCE LOAD P @ X-X IN KN =", plx);
  line("BALANCE LOAD P @ Y-Y IN KN =", ply);
  line(kStars);
  line(pu > plx ? "AS DESIGN LOAD PU > BALANCE LOAD, MODIFICATION FACTOR @ X-X ="
                : "AS DESIGN LOAD PU < BALANCE LOAD, MODIFICATION FACTOR @ X-X =",
       kx);
  line(pu > ply ? "AS DESIGN LOAD PU > BALANCE LOAD, MODIFICATION FACTOR @ Y-Y ="
                : "AS DESIGN LOAD PU < BALANCE LOAD, MODIFICATION FACTOR @ Y-Y =",
       ky);
  line(kStars);
  line("ADDITIONAL ECCENTRICITY DUE TO SLENDERNESS @ X-X IN MM =", eax);
  line("ADDITIONAL ECCENTRICITY DUE TO SLENDERNESS @ Y-Y IN MM =", eay);
  line("ADDITIONAL MOMENT DUE TO SLENDERNESS @ X-X IN KN-M =", max);
  line("ADDITIONAL MOMENT DUE TO SLENDERNESS @ Y-Y IN KN-M =", may);
  line(kStars);

  // One block per kind of frame: design moments raised to the minimum, then the finals. A
  // braced column's total is never below its larger end moment M2; an unbraced one's, M2 + Ma,
  // never is.
  auto block = [&](const char* title, double dx, double dy, const char* finalY, int type) {
    line(title);
    line("DESIGN MOMENT @ X-X IN KN-M =", dx);
    line("DESIGN MOMENT @ Y-Y IN KN-M =", dy);
    if (dx < mxMin) {
      dx = mxMin;
      line("DESIGN MOMENT @ X-X IS < MINIMUM MOMENT @ X-X SO =", mxMin);
    }
    if (dy < myMin) {
      dy = myMin;
      line("DESIGN MOMENT @ Y-Y IS < MINIMUM MOMENT @ Y-Y SO =", myMin);
    }
    double totalX = dx + max, totalY = dy + may;
    line("FINAL MOMENT @ X-X = (ADDI. MOMENT + PRIMARY MOMENT)i.e = ", totalX);
    if (totalX < x.m2) {
      totalX = x.m2;
      line("FINAL MOMENT @ X-X IS < LARGER END MOMENT M2 @ X-X SO =", x.m2);
    }
    line(finalY, totalY);
    if (totalY < y.m2) {
      totalY = y.m2;
      line("FINAL MOMENT @ Y-Y IS < LARGER END MOMENT M2 @ Y-Y SO =", y.m2);
    }
    line(kStars);
    if (frameType == type) {
      Text19.setText(runtime::CStr(totalX));
      Text20.setText(runtime::CStr(totalY));
    }
  };
  block("IF IT IS A BRACED FRAME", braced(x), braced(y),
        "FINAL MOMENT @ y-y = (ADDI. MOMENT + PRIMARY MOMENT)i.e = ", 1);
  block("IF IT IS A UNBRACED FRAME", x.m2, y.m2,
        "FINAL MOMENT @ Y-Y = (ADDI. MOMENT + PRIMARY MOMENT)i.e = ", 2);
  line("FOR ABOVE FINAL MOMENTS Muxx AND Muyy CHECK THE STABILITY OF THE SECTION.");
  if (pu > puz)
    ui::MsgBox("The design load Pu " + runtime::CStr(pu) + " KN is above Puz " +
               runtime::CStr(puz) +
               " KN: the section is inadequate. Please revise the section or its steel.");
}

}  // namespace kvt
