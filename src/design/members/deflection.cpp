#include "design/members/deflection.h"

#include <functional>
#include <string>

#include "app/file_function.h"
#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::members {

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
const char* const kEnterValue = "Please Enter the value";
const char* const kGiveValue = "please give the value";

}  // namespace

DEFLECTIONFRM::DEFLECTIONFRM()
    : DesignForm("DEFLECTIONFRM",
                 "CALCULATE DEFLECTION FOR  BEAMS AND CANTILEVER (Below shown are +ve direction  "
                 "of the loads )",
                 15240, 10800),
      RichTextBox1(*this, "RichTextBox1", {3600, 1320, 2415, 735}),
      RichTextBox2(*this, "RichTextBox2", {11760, 6000, 1935, 4455}),
      Command1(*this, "Command1", {13800, 6000, 1335, 375}, "SHOW LOADS"),
      Command2(*this, "Command2", {13800, 6480, 1335, 615}, "SHOW DEFLECTION DIAGRAM"),
      Command3(*this, "Command3", {13800, 7200, 1335, 375}, "REFRESH"),
      Command4(*this, "Command4", {6120, 1320, 735, 375}, "Edit"),
      Command5(*this, "Command5", {2400, 8940, 1215, 375}, "Calculate"),
      Command8(*this, "Command8", {3720, 8940, 1815, 375}, "Superposition law"),
      Command9(*this, "Command9", {120, 8940, 2175, 375}, "Fix end moment"),
      Command10(*this, "Command10", {5640, 8940, 1335, 375}, "Defl. control"),
      Option1(*this, "Option1", {7440, 600, 255, 255}),
      Option2(*this, "Option2", {7440, 1440, 255, 255}),
      Option3(*this, "Option3", {7440, 2280, 255, 255}),
      Option4(*this, "Option4", {7440, 3120, 255, 255}),
      Option5(*this, "Option5", {7440, 3960, 255, 255}),
      Option6(*this, "Option6", {7440, 4800, 1575, 255}, "Change option"),
      Picture1(*this, "Picture1", {7320, 5640, 4335, 4935}),
      Command6(*this, "Command6", {0, 0, 975, 255}, "Zoom +ve", &Picture1),
      Command7(*this, "Command7", {975, 0, 975, 255}, "Zoom -ve", &Picture1),
      Line45(*this, "Line45", 240, 2280, 4200, 2280, &Picture1),
      Line54(*this, "Line54", 240, 2280, 360, 2280, &Picture1),
      Line55(*this, "Line55", 4200, 2280, 4080, 2280, &Picture1),
      Shape8(*this, "Shape8", {240, 2085, 3960, 195}, 0, &Picture1),
      Shape9(*this, "Shape9", {240, 2145, 3960, 135}, 0, &Picture1),
      Shape10(*this, "Shape10", {240, 2085, 3960, 195}, 0, &Picture1),
      Shape11(*this, "Shape11", {112.5, 2092.5, 255, 375}, 2, &Picture1),
      Shape12(*this, "Shape12", {4072.5, 2092.5, 255, 375}, 2, &Picture1) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  word(120, 60, "E = 5000 * \\/FCK  AND  I = (Effective I) OF RCC C/S", kNote, true);
  struct Row {
    int n;
    const char* caption;
    double left, top;
  };
  const Row rows[] = {
      {1, "Length of beam in M", 120, 360},
      {2, "No. of point load/s on beam", 120, 720},
      {3, "Point load No.", 120, 1080},
      {4, "Magintude KN", 120, 1440},
      {5, "  a in M", 120, 1800},
      {6, "U.D.L1 on the beam in KN/M +ve downwards", 120, 2520},
      {7, "U.D.L2 on the beam in KN/M +ve downwards", 120, 3120},
      {8, "  a in M", 3600, 3120},
      {9, "U.D.L3 on the beam in KN/M +ve downwards", 120, 3720},
      {10, "  a in M", 3600, 3720},
      {11, "Uniformly varing load 1 in KN/M", 120, 4320},
      {12, "Uniformly varing load 2 in KN/M", 120, 4920},
      {13, "Triangular load on beam in KN/M", 120, 5520},
      {14, "Moment acting @ left hand joint in KN-M", 120, 6120},
      {15, "Moment acting @ right hand joint in KN-M", 120, 6720},
      {16, "Distance in M from left @ point which deflection is to be found ", 120, 7320}};
  for (const Row& r : rows) {
    bool half = r.left > 120;
    text(r.left, r.top, half ? 1080 : 2040, r.caption, kText);
    text_[r.n] = std::make_unique<ui::TextBox>(
        *this, "Text" + std::to_string(r.n),
        ui::Place{half ? r.left + 1200 : 2280, r.top, 1095, 285});
    text_[r.n]->setTabIndex(r.n - 1);
  }
  text_[3]->setLocked(true);
  // A small beam beside each load row, the load drawn in its positive sense.
  for (double top : {2520.0, 3120.0, 3720.0, 4320.0, 4920.0, 5520.0, 6120.0, 6720.0}) {
    line(5040, top + 240, 6960, top + 240, kText);
    line(5040, top + 240, 4980, top + 360, kText);
    line(6960, top + 240, 7020, top + 360, kText);
  }
  rect(5040, 2520, 1920, 180, kRed).setFillStyle(5);
  rect(5040, 3120, 960, 180, ui::RGB(255, 128, 0)).setFillStyle(5);
  rect(6000, 3720, 960, 180, ui::RGB(0, 128, 128)).setFillStyle(5);
  line(5040, 4560, 6960, 4320, kMagenta);
  line(5040, 4920, 6960, 5160, kMagenta);
  line(5040, 5760, 6000, 5520, kBlue);
  line(6000, 5520, 6960, 5760, kBlue);
  word(5040, 6060, "M (clockwise)", kGreen);
  word(6000, 6660, "M (anticlockwise)", kGreen);
  word(120, 8040, "Deflection (delta) in  M =", kNote, true);
  word(120, 8280, "  Unit for numerator=KN - M^3", kNote);
  text_[17] = std::make_unique<ui::TextBox>(*this, "Text17", ui::Place{2520, 8100, 1815, 285});
  text_[17]->setLocked(true);
  line(2520, 8430, 4335, 8430, kText);
  word(3120, 8460, "  EI", kText, true);
  text(120, 9360, 6840, "ALWAYS USE ENTER KEY TO FILL THE DATA IN THE TEXT BOX", kNote, true);
  word(120, 9720, "Euler-Bernoulli equation", kNote, true);
  const char* euler[][2] = {{"M=", "d^2 * y"}, {"V=", "d^3 * y"}, {"w=", "d^4 * y"}};
  const char* under[] = {"d * x^2", "d * x^3", "d * x^4"};
  for (int i = 0; i < 3; ++i) {
    double left = 120 + 2280 * i;
    word(left, 10080, euler[i][0], kText);
    word(left + 360, 10080, "E* I", kText);
    word(left + 960, 9960, euler[i][1], kText);
    line(left + 960, 10200, left + 1680, 10200, kText);
    word(left + 960, 10230, under[i], kText);
  }

  // ---- cantilever panel -----------------------------------------------------------------------
  text(7320, 120, 7800, "FORMULA FOR CALCULATION OF MAXI. DEFLECTION IN CANTILEVER BEAM", kNote,
       true);
  const char* formulas[][3] = {{"w * L^4", " 8 * E * I", ""},
                               {"w * a^3", "24 * E * I", " * ( (4*L) -a )"},
                               {"P * b^2", " 6 * E * I", " * ( (3*L) - b )"},
                               {"w * L^4", " 30 * E * I", ""},
                               {"M * L^2", " 2 * E * I", ""}};
  for (int i = 0; i < 5; ++i) {
    double top = 600 + 840 * i;
    line(7920, top, 7920, top + 480, kText, 2);
    line(7920, top + 240, 9600, top + 240, kText, 2);
    word(9840, top + 120, "max =", kText);
    word(10560, top, formulas[i][0], kText);
    line(10440, top + 240, 11520, top + 240, kText);
    word(10440, top + 270, formulas[i][1], kText);
    if (*formulas[i][2]) word(11640, top + 120, formulas[i][2], kText);
  }
  word(12720, 4800, "max =", kText, true);
  text_[18] = std::make_unique<ui::TextBox>(*this, "Text18", ui::Place{13440, 4680, 1575, 285});
  text_[18]->setLocked(true);
  line(13440, 5040, 15015, 5040, kText);
  word(13920, 5100, "  EI", kText, true);

  // ---- the picture and the station table ------------------------------------------------------
  // Two lines over the station table, clear of it and of each other.
  word(11760, 5550, "Dist. from left in M", kText);
  word(11760, 5775, "value to be divide by EI", kText);
  Line45.setBorderColor(ui::RGB(192, 0, 0));
  const std::pair<ui::Shape*, ui::Color> bands[] = {
      {&Shape9, ui::RGB(192, 0, 0)}, {&Shape10, ui::RGB(255, 128, 0)}, {&Shape8, ui::RGB(0, 128, 128)}};
  for (auto [s, c] : bands) {
    s->setBorderColor(c);
    s->setFillColor(c);
    s->setFillStyle(5);
  }
  for (ui::Shape* s : {&Shape11, &Shape12}) s->setBorderColor(kGreen);
  Line54.setBorderColor(kGreen);
  Line55.setBorderColor(kGreen);
  for (ui::RichTextBox* r : {&RichTextBox1, &RichTextBox2}) {
    r->setMultiLine(true);
    r->setScrollBars(2);
  }
  RichTextBox2.setFontName("Courier New");
  Command4.setToolTipText("Edit data for point load");

  // ---- the Enter chain ------------------------------------------------------------------------
  auto onEnter = [this](int n, bool inEdit, std::function<void()> act) {
    Text(n).KeyPress = [this, inEdit, act](int& k) {
      if (k != ui::vbKeyReturn) return;
      if (editMode == -1 && !inEdit) return;
      act();
    };
  };
  // A box that needs a value; `store` gets it, then the focus moves on.
  auto required = [this](int n, const char* message, std::function<void(double)> store,
                         int next) {
    if (Text(n).text().empty()) {
      ui::MsgBox(message, ui::vbOKOnly);
      return;
    }
    store(boxValue(Text(n)));
    if (next) Text(next).setFocus();
  };
  // A load box: empty reads 0.
  auto load = [this](int n, std::function<void(double)> store, int nextWithValue,
                     int nextWhenEmpty) {
    if (Text(n).text().empty()) {
      Text(n).setText("0");
      store(0);
      Text(nextWhenEmpty).setFocus();
      return;
    }
    store(boxValue(Text(n)));
    Text(nextWithValue).setFocus();
  };
  onEnter(1, false, [=, this] { required(1, kGiveValue, [this](double v) { beamLength = v; }, 2); });
  onEnter(2, false, [this] {
    if (Text(2).text().empty()) {
      Text(2).setText("0");
      startList(0);
      Text(6).setFocus();
      return;
    }
    double count = boxValue(Text(2));
    if (count > 1000) {
      ui::MsgBox("\"No. of point load/s on beam\" can be at most 1000.", ui::vbOKOnly);
      return;
    }
    startList(count);
    pointLoadNo = 1;
    Text(3).setText("1");
    Text(4).setFocus();
  });
  onEnter(4, true, [this] {
    if (Text(4).text().empty()) {
      if (editMode != -1) ui::MsgBox(kEnterValue, ui::vbOKOnly);
      return;
    }
    pointLoadP(runtime::CInt(pointLoadNo)) = boxValue(Text(4));
    Text(5).setFocus();
  });
  onEnter(5, true, [this] {
    if (Text(5).text().empty()) {
      if (editMode != -1) ui::MsgBox(kEnterValue, ui::vbOKOnly);
      return;
    }
    int slot = runtime::CInt(pointLoadNo);
    double a = boxValue(Text(5));
    const double L = boxValue(Text(1));
    if (L > 0 && (a < 0 || a > L)) {
      ui::MsgBox("\"a in M\" of point load " + std::to_string(slot) +
                     " must lie on the beam: from 0 to " + num(L) + ".",
                 ui::vbOKOnly);
      return;
    }
    pointLoadA(slot) = a;
    pointLoadB(slot) = beamLength - a;
    listed_.give(slot);
    if (editMode == -1) {
      listLoads();
      Text(6).setFocus();
      editMode = 0;
      Text(2).setLocked(false);
      return;
    }
    listLoad(slot);
    pointLoadNo += 1;
    if (pointLoadNo > pointLoadCount) {
      pointLoadNo = 0;
      Text(6).setFocus();
    } else {
      Text(3).setText(num(pointLoadNo));
      Text(4).setText("");
      Text(5).setText("");
      Text(4).setFocus();
    }
  });
  onEnter(6, false, [=, this] { load(6, [this](double v) { udl1 = v; }, 7, 7); });
  onEnter(7, false, [=, this] { load(7, [this](double v) { udl2 = v; }, 8, 9); });
  onEnter(8, false,
          [=, this] { required(8, kGiveValue, [this](double v) { udl2Length = v; }, 9); });
  onEnter(9, false, [=, this] { load(9, [this](double v) { udl3 = v; }, 10, 11); });
  onEnter(10, false,
          [=, this] { required(10, kGiveValue, [this](double v) { udl3Start = v; }, 11); });
  onEnter(11, false, [=, this] {
    load(11, [this](double v) { varyingLoad1 = v * 0.5 * beamLength; }, 12, 12);
  });
  onEnter(12, false, [=, this] {
    load(12, [this](double v) { varyingLoad2 = v * 0.5 * beamLength; }, 13, 13);
  });
  onEnter(13, false, [=, this] {
    load(13, [this](double v) { triangularLoad = v * 0.5 * beamLength; }, 14, 14);
  });
  onEnter(14, false, [=, this] { load(14, [this](double v) { momentLeft = v; }, 15, 15); });
  onEnter(15, false, [=, this] { load(15, [this](double v) { momentRight = v; }, 16, 16); });
  onEnter(16, false, [=, this] {
    required(16, kGiveValue, [this](double v) { deflectionDistance = v; }, 0);
  });

  // ---- buttons --------------------------------------------------------------------------------
  Command5.Click = [this] { calculate(); };
  Command4.Click = [this] {
    editMode = -1;
    const std::optional<double> answer =
        ui::InputSlot("write serialno of the point load i.e to be edited:", "point load",
                      pointLoadP.lbound(), pointLoadP.ubound(), "number");
    if (!answer) return;
    editSerialNo = *answer;
    int slot = runtime::CInt(editSerialNo);
    Text(3).setText(num(editSerialNo));
    Text(4).setText(num(pointLoadP(slot)));
    Text(5).setText(num(pointLoadA(slot)));
    pointLoadB(slot) = beamLength - boxValue(Text(5));
    pointLoadNo = editSerialNo;
    Text(2).setLocked(true);
    Text(4).setFocus();
  };
  Command3.Click = [this] {
    clearAll();
    Text(1).setFocus();
  };
  Command1.Click = [this] { showLoads(); };
  Command2.Click = [this] { showDiagram(); };
  Command6.Click = [this] { zoom(true); };
  Command7.Click = [this] { zoom(false); };
  Command9.Click = [this] { ui::forms().show("FIXEDMOMENTFRM", ui::vbModal, this); };
  Command8.Click = [this] {
    ui::forms().show("SUPERPOSITONLAWFRM", ui::vbModal, this);
    Text(1).setFocus();
  };
  Command10.Click = [this] {
    ui::forms().show("DEFLECTIONCONTROLFRM", ui::vbModal, this);
    Text(1).setFocus();
  };
  ui::OptionButton* cases[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
  for (int i = 0; i < 5; ++i) cases[i]->Click = [this, i] { cantilever(i + 1); };
  Option6.Click = [this] {
    for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5})
      o->setValue(false);
    Text(18).setText("");
    Text(1).setFocus();
  };
}

