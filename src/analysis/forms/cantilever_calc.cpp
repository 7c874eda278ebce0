#include "analysis/forms/cantilever_calc.h"

#include <cmath>
#include <string>

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kMember = ui::RGB(0, 0, 192);
constexpr ui::Color kLoad = ui::RGB(255, 0, 0);
constexpr ui::Color kHeading = ui::RGB(0, 0, 255);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);

const char* const kEnterValue = "Please Enter the value";

// The calculator's column of boxes: left edges and the common size.
constexpr double kCol[] = {7320, 8700, 10080, 11460};
constexpr double kBoxWidth = 1215, kBoxHeight = 315;

}  // namespace

CANTIDEMOFRM::CANTIDEMOFRM()
    : ui::Form("CANTIDEMOFRM"),
      Label1(*this, "Label1"),
      Line1(*this, "Line1"),
      Text1(*this, "Text1", {10440, 420, kBoxWidth, kBoxHeight}),
      Text2(*this, "Text2", {kCol[0], 1140, kBoxWidth, kBoxHeight}),
      Text3(*this, "Text3", {kCol[1], 1140, kBoxWidth, kBoxHeight}),
      Text4(*this, "Text4", {kCol[2], 1140, kBoxWidth, kBoxHeight}),
      Text5(*this, "Text5", {kCol[0], 2160, kBoxWidth, kBoxHeight}),
      Text6(*this, "Text6", {kCol[1], 2160, kBoxWidth, kBoxHeight}),
      Text7(*this, "Text7", {kCol[2], 2160, kBoxWidth, kBoxHeight}),
      Text8(*this, "Text8", {kCol[3], 2160, kBoxWidth, kBoxHeight}),
      Text9(*this, "Text9", {kCol[0], 3240, kBoxWidth, kBoxHeight}),
      Text10(*this, "Text10", {kCol[1], 3240, kBoxWidth, kBoxHeight}),
      Text11(*this, "Text11", {kCol[2], 3240, kBoxWidth, kBoxHeight}),
      Text12(*this, "Text12", {kCol[0], 4320, kBoxWidth, kBoxHeight}),
      Text13(*this, "Text13", {kCol[1], 4320, kBoxWidth, kBoxHeight}),
      Text14(*this, "Text14", {kCol[2], 4320, kBoxWidth, kBoxHeight}),
      Text15(*this, "Text15", {kCol[0], 5400, kBoxWidth, kBoxHeight}),
      Text16(*this, "Text16", {kCol[1], 5400, kBoxWidth, kBoxHeight}),
      Text17(*this, "Text17", {kCol[2], 5400, kBoxWidth, kBoxHeight}),
      Text18(*this, "Text18", {11400, 6000, 1815, kBoxHeight}),
      Text19(*this, "Text19", {11400, 6420, 1815, kBoxHeight}),
      Command1(*this, "Command1", {kCol[3], 5340, 1455, 435}, "Calculate"),
      RichTextBox1(*this, "RichTextBox1", {7320, 6900, 4455, 1455}),
      Command2(*this, "Command2", {11880, 6900, 2775, 495}, "Edit point load.     (see tip)"),
      Command5(*this, "Command5", {11880, 7500, 2775, 495}, "Refresh"),
      Command3(*this, "Command3", {240, 7500, 3255, 615}, "V.V.V.IMP NOTE:-Please click"),
      Command4(*this, "Command4", {3720, 7500, 3255, 615}, "Frame with support settlement") {
  setCaption("HOW TO REPLACE CANTILEVER IN THE FRAME");
  setClientSize(14880, 8520);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);

  int labels = 0;
  auto label = [&](double l, double t, double w, double h, const std::string& text,
                   ui::Color color = ui::vbButtonText, bool bold = false) -> ui::Label& {
    ui::Label& lb = Label1.add(labels++, ui::Place{l, t, w, h}, text);
    lb.setWordWrap(true);
    lb.setBackStyle(0);
    lb.setForeColor(color);
    lb.setFontBold(bold);
    return lb;
  };
  int lines = 0;
  auto line = [&](double x1, double y1, double x2, double y2, ui::Color c, int width = 1) {
    ui::Line& l = Line1.add(lines++, x1, y1, x2, y2);
    l.setBorderColor(c);
    l.setBorderWidth(width);
  };
  auto downArrow = [&](double x, double top, double tip, ui::Color c) {
    line(x, top, x, tip, c);
    line(x - 90, tip - 90, x, tip, c);
    line(x + 90, tip - 90, x, tip, c);
  };

  // ---- teaching half: the cantilever and what replaces it --------------------------------
  label(240, 120, 6735, 495,
        "A cantilever sticking out of a frame is replaced by the force and the moment that it "
        "puts on its support.",
        kHeading, true);
  label(240, 720, 3255, 255, "Example : - cantilever of 3 M", kNote, true);
  // Beam, column with its fixed base, and the cantilever beyond the column.
  line(360, 1800, 1800, 1800, kMember, 2);
  line(1800, 1800, 1800, 3000, kMember, 2);
  for (double x = 1560; x <= 2040; x += 120) line(x, 3120, x + 120, 3000, kMember);
  line(1800, 1800, 3360, 1800, kLoad, 2);
  downArrow(3360, 1200, 1800, kLoad);
  label(3000, 960, 735, 255, "36 KN", kLoad, true);
  line(1800, 2040, 3360, 2040, kNote);
  label(2400, 2100, 495, 255, "3 M", kNote, true);

  label(3720, 720, 3255, 255, "Replaced by : -", kNote, true);
  line(3840, 1800, 5280, 1800, kMember, 2);
  line(5280, 1800, 5280, 3000, kMember, 2);
  for (double x = 5040; x <= 5520; x += 120) line(x, 3120, x + 120, 3000, kMember);
  downArrow(5280, 1200, 1800, kLoad);
  label(4440, 1080, 855, 255, "36 KN", kLoad, true);
  // Clockwise moment about the joint: an arc over the joint from 150 to 30 degrees, with its
  // head at the right end pointing along the arc.
  {
    constexpr double cx = 5280, cy = 1800, r = 420, pi = 3.14159265358979;
    double a0 = 150 * pi / 180;
    for (int i = 1; i <= 8; ++i) {
      double a1 = (150 - 15 * i) * pi / 180;
      line(cx + r * std::cos(a0), cy - r * std::sin(a0), cx + r * std::cos(a1),
           cy - r * std::sin(a1), kLoad);
      a0 = a1;
    }
    double tipX = cx + r * std::cos(a0), tipY = cy - r * std::sin(a0);
    double tx = std::sin(a0), ty = std::cos(a0);  // clockwise tangent on the screen
    line(tipX - 120 * tx - 90 * ty, tipY - 120 * ty + 90 * tx, tipX, tipY, kLoad);
    line(tipX - 120 * tx + 90 * ty, tipY - 120 * ty - 90 * tx, tipX, tipY, kLoad);
  }
  label(5760, 1320, 1095, 255, "108 KN-M", kLoad, true);
  label(240, 3240, 6735, 735,
        "Moment = 36 x 3 = 108 KN-M. Give the force of 36 KN as an axial load of the vertical "
        "member and the moment of 108 KN-M as a moment at I.P or T.P of the horizontal member "
        "(clockwise +ve, anticlockwise -ve).",
        kNote);

  // ---- teaching half: a member divided at its nodes ---------------------------------------
  label(240, 4200, 6735, 735,
        "U.D.L, varying and triangular loads always act over the whole span of a member, so a "
        "member that carries them over part of its span, or has a node, is divided at the "
        "nodes into members M1 to M5 : -",
        kNote);
  line(480, 5640, 6720, 5640, kMember, 2);
  for (int i = 0; i <= 5; ++i) {
    double x = 480 + i * 1248;
    line(x, 5520, x, 5760, kMember, 2);
    if (i < 5)
      label(x + 480, 5820, 495, 255, "M" + std::to_string(i + 1), kLoad, true);
  }
  for (double x = 1728; x <= 3000; x += 318) downArrow(x, 5160, 5640, kLoad);
  line(1728, 5160, 2976, 5160, kLoad);
  downArrow(4224, 4980, 5640, kLoad);
  label(240, 6240, 6735, 495,
        "Load the members M1 to M5 separately; the joints between them are frame joints.",
        kNote);

  // ---- calculator half ---------------------------------------------------------------------
  label(7320, 120, 7335, 255, "Always use enterkey for every text to store the data.", kLoad,
        true);
  label(7320, 480, 3015, 255, "Span of Cantilever in M.", kHeading, true);
  label(kCol[0], 840, 1335, 255, "No. of pointloads", kHeading);
  label(kCol[1], 840, 1335, 255, "Pointload K.N", kHeading);
  label(kCol[2], 840, 1815, 255, "Dist M from support.", kHeading);

  auto sketch = [&](double top, double startX, double endX, double highX) {
    // The support, the cantilever and the load's outline rising to `highX`.
    line(12960, top, 12960, top + 720, kMember, 2);
    line(12960, top + 600, 14640, top + 600, kMember, 2);
    line(startX, top + 600, highX, top + 120, kLoad);
    line(highX, top + 120, endX, top + 600, kLoad);
    if (highX == startX || highX == endX) line(highX, top + 120, highX, top + 600, kLoad);
  };
  auto dimension = [&](double x1, double x2, double y, const std::string& name) {
    line(x1, y, x2, y, kNote);
    label((x1 + x2) / 2 - 60, y - 240, 255, 255, name, kNote);
  };
  auto headings = [&](double top, const char* maximum, bool withZ) {
    label(kCol[0], top, 1335, 255, maximum, kHeading);
    label(kCol[1], top, 1215, 255, "x in M", kHeading);
    label(kCol[2], top, 1215, 255, "y in M", kHeading);
    if (withZ) label(kCol[3], top, 1215, 255, "z in M", kHeading);
  };

  label(7320, 1560, 3255, 255, "Triangular Load in K.N :-", kNote, true);
  headings(1860, "Max. ordinate", true);
  sketch(1320, 13320, 14520, 14160);
  dimension(13320, 14520, 2160, "x");
  dimension(12960, 14160, 1260, "y");
  dimension(14160, 14520, 2400, "z");

  label(7320, 2640, 3255, 255, "Varing Load(1) in K.N :-", kNote, true);
  headings(2940, "Max. ordinate", false);
  sketch(2400, 13440, 14520, 13440);
  dimension(13440, 14520, 3240, "x");
  dimension(12960, 13440, 3240, "y");

  label(7320, 3720, 3255, 255, "Varing Load(2) in K.N :-", kNote, true);
  headings(4020, "Max. ordinate", false);
  sketch(3480, 13440, 14520, 14520);
  dimension(13440, 14520, 4320, "x");
  dimension(12960, 13440, 4320, "y");

  label(7320, 4800, 3255, 255, "U.D.L KN/M :-", kNote, true);
  headings(5100, "Intensity", false);
  line(12960, 4680, 12960, 5400, kMember, 2);
  line(12960, 5280, 14640, 5280, kMember, 2);
  line(13440, 4920, 14520, 4920, kLoad);
  for (double x = 13440; x <= 14520; x += 270) line(x, 4920, x, 5280, kLoad);
  dimension(13440, 14520, 5520, "x");
  dimension(12960, 13440, 5520, "y");

  // The boxes of the calculator stand beside the teaching figures: each is named by its load
  // and its column, which the figures' texts on its row are not.
  Text2.setLabel("No. of pointloads");
  Text3.setLabel("Pointload K.N");
  Text4.setLabel("Dist M from support.");
  const struct {
    const char* load;
    const char* first;
    std::initializer_list<ui::TextBox*> boxes;
  } groups[] = {{"Triangular Load in K.N", "Max. ordinate", {&Text5, &Text6, &Text7, &Text8}},
                {"Varing Load(1) in K.N", "Max. ordinate", {&Text9, &Text10, &Text11}},
                {"Varing Load(2) in K.N", "Max. ordinate", {&Text12, &Text13, &Text14}},
                {"U.D.L KN/M", "Intensity", {&Text15, &Text16, &Text17}}};
  for (const auto& g : groups) {
    const char* const columns[] = {g.first, "x in M", "y in M", "z in M"};
    int column = 0;
    for (ui::TextBox* box : g.boxes) box->setLabel(std::string(g.load) + ", " + columns[column++]);
  }

  label(7320, 6060, 3975, 255, "Reaction on support +ve down", kHeading, true);
  label(7320, 6480, 3975, 255, "Moment @ support +ve clockwise", kHeading, true);

  Command2.setToolTipText(
      "Command to edit pointload details,to add pointload increase the value of No. of "
      "pointloads by 1.(for eg if 3 p.l are given then write 4 for No. of pointloads and give "
      "it's detail) ");
  Command1.setFontBold(true);
  Command5.setFontBold(true);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  RichTextBox1.setLocked(true);

  int tab = 0;
  for (ui::TextBox* t : boxes()) t->setTabIndex(tab++);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &RichTextBox1, &Command2,
                                                            &Command5, &Command3, &Command4})
    c->setTabIndex(tab++);

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Text1.KeyPress = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    if (Text1.text().empty()) {
      ui::MsgBox(kEnterValue);
      return;
    }
    double span = 0;
    if (!ui::readBox(Text1, ui::labelOf(Text1), span, ui::Need::AnySign)) return;
    cantileverSpan = span;
    Text2.setFocus();
  };
  Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
  Text3.KeyPress = [this](int& k) { Text3_KeyPress(k); };
  Text4.KeyPress = [this](int& k) { Text4_KeyPress(k); };
  struct Rule {
    ui::TextBox* box;
    double* target;
    ui::TextBox* next;
    ui::TextBox* skipTo;  // the box an empty first box of a load moves to
  };
  for (const Rule& r : std::initializer_list<Rule>{
           {&Text5, &triangularLoad.maximum, &Text6, &Text9},
           {&Text6, &triangularLoad.x, &Text7, nullptr},
           {&Text7, &triangularLoad.y, &Text8, nullptr},
           {&Text8, &triangularLoad.z, &Text9, nullptr},
           {&Text9, &varyingLoad1.maximum, &Text10, &Text12},
           {&Text10, &varyingLoad1.x, &Text11, nullptr},
           {&Text11, &varyingLoad1.y, &Text12, nullptr},
           {&Text12, &varyingLoad2.maximum, &Text13, &Text15},
           {&Text13, &varyingLoad2.x, &Text14, nullptr},
           {&Text14, &varyingLoad2.y, &Text15, nullptr},
           {&Text15, &uniformLoad.maximum, &Text16, &Text18},
           {&Text16, &uniformLoad.x, &Text17, nullptr},
           {&Text17, &uniformLoad.y, &Text18, nullptr},
       })
    r.box->KeyPress = [this, r](int& k) {
      if (k == ui::vbKeyReturn) spanLoadBox(*r.box, *r.target, *r.next, r.skipTo);
    };
}

