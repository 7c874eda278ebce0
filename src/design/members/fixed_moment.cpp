#include "design/members/fixed_moment.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/joint_places.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::members {

using runtime::divide;

namespace {

constexpr ui::Color kEntry = ui::RGB(0, 128, 0);
constexpr ui::Color kResult = ui::RGB(255, 0, 0);
constexpr ui::Color kFrame = ui::RGB(0, 0, 255);
constexpr ui::Color kOrange = ui::RGB(255, 128, 0);
constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kMember = ui::RGB(0, 0, 255);
const char* const kEnterValue = "Please Enter the value";
constexpr double kScales[] = {2, 4, 5.3335, 8};
// Left edges of the box columns in the input frame, and the frame's inner right edge.
constexpr double kColumns[] = {11280, 12300, 13200, 14100, 15060};

}  // namespace

FIXEDMOMENTFRM::FIXEDMOMENTFRM()
    : DesignForm("FIXEDMOMENTFRM",
                 "CALCULATION OF FIXED END MOMENTS FOR FOLLOWING LOAD CONDITION.", 15240, 10440),
      RichTextBox1(*this, "RichTextBox1", {11280, 960, 3495, 975}),
      Combo1(*this, "Combo1", {240, 600, 1695, 315}, "SCALE INDEX"),
      Command1(*this, "Command1", {2160, 600, 1455, 375}, "Draw Member"),
      Command2(*this, "Command2", {12000, 9480, 3015, 495}, "CALCULATE FIXED END MOMENTS"),
      Command3(*this, "Command3", {240, 1200, 1935, 375}, "SHOW ALL LOADS"),
      Command4(*this, "Command4", {9360, 1680, 1815, 375}, "EDIT POINT LOAD"),
      Option1(*this, "Option1", {4800, 1200, 1695, 255}, "Show point load"),
      Option2(*this, "Option2", {4800, 1560, 1695, 255}, "Show U.D.L 1"),
      Option3(*this, "Option3", {4800, 1920, 1695, 255}, "Show V.D.L"),
      Option4(*this, "Option4", {4800, 2280, 1695, 255}, "Show Tri. load"),
      Option5(*this, "Option5", {2640, 1200, 2055, 255}, "Show parabollic load1"),
      Option6(*this, "Option6", {2640, 1560, 2055, 255}, "Show parabollic load2"),
      Option7(*this, "Option7", {2640, 1920, 2055, 255}, "Show U.D.L"),
      Option8(*this, "Option8", {2640, 2280, 2055, 255}, "Show U.D.L 2"),
      Option9(*this, "Option9", {4800, 2640, 1695, 255}, "Hide all loads"),
      Shape1(*this, "Shape1", {6600, 120, 8535, 10215}),
      Shape8(*this, "Shape8", {480, 4800, 0, 960}, 2),
      Shape9(*this, "Shape9", {960, 1560, 375, 255}),
      Shape10(*this, "Shape10", {500, 5460, 0, 300}) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  Shape1.setBorderColor(kFrame);
  Shape1.setBorderWidth(2);
  Shape8.setBorderColor(ui::RGB(128, 0, 128));
  Shape9.setBorderStyle(0);
  Shape9.setBackStyle(1);
  Shape9.setFillStyle(0);
  Shape9.setFillColor(ui::vbButtonFace);
  Shape10.setBorderColor(kOrange);
  Shape10.setFillColor(kOrange);
  Shape10.setFillStyle(5);
  for (const char* s : {"1unit:2Mt", "1unit:1Mt", "1unit:0.75Mt", "1unit:.5Mt"}) Combo1.AddItem(s);
  text(3660, 540, 1590, "MEMBER SPAN IN M:-", kText);
  text_[23] = std::make_unique<ui::TextBox>(*this, "Text23", ui::Place{5280, 600, 1095, 285});
  text_[23]->setLocked(true);

  // ---- input rows in the frame -------------------------------------------------------------
  auto box = [&](int n, double left, double top, double width = 855) {
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{left, top, width, 285});
  };
  // A fixed beam sketch for a row: the member between two fixed supports.
  auto beamSketch = [&](double top) {
    line(9240, top, 9240, top + 480, kText, 2);
    line(11175, top, 11175, top + 480, kText, 2);
    line(9240, top + 360, 11175, top + 360, kText, 2);
  };
  word(6720, 600, "No. of pointload on beam", kText);
  box(1, 6720, 900);
  beamSketch(600);
  DesignForm::arrow(9960, 600, 9960, 960, kText);
  word(9600, 960, " a", kText);
  word(10320, 960, "  b", kText);
  const char* plLabels[] = {"pl. number", "Magnitude KN", " a in M", "  b in M"};
  for (int i = 0; i < 4; ++i) {
    text(kColumns[i], 150, kColumns[i + 1] - kColumns[i] - 30, plLabels[i], kText);
    box(2 + i, kColumns[i], 600);
  }
  text_[2]->setLocked(true);

  struct LoadRow {
    const char* caption;
    double top;
    std::vector<std::pair<int, const char*>> boxes;
  };
  const LoadRow rows[] = {
      {"U.D.L1 in KN/M",
       2400,
       {{6, "Magnitude(w)"}, {7, " a in M"}, {8, " b in M"}, {9, " c in M"}}},
      {"V.D.L in KN/M",
       3360,
       {{10, "Magnitude (w)"}, {11, " a in M"}, {12, " b in M"}, {13, " c in M"}}},
      {"Triangular Load KN/M", 4320, {{14, "Magnitude(w)"}, {15, " a in M"}, {16, " b in M"}}},
      {"Parabollic load1 KN/M", 5280, {{17, "Magnitude(w)"}, {18, " L in M"}}},
      {"Parabollic load2 KN/M", 6480, {{19, "Magnitude(w)"}, {20, " L in M"}}},
      {"U.D.L in KN/M", 7560, {{21, "Magnitude(w)"}, {22, " L in M"}}},
      {"U.D.L2 in KN/M", 8880, {{42, "Magnitude(w)"}, {43, "   a in M"}, {44, " c in M"}}}};
  for (const LoadRow& r : rows) {
    text(6720, r.top + 120, 2400, r.caption, kText, true);
    beamSketch(r.top);
    for (std::size_t i = 0; i < r.boxes.size(); ++i) {
      text(kColumns[i], r.top - 450, kColumns[i + 1] - kColumns[i] - 30, r.boxes[i].second,
           kText);
      captions_[r.boxes[i].first] = runtime::Trim(r.boxes[i].second);
      box(r.boxes[i].first, kColumns[i], r.top);
    }
  }
  // The sketches' loads: blocks, slopes, the triangle and the parabolas.
  rect(9720, 2400, 960, 240, kOrange).setFillStyle(5);
  word(9360, 2880, " a", kText);
  word(10080, 2880, " c", kText);
  word(10800, 2880, " b", kText);
  line(9720, 3360, 9720, 3720, ui::RGB(255, 0, 0));
  line(9720, 3360, 10680, 3720, ui::RGB(255, 0, 0));
  word(9600, 3120, "w", kText);
  line(9240, 4680, 10200, 4320, ui::RGB(0, 160, 0));
  line(10200, 4320, 11175, 4680, ui::RGB(0, 160, 0));
  line(10200, 4320, 10200, 4400, ui::RGB(0, 160, 0));
  // Parabolas: an oval with half of it masked, a bowl for load 1 and an arch for load 2.
  rect(9240, 5040, 1935, 480, kOrange, 2);
  ui::Shape& bowlMask = rect(9180, 5000, 2055, 260, ui::vbButtonFace);
  bowlMask.setBorderStyle(0);
  bowlMask.setFillStyle(0);
  bowlMask.setFillColor(ui::vbButtonFace);
  rect(9240, 6240, 1935, 480, kOrange, 2);
  ui::Shape& archMask = rect(9180, 6480, 2055, 260, ui::vbButtonFace);
  archMask.setBorderStyle(0);
  archMask.setFillStyle(0);
  archMask.setFillColor(ui::vbButtonFace);
  rect(9240, 7560, 1935, 240, kOrange).setFillStyle(5);
  rect(9240, 8880, 480, 240, kOrange).setFillStyle(5);
  rect(10695, 8880, 480, 240, kOrange).setFillStyle(5);
  word(9960, 9360, " L", kText);
  // The notes stand below the span L of the last sketch, which they would otherwise hide.
  text(6720, 9600, 5160, "Give load data for the fixed beam. All loads in KN -- M.", kText, true);
  text(6720, 9900, 5160, "ALWAYS USE ENTER KEY TO STORE THE DATA OF EVERY TEXTBOX.", kResult,
       true);
  line(6720, 10290, 11880, 10290, kResult);

  // ---- result block ------------------------------------------------------------------------
  word(1920, 6840, "Fixed end moment @ left", kText, true);
  word(3960, 6840, "Fixed end moment @ right", kText, true);
  const char* results[] = {"Due to point load",      "Due to U.D.L1",
                           "Due to V.D.L",           "Due Tri. load",
                           "Due to parabolic load1", "Due to parabollic load2",
                           "Due to U.D.L",           "Due to U.D.L2",
                           "Total of above Mu"};
  std::vector<ui::TextBox*> outputs;
  for (int i = 0; i < 9; ++i) {
    double top = 7200 + 360 * i;
    int left = i < 8 ? 24 + 2 * i : 40;
    word(120, top, results[i], kText);
    box(left, 1920, top, 1815);
    box(left + 1, 3960, top, 1815);
    for (int n : {left, left + 1}) {
      text_[n]->setLocked(true);
      text_[n]->setForeColor(kResult);
      outputs.push_back(text_[n].get());
    }
  }
  results_.setBoxes(outputs);
  for (int n = 1; n <= 23; ++n) text_[n]->setForeColor(kEntry);
  for (int n = 42; n <= 44; ++n) text_[n]->setForeColor(kEntry);
  int tab = 0;
  for (int n = 1; n <= 22; ++n) text_[n]->setTabIndex(tab++);
  for (int n = 42; n <= 44; ++n) text_[n]->setTabIndex(tab++);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  Command4.setToolTipText("Edit the point load of a row of the table.");

  // ---- the Enter chain -----------------------------------------------------------------------
  auto onEnter = [this](int n, std::function<void()> act) {
    Text(n).KeyPress = [act](int& k) {
      if (k == ui::vbKeyReturn) act();
    };
  };
  onEnter(1, [this] {
    if (editMode == -1) return;
    // A list given again starts afresh: the loads of the earlier one go with their rows.
    auto startList = [this](double count) {
      RichTextBox1.setText("");
      pointLoadCount = count;
      for (int i = 0; i <= kMaxPointLoads; ++i) pointLoadP[i] = pointLoadA[i] = pointLoadB[i] = 0;
      listed_.start();
    };
    if (Text(1).text().empty()) {
      Text(1).setText("0");
      startList(0);
      Text(6).setFocus();
      return;
    }
    double count = boxValue(Text(1));
    if (count > kMaxPointLoads) {
      ui::MsgBox("\"No. of pointload on beam\" can be at most 25.", ui::vbOKOnly);
      return;
    }
    Command4.setEnabled(false);
    startList(count);
    pointLoadNo = 1;
    Text(2).setText("1");
    Text(3).setFocus();
  });
  auto rowValue = [this](int n, Rows& rows, int next) {
    if (Text(n).text().empty()) {
      if (editMode != -1) ui::MsgBox(kEnterValue, ui::vbOKOnly);
      return;
    }
    Text(next).setFocus();
    rows(runtime::CInt(pointLoadNo)) = boxValue(Text(n));
  };
  onEnter(3, [this, rowValue] { rowValue(3, pointLoadP, 4); });
  onEnter(4, [this, rowValue] { rowValue(4, pointLoadA, 5); });
  onEnter(5, [this] {
    if (editMode == -1) {
      pointLoadB(runtime::CInt(pointLoadNo)) = boxValue(Text(5));
      listed_.give(runtime::CInt(pointLoadNo));
      RichTextBox1.setText("");
      for (int i = 1; i <= pointLoadCount; ++i) listRow(i);
      Text(6).setFocus();
      editMode = 0;
      Text(1).setLocked(false);
      return;
    }
    if (Text(5).text().empty()) {
      ui::MsgBox(kEnterValue, ui::vbOKOnly);
      return;
    }
    int row = runtime::CInt(pointLoadNo);
    pointLoadB(row) = boxValue(Text(5));
    listed_.give(row);
    listRow(row);
    pointLoadNo += 1;
    if (pointLoadNo > pointLoadCount) {
      pointLoadNo = 0;
      Text(6).setFocus();
      Command4.setEnabled(true);
    } else {
      Text(2).setText(num(pointLoadNo));
      for (int n : {3, 4, 5}) Text(n).setText("");
      Text(3).setFocus();
    }
  });
  onEnter(6, [this] { firstOfLoad(6, udl1.w, 7, 10); });
  onEnter(7, [this] { lengthBox(7, &udl1.a, 8); });
  onEnter(8, [this] { lengthBox(8, &udl1.b, 9); });
  onEnter(9, [this] { lengthBox(9, &udl1.c, 10); });
  onEnter(10, [this] { firstOfLoad(10, vdl.w, 11, 14); });
  onEnter(11, [this] { lengthBox(11, &vdl.a, 12); });
  onEnter(12, [this] { lengthBox(12, &vdl.b, 13); });
  onEnter(13, [this] { lengthBox(13, &vdl.c, 14); });
  onEnter(14, [this] { firstOfLoad(14, triangular.w, 15, 17); });
  onEnter(15, [this] { lengthBox(15, &triangular.a, 16); });
  onEnter(16, [this] { lengthBox(16, &triangular.b, 17); });
  onEnter(17, [this] { firstOfLoad(17, parabolic1, 18, 19); });
  onEnter(18, [this] { lengthBox(18, nullptr, 19); });
  onEnter(19, [this] { firstOfLoad(19, parabolic2, 20, 21); });
  onEnter(20, [this] { lengthBox(20, nullptr, 21); });
  onEnter(21, [this] { firstOfLoad(21, udl, 22, 42); });
  onEnter(22, [this] { lengthBox(22, nullptr, 42); });
  onEnter(42, [this] {
    if (Text(42).text().empty()) {
      for (int n : {42, 43, 44}) Text(n).setText("0");
      udl2.w = 0;
      return;
    }
    udl2.w = boxValue(Text(42));
    Text(43).setFocus();
  });
  onEnter(43, [this] { lengthBox(43, &udl2.a, 44); });
  onEnter(44, [this] { lengthBox(44, &udl2.c, 44); });

  // ---- buttons --------------------------------------------------------------------------------
  Command1.Click = [this] {
    clearLines();
    // The span scales the drawing and divides every load: a length it cannot draw or divide by
    // is named instead of ending the button without a word, and "4,5" is refused, quoting it.
    const std::optional<double> answer = ui::InputValue(
        "Please Write The Length Of Member In Mt", "Length of member in Mt", ui::Need::AboveZero);
    if (!answer) return;  // cancelled
    const double span = *answer;
    if (!(span > 0 && span <= 1000)) {
      ui::MsgBox("The length of the member must be a number of metres above 0 and at most 1000.",
                 ui::vbOKOnly);
      return;
    }
    memberSpan = span;
    Text(23).setText(num(memberSpan));
    Text(1).setFocus();
    drawMember();
  };
  Command4.Click = [this] {
    editMode = -1;
    if (!(pointLoadCount >= 1)) {
      ui::MsgBox("There is no point load to edit.", ui::vbOKOnly);
      editMode = 0;
      return;
    }
    const std::optional<double> chosen =
        ui::InputWhole("write serialno of the point load i.e to be edited:",
                       "Serial number of the point load", 1, pointLoadCount, "number");
    if (!chosen) return;  // cancelled
    const double row = *chosen;
    Text(2).setText(num(row));
    int r = runtime::CInt(row);
    Text(3).setText(num(pointLoadP(r)));
    Text(4).setText(num(pointLoadA(r)));
    Text(5).setText(num(pointLoadB(r)));
    pointLoadNo = row;
    Text(1).setLocked(true);
    Text(3).setFocus();
  };
  Command2.Click = [this] { runCalculation(results_, [this] { calculate(); }); };
  Command3.Click = [this] { showAllLoads(); };
  Combo1.Click = [this] {
    int i = Combo1.listIndex();
    if (i < 0) return;
    clearLines();
    scaleFactor = kScales[i];
  };
  ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5,
                                 &Option6, &Option7, &Option8, &Option9};
  for (int i = 0; i < 9; ++i)
    options[i]->MouseDown = [this, i](int, int, float, float) { showOnly(i + 1); };
}