void DEFLECTIONFRM::clearAll() {
  Picture1.Cls();
  RichTextBox1.setText("");
  RichTextBox2.setText("");
  for (int n = 1; n <= 18; ++n) Text(n).setText("");
  hideSymbols();
  editMode = 0;
  pointLoadNo = 0;
  zoomInCount = zoomOutCount = 0;
  beamLength = pointLoadCount = editSerialNo = 0;
  for (int i = 0; i <= 1000; ++i) {
    pointLoadP[i] = pointLoadA[i] = pointLoadB[i] = 0;
    stationTotal[i] = zoomedTotal[i] = 0;
    for (Slots& s : stationTerms) s[i] = 0;
  }
  udl1 = udl2 = udl2Length = udl3 = udl3Start = 0;
  varyingLoad1 = varyingLoad2 = triangularLoad = momentLeft = momentRight = 0;
  deflectionDistance = deflectionNumerator = stationCount = 0;
  terms = DeflectionTerms{};
  listed_.start();
}

void DEFLECTIONFRM::Form_Load() {
  clearAll();
  loadIconQuietly();
}

void DEFLECTIONFRM::hideSymbols() {
  for (ui::Shape* s : {&Shape8, &Shape9, &Shape10, &Shape11, &Shape12}) s->setVisible(false);
  Line54.setVisible(false);
  Line55.setVisible(false);
}