std::array<ui::TextBox*, 19> CANTIDEMOFRM::boxes() {
  return {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
          &Text8,  &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14,
          &Text15, &Text16, &Text17, &Text18, &Text19};
}

void CANTIDEMOFRM::clearState() {
  pointLoadCount = 0;
  pointLoadIndex = 0;
  pointLoadTyped.fill(false);
  triangularLoad.maximum = 0;
  varyingLoad1.maximum = 0;
  varyingLoad2.maximum = 0;
  uniformLoad.maximum = 0;
  supportReaction = 0;
  supportMoment = 0;
  pointLoadEditMode = false;
  for (ui::TextBox* t : boxes()) t->setText("");
  RichTextBox1.setText("");
}

void CANTIDEMOFRM::Form_Load() {
  loadProgramIcon();
  clearState();
}

void CANTIDEMOFRM::spanLoadBox(ui::TextBox& box, double& target, ui::TextBox& next,
                               ui::TextBox* skipTo) {
  if (box.text().empty()) {
    // A load left empty is no load: its first box shows 0 and the next load is asked for.
    // The value stored earlier stays.
    if (skipTo) {
      box.setText("0");
      skipTo->setFocus();
    } else {
      ui::MsgBox(kEnterValue);
    }
    return;
  }
  // "6m" or "1e400" is named, quoting it, not stored as its leading digits (or ending unseen).
  double v = 0;
  if (!ui::readBox(box, ui::labelOf(box), v, ui::Need::AnySign)) return;
  target = v;
  next.setFocus();
}

