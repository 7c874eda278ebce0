#include "pages/sizing_form.h"

#include <string>

#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::pages {

namespace {

constexpr ui::Color kAxis = ui::RGB(192, 0, 0);
constexpr ui::Color kGrid = ui::RGB(255, 192, 192);
constexpr ui::Color kCurve = ui::RGB(0, 0, 255);
constexpr ui::Color kGuide = ui::RGB(0, 255, 0);
constexpr ui::Color kOption = ui::RGB(0, 0, 255);
constexpr int kCurvePoints = 6000;

// The graph's scale: 0.01 m2 per 120 twips across, 100 kN per 120 twips up.
double graphX(double area) {
  return BEAMCOLUMNSELECTIONFRM::kOriginX + area * 120 / 0.01;
}
double graphY(double load) {
  return BEAMCOLUMNSELECTIONFRM::kOriginY - load * 120 / 100;
}

std::string general(double v) {
  return runtime::CStr(v);
}

}  // namespace

BEAMCOLUMNSELECTIONFRM::BEAMCOLUMNSELECTIONFRM()
    : ui::Form("BEAMCOLUMNSELECTIONFRM"),
      lblStoreys(*this, "lblStoreys", {4200, 240, 3360, 255},
                 "Number of storey supported by the column"),
      lblBeams(*this, "lblBeams", {4200, 600, 3360, 255}, "Number of beams falling on column face"),
      lblBeamLoad(*this, "lblBeamLoad", {4200, 960, 3360, 255},
                  "Total load (LL + DL) on a beam in KN[max]"),
      lblSteel(*this, "lblSteel", {9000, 240, 2760, 255}, "Assumed percent of steel of the c/s"),
      lblFy(*this, "lblFy", {9000, 600, 2760, 255}, "FY in N/MM2"),
      lblFck(*this, "lblFck", {9000, 960, 2760, 255}, "FCK in N/MM2"),
      lblColumnLoad(*this, "lblColumnLoad", {4200, 1320, 3360, 255},
                    "Approximate load on column in KN"),
      Text1(*this, "Text1", {7680, 240, 1080, 285}),
      Text2(*this, "Text2", {7680, 600, 1080, 285}),
      Text3(*this, "Text3", {7680, 960, 1080, 285}),
      Text4(*this, "Text4", {11880, 240, 1080, 285}),
      Text5(*this, "Text5", {11880, 600, 1080, 285}),
      Text6(*this, "Text6", {11880, 960, 1080, 285}),
      Text8(*this, "Text8", {7680, 1320, 1080, 285}),
      lblForColumn(*this, "lblForColumn", {13680, 120, 2400, 255}, " FOR COLUMN :-"),
      lblLoad(*this, "lblLoad", {13680, 480, 1080, 255}, "LOAD KN"),
      lblArea(*this, "lblArea", {13680, 840, 1080, 255}, "AREA M2"),
      lblMove(*this, "lblMove", {13680, 1200, 3000, 255}, "Move pointer on graph"),
      Text11(*this, "Text11", {14880, 480, 1440, 285}),
      Text12(*this, "Text12", {14880, 840, 1440, 285}),
      Command3(*this, "Command3", {13680, 1560, 1560, 375}, "CALCULATE"),
      Command4(*this, "Command4", {15360, 1560, 1560, 375}, "REFRESH"),
      Command7(*this, "Command7", {3480, 1680, 375, 375}, "#"),
      lblHint(*this, "lblHint", {9000, 1320, 4200, 255},
              "Always use Tab Key to fill the data in the Text-Box"),
      linHint(*this, "linHint", 9000, 1575, 12600, 1575),
      shpBeam(*this, "shpBeam", {13680, 2160, 5280, 3480}),
      lblForBeam(*this, "lblForBeam", {13800, 2280, 2400, 255}, "For Beam : -"),
      lblSpan(*this, "lblSpan", {13800, 3960, 2760, 255}, "Span of Beam in M"),
      lblDepth(*this, "lblDepth", {13800, 4380, 2760, 255}, "Depth can be assumed (in MM) ="),
      lblBreadth(*this, "lblBreadth", {13800, 4800, 2760, 255}, "Breath can be assumed (in MM)="),
      Option1(*this, "Option1", {13800, 2640, 2400, 255}, "Cantilever"),
      Option2(*this, "Option2", {13800, 2940, 2400, 255}, "Simply supported"),
      Option3(*this, "Option3", {13800, 3240, 2400, 255}, "Continuous"),
      Option4(*this, "Option4", {13800, 3540, 2400, 255}, "Change option"),
      Text7(*this, "Text7", {16680, 3960, 1080, 285}),
      Text9(*this, "Text9", {16680, 4380, 1080, 285}),
      Text10(*this, "Text10", {16680, 4800, 1080, 285}),
      Command1(*this, "Command1", {13800, 5160, 1560, 375}, "CALCULATE"),
      Command2(*this, "Command2", {15480, 5160, 1560, 375}, "REFRESH"),
      shpSlab(*this, "shpSlab", {13680, 5880, 5280, 4560}),
      lblForSlab(*this, "lblForSlab", {13800, 6000, 2400, 255}, "For Slab :-"),
      lblShortSpan(*this, "lblShortSpan", {13800, 6360, 2760, 255}, "Short span of slab  [M]"),
      lblOneWay(*this, "lblOneWay", {13800, 6780, 2400, 255}, "1) ONE WAY SLAB"),
      lblTwoWay(*this, "lblTwoWay", {13800, 8040, 2400, 255}, "2)TWO WAY SLAB"),
      lblHeading(*this, "lblHeading", {16680, 6780, 1080, 255}, "D [MM] "),
      Text13(*this, "Text13", {16680, 6360, 1080, 285}),
      Text14(*this, "Text14", {16680, 7080, 1080, 285}),
      Text15(*this, "Text15", {16680, 7560, 1080, 285}),
      Text16(*this, "Text16", {16680, 8340, 1080, 285}),
      Text17(*this, "Text17", {16680, 8820, 1080, 285}),
      Command5(*this, "Command5", {13800, 9480, 1560, 375}, "CALCULATE"),
      Command6(*this, "Command6", {15480, 9480, 1560, 375}, "REFRESH"),
      linSketch(*this, "linSketch"),
      lblSketch(*this, "lblSketch"),
      linGraph(*this, "linGraph"),
      lblGraph(*this, "lblGraph") {
  setCaption("CHOOSING OF PRELIMINARY SECTION FOR BEAM /  COLUMN AND SLAB.");
  setClientSize(19080, 10560);
  setWindowState(ui::WindowState::Maximized);
  setAutoRedraw(true);

  for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4}) o->setForeColor(kOption);
  for (ui::TextBox* t : {&Text8, &Text9, &Text10, &Text11, &Text12, &Text14, &Text15, &Text16,
                         &Text17})
    t->setLocked(true);
  lblHint.setForeColor(kOption);
  linHint.setBorderColor(kOption);
  for (ui::Label* l : {&lblForColumn, &lblForBeam, &lblForSlab}) l->setFontBold(true);
  // The tab order of the boxes, then the options and the buttons.
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text8, &Text7, &Text9, &Text10,
           &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Option1, &Option2,
           &Option3, &Option4, &Command1, &Command2, &Command3, &Command4, &Command5, &Command6,
           &Command7})
    c->setTabIndex(tab++);

  // The plan sketch: a column where two beams cross, the panels around it, and the beam whose
  // load is asked for.
  int line = 0, label = 0;
  auto sketch = [&](double x1, double y1, double x2, double y2, ui::Color c = ui::vbBlack) {
    linSketch.add(line++, x1, y1, x2, y2).setBorderColor(c);
  };
  auto note = [&](double x, double y, double w, const char* text, ui::Color c = ui::vbBlack) {
    ui::Label& l = lblSketch.add(label++, ui::Place{x, y, w, 255}, text);
    l.setForeColor(c);
    l.setBackStyle(0);
  };
  sketch(120, 1080, 1800, 1080);
  sketch(120, 1200, 1800, 1200);
  sketch(900, 240, 900, 2040);
  sketch(1020, 240, 1020, 2040);
  for (double y = 1095; y < 1200; y += 30) sketch(900, y, 1020, y);  // the column
  note(360, 480, 255, "1");
  note(1320, 480, 255, "2");
  note(360, 1560, 255, "3");
  note(1320, 1560, 255, "4");
  sketch(1560, 1140, 2040, 1440, ui::RGB(255, 0, 0));
  sketch(2040, 1440, 1920, 1320, ui::RGB(255, 0, 0));
  note(2040, 1440, 1800, "Beam with maximum load.", ui::RGB(255, 0, 0));
  sketch(3360, 1500, 4200, 1080, ui::RGB(255, 0, 0));
  sketch(4200, 1080, 4080, 1080, ui::RGB(255, 0, 0));
  // The slab span sketches beside their boxes: one span, then two spans over a middle support.
  auto span = [&](double y, bool two) {
    sketch(13920, y, 16440, y);
    sketch(13920, y, 13800, y + 180);
    sketch(13920, y, 14040, y + 180);
    sketch(16440, y, 16320, y + 180);
    sketch(16440, y, 16560, y + 180);
    if (two) {
      sketch(15180, y, 15060, y + 180);
      sketch(15180, y, 15300, y + 180);
    }
  };
  span(7200, false);
  span(7680, true);
  span(8460, false);
  span(8940, true);

  // The graph: its grid, axes, ticks and texts.
  int g = 0, t = 0;
  auto grid = [&](double x1, double y1, double x2, double y2, ui::Color c, int style) {
    ui::Line& l = linGraph.add(g++, x1, y1, x2, y2);
    l.setBorderColor(c);
    l.setBorderStyle(style);
  };
  auto text = [&](double x, double y, double w, const char* s) {
    ui::Label& l = lblGraph.add(t++, ui::Place{x, y, w, 255}, s);
    l.setForeColor(kAxis);
    l.setBackStyle(0);
  };
  for (int i = 0; i < 50; ++i) grid(1560 + 240 * i, kOriginY, 1560 + 240 * i, kTop, kGrid, 3);
  for (int j = 0; j < 30; ++j) grid(kOriginX, 9360 - 240 * j, kRight, 9360 - 240 * j, kGrid, 3);
  grid(kOriginX, kOriginY, kOriginX, kTop, kAxis, 1);
  grid(kOriginX, kOriginY, kRight, kOriginY, kAxis, 1);
  for (int k = 1; k <= 6; ++k) grid(1200, kOriginY - 1200 * k, kOriginX, kOriginY - 1200 * k, kAxis, 1);
  for (int k = 1; k <= 10; ++k) grid(kOriginX + 1200 * k, kOriginY, kOriginX + 1200 * k, 9720, kAxis, 1);
  text(600, 8280, 600, "1000");
  text(600, 2280, 600, "6000");
  text(2400, 9780, 600, "0.1");
  text(7200, 9780, 600, "0.5");
  text(13200, 9780, 600, "1.0");
  text(120, 1920, 960, "Load KN");
  text(4200, 10140, 4800, "Assumed preliminary area of column section in M2");

  for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4}) {
    BeamSupport type = o == &Option1   ? BeamSupport::Cantilever
                       : o == &Option2 ? BeamSupport::SimplySupported
                       : o == &Option3 ? BeamSupport::Continuous
                                       : BeamSupport::None;
    o->Click = [this, type] {
      beamSupportType = type;
      Text7.setFocus();
    };
  }
  Command1.Click = [this] { Command1_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  for (ui::CommandButton* b : {&Command2, &Command4, &Command6}) b->Click = [this] { refresh(); };
  Command7.Click = [this] {
    ui::forms().show("NOTEFRM", ui::vbModal, this);
    Text1.setFocus();
  };
}

