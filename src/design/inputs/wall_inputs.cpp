#include "design/inputs/wall_inputs.h"

#include <algorithm>

#include "design/inputs/palette.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::inputs {

using namespace palette;

namespace {

std::vector<bool> plainLast(int fields) {
  std::vector<bool> plain(static_cast<std::size_t>(fields), false);
  plain.back() = true;
  return plain;
}

}  // namespace

// ---- the common make of the wall tables ------------------------------------------------------

WallTableForm::WallTableForm(const std::string& name, const std::string& caption, int fields,
                             int lastAsked, const char* file)
    : RowTableForm(name, caption, 15000, 9000, plainLast(fields)),
      fields_(fields),
      lastAsked_(lastAsked),
      file_(file) {}

double WallTableForm::boxes(const std::vector<std::string>& labels, double x, double top,
                            double labelWidth) {
  double y = top;
  for (std::size_t i = 0; i < labels.size(); ++i)
    y = labelledBox(int(i) + 1, labels[i], x, y, labelWidth);
  return y;
}

double WallTableForm::listing(double x, double top, double width, const std::string& heading) {
  const double y = top + text(x, top, width, heading, kLabel, true).height() + 60;
  table_ = std::make_unique<ui::RichTextBox>(*this, "RichTextBox1", ui::Place{x, y, width, 1800});
  table_->setLocked(true);
  table_->setScrollBars(2);
  setListing(*table_);
  return y + 1920;
}

void WallTableForm::wire() {
  // Finish writes the stored rows: the boxes of the row being typed (and the earth pressure
  // calculator's) are checked where they are typed, never at Finish.
  for (ui::Control* c : controls())
    if (c->kind() == ui::ControlKind::TextBox) entryRow(static_cast<ui::TextBox&>(*c));
  setEditButton(Command(3));
  Text(1).GotFocus = [this] { Text(2).setFocus(); };
  onEnter(2, [this] {
    if (!filledOrAsk(2)) return;
    disableClose();
    Text(3).setFocus();
  });
  for (int n = 3; n < fields_; ++n)
    onEnter(n, [this, n] {
      if (n <= lastAsked_) {
        if (!filledOrAsk(n)) return;
      } else if (Text(n).text().empty()) {
        Text(n).setText("0");
      }
      Text(n + 1).setFocus();
    });
  onEnter(fields_, [this] { lastBoxEnter(); });
  Command(3).Click = [this] {
    if (!chooseRow(nextRow - 1)) return;
    for (int n = 1; n <= fields_; ++n) Text(n).setText(numberText(row(editRow)[n - 1]));
    Text(2).setFocus();
  };
  bindFinish(1);
  bindClose(2);
  fitClientArea();
}

void WallTableForm::onLoad() {
  Text(1).setText("1");
  Command(3).setVisible(false);
}

void WallTableForm::lastBoxEnter() {
  if (editMode == 0 && Text(fields_).text().empty()) Text(fields_).setText("0");
  std::vector<int> all;
  for (int n = 1; n <= fields_; ++n) all.push_back(n);
  if (storeRow(boxValues(*this, all)) != Stored::Appended) return;
  for (int n = 1; n <= fields_; ++n) Text(n).setText("");
  Text(1).setText(std::to_string(nextRow));
  Text(2).setFocus();
}

std::vector<ParameterFile> WallTableForm::parameterFiles() {
  ParameterFile f(file_);
  for (int r = 1; r < nextRow; ++r) f.record(row(r));
  f.zeros(fields_);
  return {f};
}

// ---- cantilever retaining wall ---------------------------------------------------------------

