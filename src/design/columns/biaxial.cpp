#include "design/columns/biaxial.h"

#include <cmath>
#include <string>

#include "app/shared_state.h"
#include "design/columns/interaction.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr ui::Color kNote = ui::RGB(192, 0, 0);
constexpr ui::Color kHeading = ui::RGB(0, 0, 192);
constexpr ui::Color kSketch = ui::RGB(0, 0, 128);

}  // namespace

BIAXIALCOLFRM::BIAXIALCOLFRM()
    : ui::Form("BIAXIALCOLFRM"),
      Text1(*this, "Text1", {1560, 120, 975, 285}),
      Text2(*this, "Text2", {3840, 120, 975, 285}),
      Text3(*this, "Text3", {6120, 120, 975, 285}),
      Text4(*this, "Text4", {8520, 120, 975, 285}),
      Text5(*this, "Text5", {2280, 540, 615, 285}),
      Text6(*this, "Text6", {5520, 540, 975, 285}),
      Text7(*this, "Text7", {9000, 540, 975, 285}),
      Text8(*this, "Text8", {2280, 960, 615, 285}),
      Text9(*this, "Text9", {5520, 960, 975, 285}),
      Text10(*this, "Text10", {9000, 960, 975, 285}),
      Text11(*this, "Text11", {2280, 1380, 975, 285}),
      Text12(*this, "Text12", {5520, 1380, 975, 285}),
      Text13(*this, "Text13", {9000, 1380, 975, 285}),
      Text14(*this, "Text14", {12360, 5400, 1095, 285}),
      Text15(*this, "Text15", {10560, 6240, 1095, 285}),
      Text16(*this, "Text16", {10560, 6600, 1095, 285}),
      Text17(*this, "Text17", {12720, 6240, 1095, 285}),
      Text18(*this, "Text18", {12720, 6600, 1095, 285}),
      Text19(*this, "Text19", {11760, 5760, 735, 285}),
      Text20(*this, "Text20", {13920, 5760, 735, 285}),
      Text21(*this, "Text21", {14100, 6420, 1035, 285}),
      RichTextBox1(*this, "RichTextBox1", {120, 3120, 5055, 7005}),
      RichTextBox2(*this, "RichTextBox2", {5280, 3120, 5055, 7005}),
      Command1(*this, "Command1", {10560, 8880, 1455, 375}, "CALCULATE"),
      Command2(*this, "Command2", {3840, 2160, 1335, 375}, "EDIT STEEL"),
      Command3(*this, "Command3", {9000, 2160, 1335, 375}, "EDIT STEEL"),
      Command4(*this, "Command4", {12240, 8880, 1455, 375}, "REFRESH"),
      Command5(*this, "Command5", {120, 1800, 2175, 375}, "ILLUSTRATIVE EXAMPLE"),
      Command6(*this, "Command6", {10560, 9360, 2055, 375}, "2D FRAME OUTPUT"),
      Command7(*this, "Command7", {12720, 9360, 2055, 375}, "3D FRAME OUTPUT"),
      Command8(*this, "Command8", {2400, 1800, 1095, 375}, "FIGURE"),
      texts(*this),
      sketch(*this) {
  setCaption("DESIGN OF BIAXIAL COLUMN(RECTANGULAR SECTION ONLY)");
  setClientSize(15255, 10560);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  layout();

  columns::storeOnEnter({{&Text1, &sectionDepth, &Text2},
                         {&Text2, &sectionWidth, &Text3},
                         {&Text3, &fy, &Text4},
                         {&Text4, &fck, &Text5},
                         {&Text5, &layerCountX, &Text6,
                          [this] {
                            steelX.restart();
                            calcPhase = 1;
                          }},
                         {&Text8, &layerCountY, &Text9,
                          [this] {
                            steelY.restart();
                            calcPhase = 1;
                          }},
                         {&Text11, &designPu, &Text12},
                         {&Text12, &designMux, &Text13},
                         {&Text13, &designMuy, &Text13}});
  steelX.wire();
  steelY.wire();
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { steelX.startEdit(); };
  Command3.Click = [this] { steelY.startEdit(); };
  Command4.Click = [this] {
    refresh();
    Text1.setFocus();
  };
  Command5.Click = [this] { ui::forms().show("ILLUSTRATIVEFRM", ui::vbModal, this); };
  auto output = [this](int code) {
    outputRequest().outputSelector = static_cast<runtime::Integer>(code);
    ui::forms().show("frmMain", ui::vbModeless, this);
    outputRequest().outputSelector = 0;
    Text1.setFocus();
  };
  Command6.Click = [output] { output(6); };
  Command7.Click = [output] { output(9); };
  Command8.Click = [this] {
    ui::forms().show("BIAXIALFRM", ui::vbModal, this);
    Text1.setFocus();
  };
}

