#include "design/columns/pm_page.h"

#include <string>

#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kSketch = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(192, 0, 0);
const char* const kFlangeWarning =
    "WARNING :- Revise the section as depth of section cannot be less then flange depth";
const char* const kLNote =
    "NOTE:- THE MAJOR AND MINOR AXIS FOR A L-SECTION ARE @ A ANGLE ALPHA FROM THE CONSIDERED X-X "
    "AXIS,SO THE ANALYSIS IS NOT DONE @ MAJOR/MINOR AXIS";
const char* const kSegmentNote =
    "FOR OPTION T-8(1) AS RECTANGLE STRESS-BLOCK IS ASSUMED FOR CIRCULAR SECTION,THE ULTIMATE "
    "MOMENT ARE FOUND TO BE @ 5% CONSERVATIVE, AND IT'S CORRESPONDING ULTIMATE LOAD ARE FOUND TO "
    "BE 12 TO 17% CONSERVATIVE THEN THAT AS COMPARED TO SP-16. SO FOR BETTER ACCURATE RESULTS USE "
    "OPTION T-8(2).";

}  // namespace

PMDIAFRM::PMDIAFRM()
    : ui::Form("PMDIAFRM"),
      Option1(*this, "Option1", {2400, 120, 615, 255}, "T-1"),
      Option2(*this, "Option2", {5520, 120, 615, 255}, "T-2"),
      Option7(*this, "Option7", {6960, 120, 615, 255}, "T-6"),
      Option3(*this, "Option3", {9360, 120, 615, 255}, "T-3"),
      Option4(*this, "Option4", {10800, 120, 615, 255}, "T-4"),
      Option5(*this, "Option5", {12840, 120, 615, 255}, "T-5"),
      Option8(*this, "Option8", {13680, 120, 615, 255}, "T-7"),
      Option6(*this, "Option6", {8880, 1680, 1575, 255}, "Change section"),
      Option9(*this, "Option9", {10800, 1680, 2415, 255}, "T-8 CIRCULAR SECTION"),
      Option10(*this, "Option10", {9120, 3000, 735, 255}, "T -9"),
      Text1(*this, "Text1", {2880, 360, 855, 285}),
      Text2(*this, "Text2", {2880, 600, 855, 285}),
      Text3(*this, "Text3", {2880, 840, 855, 285}),
      Text4(*this, "Text4", {2880, 1080, 855, 285}),
      Text5(*this, "Text5", {2880, 1320, 855, 285}),
      Text6(*this, "Text6", {6000, 480, 975, 285}),
      Text7(*this, "Text7", {6000, 720, 975, 285}),
      Text8(*this, "Text8", {6000, 960, 975, 285}),
      Text9(*this, "Text9", {6000, 1200, 975, 285}),
      Text10(*this, "Text10", {9360, 480, 975, 285}),
      Text11(*this, "Text11", {9360, 720, 975, 285}),
      Text12(*this, "Text12", {9360, 960, 975, 285}),
      Text13(*this, "Text13", {9360, 1200, 975, 285}),
      Text14(*this, "Text14", {11160, 480, 975, 285}),
      Text15(*this, "Text15", {11160, 720, 975, 285}),
      Text16(*this, "Text16", {13080, 480, 855, 285}),
      Text17(*this, "Text17", {13080, 720, 855, 285}),
      Text26(*this, "Text26", {13080, 960, 855, 285}),
      Text27(*this, "Text27", {13080, 1200, 855, 285}),
      Text28(*this, "Text28", {14400, 1680, 735, 285}),
      Text18(*this, "Text18", {4200, 1680, 855, 285}),
      Text19(*this, "Text19", {2040, 2040, 495, 285}),
      Text20(*this, "Text20", {5640, 2040, 735, 285}),
      Text21(*this, "Text21", {5640, 2400, 1695, 285}),
      Text22(*this, "Text22", {7680, 2040, 495, 285}),
      Text23(*this, "Text23", {9600, 2040, 495, 285}),
      Text24(*this, "Text24", {11400, 2040, 975, 285}),
      Text25(*this, "Text25", {13920, 2040, 1215, 285}),
      Command3(*this, "Command3", {7440, 2400, 1335, 375}, "EDIT STEEL"),
      Command8(*this, "Command8", {8880, 2400, 1575, 375}, "Illustrative example"),
      Command1(*this, "Command1", {8880, 4200, 1455, 375}, "Analyse-T-1to 3"),
      Command4(*this, "Command4", {8880, 4560, 1455, 375}, "Analyse- T-4to 6"),
      Command5(*this, "Command5", {8880, 4920, 1455, 375}, "Analyse- T - 7"),
      Command6(*this, "Command6", {8880, 5280, 1455, 375}, "Analyse T - 8 (1)"),
      Command11(*this, "Command11", {8880, 5640, 1215, 375}, "Analyse T-8 (2)"),
      Command12(*this, "Command12", {10080, 5640, 375, 375}, "#"),
      Command10(*this, "Command10", {8880, 6010, 1455, 375}, "Analyse T - 9"),
      Command2(*this, "Command2", {8880, 6370, 1455, 375}, "REFRESH"),
      Command7(*this, "Command7", {9000, 7920, 375, 375}, "#"),
      Command9(*this, "Command9", {8880, 9120, 1455, 375}, "THEORY"),
      RichTextBox1(*this, "RichTextBox1", {10440, 3000, 4575, 6975}),
      Shape15(*this, "Shape15", {0, 0, 105, 135}, 2),
      texts(*this),
      sketch(*this) {
  setCaption(
      "ANALYSIS AND FIND CO-ORDINATES FOR P-M INTERACTION DIAGRAM OF COMPRESSION MEMBER @ X -X "
      "AXIS (SOME TYPICAL SECTION)");
  setClientSize(15255, 10500);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  layout();
  wireEntry();
}

