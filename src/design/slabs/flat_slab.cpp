#include "design/slabs/flat_slab.h"

#include <cctype>
#include <string>

#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::slabs {

using members::boxValue;
using members::num;

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 128, 0);
constexpr ui::Color kBoxText = ui::RGB(0, 128, 0);

const char* const kGiveValue = " PLEASE GIVE THE VALUE ";

ui::Place boxAt(double left, double top, double width) { return {left, top, width, 285}; }

}  // namespace

DDMFRM::DDMFRM()
    : DesignForm("DDMFRM",
                 "FLAT SLAB - DIRECT DESIGN METHOD (FOR INTERIOR WIDTH OF EQUIVALENT FRAME)",
                 15240, 10320),
      Text1(*this, "Text1", boxAt(1920, 2520, 735)),
      Text4(*this, "Text4", boxAt(4080, 2520, 615)),
      Text2(*this, "Text2", boxAt(240, 3240, 855)),
      Text3(*this, "Text3", boxAt(1200, 3240, 855)),
      Text5(*this, "Text5", boxAt(2760, 3240, 615)),
      Text6(*this, "Text6", boxAt(3600, 3240, 735)),
      Text7(*this, "Text7", boxAt(4560, 3240, 735)),
      Text8(*this, "Text8", boxAt(5520, 3240, 735)),
      Text9(*this, "Text9", boxAt(6480, 3240, 735)),
      Text20(*this, "Text20", boxAt(7680, 3240, 735)),
      Text22(*this, "Text22", boxAt(9720, 3240, 735)),
      Text23(*this, "Text23", boxAt(9720, 3540, 735)),
      Text24(*this, "Text24", boxAt(12480, 3240, 735)),
      Text10(*this, "Text10", boxAt(6840, 5160, 855)),
      Text11(*this, "Text11", boxAt(6840, 5460, 855)),
      Text12(*this, "Text12", boxAt(6840, 5760, 855)),
      Text13(*this, "Text13", boxAt(6840, 6060, 855)),
      Text21(*this, "Text21", boxAt(6840, 6360, 855), "4"),
      RichTextBox1(*this, "RichTextBox1", {240, 3600, 1815, 1095}),
      RichTextBox2(*this, "RichTextBox2", {2760, 3600, 2895, 1095}),
      RichTextBox3(*this, "RichTextBox3", {7800, 4440, 7335, 5775}),
      Command1(*this, "Command1", {2160, 3600, 495, 255}, "Edit"),
      Command2(*this, "Command2", {5760, 3600, 495, 255}, "Edit"),
      Command3(*this, "Command3", {13320, 1440, 1815, 395}, "FINISH"),
      Command4(*this, "Command4", {13320, 1860, 1815, 375}, "REFRESH"),
      Command9(*this, "Command9", {11400, 1440, 1815, 375}, "Moment transfer"),
      Command8(*this, "Command8", {11400, 1860, 1815, 375}, "POLAR MOMENT"),
      Command6(*this, "Command6", {11400, 2280, 3735, 495},
               "Moments distribution in trasnverse direction"),
      Command7(*this, "Command7", {8520, 3900, 2415, 495}, "Pattern loading effect"),
      Command5(*this, "Command5", {11040, 3900, 2415, 495}, "LIMITATIONS OF DDM"),
      Command10(*this, "Command10", {13560, 3900, 1575, 495}, "Demo Drg") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  ui::TextBox* boxes[] = {&Text1,  &Text4,  &Text2,  &Text3,  &Text5,  &Text6,
                          &Text7,  &Text8,  &Text9,  &Text20, &Text22, &Text23,
                          &Text24, &Text10, &Text11, &Text12, &Text13, &Text21};
  for (ui::TextBox* b : boxes) b->setForeColor(kBoxText);
  Text4.setLocked(true);
  Text2.setLocked(true);
  Text5.setLocked(true);
  for (ui::RichTextBox* r : {&RichTextBox1, &RichTextBox2, &RichTextBox3}) {
    r->setScrollBars(3);
    r->setLocked(true);
  }
  for (ui::CommandButton* c :
       {&Command3, &Command4, &Command9, &Command8, &Command6, &Command7, &Command5, &Command10})
    c->setFontBold(true);
  Command1.setToolTipText(
      "To edit the member span. It will open after all the member span data are given.");
  Command2.setToolTipText(
      "To edit the column data at required joint. It will open after all the joint data are "
      "given.");

  // Labels: beside their boxes, above them for the member and joint rows and for L2.
  word(240, 2550, "Total number of span", kText, true);
  word(2760, 2550, "Total no. of joints", kText, true);
  const std::pair<double, const char*> above[] = {
      {240, "Member no."}, {1200, "L1 in M"},  {2760, "Joint no."}, {3600, "Bu in mm"},
      {4560, "Du in mm"},  {5520, "Bb in mm"}, {6480, "Db in mm"},  {7680, "L2 in M"}};
  for (auto [x, s] : above) word(x, 2970, s, kText, true);
  word(8520, 3270, "FY in N/mm2", kText, true);
  word(8520, 3570, "Fck in N/mm2", kText, true);
  word(10560, 3270, "Storey height in M", kText, true);
  const char* assumed[] = {"Depth of slab in mm", "Depth of drop slab in mm",
                           "Length and width of drop in mm", "Width of column capital in mm",
                           "Live load (working) in KN/m2"};
  for (int k = 0; k < 5; ++k) word(4080, 5190 + 300.0 * k, assumed[k], kText);
  text(4080, 4740, 3600,
       "Assumed data:- can be edited as per the user requirement. Use Tab key to edit below text "
       "box",
       kNote, true);
  text(4080, 6720, 3600, "If there are no drop or capital give the value 0", kNote);
  word(240, 9720, "ALWAYS USE ENTER KEY TO FILL THE DATA IN THE TEXT BOX", kNote, true);
  word(240, 9990, "ALL MOMENTS IN KN-m", kNote, true);
  // Along the top left, clear of the drop's sketch and its labels.
  word(240, 120, "Assumption:- edge beams are provided to take the total Twisting moment", kRed,
       true);
  text(240, 4800, 3720,
       "Du and Db are depth of top and bottom column at a joint.           Bu and Bb are width "
       "of top and bottom column at a joint.",
       kText);
  text(240, 5640, 3720,
       "For assuming the detph of slab we can take l/d ratio = (26*Kt) but not < 125mm ", kText);

  // The frame sketch: four joints and three members, with the columns above and below.
  word(240, 480, "JOINT NUMBER", kNote, true);
  for (int j = 0; j < 4; ++j) {
    double x = 480 + 1200.0 * j;
    line(x, 960, x, 1320, kText, 2);
    line(x, 1440, x, 1800, kText, 2);
    word(x - 120, 720, "  " + std::to_string(j + 1), kText);
    word(x + 60, 1020, "Du", kBlue);
    word(x + 60, 1500, "Db", kBlue);
    if (j < 3) word(x + 360, 1440, "Member " + std::to_string(j + 1), kText);
  }
  line(480, 1380, 4080, 1380, kText, 3);
  // The plan of the frame: L1 along, L2 across, Ln clear.
  rect(240, 1920, 4080, 420, kText);
  word(1200, 2010, "L1", kText);
  word(2160, 2010, "L2", kText);
  word(3120, 2010, "Ln", kText);
  text(4560, 480, 3120,
       "Ln should not be less than 0.65L1. Non-rectangular columns are to be treated as "
       "equivalent square/rectangular support having same area.",
       kNote);
  // The drop around a column.
  rect(7920, 480, 1560, 1320, kText);
  rect(8520, 1020, 240, 240, kText);
  const std::pair<double, const char*> dropMarks[] = {
      {480, "x1 > L11/6"}, {720, "x2 > L1/6"}, {960, "x3 >(x1+x2)/2"},
      {1200, "y1 > L2/6"}, {1440, "y2 > L21/6"}, {1680, "y3 > (y1+y2)/2"}};
  for (auto [y, s] : dropMarks) word(9600, y, s, kText);
  word(7920, 240, "L1     L11     L2     L21     x1 x2 x3  y1 y2 y3", kBlue);
  text(7920, 1920, 3360,
       "Minimum dimensions required for a drop (usually equal to width of column strip)", kNote);
  // The slab panel in strips, and a column section.
  rect(240, 6300, 3600, 1320, kText);
  line(240, 6630, 3840, 6630, kText);
  line(240, 7290, 3840, 7290, kText);
  word(300, 6360, "1/2middle strip", kGreen);
  word(300, 6840, "Column strip", kBlue);
  word(300, 7320, "1/2middle strip", kGreen);
  word(2280, 6840, "MIDDLE STRIP", kGreen);
  word(240, 6060, "Slab panel", kNote, true);
  text(240, 7680, 3720, "0.25L2 or O.25L1 , which ever less.", kText);
  word(240, 7980, "L2= width of equivalent frame.", kText);
  rect(4080, 7380, 480, 360, kText);
  word(4200, 7740, "  B", kText);
  word(4620, 7440, " D", kText);
  // A drop and a column head in section.
  line(240, 8460, 3600, 8460, kText);
  line(240, 8640, 3600, 8640, kText);
  rect(1320, 8640, 1200, 180, kText);
  line(1680, 8820, 1560, 9180, kText);
  line(2160, 8820, 2280, 9180, kText);
  word(2640, 8640, "drop", kText);
  word(2640, 8940, "column head", kText);
  word(1800, 8880, "X", kText);
  word(240, 9240, "45 degree angle with vertical axis", kText);
  word(240, 8220, "  600mm", kText);
  word(2640, 8220, "  600mm", kText);
  word(3720, 8520, "atleast 100mm", kText);
  text(4800, 8160, 2880,
       "Effective depth of drop shall not exceed the (thickness of slab + X/4)+eff. cover. "
       "However the progection below the slab shuold not be less than1/4th of the slab "
       "thickness, but not less than 100mm in any case.",
       kNote);
  // The longitudinal distribution, under the report box.
  text(7800, 4500, 7320,
       "Longitudinal Distribution Of Total Design Moment Mo = (w*L2*Ln*Ln)/8:-", kNote, true);
  line(8040, 5400, 14880, 5400, kText, 2);
  for (double x : {8040.0, 11400.0, 14760.0}) rect(x, 5400, 120, 480, kText);
  word(8640, 5940, "Exterior panel", kText);
  word(12000, 5940, "Interior panel", kText);
  word(8640, 6180, "Ln - exterior panel", kText);
  word(12000, 6180, "Ln - interior panel", kText);
  const std::pair<double, const char*> points[] = {{8160, "a"},  {9720, "b"},  {11280, "c"},
                                                   {11640, "d"}, {13080, "e"}, {14640, "f"}};
  for (auto [x, s] : points) word(x, 5100, s, kRed, true);
  const char* rules[] = {
      "negative at a = Mo x 0.65/(1 + 1/alpha-c),  alpha-c = sum Kc / Ks",
      "positive at b = Mo (0.63 - 0.28/(1 + 1/alpha-c))",
      "negative at c = Mo (0.75 - 0.10/(1 + 1/alpha-c))",
      "negative at d = 0.65 Mo     positive at e = 0.35 Mo     negative at f = 0.65 Mo"};
  for (int k = 0; k < 4; ++k) word(7920, 6600 + 300.0 * k, rules[k], kBlue);

  Text1.KeyPress = [this](int& k) {
    if (k == 13) spanCountEnter();
  };
  Text3.KeyPress = [this](int& k) {
    if (k == 13) spanEnter();
  };
  ui::TextBox* joints[] = {&Text6, &Text7, &Text8, &Text9};
  for (int n = 6; n <= 9; ++n)
    joints[n - 6]->KeyPress = [this, n](int& k) {
      if (k == 13) jointEnter(n);
    };
  Text20.KeyPress = [this](int& k) {
    if (k == 13) widthEnter();
  };
  Text22.KeyPress = [this](int& k) {
    if (k == 13) gradeEnter(22);
  };
  Text23.KeyPress = [this](int& k) {
    if (k == 13) gradeEnter(23);
  };
  Text24.KeyPress = [this](int& k) {
    if (k == 13) gradeEnter(24);
  };
  Command1.Click = [this] { editSpan(); };
  Command2.Click = [this] { editJoint(); };
  Command3.Click = [this] { finish(); };
  Command4.Click = [this] { reset(); };
  Command10.Click = [this] { page("DDMDRGFRM"); };
  Command5.Click = [this] { page("DDMLIMITATIONFRM"); };
  Command6.Click = [this] { page("DDMMOMENTFRM"); };
  Command7.Click = [this] { page("PATTERLOADINGFRM"); };
  Command8.Click = [this] { page("POLARMOMENTFRM"); };
  Command9.Click = [this] { page("DDMTWOWAYSHEARFRM"); };
}