void CANTIDEMOFRM::Text2_KeyPress(int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn || pointLoadEditMode) return;
  if (Text2.text().empty()) {
    Text2.setText("0");
    Text5.setFocus();
    return;
  }
  // The loads have 26 slots: a larger count would end Calculate before its results.
  double count = 0;
  if (!ui::readBox(Text2, ui::labelOf(Text2), count, ui::Need::ZeroOrMore)) return;
  const double slots = pointLoadMagnitudes.size();
  if (count > slots) {
    ui::MsgBox("At most " + runtime::numberText(slots) +
               " point loads can be given: please write a number from 0 to " +
               runtime::numberText(slots) + ".");
    Text2.setFocus();
    return;
  }
  // The slot counter is not set back: a larger count typed later adds loads after the last.
  pointLoadCount = count;
  Text3.setFocus();
}

// A load beyond the count would be stored and never taken: it is refused as it is typed.
bool CANTIDEMOFRM::refusesLoadBeyondCount() {
  if (pointLoadEditMode || pointLoadIndex < pointLoadCount) return false;
  ui::MsgBox("Point load " + runtime::numberText(pointLoadIndex + 1) + " is beyond the " +
             runtime::numberText(pointLoadCount) + " given in \"" + ui::labelOf(Text2) +
             "\": give a larger number there to add it.");
  Text3.setText("");
  Text4.setText("");
  Text2.setFocus();
  return true;
}