void DEFLECTIONFRM::listLoad(int i) {
  RichTextBox1.setText(RichTextBox1.text() + std::to_string(i) + ") " + num(pointLoadP(i)) +
                       "," + num(pointLoadA(i)) + "," + num(pointLoadB(i)) + "\r\n");
}

void DEFLECTIONFRM::startList(double count) {
  RichTextBox1.setText("");
  pointLoadCount = count;
  for (int i = 1; i <= 1000; ++i) pointLoadP[i] = pointLoadA[i] = pointLoadB[i] = 0;
  listed_.start();
}

void DEFLECTIONFRM::listLoads() {
  RichTextBox1.setText("");
  for (int i = 1; i <= pointLoadCount; ++i) listLoad(i);
}

DeflectionTerms DEFLECTIONFRM::termsAt(double x) const {
  using runtime::divide;
  const double L = beamLength;
  DeflectionTerms t;
  if (pointLoadCount > 0) {
    for (int i = 1; i <= pointLoadCount; ++i) {
      double p = pointLoadP(i), a = pointLoadA(i), b = pointLoadB(i);
      if (x < a)
        t.pointLoads += divide(p * b * x * (L * L - x * x - b * b), 6 * L);
      else if (x == a)
        t.pointLoads += divide(p * (a * a) * (b * b), 3 * L);
      else
        t.pointLoads += divide(p * a * (L - x) * (2 * L * x - x * x - a * a), 6 * L);
    }
  }
  // A uniform load from one support over the length a, at the distance x from that support.
  auto partial = [&](double w, double a, double xx) {
    if (xx <= a)
      return divide(w * xx *
                        ((a * a) * ((2 * L - a) * (2 * L - a)) - 2 * a * (xx * xx) * (2 * L - a) +
                         L * (xx * xx * xx)),
                    24 * L);
    return divide(w * (a * a) * (L - xx) * (4 * L * xx - 2 * (xx * xx) - a * a), 24 * L);
  };
  if (udl1 != 0) t.udl1 = udl1 * x * (L * L * L - 2 * L * (x * x) + x * x * x) / 24;
  if (udl2 != 0) t.udl2 = partial(udl2, udl2Length, x);
  if (udl3 != 0) {
    double xr = L - x, c = L - udl3Start;
    t.udl3 = xr < c ? partial(udl3, c, xr)
                    : divide(udl3 * (c * c) * (L - xr) * (4 * L * xr - 2 * (xr * xr) - c * c),
                             24 * L);
  }
  auto varying = [&](double w, double xx) {
    return divide(w * xx * (3 * (xx * xx * xx * xx) - 10 * (L * L) * (xx * xx) + 7 * (L * L * L * L)),
                  180 * (L * L));
  };
  if (varyingLoad1 != 0) t.varying1 = varying(varyingLoad1, x);
  if (varyingLoad2 != 0) t.varying2 = varying(varyingLoad2, L - x);
  if (triangularLoad != 0) {
    auto tri = [&](double xx) {
      double q = 5 * (L * L) - 4 * (xx * xx);
      return divide(triangularLoad * xx * (q * q), 480 * (L * L));
    };
    if (x < L / 2)
      t.triangular = tri(x);
    else if (x == L / 2)
      t.triangular = triangularLoad * (L * L * L) / 60;
    else
      t.triangular = tri(L - x);
  }
  if (momentLeft != 0) {
    double ar = L - x;
    t.momentLeft = momentLeft * L * ar * (1 - divide(ar * ar, L * L)) / 6;
  }
  if (momentRight != 0) t.momentRight = momentRight * L * x * (1 - divide(x * x, L * L)) / 6;
  return t;
}