void FIXEDMOMENTFRM::Form_Load() {
  for (int i = 0; i <= kMaxPointLoads; ++i) pointLoadP[i] = pointLoadA[i] = pointLoadB[i] = 0;
  pointLoadCount = 0;
  listed_.start();
  editMode = 0;
  udl1 = vdl = triangular = udl2 = Partial{};
  parabolic1 = parabolic2 = udl = 0;
  Command4.setEnabled(false);
  Text(1).setLocked(false);
  Text(23).setLocked(true);
  Shape8.setVisible(false);
  Shape10.setVisible(false);
  loadIconQuietly();
}

void FIXEDMOMENTFRM::firstOfLoad(int n, double& target, int next, int skipTo) {
  if (Text(n).text().empty()) {
    Text(n).setText("0");
    target = 0;
    Text(skipTo).setFocus();
    return;
  }
  target = boxValue(Text(n));
  Text(next).setFocus();
}

void FIXEDMOMENTFRM::lengthBox(int n, double* target, int next) {
  if (Text(n).text().empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    return;
  }
  if (target) *target = boxValue(Text(n));
  Text(next).setFocus();
}

void FIXEDMOMENTFRM::listRow(int row) {
  RichTextBox1.setText(RichTextBox1.text() + std::to_string(row) + ") " +
                       num(pointLoadP(row)) + "," + num(pointLoadA(row)) + "," +
                       num(pointLoadB(row)) + "\r\n");
}