void CANTIDEMOFRM::Text3_KeyPress(int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  if (Text3.text().empty()) {
    if (!pointLoadEditMode) ui::MsgBox(kEnterValue);
    return;
  }
  double magnitude = 0;
  if (!ui::readBox(Text3, ui::labelOf(Text3), magnitude, ui::Need::AnySign)) return;
  if (refusesLoadBeyondCount()) return;
  pointLoadMagnitudes(pointLoadIndex) = magnitude;
  Text4.setFocus();
}

void CANTIDEMOFRM::Text4_KeyPress(int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  if (Text4.text().empty()) {
    if (!pointLoadEditMode) ui::MsgBox(kEnterValue);
    return;
  }
  double distance = 0;
  if (!ui::readBox(Text4, ui::labelOf(Text4), distance, ui::Need::AnySign)) return;
  if (refusesLoadBeyondCount()) return;
  pointLoadDistances(pointLoadIndex) = distance;
  pointLoadTyped[static_cast<std::size_t>(pointLoadIndex)] = true;
  if (pointLoadEditMode) {
    Text18.setFocus();
    return;
  }
  pointLoadIndex = pointLoadIndex + 1;
  if (pointLoadCount - 1 >= pointLoadIndex) {
    Text3.setText("");
    Text4.setText("");
    Text3.setFocus();
  } else {
    Text5.setFocus();
  }
}