bool DEFLECTIONFRM::loadsRead(bool withDistance) {
  // Read again from the boxes, so that what is worked out is what the form shows: a load box
  // left empty is no load, but an emptied length or distance would be taken as 0 and a
  // deflection printed for it.
  Results none;
  return runCalculation(none, [&] {
    const double L = sizeIn(Text(1), "Length of beam in M");
    auto load = [this](int n, const char* caption) {
      return optionalIn(Text(n), caption, ui::Need::AnySign);
    };
    udl1 = load(6, "U.D.L1 on the beam in KN/M +ve downwards");
    udl2 = load(7, "U.D.L2 on the beam in KN/M +ve downwards");
    if (udl2 != 0) {
      udl2Length = sizeIn(Text(8), "a in M\" of \"U.D.L2 on the beam in KN/M +ve downwards");
      if (udl2Length > L)
        stopWith("\"a in M\" of \"U.D.L2 on the beam in KN/M +ve downwards\" must lie on the "
                 "beam: from 0 to " + num(L) + ".");
    }
    udl3 = load(9, "U.D.L3 on the beam in KN/M +ve downwards");
    if (udl3 != 0) {
      udl3Start = givenIn(Text(10), "a in M\" of \"U.D.L3 on the beam in KN/M +ve downwards");
      if (udl3Start < 0 || udl3Start >= L)
        stopWith("\"a in M\" of \"U.D.L3 on the beam in KN/M +ve downwards\" must lie on the "
                 "beam: from 0 to less than " + num(L) + ".");
    }
    varyingLoad1 = load(11, "Uniformly varing load 1 in KN/M") * 0.5 * L;
    varyingLoad2 = load(12, "Uniformly varing load 2 in KN/M") * 0.5 * L;
    triangularLoad = load(13, "Triangular load on beam in KN/M") * 0.5 * L;
    momentLeft = load(14, "Moment acting @ left hand joint in KN-M");
    momentRight = load(15, "Moment acting @ right hand joint in KN-M");
    if (withDistance) {
      const char* caption = "Distance in M from left @ point which deflection is to be found";
      deflectionDistance = givenIn(Text(16), caption);
      if (deflectionDistance < 0 || deflectionDistance > L)
        stopWith(std::string("\"") + caption + "\" must lie on the beam: from 0 to " + num(L) +
                 ".");
    }
    // Every load the count announces is typed before it is worked out.
    listed_.requireAll(pointLoadCount, "No. of point load/s on beam",
                       "\"Magintude KN\" and \"a in M\"");
    // A point load stands where its "a" puts it on the beam as long as it is now; one beyond
    // the beam (given for a longer span, say) would be worked as an upward load.
    bool moved = false;
    for (int i = 1; i <= pointLoadCount; ++i) {
      const double a = pointLoadA(i);
      if (pointLoadP(i) != 0 && (a < 0 || a > L))
        stopWith("Point load " + std::to_string(i) + " (" + num(pointLoadP(i)) + " KN at a = " +
                 num(a) + " M) must lie on the beam: from 0 to " + num(L) + ".");
      moved = moved || pointLoadB(i) != L - a;
      pointLoadB(i) = L - a;
    }
    beamLength = L;
    if (moved) listLoads();  // the list shows each load's b as it is now worked
  });
}