void DDMFRM::Form_Load() {
  loadIconQuietly();
  reset();
}

void DDMFRM::page(const char* name) {
  ui::forms().show(name, ui::vbModal, this);
  Text1.setFocus();
}

void DDMFRM::reset() {
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  RichTextBox3.setVisible(false);
  ui::TextBox* boxes[] = {&Text1,  &Text4,  &Text2,  &Text3,  &Text5,  &Text6,
                          &Text7,  &Text8,  &Text9,  &Text20, &Text22, &Text23,
                          &Text24, &Text10, &Text11, &Text12, &Text13};
  for (ui::TextBox* b : boxes) b->setText("");
  Text21.setText("4");
  if (visible()) Text1.setFocus();
  RichTextBox1.setText("");
  RichTextBox2.setText("");
  RichTextBox3.setText("");
  spanEditMode = jointEditMode = 0;
  spanCount = jointCount = entrySpanNo = entryJointNo = 0;
  editSpanNo = editJointNo = 0;
  widthL2 = slabDepth = dropDepth = dropSize = capitalWidth = 0;
  liveLoad = deadLoad = fyValue = fckValue = storeyHeight = 0;
  jointField = 6;
  selfWeight = designLoad = loadRatio = 0;
  effectiveDepth = punchingPerimeter = transferStress = punchingStress = permissibleStress = 0;
  stirrupLegs = 0;
  columnStripWidth = halfMiddleStripWidth = minSteelColumnStrip = minSteelHalfMiddle = 0;
  for (Slots* s : {&memberNo, &spanL1, &jointNo, &columnBu, &columnDu, &columnBb, &columnDb,
                   &slabStiffness, &upperColumnStiffness, &lowerColumnStiffness, &alphaC,
                   &alphaCMin, &positiveMomentFactor, &clearSpan, &totalMoment, &supportMomentA,
                   &midspanMoment, &supportMomentB, &endShearLeft, &endShearRight, &jointShear,
                   &transferMoment})
    s->fill(0);
}