bool CANTIDEMOFRM::spanLoadsRead() {
  struct Load {
    SpanLoad* load;
    const char* name;
    const char* first;      // the heading of its first box
    ui::TextBox* boxes[4];  // the maximum, x, y and z (the triangle's only)
  };
  const Load loads[] = {
      {&triangularLoad, "Triangular Load in K.N", "Max. ordinate", {&Text5, &Text6, &Text7, &Text8}},
      {&varyingLoad1, "Varing Load(1) in K.N", "Max. ordinate", {&Text9, &Text10, &Text11, nullptr}},
      {&varyingLoad2, "Varing Load(2) in K.N", "Max. ordinate", {&Text12, &Text13, &Text14, nullptr}},
      {&uniformLoad, "U.D.L KN/M", "Intensity", {&Text15, &Text16, &Text17, nullptr}}};
  const char* parts[] = {"", "x in M", "y in M", "z in M"};
  auto read = [](ui::TextBox& box, const std::string& caption, ui::Need need, double& into) {
    if (box.text().find_first_of("0123456789") == std::string::npos) {
      ui::MsgBox("\"" + caption + "\" " +
                 (box.text().empty() ? std::string("is empty")
                                     : "holds \"" + box.text() + "\", which is no number") +
                 ": please write a value.");
      box.setFocus();
      return false;
    }
    double v = 0;
    try {
      v = runtime::Val(box.text());
    } catch (const runtime::Error&) {
      v = HUGE_VAL;
    }
    if (!ui::valueServes(v, box, caption, need)) return false;
    into = v;
    return true;
  };
  for (const Load& l : loads) {
    // A load whose first box is empty is no load; one that is given is worked out over its
    // length and from its place, which must then be given too (a length of 0 carries nothing).
    ui::TextBox& first = *l.boxes[0];
    if (first.text().find_first_not_of(' ') == std::string::npos) {
      l.load->maximum = 0;
      continue;
    }
    const std::string of = std::string("\" of \"") + l.name;
    if (!read(first, l.first + of, ui::Need::AnySign, l.load->maximum)) return false;
    if (l.load->maximum == 0) continue;
    double* at[] = {nullptr, &l.load->x, &l.load->y, &l.load->z};
    for (int k = 1; k <= 3; ++k)
      if (l.boxes[k] &&
          !read(*l.boxes[k], parts[k] + of, k == 1 ? ui::Need::AboveZero : ui::Need::ZeroOrMore,
                *at[k]))
        return false;
  }
  return true;
}