void DEFLECTIONFRM::calculate() {
  Picture1.Cls();
  hideSymbols();
  Text(17).setText("");
  terms = DeflectionTerms{};
  deflectionNumerator = 0;
  if (!loadsRead(true)) return;
  terms = termsAt(deflectionDistance);
  deflectionNumerator = terms.total();
  Text(17).setText(num(deflectionNumerator));
}

void DEFLECTIONFRM::cantilever(int option) {
  Text(18).setText("");
  // An answer that is no number is refused, quoting it, and asked again; one cancelled ends the
  // case with nothing shown.
  struct Unanswered {};
  auto ask = [](const char* prompt) {
    std::optional<double> v = ui::InputValue(prompt, prompt, ui::Need::AnySign);
    if (!v) throw Unanswered{};
    return *v;
  };
  // A cantilever 0 m long (or a load over 0 m) has no deflection to tell.
  auto askLength = [&ask](const char* prompt) {
    const double v = ask(prompt);
    if (!ui::valueServes(v, prompt)) throw Unanswered{};
    return v;
  };
  // A load that does not lie on the cantilever has no deflection the formula can tell.
  auto onCantilever = [](double at, double l, const char* what) {
    if (at >= 0 && at <= l) return;
    ui::MsgBox(std::string("The ") + what + " " + num(at) + " M must lie on the cantilever: from 0 to " +
                   num(l) + " M.",
               ui::vbOKOnly);
    throw Unanswered{};
  };
  double result = 0;
  try {
  switch (option) {
    case 1: {
      double w = ask("WRITE THE MAGNITUDE OF UDL IN KN/M");
      double l = askLength("WRITE THE LENGTH OF CANTILEVER IN M");
      result = w * (l * l * l * l) / 8;
      break;
    }
    case 2: {
      double w = ask("WRITE THE MAGNITUDE OF PARTIAL U.D.L IN KN-M");
      double a = askLength("WRITE THE LENGTH OF PARTIAL U.D.L IN M");
      double l = askLength("WRITE THE LENGTH OF CANTILEVER IN M");
      onCantilever(a, l, "length of the partial U.D.L");
      result = w * (a * a * a) * (4 * l - a) / 24;
      break;
    }
    case 3: {
      double p = ask("WRITE THE MAGNITUDE OF POINT LOAD IN KN");
      double b = ask("WRITE THE DISTANCE OF POINT LOAD FROM SUPPORT IN M");
      double l = askLength("WRITE THE LENGTH OF CANTILEVER IN M");
      onCantilever(b, l, "distance of the point load");
      result = p * (b * b) * (3 * l - b) / 6;
      break;
    }
    case 4: {
      double w = ask("WRITE THE MAGNITUDE OF VDL IN KN/M");
      double l = askLength("WRITE THE LENGTH OF CANTILEVER IN M");
      result = w * (l * l * l * l) / 30;
      break;
    }
    case 5: {
      double m = ask("WRITE THE MAGNITUDE OF MOMENT IN KN-M");
      double l = askLength("WRITE THE LENGTH OF CANTILEVER IN M");
      result = m * (l * l) / 2;
      break;
    }
    default:
      return;
  }
  } catch (const Unanswered&) {
    return;
  }
  Text(18).setText(num(result));
}