RTWALLFRM::RTWALLFRM()
    : WallTableForm("RTWALLFRM",
                    "Input Data For Cantilever Type Retaining Wall (Not more then 5.0 M height)",
                    12, 9, "C:\\KVT\\RTWL.cvl") {
  double y = boxes({"Member number",
                    "Fy  in  N/mm2",
                    "Fck  in  N/mm2",
                    "Soil density in KN/M3     (i.e earthfill labled as S.D)",
                    "S.B.C in KN/M2",
                    "Total Height of wall in M",
                    "Distance 'y' in Mt @ which \"F.a\"  acts.",
                    "coefficient for active pressure.  Ca",
                    "Resultent active pressure in kN  i.e   \"F.a\"",
                    "coefficient for active pressure due to surcharge. Ca",
                    " Magnitude of surcharge in   KN/M (w)",
                    "Soil density in KN/M3 of surcharge. S.D"},
                   240, 240, 3360);
  y = listing(240, y + 120, 6600, "Input data (use only button 'Edit data' for editing)");
  makeCommand(1, {240, y, 1215, 375}, "Finish");
  makeCommand(2, {1560, y, 1215, 375}, "Close");
  makeCommand(3, {2880, y, 1215, 375}, "Edit data");
  makeCommand(4, {4200, y, 1695, 375}, "Basic Information");
  text(240, y + 480, 6600, "Always use 'Enter key' to save input data", kHint, true);

  // The calculator of F.a and y.
  const double cx = 7200;
  double cy = 240;
  cy += text(cx, cy, 3000, "Calculation of F.a :-", kNote, true).height() + 60;
  auto grid = [&](const char* heading, const char* last, int first, int rows) {
    cy += text(cx, cy, 5400, heading, kLabel, true).height() + 60;
    const char* heads[] = {"No.", "Ca", "SD", last};
    for (int c = 0; c < 4; ++c) word(cx + 1080 * c, cy, heads[c], kLabel, true);
    cy += 300;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < 4; ++c) makeText(first + 4 * r + c, {cx + 1080 * c, cy, 975, 285});
      cy += 360;
    }
  };
  grid("No. of Triangular loads(Maxi four):-", "H", 13, 4);
  grid("No. of Surcharge loads(Maxi two):-", "w/sd", 29, 2);
  word(cx, cy + 30, "F.a", kNote, true);
  makeText(37, {cx + 540, cy, 1455, 285});
  word(cx + 2160, cy + 30, "Y", kNote, true);
  makeText(38, {cx + 2520, cy, 1455, 285});
  makeCommand(5, {cx + 4200, cy - 45, 1095, 375}, "Calculate");
  cy += 480;
  for (const char* note :
       {"Force due to surcharge=(Ca*S.D*H1*H2) acting @ H2*0.5",
        "Due to soil = (Ca*S.D*H2*H2*0.5) acting @[ H2 ]/3 from bottom",
        "Height of surcharge U.D.L (H1)=w/S.D Were w is U.D.L due to surcharge in KN/M.",
        "The wall retains earth, not water: avoid submerged earth behind it by proper drainage."})
    cy += text(cx, cy, 7200, note, kNote).height() + 60;
  // The wall: stem on a base with toe and heel, soil behind, the pressure diagrams and F.a.
  const double wx = cx + 1200, top = cy + 720, base = top + 2400;
  rect(wx, top, 240, base - top, kFigure);
  rect(wx - 720, base, 2640, 240, kFigure);
  word(wx - 720, base + 300, "Toe", kLabel);
  word(wx + 1200, base + 300, "Heel", kLabel);
  word(wx - 600, top + 960, "Stem", kLabel);
  word(wx + 480, top + 960, "Soil", kLabel);
  line(wx + 240, top - 240, wx + 1920, top - 240, kBlue);
  word(wx + 480, top - 540, "Surchrge U.D.L", kBlue);
  line(wx + 2160, top, wx + 2760, base, kHint);
  line(wx + 2160, top, wx + 2160, base, kHint);
  line(wx + 2160, base, wx + 2760, base, kHint);
  word(wx + 2880, top + 1200, "Active pressure dia 2 due to soil", kHint);
  rect(wx + 1920, top, 240, base - top, kBlue);
  text(wx + 2880, top + 240, 2400, "Active pressure dia1 due to surcharge", kBlue);
  arrow(wx + 1800, base - 800, wx + 300, base - 800, kNote);
  word(wx + 1080, base - 1080, "F.a", kNote, true);
  arrow(wx + 1500, base, wx + 1500, base - 780, kNote);
  word(wx + 1560, base - 540, "y", kNote, true);
  word(wx - 1200, top - 300, "H1", kLabel);
  text(wx - 1680, top + 1200, 1320, "Total height of wall in Mt (H2)", kLabel);
  word(wx - 360, base + 600, "Stem width", kLabel);
  word(wx + 600, base + 600, "Heal width", kLabel);
  word(wx - 1560, base + 600, "Toe wiidth", kLabel);
  Command(5).Click = [this] { calculate(); };
  Command(4).Click = [this] {
    ui::forms().show("RETAININGWALLINFORMATIONFRM", ui::vbModal, this);
  };
  wire();
}

void RTWALLFRM::onLoad() {
  WallTableForm::onLoad();
  for (int k = 0; k < 6; ++k) {
    const int first = k < 4 ? 13 + 4 * k : 29 + 4 * (k - 4);
    Text(first).setText(std::to_string(k < 4 ? k + 1 : k - 3));
    for (int c = 1; c <= 3; ++c) Text(first + c).setText("0");
  }
}