bool DDMFRM::refuseEmpty(ui::TextBox& box) {
  if (!box.text().empty()) return false;
  ui::MsgBox(kGiveValue, ui::vbOKOnly);
  box.setFocus();
  return true;
}

void DDMFRM::spanCountEnter() {
  if (spanEditMode == -1) return;
  if (refuseEmpty(Text1)) return;
  double count = boxValue(Text1);
  if (count < 3) {
    ui::MsgBox("The number of span should not be less then 3", ui::vbOKOnly);
    Text1.setFocus();
    Text1.setText("");
    return;
  }
  // The arrays hold 49 spans and their 50 joints.
  if (count > kMaxSpans || count != runtime::Fix(count)) {
    ui::MsgBox("The number of span should be a whole number from 3 to 49", ui::vbOKOnly);
    Text1.setFocus();
    Text1.setText(spanCount > 0 ? num(spanCount) : "");
    return;
  }
  // Once a span is stored the count stands until REFRESH; before that it may be corrected.
  if (entrySpanNo > 1 || (entrySpanNo == 1 && spanL1[1] != 0) || entryJointNo > 0) {
    ui::MsgBox("The number of span can be changed only after REFRESH", ui::vbOKOnly);
    Text1.setText(num(spanCount));
    return;
  }
  spanCount = count;
  entrySpanNo = 1;
  Text2.setText(num(entrySpanNo));
  Text3.setFocus();
}