void FIXEDMOMENTFRM::calculate() {
  const double L = memberSpan;
  if (L == 0) stopWith("The span is 0: give the length of the member with \"Draw Member\".");
  // The loads as their boxes show them now: a box left empty is no load, but a load given
  // without its lengths would be worked out on lengths of 0 and printed as a moment.
  auto named = [this](int box, const char* load) {
    return captions_.at(box) + "\" of \"" + load;
  };
  auto magnitude = [this](int box, const char* load) {
    return optionalIn(Text(box), std::string("Magnitude(w)\" of \"") + load, ui::Need::AnySign);
  };
  auto partial = [&](Partial& p, int wBox, int aBox, int bBox, int cBox, const char* load) {
    p.w = magnitude(wBox, load);
    if (p.w == 0) return;
    double* at[] = {&p.a, &p.b, &p.c};
    const int boxes[] = {aBox, bBox, cBox};
    for (int k = 0; k < 3; ++k) {
      if (boxes[k] == 0) continue;
      const std::string caption = named(boxes[k], load);
      *at[k] = givenIn(Text(boxes[k]), caption);
      require(*at[k], caption, ui::Need::ZeroOrMore);
    }
  };
  partial(udl1, 6, 7, 8, 9, "U.D.L1 in KN/M");
  partial(vdl, 10, 11, 12, 13, "V.D.L in KN/M");
  partial(triangular, 14, 15, 16, 0, "Triangular Load KN/M");
  partial(udl2, 42, 43, 0, 44, "U.D.L2 in KN/M");
  // A loaded length of 0 carries nothing: the load was given, its length was not.
  const std::pair<const Partial*, int> loadedLength[] = {{&udl1, 9}, {&vdl, 13}, {&udl2, 43}};
  const char* loadNames[] = {"U.D.L1 in KN/M", "V.D.L in KN/M", "U.D.L2 in KN/M"};
  for (int k = 0; k < 3; ++k) {
    const auto [p, box] = loadedLength[k];
    const double length = box == 43 ? p->a : p->c;
    if (p->w != 0 && !(length > 0))
      stopWith("\"" + named(box, loadNames[k]) + "\" must be greater than 0.");
  }
  if (triangular.w != 0 && !(triangular.a + triangular.b > 0))
    stopWith("\"" + named(15, "Triangular Load KN/M") + "\" and \"" + captions_.at(16) +
             "\" must not both be 0.");
  // A load is placed by lengths from the ends that must add up to the span: lengths that add up
  // to another would be worked as a beam of that other length. They are held to the rule the
  // frames' loops are: each length good to half a unit of the last place it was typed to, so that
  // rounding (7 m as 2.333 + 2.333 + 2.333 or as 2.3 + 2.3 + 2.3, 7.235 m as 2.41 + 2.42 + 2.41)
  // is no misfit, and a length in whole metres held to the finest places typed beside it.
  auto fitsSpan = [&](const std::string& what, const std::vector<std::pair<double, std::string>>& terms,
                      const std::string& spelled) {
    analysis::TypedSum sum(L, num(L));
    for (const auto& [value, text] : terms) sum.add(value, text);
    if (!sum.fits())
      stopWith(spelled + " of " + what + " add up to " + num(sum.sum) + " M where the span is " +
               num(L) + " M: the load must lie on the span.");
  };
  auto box = [this](int n) { return std::make_pair(boxValue(Text(n)), Text(n).text()); };
  auto quoted = [this](int n) { return "\"" + captions_.at(n) + "\""; };
  if (udl1.w != 0)
    fitsSpan("\"U.D.L1 in KN/M\"", {box(7), box(8), box(9)},
             quoted(7) + " + " + quoted(8) + " + " + quoted(9));
  if (vdl.w != 0)
    fitsSpan("\"V.D.L in KN/M\"", {box(11), box(12), box(13)},
             quoted(11) + " + " + quoted(12) + " + " + quoted(13));
  if (triangular.w != 0)
    fitsSpan("\"Triangular Load KN/M\"", {box(15), box(16)}, quoted(15) + " + " + quoted(16));
  if (udl2.w != 0)
    fitsSpan("\"U.D.L2 in KN/M\"", {box(43), box(43), box(44)},
             "2 x " + quoted(43) + " + " + quoted(44));
  // Every load the count announces is typed before it is worked out.
  listed_.requireAll(std::min<double>(pointLoadCount, kMaxPointLoads), "No. of pointload on beam",
                     "\"Magnitude KN\", \"a in M\" and \"b in M\"");
  for (int i = 1; i <= std::min<int>(runtime::CInt(pointLoadCount), kMaxPointLoads); ++i) {
    if (pointLoadP[i] == 0) continue;
    // A load past a support meets the span with the other length below 0: it is off the span.
    for (const auto& [length, caption] : {std::pair{pointLoadA[i], "a in M"}, {pointLoadB[i], "b in M"}})
      if (length < 0)
        stopWith(std::string("\"") + caption + "\" of point load " + std::to_string(i) + " is " +
                 num(length) + " M: the load must lie on the span.");
    fitsSpan("point load " + std::to_string(i),
             {{pointLoadA[i], num(pointLoadA[i])}, {pointLoadB[i], num(pointLoadB[i])}},
             "\"a in M\" + \"b in M\"");
  }
  parabolic1 = magnitude(17, "Parabollic load1 KN/M");
  parabolic2 = magnitude(19, "Parabollic load2 KN/M");
  udl = magnitude(21, "U.D.L in KN/M");
  // These three loads lie on the whole span, which their formulas take: an "L in M" of another
  // length would be a load the page does not work, and one left empty is shown the span.
  const std::pair<double, int> fullSpan[] = {{parabolic1, 18}, {parabolic2, 20}, {udl, 22}};
  const char* fullSpanNames[] = {"Parabollic load1 KN/M", "Parabollic load2 KN/M",
                                 "U.D.L in KN/M"};
  for (int k = 0; k < 3; ++k) {
    const auto [w, lBox] = fullSpan[k];
    if (w == 0) continue;
    ui::TextBox& lText = Text(lBox);
    if (lText.text().empty()) continue;
    const double length = boxValue(lText);
    analysis::TypedRounding typed;
    typed.add(analysis::writtenPlaces(num(L)));
    typed.add(analysis::writtenPlaces(lText.text()));
    if (std::fabs(length - L) > typed.bound() + 1e-9 * L)
      stopWith("\"" + named(lBox, fullSpanNames[k]) + "\" is " + num(length) +
               " M where the span is " + num(L) +
               " M: the load lies on the whole span (\"U.D.L1 in KN/M\" takes a load on part of "
               "it).");
  }
  for (int k = 0; k < 3; ++k)
    if (fullSpan[k].first != 0 && Text(fullSpan[k].second).text().empty())
      Text(fullSpan[k].second).setText(num(L));
  if (pointLoadCount > kMaxPointLoads)
    stopWith("\"No. of pointload on beam\" can be at most 25.");
  double left = 0, right = 0;
  for (int i = 1; i <= pointLoadCount; ++i) {
    double w = pointLoadP[i], a = pointLoadA[i], b = pointLoadB[i];
    pointMomentLeft[i] = w * a * (b * b) / (L * L);
    pointMomentRight[i] = w * (a * a) * b / (L * L);
    left += pointMomentLeft[i];
    right += pointMomentRight[i];
  }
  results_.show(Text(24), left);
  results_.show(Text(25), right);
  double totalLeft = left, totalRight = right;
  auto pair = [&](int n, double l, double r) {
    results_.show(Text(n), l);
    results_.show(Text(n + 1), r);
    totalLeft += l;
    totalRight += r;
  };
  {
    const auto [w, a, b, c] = udl1;
    double k = w * c / (12 * (L * L));
    pair(26, k * (12 * a * b * (b + c) + 6 * (b * b) * c + 4 * (c * c) * (a + b) + c * c * c),
         k * (12 * a * b * (a + c) + 6 * (a * a) * c + 4 * (c * c) * (a + b) + c * c * c));
  }
  {
    const auto [w, a, b, c] = vdl;
    double k = w * c / (60 * (L * L));
    pair(28,
         k * (15 * a * (2 * (b * b) + c * c) + 10 * b * c * (b + c) + 40 * a * b * c +
              3 * (c * c * c)),
         k * (5 * (c * c) * (2 * a + b) + 20 * a * c * (a + b) + 30 * (a * a) * b +
              2 * (c * c * c)));
  }
  {
    const double w = triangular.w, a = triangular.a, b = triangular.b;
    double k = (w * L * 0.5) / (30 * (L * L));
    pair(30, k * (2 * (a * a) * (a + 4 * b) + 3 * (b * b) * (b + 4 * a)),
         k * (3 * (a * a) * (a + 4 * b) + 2 * (b * b) * (b + 4 * a)));
  }
  {
    double p = parabolic1 * L * 0.5 / 3 * 2;
    pair(32, p * L / 20, p * L / 20);
  }
  {
    double p = parabolic2 * L * 0.6666666666;
    pair(34, p * L / 10, p * L / 10);
  }
  pair(36, L * (udl * L) / 12, L * (udl * L) / 12);
  {
    double z = udl2.a * (udl2.w * udl2.a * 2) / (L * 12);
    pair(38, z * (3 * L - 2 * udl2.a), z * (3 * L - 2 * udl2.a));
  }
  results_.show(Text(40), totalLeft);
  results_.show(Text(41), totalRight);
}