void DEFLECTIONFRM::showLoads() {
  Picture1.Cls();
  hideSymbols();
  const double L = beamLength;
  if (L == 0) {
    ui::MsgBox("\"Length of beam in M\" must not be 0 or empty.", ui::vbOKOnly);
    return;
  }
  ui::PictureBox& p = Picture1;
  if (pointLoadCount > 0) {
    for (int i = 1; i <= pointLoadCount; ++i) {
      double load = pointLoadP(i), x = 240 + pointLoadA(i) * 3960 / L;
      if (load == 0) continue;
      p.Line(x, 2280, x, 1920, kRed);
      double tip = load > 0 ? 2280 : 1920, head = load > 0 ? 2160 : 2040;
      p.Line(x, tip, x - 120, head, kRed);
      p.Line(x, tip, x + 120, head, kRed);
    }
  }
  auto band = [&](ui::Shape& s, double load, double left, double width, double height,
                  double topUp) {
    if (load == 0) return;
    s.move(left, load > 0 ? topUp : 2300, width, height);
    s.setVisible(true);
  };
  band(Shape9, udl1, 240, 3960, 135, 2145);
  band(Shape10, udl2, 240, udl2Length * 3960 / L, 195, 2085);
  band(Shape8, udl3, 240 + udl3Start * 3960 / L, (L - udl3Start) * 3960 / L, 195, 2085);
  // An arrow head at (x, tip) opening towards `head` above or below it.
  auto headAt = [&](double x, double tip, double head, ui::Color c) {
    p.Line(x, tip, x - 120, head, c);
    p.Line(x, tip, x + 120, head, c);
  };
  if (varyingLoad1 != 0) {
    p.Line(240, 2280, 4200, 1800, kMagenta);
    p.Line(4200, 2280, 4200, 1800, kMagenta);
    if (varyingLoad1 > 0)
      headAt(4200, 2280, 2160, kMagenta);
    else
      headAt(4200, 1800, 1920, kMagenta);
  }
  if (varyingLoad2 != 0) {
    p.Line(240, 2280, 240, 1800, kMagenta);
    p.Line(240, 1800, 4200, 2280, kMagenta);
    if (varyingLoad2 > 0)
      headAt(240, 2280, 2160, kMagenta);
    else
      headAt(240, 1800, 1920, kMagenta);
  }
  if (triangularLoad != 0) {
    p.Line(240, 2280, 2220, 1560, kBlue);
    p.Line(2220, 1560, 4200, 2280, kBlue);
    p.Line(2220, 1560, 2220, 2280, kBlue);
    if (triangularLoad > 0)
      headAt(2220, 2280, 2160, kBlue);
    else
      headAt(2220, 1560, 1680, kBlue);
  }
  if (momentLeft != 0) {
    Shape11.setVisible(true);
    p.Line(360, 2280, 360, momentLeft > 0 ? 2100 : 2460, kGreen);
    Line54.setVisible(true);
  }
  if (momentRight != 0) {
    Shape12.setVisible(true);
    p.Line(4040, 2280, 4040, momentRight > 0 ? 2100 : 2460, kGreen);
    Line55.setVisible(true);
  }
}