void DDMFRM::spanEnter() {
  if (spanEditMode == -1) {
    if (refuseEmpty(Text3)) return;
    int k = static_cast<int>(editSpanNo);
    spanL1[k] = boxValue(Text3);
    memberNo[k] = editSpanNo;
    rewriteSpans();
    Text6.setFocus();
    spanEditMode = 0;
    return;
  }
  if (entrySpanNo == 0) {
    ui::MsgBox("Please give the total number of span first", ui::vbOKOnly);
    Text1.setFocus();
    return;
  }
  if (entrySpanNo > spanCount) return;
  if (refuseEmpty(Text3)) return;
  int k = static_cast<int>(entrySpanNo);
  spanL1[k] = boxValue(Text3);
  memberNo[k] = entrySpanNo;
  RichTextBox1.setText(RichTextBox1.text() + num(memberNo[k]) + "," + num(spanL1[k]) + "\r\n");
  entrySpanNo += 1;
  if (entrySpanNo > spanCount) {
    jointCount = spanCount + 1;
    Text4.setText(num(jointCount));
    entryJointNo += 1;
    jointField = 6;
    Text5.setText(num(entryJointNo));
    Text6.setFocus();
    Command1.setEnabled(true);
    return;
  }
  Text2.setText(num(entrySpanNo));
  Text3.setFocus();
  Text3.setText("");
}