// ---- the drawing ------------------------------------------------------------------------------

void FIXEDMOMENTFRM::clearLines() {
  Cls();
}

void FIXEDMOMENTFRM::drawMember() {
  double xl = at(memberSpan);
  Line(480, 5280, 480, 6240, kMember);
  Line(480, 5760, xl, 5760, kMember);
  Line(xl, 5280, xl, 6240, kMember);
}

void FIXEDMOMENTFRM::loadArrow(double x, double top, ui::Color c) {
  Line(x, 5760, x, top, c);
  Line(x, 5760, x - 120, 5640, c);
  Line(x, 5760, x + 120, 5640, c);
}

void FIXEDMOMENTFRM::drawPointLoads() {
  if (!(pointLoadCount > 0)) return;
  // A row the present list has not been given yet holds no load to draw.
  for (int i = 1; i <= pointLoadCount; ++i)
    if (listed_.has(i)) loadArrow(at(pointLoadA(i)), 5280, ui::vbBlack);
}

void FIXEDMOMENTFRM::drawUdl1() {
  if (!(udl1.w > 0)) return;
  int n = runtime::CInt(udl1.c * scaleFactor);
  runtime::FixedArray<double, 0, 2500> xs;
  for (int k = 0; k <= n; ++k) xs(k) = at(udl1.a) + runtime::CInt(120.0 * k);
  for (int k = 0; k <= n; ++k) loadArrow(xs(k), 5510, kMember);
}