void DEFLECTIONFRM::showDiagram() {
  Picture1.Cls();
  hideSymbols();
  RichTextBox2.setText("");
  for (int i = 0; i <= 1000; ++i) {
    stationTotal[i] = zoomedTotal[i] = 0;
    for (Slots& s : stationTerms) s[i] = 0;
  }
  if (!loadsRead(false)) return;
  const double L = beamLength;
  if (L > kMaxDiagramSpan) {
    ui::MsgBox("The deflection diagram covers spans up to 50 m: \"Length of beam in M\" is " +
                   num(L) + ".",
               ui::vbOKOnly);
    return;
  }
  stationCount = L / 0.05;
  const double n = stationCount;
  double x = 0;
  std::string table;
  for (int k = 1; k <= n; ++k) {
    x += 0.05;
    DeflectionTerms t = termsAt(x);
    const double parts[] = {t.pointLoads, t.udl1,       t.udl2,       t.udl3,       t.varying1,
                            t.varying2,   t.triangular, t.momentLeft, t.momentRight};
    for (int j = 0; j < 9; ++j) stationTerms[j](k) = parts[j];
    stationTotal(k) = t.total();
    table += FormatFixed2(x, 5) + runtime::Space(7) + FormatFixed4(stationTotal(k), 6) + "\r\n";
  }
  RichTextBox2.setText(table);
  for (int k = 0; k <= n - 1; ++k) zoomedTotal(k) = stationTotal(k);
  drawCurve(stationTotal);
}

void DEFLECTIONFRM::drawCurve(const Slots& v) {
  const double L = beamLength, n = stationCount;
  for (int k = 0; k <= n - 1; ++k)
    Picture1.Line(240 + k * 198 / L, 2280 + v(k) / 2, 240 + (k + 1) * 198 / L,
                  2280 + v(k + 1) / 2, kBlue);
  int r = runtime::CInt(n - 1);
  Picture1.Line(240 + (n - 1) * 198 / L, 2280 + v(r) / 2, 4200, 2280, kBlue);
}

void DEFLECTIONFRM::zoom(bool in) {
  if (stationCount == 0) return;
  Picture1.Cls();
  double f = (in ? zoomInCount : zoomOutCount) + 2;
  for (int k = 0; k <= stationCount - 1; ++k)
    zoomedTotal(k) = in ? zoomedTotal(k) * f : zoomedTotal(k) / f;
  drawCurve(zoomedTotal);
  (in ? zoomInCount : zoomOutCount) += 1;
}

}  // namespace kvt::members