void BEAMCOLUMNSELECTIONFRM::Form_Load() {
  clearPage();
  loadProgramIcon();
}

// A value the sizing rules cannot take (a negative one, or a typing slip of twelve digits and
// more) is named and its box takes the focus. A span, a load or a grade left empty reads 0 and
// would be sized as a member of nothing: it must be above 0; only the percent of steel may be nil.
bool BEAMCOLUMNSELECTIONFRM::usable(double value, ui::TextBox& box, const char* caption,
                                    ui::Need need) {
  return ui::valueServes(value, box, caption, need);
}

void BEAMCOLUMNSELECTIONFRM::Command1_Click() {
  if (beamSupportType == BeamSupport::None) {
    ui::MsgBox("PLEASE SELECT THE OPTION");
    return;
  }
  double span = runtime::Val(Text7.text());
  if (!usable(span, Text7, "Span of Beam in M")) {
    Text9.setText("");
    Text10.setText("");
    return;
  }
  Text9.setText(general(beamDepth(beamSupportType, span)));
  Text10.setText(general(beamBreadth(beamSupportType, span, runtime::Val(Text9.text()))));
}

// The column: the load from the beams by the position factor, then the load-area curve. Numbers
// of beams or storeys the factor table does not list give no result.
void BEAMCOLUMNSELECTIONFRM::Command3_Click() {
  // Read strictly: "2O" or "1,2" is refused, quoting it, not taken as 2 or 1; a number the
  // factor table does not list is named below.
  double storeys = 0, beams = 0;
  if (!ui::readBox(Text1, lblStoreys.caption(), storeys, ui::Need::AnySign, ui::Blank::Zero) ||
      !ui::readBox(Text2, lblBeams.caption(), beams, ui::Need::AnySign, ui::Blank::Zero)) {
    Text8.setText("");
    return;
  }
  std::optional<double> factor = pages::columnFactor(storeys, beams);
  if (!factor) {
    Text8.setText("");
    ui::MsgBox("PLEASE GIVE THE NUMBER OF BEAMS AS 2, 3 OR 4 AND A WHOLE NUMBER OF STOREYS");
    (beams == 2 || beams == 3 || beams == 4 ? Text1 : Text2).setFocus();
    return;
  }
  columnCurveDrawn = -1;
  columnFactor = *factor;
  double load = runtime::Val(Text3.text()), steel = runtime::Val(Text4.text());
  double fy = runtime::Val(Text5.text()), fck = runtime::Val(Text6.text());
  if (!usable(load, Text3, "Total load (LL + DL) on a beam in KN[max]") ||
      !usable(steel, Text4, "Assumed percent of steel of the c/s", ui::Need::ZeroOrMore) ||
      !usable(fy, Text5, "FY in N/MM2") || !usable(fck, Text6, "FCK in N/MM2")) {
    Text8.setText("");
    return;
  }
  // A strength of steel that gives the section no capacity leaves no curve to read.
  if (!((0.67 * fy - 0.4 * fck) * steel / 100 + 0.4 * fck > 0)) {
    Text8.setText("");
    ui::MsgBox("\"FY in N/MM2\", \"FCK in N/MM2\" and the percent of steel give the column no "
               "strength: please check them.");
    Text5.setFocus();
    return;
  }
  Text8.setText(general(columnLoad(storeys, beams, load, columnFactor)));
  for (int i = 0; i < kCurvePoints; ++i) {
    curveLoads(i) = i + 1;
    curveAreas(i) = columnArea(curveLoads(i), steel, fy, fck);
  }
  drawCurve();
}