void BIAXIALCOLFRM::layout() {
  auto row = [&](std::initializer_list<std::pair<ui::TextBox*, const char*>> rows) {
    double x = 120;
    for (auto [box, caption] : rows) {
      texts.add(x, box->top() + 30, caption);
      x = box->left() + box->width() + 120;
    }
  };
  row({{&Text1, "WD in MM = "},
       {&Text2, "WB in MM ="},
       {&Text3, "FY in N/MM2="},
       {&Text4, "FCK in N/MM2="}});
  row({{&Text5, "No. of steel layer @ X-X ="},
       {&Text6, "Dist. of layer in MM from top="},
       {&Text7, "Area of steel in MM2 in layer="}});
  row({{&Text8, "No. of steel layer @ Y-Y ="},
       {&Text9, "Dist. of layer in MM from left="},
       {&Text10, "Area of steel in MM2 in layer="}});
  row({{&Text11, "Design load Pux in KN ="},
       {&Text12, "Design Moment Mux KN-M="},
       {&Text13, "Design Moment Muy KN-M="}});
  texts.add(3720, 1860, "Puz = (0.45 * Fck * Ag ) + ( (0.75Fy - 0.45Fck) * Asc)", kNote, true);
  Command2.setToolTipText("Edit distance and area of steel in layer @ x-x.");
  Command3.setToolTipText("Edit distance and area of steel in layer @ y-y.");
  Command6.setToolTipText("Will show the output of last executed 2d frame.");
  Command7.setToolTipText("Will show the output of last executed 3d frame.");

  // The two tables with their column heads.
  struct Table {
    double left;
    const char* title;
    const char* heads[4];
  };
  for (const Table& t : {Table{120,
                               "Below calculation are @ X-X axis:-",
                               {"Dist. of N.A from Top.", "Ultimate load in KN (Purx)",
                                "Ultimate Mu in KN-M  (Murx)", "Eccentricity  in MM"}},
                         Table{5280,
                               "Below calculation are @ Y-Y axis:-",
                               {"Dist. of N.A from left.", "Ultimate load in KN (Pury)",
                                "Ultimate Mu in KN-M  (Mury)", "Eccentricity  in MM"}}}) {
    texts.add(t.left, 2220, t.title, kHeading, true);
    for (int i = 0; i < 4; ++i) texts.wrap(t.left + i * 1260, 2580, 1200, t.heads[i], kHeading);
  }
  for (ui::RichTextBox* r : {&RichTextBox1, &RichTextBox2}) {
    r->setMultiLine(true);
    r->setScrollBars(3);
    r->setFont(ui::Font{"Courier New", 8, false});
  }

  // The section: six bars, the first layer of each list marked.
  sketch.box(11040, 240, 1800, 2880, kSketch, 2);
  for (double bx : {11280.0, 12600.0})
    for (double by : {480.0, 1620.0, 2760.0}) sketch.dot(bx - 60, by - 60, 120, kNote);
  sketch.line(10800, 1680, 13080, 1680, kSketch);
  texts.add(13140, 1560, " X");
  sketch.line(11940, 120, 11940, 3240, kSketch);
  texts.add(11880, 3240, " Y");
  texts.add(11760, 0, "WB");
  texts.add(10560, 1200, "WD");
  texts.add(12960, 2760, "Eff.cover");
  texts.add(13140, 360, "Layer no-1 @ x-x axis");
  sketch.arrow(13100, 480, 12700, 480);
  texts.add(13140, 840, "Layer no-1 @ y-y axis");
  sketch.arrow(13100, 960, 11340, 1500);

  // The rules for n and the check.
  double y = 3480;
  for (const char* t : {"value of n =", "1) if Pu/Puz<0.2  n=1", "2) if Pu/Puz>0.8  n=2",
                        "3) 0.667+1.667Pu/Puz      otherwise = n", "Pu = factored load",
                        "Puz = (0.45 * Fck * Ag ) + ( (0.75Fy - 0.45Fck) * Asc)"}) {
    y += texts.wrap(10560, y, 4560, t).height() + 20;
  }
  texts.add(10560, 5430, "Assumed value of n =");
  texts.add(10560, 5880, "[Mux / Murx]", kHeading, true);
  texts.add(11580, 5700, "n");
  texts.add(12480, 5880, "+", kHeading, true);
  texts.add(12720, 5880, "[Muy/Mury]", kHeading, true);
  texts.add(13740, 5700, "n");
  texts.add(14700, 5880, "<=1.", kHeading, true);
  sketch.line(10560, 6555, 11655, 6555);
  sketch.line(12720, 6555, 13815, 6555);
  texts.add(13920, 6450, "=");
  texts.wrap(10560, 7080, 4560, "IF ABOVE VALUE IS >1.0 THEN REVISCE THE SECTION.", kNote);
  texts.wrap(10560, 7440, 4560, "NOTE:- In program for slender column to find PLX,PLY see below.",
             kNote);
  texts.wrap(10560, 7920, 4560,
             "FIND BALANCE PLX FROM FIRST TABLE AND FIND BALANCE PLY FROM SECOND TABLE FOR THE "
             "RESPECTIVE BALANCE N.A @ X-X AXIS AND Y-Y AXIS.",
             kNote);
  texts.add(120, 10260, "ALL DIMENSIONS ARE TO BE GIVEN IN MM.", kNote);
  texts.add(5280, 10260, "Always use Enter-Key to fill the text-box and save the data.", kNote);
  for (ui::TextBox* t : {&Text14, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21})
    t->setLocked(true);
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Text2, &Text3, &Text4, &Text5,
                                                            &Text6, &Text7, &Text8, &Text9, &Text10,
                                                            &Text11, &Text12, &Text13, &Command1})
    c->setTabIndex(tab++);
}