void PMDIAFRM::layout() {
  // Labels of the dimension groups, to the left of their boxes.
  auto group = [&](double x, std::initializer_list<std::pair<const char*, ui::TextBox*>> rows) {
    for (auto [caption, box] : rows) texts.add(x, box->top() + 30, caption);
  };
  group(2400, {{"Wd", &Text1}, {"Wb", &Text2}, {"Fb1", &Text3}, {"Fb2", &Text4}, {"Fd", &Text5}});
  group(5520, {{"Wd", &Text6}, {"Wb", &Text7}, {"Fb1", &Text8}, {"Fd", &Text9}});
  group(9000, {{"Wd", &Text10}, {"Wb", &Text11}, {"Fb1", &Text12}, {"Fd", &Text13}});
  group(10800, {{"Wd", &Text14}, {"Wb", &Text15}});
  group(12720, {{"Wd", &Text16}, {"Wb", &Text17}, {"Fb1", &Text26}, {"Fd", &Text27}});
  texts.add(14040, 1710, "Wd");

  texts.add(2760, 1710, "Eff.cover in MM =");
  texts.add(5160, 1710, "NOTE :- ALL DIMENSIONS ARE TO BE IN MM.", kNote);
  texts.add(120, 2070, "Number of steel layer =");
  texts.add(2640, 2070, "Distance in MM of steel layer from top =");
  texts.add(6480, 2070, "FY in N/MM2 =");
  texts.add(8280, 2070, "FCK in N/MM2 =");
  texts.add(10440, 2070, "Design Pu KN");
  texts.add(12480, 2070, "Design M in KN-M");
  texts.add(2640, 2430, "Area of steel in above  layer in MM2 =");
  double x = 10560;
  for (const char* heading : {"Dist. of N.A from Top.", "Ultimate load in KN",
                              "Ultimate Mu in KN-M", "Eccentricity  in MM"}) {
    texts.wrap(x, 2400, 1050, heading, ui::RGB(0, 0, 192), true);
    x += 1080;
  }

  // The plot's labels and legends.
  texts.add(120, 5760, "PUR", kNote, true);
  texts.add(0, 6120, "(FCK*D*B)", kNote, true);
  sketch.line(0, 6050, 720, 6050, kNote, 2);
  texts.add(4200, 10080, "Mur/ (FCK*B*D*D)", kNote, true);
  texts.add(5760, 9600, "Black line represents the balance section(balance Mur/PUR)");
  texts.add(5760, 10080, "Red dot shows the actual position of design Pu/M");
  texts.add(10440, 10080, "Always use Enter-key for filling data in text-box and to save it.",
            kNote);

  // Sketches of the sections, with the names of their dimensions.
  auto rect = [&](double l, double t, double w, double h) { sketch.box(l, t, w, h, kSketch); };
  // T-1: an I with top and bottom outstands.
  rect(3900, 360, 1400, 200);
  rect(4450, 560, 300, 700);
  rect(3900, 1260, 1400, 200);
  texts.add(5340, 360, "Fd");
  texts.add(4780, 800, "Wb");
  texts.add(3900, 120, "Fb1");
  texts.add(4300, 1470, "Fb2");
  // T-2 and T-6: plates (or a web) crossed by a mid-depth flange.
  rect(7200, 480, 240, 1000);
  rect(7440, 860, 900, 240);
  rect(8340, 480, 240, 1000);
  texts.add(7800, 600, "Fb1");
  texts.add(8620, 900, "Fd");
  // T-3, T-4, T-5 / T-7 and T-8 at the left.
  texts.add(120, 120, "T-3", kSketch, true);
  rect(120, 360, 900, 150);
  rect(450, 510, 240, 600);
  texts.add(1200, 120, "T-4", kSketch, true);
  rect(1320, 360, 450, 750);
  texts.add(120, 1200, "T-5", kSketch, true);
  rect(600, 1200, 700, 150);
  rect(600, 1350, 240, 450);
  texts.add(1440, 1200, "T-7", kSketch, true);
  rect(1920, 1200, 240, 600);
  rect(1680, 1420, 720, 160);
  // T-9 beside its option: the L with its flange at the bottom.
  rect(9960, 3300, 240, 600);
  rect(9960, 3900, 720, 160);
  texts.add(10500, 3600, "Fd");
  // The circular section's rectangular stress block around the note button.
  ui::Shape& circle = sketch.box(8760, 7560, 900, 900, kSketch);
  circle.setShape(3);
  sketch.line(8760, 7800, 9660, 7800, kNote);
  texts.add(9720, 7560, "0.36Fck");
  texts.add(9720, 7800, "T-8(1)");
  texts.add(9720, 8040, "Cf1");
  texts.add(9720, 8280, "Tf1");
  texts.add(9720, 8520, "Tf2");
  texts.wrap(7440, 8760, 1320, "Stressblock for circlular section");

  Shape15.setVisible(false);
  Shape15.setFillStyle(0);
  Shape15.setFillColor(ui::RGB(192, 0, 0));
  Shape15.setBorderColor(ui::RGB(192, 0, 0));

  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox1.setFont(ui::Font{"Courier New", 8, false});

  Command1.setToolTipText("Analysis of section type 1 to 3.");
  Command4.setToolTipText("Analysis of section type 4 to 6.");
  Command5.setToolTipText("Analysis of section type 7");
  Command6.setToolTipText("Analysis of section type 8.(Rectangular stress block)");
  Command3.setToolTipText("Edit area and distance of steel layer.");

  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10,
           &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text26, &Text27, &Text28,
           &Text18, &Text19, &Text20, &Text21, &Text22, &Text23, &Text24, &Text25})
    c->setTabIndex(tab++);
}