void FIXEDMOMENTFRM::drawVdl() {
  if (!(vdl.w > 0)) return;
  loadArrow(at(vdl.a), 5310, ui::RGB(255, 0, 0));
  Line(at(vdl.a), 5310, at(vdl.a) + 120 * scaleFactor * vdl.c, 5760, ui::RGB(255, 0, 0));
}

void FIXEDMOMENTFRM::drawTriangular() {
  if (!(triangular.w > 0)) return;
  const ui::Color green = ui::RGB(0, 255, 0);
  double xt = at(triangular.a);
  Line(480, 5760, xt, 5310, green);
  loadArrow(xt, 5310, green);
  Line(xt, 5310, xt + 120 * scaleFactor * triangular.b, 5760, green);
}

void FIXEDMOMENTFRM::drawParabolic1() {
  if (!(parabolic1 > 0)) return;
  double w = 120 * scaleFactor * memberSpan;
  Shape8.move(480, 4800, w, 960);
  Shape8.setVisible(true);
  Shape9.move(480, 4800, w, 480);
}

void FIXEDMOMENTFRM::drawParabolic2() {
  if (!(parabolic2 > 0)) return;
  double w = 120 * scaleFactor * memberSpan;
  Shape8.move(480, 5280, w, 960);
  Shape8.setVisible(true);
  Shape9.move(500, 5780, w - 40, 480);
}