void CANTIDEMOFRM::Command1_Click() {
  RichTextBox1.setText("");
  if (!spanLoadsRead()) {
    Text18.setText("");
    Text19.setText("");
    return;
  }
  for (int k = 0; k < pointLoadCount; ++k) {
    if (pointLoadTyped[static_cast<std::size_t>(k)]) continue;
    const std::string count = "\"" + ui::labelOf(Text2) + "\"";
    ui::MsgBox("Point load " + std::to_string(k + 1) + " of the " +
               runtime::numberText(pointLoadCount) + " given in " + count +
               " is not entered yet: please type its magnitude and distance, pressing Enter in "
               "each, or give a smaller number in " + count + ".");
    Text18.setText("");
    Text19.setText("");
    return;
  }
  const std::string crlf = "\r\n";
  double i = 0;
  if (pointLoadCount != 0) {
    for (i = 0; i <= pointLoadCount - 1; ++i)
      RichTextBox1.setText(RichTextBox1.text() + runtime::Str(pointLoadMagnitudes(i)) + "KN" +
                           " @ " + runtime::Str(pointLoadDistances(i)) + " M" + " (P.L)" + crlf);
  }
  const SpanLoad &t = triangularLoad, &v1 = varyingLoad1, &v2 = varyingLoad2, &u = uniformLoad;
  auto listed = [&](const SpanLoad& load, const char* unit, const char* at, const char* kind) {
    if (load.maximum != 0)
      RichTextBox1.setText(RichTextBox1.text() + runtime::Str(load.maximum) + unit + at +
                           runtime::Str(load.y) + " M" + kind + crlf);
  };
  listed(t, "KN", " apex @ ", " (Tri.load)");
  listed(v1, "KN", " @ ", " (V.D.L1)");
  listed(v2, "KN", " @ ", " (V.D.L2)");
  listed(u, "KN/M", " @ ", " (U.D.L)");

  if (pointLoadCount != 0)
    for (i = 0; i <= pointLoadCount - 1; ++i) supportReaction += pointLoadMagnitudes(i);
  if (t.maximum != 0) supportReaction += t.x * t.maximum * 0.5;
  if (v1.maximum != 0) supportReaction += v1.x * v1.maximum * 0.5;
  if (v2.maximum != 0) supportReaction += v2.x * v2.maximum * 0.5;
  if (u.maximum != 0) supportReaction += u.x * u.maximum;
  Text18.setText(runtime::Str(supportReaction));
  supportReaction = 0;

  if (pointLoadCount != 0)
    for (i = 0; i <= pointLoadCount - 1; ++i)
      supportMoment += pointLoadDistances(i) * pointLoadMagnitudes(i);
  if (t.maximum != 0) {
    // The part before the apex and the part beyond it, each about its own centroid.
    double before = t.x - t.z;
    supportMoment += (t.y - before * 0.3333333) * before * t.maximum * 0.5 +
                     (t.y + t.z * 0.3333333) * t.maximum * t.z * 0.5;
  }
  if (v1.maximum != 0) supportMoment += (v1.x * 0.333333333 + v1.y) * v1.maximum * v1.x * 0.5;
  if (v2.maximum != 0) supportMoment += (v2.x * 0.66666666 + v2.y) * v2.x * v2.maximum * 0.5;
  if (u.maximum != 0) supportMoment += (u.x * 0.5 + u.y) * u.x * u.maximum;
  Text19.setText(runtime::Str(supportMoment));
  supportMoment = 0;

  pointLoadEditMode = false;
  // The next load typed after a larger count goes after the last one listed.
  if (pointLoadCount != 0) pointLoadIndex = i;
}

void CANTIDEMOFRM::Command2_Click() {
  pointLoadEditMode = true;
  // A cancelled box or an answer that is no load ends here, and Text2 stays inactive until
  // Calculate or Refresh.
  const std::optional<double> answer =
      ui::InputSlot("write serialno of the point load i.e to be edited:", "point load", 1,
                    pointLoadMagnitudes.ubound() + 1, "number");
  if (!answer) return;
  const double serial = *answer;
  Text2.setText(runtime::numberText(pointLoadCount));
  Text3.setText(runtime::numberText(pointLoadMagnitudes(serial - 1)));
  Text4.setText(runtime::numberText(pointLoadDistances(serial - 1)));
  pointLoadIndex = serial - 1;
  Text3.setFocus();
}

void CANTIDEMOFRM::Command5_Click() {
  clearState();
  Text1.setFocus();
}

void CANTIDEMOFRM::Command3_Click() {
  ui::forms().show("VVVIMPNOTEFRM", ui::vbModal, this);
}

void CANTIDEMOFRM::Command4_Click() {
  ui::forms().show("SUPPORTSETTLEMENTFRM", ui::vbModal, this);
}

}  // namespace kvt