void DDMFRM::rewriteSpans() {
  std::string s;
  for (int k = 1; k <= static_cast<int>(spanCount); ++k)
    s += num(memberNo[k]) + "," + num(spanL1[k]) + "\r\n";
  RichTextBox1.setText(s);
}

void DDMFRM::rewriteJoints() {
  std::string s;
  for (int k = 1; k <= static_cast<int>(jointCount); ++k)
    s += num(jointNo[k]) + "," + num(columnBu[k]) + "," + num(columnDu[k]) + "," +
         num(columnBb[k]) + "," + num(columnDb[k]) + "\r\n";
  RichTextBox2.setText(s);
}

void DDMFRM::jointEnter(int n) {
  ui::TextBox* boxes[] = {&Text6, &Text7, &Text8, &Text9};
  ui::TextBox& box = *boxes[n - 6];
  if (jointEditMode == -1) {
    if (refuseEmpty(box)) return;
    if (n < 9) {
      boxes[n - 5]->setFocus();
      return;
    }
    int k = static_cast<int>(editJointNo);
    jointNo[k] = boxValue(Text5);
    columnBu[k] = boxValue(Text6);
    columnDu[k] = boxValue(Text7);
    columnBb[k] = boxValue(Text8);
    columnDb[k] = boxValue(Text9);
    rewriteJoints();
    Text20.setFocus();
    jointEditMode = 0;
    return;
  }
  if (spanEditMode == -1) return;
  if (entryJointNo == 0) {
    ui::MsgBox("Please give the span of every member first", ui::vbOKOnly);
    (entrySpanNo == 0 ? Text1 : Text3).setFocus();
    return;
  }
  if (entryJointNo > jointCount) return;
  if (refuseEmpty(box)) return;
  // The sizes of a joint are stored in the order Bu, Du, Bb, Db.
  if (n > jointField) {
    ui::MsgBox("Please give Bu, Du, Bb and Db of the joint in this order", ui::vbOKOnly);
    boxes[jointField - 6]->setFocus();
    return;
  }
  int k = static_cast<int>(entryJointNo);
  double v = boxValue(box);
  switch (n) {
    case 6: columnBu[k] = v; jointNo[k] = entryJointNo; break;
    case 7: columnDu[k] = v; break;
    case 8: columnBb[k] = v; break;
    default: columnDb[k] = v; break;
  }
  if (n < 9) {
    jointField = std::max(jointField, n + 1);
    boxes[n - 5]->setFocus();
    return;
  }
  RichTextBox2.setText(RichTextBox2.text() + num(jointNo[k]) + "," + num(columnBu[k]) + "," +
                       num(columnDu[k]) + "," + num(columnBb[k]) + "," + num(columnDb[k]) +
                       "\r\n");
  entryJointNo += 1;
  jointField = 6;
  if (entryJointNo > jointCount) {
    Text20.setFocus();
    Command2.setEnabled(true);
    return;
  }
  Text5.setText(num(entryJointNo));
  Text6.setFocus();
  for (ui::TextBox* b : boxes) b->setText("");
}