void FIXEDMOMENTFRM::drawUdl() {
  if (!(udl > 0)) return;
  Shape10.move(500, 5460, 120 * scaleFactor * memberSpan - 40, 300);
  Shape10.setVisible(true);
}

void FIXEDMOMENTFRM::drawUdl2(bool rounded) {
  if (!(udl2.w > 0)) return;
  const ui::Color cyan = ui::RGB(0, 255, 255);
  double m = rounded ? runtime::CInt(udl2.a * scaleFactor) : runtime::Int(udl2.a * scaleFactor);
  for (int k = 0; k < m; ++k) loadArrow(480 + 120 * k, 5410, cyan);
  for (int j = 1; j <= m; ++j) loadArrow(at(udl2.a + udl2.c) + 120 * j, 5410, cyan);
}

// Every load is drawn where its numbers put it, to the chosen scale (with none chosen, all on
// the left support's line) and past the member's end where a length runs beyond it. A fault in
// a symbol (an offset past 16 bits, a band of negative width) ends the drawing where it stands:
// what is drawn stays, the later loads are not drawn.
void FIXEDMOMENTFRM::drawLoads(const std::function<void()>& loads) {
  clearLines();
  Shape8.setVisible(false);
  Shape10.setVisible(false);
  try {
    drawMember();
    loads();
  } catch (const runtime::Error&) {
  }
}

void FIXEDMOMENTFRM::showAllLoads() {
  drawLoads([this] {
    drawParabolic1();
    drawParabolic2();
    drawPointLoads();
    drawUdl1();
    drawVdl();
    drawUdl();
    drawTriangular();
    drawUdl2(true);
  });
}

void FIXEDMOMENTFRM::showOnly(int option) {
  drawLoads([this, option] {
    switch (option) {
      case 1: drawPointLoads(); break;
      case 2: drawUdl1(); break;
      case 3: drawVdl(); break;
      case 4: drawTriangular(); break;
      case 5: drawParabolic1(); break;
      case 6: drawParabolic2(); break;
      case 7: drawUdl(); break;
      case 8: drawUdl2(false); break;
      default: break;
    }
  });
}

}  // namespace kvt::members