void PMDIAFRM::wireEntry() {
  Option1.Click = [this] {
    chooseType(1, Text1, {&Command4, &Command5, &Command6, &Command10, &Command11, &Command12});
  };
  Option2.Click = [this] {
    chooseType(2, Text6, {&Command4, &Command5, &Command6, &Command10, &Command11, &Command12});
  };
  Option3.Click = [this] {
    chooseType(3, Text10, {&Command4, &Command5, &Command6, &Command10, &Command11, &Command12});
  };
  Option4.Click = [this] {
    chooseType(4, Text14, {&Command1, &Command5, &Command6, &Command10, &Command11, &Command12});
  };
  Option5.Click = [this] {
    chooseType(5, Text16, {&Command1, &Command5, &Command6, &Command10, &Command11, &Command12});
  };
  Option7.Click = [this] {
    chooseType(7, Text6, {&Command1, &Command5, &Command6, &Command10, &Command11, &Command12});
  };
  Option8.Click = [this] {
    chooseType(8, Text16, {&Command1, &Command4, &Command6, &Command10, &Command11, &Command12});
  };
  Option9.Click = [this] { chooseType(9, Text28, {&Command1, &Command4, &Command5, &Command10}); };
  Option10.Click = [this] {
    chooseType(10, Text16,
               {&Command1, &Command3, &Command4, &Command5, &Command6, &Command11, &Command12});
  };
  Option6.Click = [this] {
    sectionType = 0;
    Text1.setFocus();
    for (ui::CommandButton* b :
         {&Command1, &Command4, &Command5, &Command6, &Command10, &Command11, &Command12})
      b->setEnabled(true);
  };

  // The first box of each group stores the depth only once a type is chosen.
  for (auto [box, next] :
       std::initializer_list<std::pair<ui::TextBox*, ui::TextBox*>>{{&Text1, &Text2},
                                                                    {&Text6, &Text7},
                                                                    {&Text10, &Text11},
                                                                    {&Text14, &Text15},
                                                                    {&Text16, &Text17},
                                                                    {&Text28, &Text18}})
    columns::depthOnEnter(*box, *next, sectionType, sectionDepth);
  columns::storeOnEnter({{&Text2, &webWidth, &Text3},
                         {&Text7, &webWidth, &Text8},
                         {&Text11, &webWidth, &Text12},
                         {&Text15, &webWidth, &Text18},
                         {&Text17, &webWidth, &Text26},
                         {&Text3, &flangeWidth1, &Text4},
                         {&Text8, &flangeWidth1, &Text9},
                         {&Text12, &flangeWidth1, &Text13},
                         {&Text26, &flangeWidth1, &Text27},
                         {&Text4, &flangeWidth2, &Text5},
                         {&Text18, &effectiveCover, &Text19},
                         {&Text19, &steelLayerCount, &Text20, [this] { steel.restart(); }},
                         {&Text22, &fy, &Text23},
                         {&Text23, &fck, &Text24},
                         {&Text24, &designPu, &Text25},
                         {&Text25, &designMu, &Text25}});
  // The flange depth boxes check the depth on every key, after the Enter handling.
  for (ui::TextBox* box : {&Text5, &Text9, &Text13, &Text27})
    box->KeyPress = [this, box](int& key) {
      if (key == ui::vbKeyReturn && !box->text().empty()) {
        // Read strictly: "150mm" or "1,5" is refused, quoting it, not taken as 150 or 1.
        double depth = 0;
        if (!ui::readBox(*box, ui::labelOf(*box), depth, ui::Need::ZeroOrMore)) return;
        flangeDepth = depth;
        Text18.setFocus();
      }
      flangeCheck(*box);
    };
  steel.wire();

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { steel.startEdit(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Command11.Click = [this] { Command11_Click(); };
  Command12.Click = [this] { Command12_Click(); };
  Command7.Click = [] { ui::MsgBox(kSegmentNote); };
  Command8.Click = [this] { ui::forms().show("ILLUSTRATIVEFRM", ui::vbModal, this); };
  Command9.Click = [this] {
    ui::forms().show("COLUMNSTRESSFRM", ui::vbModal, this);
    Text1.setFocus();
  };
}

void PMDIAFRM::chooseType(int code, ui::TextBox& first,
                          std::initializer_list<ui::CommandButton*> off) {
  sectionType = code;
  if (code == 5 || code == 10) ui::MsgBox(kLNote);
  first.setFocus();
  for (ui::CommandButton* b : off) b->setEnabled(false);
}

void PMDIAFRM::flangeCheck(ui::TextBox& box) {
  if (sectionDepth >= flangeDepth) return;
  ui::MsgBox(kFlangeWarning);
  flangeDepth = 0;
  box.setText("");
  box.setFocus();
}

void PMDIAFRM::resetPage() {
  editSteelMode = false;
  for (ui::CommandButton* b :
       {&Command3, &Command1, &Command4, &Command6, &Command5, &Command10, &Command11, &Command12})
    b->setEnabled(true);
  Shape15.setVisible(false);
  RichTextBox1.setText("");
  for (ui::TextBox* t :
       {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10,
        &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20,
        &Text21, &Text22, &Text23, &Text24, &Text25, &Text26, &Text27, &Text28})
    t->setText("");
  for (int i = 0; i <= 10000; ++i) {
    steelLayerDepth(i) = 0;
    steelLayerArea(i) = 0;
    layerStrain(i) = 0;
    layerSteelStress(i) = 0;
    layerConcreteStress(i) = 0;
    curvePu(i) = 0;
    curveMu(i) = 0;
  }
  layerCursor = 1;
  sectionType = 0;
  balancedFound = 0;
  balancedPu = 0;
  balancedMu = 0;
}

void PMDIAFRM::Form_Load() {
  // The page starts afresh even when the program's icon cannot be found.
  resetPage();
  Command9.setEnabled(false);
  loadProgramIcon();
}

void PMDIAFRM::Command2_Click() {
  Cls();
  resetPage();
}

void PMDIAFRM::Command12_Click() {
  ui::forms().show("CIRCULARFRM", ui::vbModal, this);
  Text1.setFocus();
}

}  // namespace kvt