void DDMFRM::widthEnter() {
  if (refuseEmpty(Text20)) return;
  widthL2 = boxValue(Text20);
  double lmax = 0;
  for (int k = 1; k <= static_cast<int>(spanCount); ++k)
    if (spanL1[k] > lmax) lmax = spanL1[k];
  if (lmax < widthL2) lmax = widthL2;
  slabDepth = 1000 * lmax / 39 + 50;
  if (slabDepth < 125) slabDepth = 125;
  dropSize = 1000 * lmax / 3;
  double largestDb = 0;
  for (int k = 1; k <= static_cast<int>(jointCount); ++k)
    if (columnDb[k] > largestDb) largestDb = columnDb[k];
  capitalWidth = largestDb + 1200;
  double projection = (dropSize / 2 - capitalWidth / 2) * 0.25;
  if (projection < 100) projection = 100;
  dropDepth = slabDepth + projection;
  Text10.setText(num(slabDepth));
  Text11.setText(num(dropDepth));
  Text12.setText(num(dropSize));
  Text13.setText(num(capitalWidth));
  Text22.setFocus();
}

void DDMFRM::gradeEnter(int n) {
  ui::TextBox& box = n == 22 ? Text22 : n == 23 ? Text23 : Text24;
  if (refuseEmpty(box)) return;
  double v = boxValue(box);
  if (n == 22) {
    fyValue = v;
    Text23.setFocus();
  } else if (n == 23) {
    fckValue = v;
    Text24.setFocus();
  } else {
    storeyHeight = v;
    Text10.setFocus();
  }
}

namespace {

// The number an edit's input box answered, when it names one of `count` members or joints.
std::optional<int> askNumber(const std::string& prompt, double count, const char* what) {
  if (!(count >= 1)) {
    ui::MsgBox(std::string("There is no ") + what + " to edit.", ui::vbOKOnly);
    return std::nullopt;
  }
  // A slip ("1,2", "2O") is refused, quoting it, and asked again; Cancel edits nothing.
  std::string caption = std::string(what) + " number";
  caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
  const std::optional<double> v = ui::InputWhole(prompt, caption, 1, count);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

void DDMFRM::editSpan() {
  std::optional<int> k =
      askNumber("WRITE THE MEMBER NUMBER WHOSE SPAN IS TO BE EDITED", spanCount, "member");
  if (!k) return;
  spanEditMode = -1;
  editSpanNo = *k;
  Text2.setText(num(memberNo[*k]));
  Text3.setText(num(spanL1[*k]));
  Text3.setFocus();
}

void DDMFRM::editJoint() {
  std::optional<int> k = askNumber("WRITE THE JOINT NUMBER AT WHICH COLUMN DATA IS TO BE EDITED",
                                   jointCount, "joint");
  if (!k) return;
  jointEditMode = -1;
  editJointNo = *k;
  Text5.setText(num(jointNo[*k]));
  Text6.setText(num(columnBu[*k]));
  Text7.setText(num(columnDu[*k]));
  Text8.setText(num(columnBb[*k]));
  Text9.setText(num(columnDb[*k]));
  Text6.setFocus();
}

}  // namespace kvt::slabs