void BIAXIALCOLFRM::refresh() {
  editModeX = editModeY = false;
  for (ui::TextBox* t : {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
                         &Text8,  &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14,
                         &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21})
    t->setText("");
  RichTextBox1.setText("");
  RichTextBox2.setText("");
  calcPhase = 1;
  murxTaken = muryTaken = false;
  for (int i = 0; i <= 10000; ++i) {
    layerDistanceX(i) = layerAreaX(i) = layerDistanceY(i) = layerAreaY(i) = 0;
    tablePu(i) = tableMu(i) = 0;
  }
  layerCursorX = layerCursorY = 1;
}

void BIAXIALCOLFRM::Form_Load() {
  refresh();
  loadProgramIcon();
}

std::vector<double> BIAXIALCOLFRM::sectionNow() const {
  std::vector<double> v{sectionDepth, sectionWidth, fy, fck, layerCountX, layerCountY};
  for (int i = 1; i <= layerCountX && i <= 10000; ++i) {
    v.push_back(layerDistanceX(i));
    v.push_back(layerAreaX(i));
  }
  for (int i = 1; i <= layerCountY && i <= 10000; ++i) {
    v.push_back(layerDistanceY(i));
    v.push_back(layerAreaY(i));
  }
  return v;
}

void BIAXIALCOLFRM::pass(bool aboutX) {
  const double D = aboutX ? sectionDepth : sectionWidth;
  const double b = aboutX ? sectionWidth : sectionDepth;
  const double n = aboutX ? layerCountX : layerCountY;
  auto& distance = aboutX ? layerDistanceX : layerDistanceY;
  auto& area = aboutX ? layerAreaX : layerAreaY;
  ui::RichTextBox& table = aboutX ? RichTextBox1 : RichTextBox2;
  table.setText("");
  columns::InteractionRun run =
      columns::stepNeutralAxis({5, 10, 10, false, false}, D, [&](double xu) {
        columns::ConcreteResult c = columns::rectangleConcrete(xu, b, D, fck);
        double force = 0, moment = 0;
        for (int i = 1; i <= n; ++i) {
          double f = columns::designLayer(xu, distance(i), D, fck, fy).net() * area(i);
          force += f;
          moment += f * (D / 2 - distance(i));
        }
        return columns::PuMu{(c.force + force) / 1000, (moment + c.moment) / 1000000};
      });
  std::string text;
  for (std::size_t r = 0; r < run.rows.size(); ++r) {
    tablePu(static_cast<int>(r) + 1) = run.rows[r].pu;
    tableMu(static_cast<int>(r) + 1) = run.rows[r].mu;
    text += columns::biaxialRowText(run.rows[r]);
  }
  table.setText(text);
  (aboutX ? rowsX_ : rowsY_) = std::move(run.rows);
}