void BEAMCOLUMNSELECTIONFRM::drawCurve() {
  for (int i = 0; i < kCurvePoints - 1; ++i)
    Line(graphX(curveAreas(i)), graphY(curveLoads(i)), graphX(curveAreas(i + 1)),
         graphY(curveLoads(i + 1)), kCurve);
}

// The read-out: the pointer's load and area, with guide lines from the axes to it.
void BEAMCOLUMNSELECTIONFRM::Form_MouseMove(int, int, float x, float y) {
  if (x < kOriginX || x > kRight || y < kTop || y > kOriginY || columnCurveDrawn != -1) return;
  Cls();
  drawCurve();
  Line(kOriginX, y, x, y, kGuide);
  Line(x, kOriginY, x, y, kGuide);
  Text11.setText(runtime::CStr(static_cast<runtime::Single>((kOriginY - y) * 100 / 120)));
  Text12.setText(general((x - kOriginX) * 0.01 / 120));
}

void BEAMCOLUMNSELECTIONFRM::Command5_Click() {
  // A span refused leaves no depths of the span before beside its message.
  for (ui::TextBox* t : {&Text14, &Text15, &Text16, &Text17}) t->setText("");
  if (Text13.text().empty()) {
    ui::MsgBox("PLEASE GIVE THE VALUE OF SLAB SPAN");
    Text13.setFocus();
    return;
  }
  double s = runtime::Val(Text13.text());
  if (!usable(s, Text13, "Short span of slab  [M]")) return;
  Text14.setText(general(slabDepth(s, 25)));
  Text15.setText(general(slabDepth(s, 32.5)));
  Text16.setText(general(slabDepth(s, 30)));
  Text17.setText(general(slabDepth(s, 39)));
}

void BEAMCOLUMNSELECTIONFRM::refresh() {
  clearPage();
  Text1.setFocus();
}

// The page as it opens: no drawing, no support type, every box and both curve arrays empty. The
// position factor of the last column calculation stays.
void BEAMCOLUMNSELECTIONFRM::clearPage() {
  Cls();
  columnCurveDrawn = 0;
  beamSupportType = BeamSupport::None;
  for (ui::TextBox* b : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                         &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17})
    b->setText("");
  for (int i = 0; i <= 10000; ++i) curveLoads(i) = curveAreas(i) = 0;
}

}  // namespace kvt::pages