void RTWALLFRM::calculate() {
  // Inputs refused leave no resultant of the loads before beside the message.
  Text(37).setText("");
  Text(38).setText("");
  if (Text(6).text().empty()) {
    ui::MsgBox("Please write **Height** of the retaining wall and press Enter Key", ui::vbOKOnly);
    Text(6).setFocus();
    return;
  }
  const double h2 = value(6);
  double force = 0, moment = 0;
  for (int k = 0; k < 4; ++k) {
    const int b = 14 + 4 * k;
    const double h = value(b + 2);
    const double t = value(b) * value(b + 1) * h * h * 0.5;
    force += t;
    moment += t * h / 3;
  }
  double surcharge = 0;
  for (int k = 0; k < 2; ++k) {
    const int b = 30 + 4 * k;
    surcharge += value(b) * value(b + 1) * value(b + 2) * h2;
  }
  force += surcharge;
  moment += surcharge * h2 / 2;
  if (force == 0) {
    ui::MsgBox("All the forces are 0, so there is no resultant to place: please give Ca, SD and "
               "H of the loads.",
               ui::vbOKOnly);
    return;
  }
  Text(37).setText(numberText(force));
  Text(38).setText(numberText(moment / force));
}

// ---- shear wall table ------------------------------------------------------------------------

shwallfrm::shwallfrm()
    : WallTableForm("shwallfrm",
                    "Input Data For Shear-wall with uniform thickness to obtain probable steel "
                    "required to carry design moment and vertical load",
                    10, 8, "C:\\KVT\\shw.cvl") {
  double y = boxes({"Member number", "Condition number", "Fy  in N/mm2", "Fck  in N/mm2",
                    "Height of storey in M", "Width of base in M", "Width of web in M",
                    "Thickness of wall in mm", "Point load on c.g of wall in KN",
                    "Moment @ x-x axis in KN-M"},
                   240, 240, 3000);
  text(4560, 240, 1800, "Always use Enter Key to store input data", kHint, true);
  y = listing(240, y + 120, 6600, "Input data table (use button 'Edit data' for editing)");
  makeCommand(1, {240, y, 1215, 375}, "Finish");
  makeCommand(2, {1560, y, 1215, 375}, "Close");
  makeCommand(3, {2880, y, 1215, 375}, "Edit Data");
  double ny = y + 480;
  for (const char* note :
       {"Important note:- 1) Ratio fo height/lenght of wall < 1.51",
        "2) Slenderness ratio of height/thickness of wall < 60",
        "3) Thickness of wall to be > or = to 150mm",
        "Minimum % of vertical reinforcement=0.12% and dia of bar<=16mm HYSD type",
        "Minimum spacing for vertical reinforcement  a)3*d / b) 450mm which ever is less",
        "Minimum % of horizontal reinforcement = 0.2% and dia of bar <= 16mm.",
        "Minimum spacing of horizontal reinforcement = a) 3*d /  b) 450mm which ever is less"})
    ny += text(240, ny, 6600, note, kNote).height() + 30;
  // The three wall sections: C, E and rectangular, each with its base, web and thickness.
  const double sx = 7440;
  double sy = 240;
  const char* captions[] = {"Condition 1:- \"c type shear wall\"",
                            "Condition 2:-  \"E - type shear wall\"",
                            "Condition 3:-  \"Rectangular/square type shear wall\""};
  for (int c = 0; c < 3; ++c) {
    sy += text(sx, sy, 6000, captions[c], kNote, true).height() + 420;
    const double base = 3000, web = 1200, t = 150;
    const double axis = c < 2 ? web / 2 : t / 2;
    line(sx + 600, sy, sx + 600 + base, sy, kFigure, 2);
    line(sx + 600, sy + t, sx + 600 + base, sy + t, kFigure, 2);
    if (c < 2) {
      const std::vector<double> webs =
          c == 0 ? std::vector<double>{0, base - t} : std::vector<double>{0, (base - t) / 2, base - t};
      for (double w : webs) {
        line(sx + 600 + w, sy + t, sx + 600 + w, sy + web, kFigure, 2);
        line(sx + 600 + w + t, sy + t, sx + 600 + w + t, sy + web, kFigure, 2);
      }
    } else {
      line(sx + 600, sy, sx + 600, sy + t, kFigure, 2);
      line(sx + 600 + base, sy, sx + 600 + base, sy + t, kFigure, 2);
    }
    dotted(sx + 240, sy + axis, sx + 960 + base, sy + axis, kBlue);
    word(sx + 60, sy + axis - 120, "X", kBlue, true);
    word(sx + 1020 + base, sy + axis - 120, "X", kBlue, true);
    word(sx + 600, sy - 300, "Width of base in M", kLabel);
    if (c < 2) text(sx + 600 + base + 480, sy + 240, 1200, "  Width        of web       in M", kLabel);
    word(sx + 600 + base / 2, sy + (c < 2 ? web : t) + 120, "Thickness in mm", kLabel);
    sy += web + 480;
  }
  wire();
}

}  // namespace kvt::inputs