void BIAXIALCOLFRM::takeCapacities() {
  // The capacity at the design load: the mean of the moments of the first row that carries
  // more than it and of the row before (0 before the first row).
  auto take = [this](const std::vector<columns::InteractionRow>& rows, double& capacity,
                     bool& taken) {
    taken = false;
    capacity = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].pu > designPu) {
        capacity = (rows[r].mu + (r > 0 ? rows[r - 1].mu : 0)) / 2;
        taken = true;
        return;
      }
  };
  take(rowsX_, murx, murxTaken);
  take(rowsY_, mury, muryTaken);
}

void BIAXIALCOLFRM::Command1_Click() {
  // A section, grade or steel changed since the tables were made needs new tables.
  if (calcPhase == 2 && sectionNow() != tablesFor_) calcPhase = 1;
  if (calcPhase == 1) {
    std::string why;
    if (!columns::hasSteelCurve(fy))
      why = columns::kGradeMessage;
    else if (!(sectionDepth > 0) || !(sectionWidth > 0))
      why = "Please give WD and WB of the section in MM (above 0).";
    else if (!(fck > 0))
      why = "Please give FCK in N/MM2 (above 0).";
    else if (layerCountX > 10000 || layerCountY > 10000)
      why = "The number of steel layers can be at most 10000.";
    else if (!steelX.missing().empty())
      why = steelX.missing();
    else if (!steelY.missing().empty())
      why = steelY.missing();
    if (!why.empty()) {
      // No check of the section before stands beside the message.
      for (ui::TextBox* t :
           {&Text14, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21})
        t->setText("");
      ui::MsgBox(why);
      return;
    }
    grossArea = sectionWidth * sectionDepth;
    steelArea = 0;
    for (int i = 1; i <= layerCountX; ++i) steelArea += layerAreaX(i);
    pass(true);
    calcPhase = 2;
    for (int i = 0; i <= 10000; ++i) tablePu(i) = tableMu(i) = 0;
    pass(false);
    tablesFor_ = sectionNow();
  }
  // The design load may have changed since the tables were made: its capacities are taken
  // from them afresh.
  takeCapacities();
  check();
}

void BIAXIALCOLFRM::check() {
  double puz = 0.45 * fck * grossArea + (0.75 * fy - 0.45 * fck) * steelArea;
  double ratio = 1000 * designPu / puz;
  double n = ratio < 0.2 ? 1 : ratio <= 0.8 ? 0.667 + 1.667 * ratio : 2;
  Text14.setText(runtime::CStr(n));
  Text15.setText(runtime::CStr(designMux));
  Text16.setText(murxTaken ? runtime::CStr(murx) : "");
  Text17.setText(runtime::CStr(designMuy));
  Text18.setText(muryTaken ? runtime::CStr(mury) : "");
  Text19.setText(runtime::CStr(n));
  Text20.setText(runtime::CStr(n));
  Text21.setText("");
  if (!murxTaken || !muryTaken || !(murx > 0) || !(mury > 0)) {
    ui::MsgBox("The design load Pu " + runtime::CStr(designPu) +
               " KN is more than the section "
               "carries about " +
               (!murxTaken || !(murx > 0) ? "X-X" : "Y-Y") +
               ": the section cannot carry it. Please revise the section.");
    return;
  }
  Text21.setText(runtime::CStr(std::pow(designMuy / mury, n) + std::pow(designMux / murx, n)));
}

}  // namespace kvt
