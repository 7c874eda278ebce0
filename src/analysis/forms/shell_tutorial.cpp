#include "analysis/forms/shell_tutorial.h"

#include <cmath>

#include "analysis/record_lines.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

using analysis::formatFixed;
using analysis::formatWhole;

// The method's pi, as its tables have it.
constexpr double kPi = 3.141592654;
double radians(double degrees) {
  return degrees * 2 * kPi / 360;
}

constexpr ui::Color kRed = ui::RGB(255, 0, 0), kMagenta = ui::RGB(255, 0, 255),
                    kYellow = ui::RGB(255, 255, 0), kBlack = ui::RGB(0, 0, 0),
                    kBlue = ui::RGB(0, 0, 255), kGreen = ui::RGB(0, 255, 0),
                    kLightRed = ui::RGB(255, 128, 128);
constexpr double kCentreX = 9240, kCentreY = 5640, kBase = 9960;
const std::string kRule = "--------------------------";

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

}  // namespace

bool calculateShellTutorial(double L, double R, double T, double phic, double LL, double DL,
                            ShellTutorialResult& r, std::string& why) {
  if (L == 0 || R == 0 || T == 0 || !(phic >= 1) || !(phic <= 100.1)) {
    why =
        "Please give the length, the radius and the thickness of the shell (none of them 0) and a "
        "semi-central angle from 1 to 100 degrees.";
    return false;
  }
  r = ShellTutorialResult{};
  const int n = static_cast<int>(std::floor(phic));
  r.n = n;
  r.scale = 4800 / R;
  r.n10 = phic / 0.1;
  const double fc = radians(phic);
  r.semiAngle = fc;
  r.cg = (1 - std::sin(fc) / fc) * R;
  r.inertia = ((std::cos(fc) - std::sin(fc) * 2 / fc) * std::sin(fc) + fc) * (R * R * R * T);
  auto& out = r.report;
  auto num = [](double v) { return runtime::CStr(v); };
  out.push_back("DISTANCE OF C.G FROM TOP IN FEET = " + num(r.cg));
  out.push_back("MI IN FT4 = " + num(r.inertia));
  const std::size_t size = static_cast<std::size_t>(n + 2);
  auto table = [&] { return std::vector<double>(size, 0.0); };
  r.z = r.q = r.np = r.nxp = r.ds = r.dx = r.dy = r.hor = r.ver = r.xe = r.ye = r.printedSm = r.sm =
      r.pz = r.mphi = r.cv = r.ch = r.nphi = table();
  std::vector<double> theta(size), thetaDeg(size);
  for (int i = 0; i <= n; ++i) thetaDeg[i] = phic - i, theta[i] = radians(phic - i);
  for (int i = 0; i <= n; ++i) r.z[i] = R - r.cg - R * std::cos(theta[i]);
  r.arc = fc * R * 2;
  r.chord = std::sin(fc) * R * 2;
  out.push_back("SURFACE LENGHT IN FEET = " + num(r.arc));
  out.push_back("CHORD LENGTH IN FEET = " + num(r.chord));
  r.load = DL * r.arc + LL * r.chord;
  out.push_back("TOTAL w (LL+DL) IN LB = " + num(r.load));
  r.moment = L * (L * r.load) / 8;
  r.shear = L * r.load * 0.5;
  out.push_back("MOMENT w*L*L/8 IN LB-FT = " + num(r.moment));
  out.push_back("SHEAR FORCE AT TRAVERSE LB = " + num(r.shear));
  out.push_back(kRule);
  out.push_back("TABLE SHOWING VALUE OF NP,NXP");
  for (int i = 0; i <= n; ++i)
    r.q[i] = (std::sin(theta[i]) - theta[i] * std::sin(fc) / fc) * (R * (R * 2) * T);
  for (int i = 0; i <= n; ++i) {
    r.np[i] = r.moment / r.inertia * T * r.z[i];
    r.nxp[i] = r.shear / (r.inertia * 2) * r.q[i];
    out.push_back("THETA = " + formatWhole(thetaDeg[i], 2) + blanks(4) + "NP = " +
                  formatFixed(r.np[i], 4, 15) + blanks(4) + "NXP = " + formatFixed(r.nxp[i], 4, 15));
  }
  const double strip = r.arc / (n * 2);
  for (int i = 0; i <= n; ++i) r.ds[i] = strip;
  r.ds[0] = strip * 0.5;
  r.ds[n] = strip * 0.5;
  for (int i = 0; i <= n; ++i) {
    r.dx[i] = std::cos(theta[i]) * r.ds[i];
    r.dy[i] = std::sin(theta[i]) * r.ds[i];
    r.hor[i] = r.nxp[i] / (L * 0.5) * r.dx[i];
    r.ver[i] = r.ds[i] * DL + (-r.nxp[i] / (L * 0.5) * r.dy[i]) + r.dx[i] * LL;
  }
  out.push_back(kRule);
  for (int i = 0; i <= n; ++i)
    out.push_back("THETA = " + formatWhole(thetaDeg[i], 2) + blanks(3) + "HOR FORCE =" +
                  formatFixed(r.hor[i], 2, 10) + blanks(3) + "VER FORCE =" +
                  formatFixed(r.ver[i], 2, 10));
  r.xe[0] = r.ye[0] = 0;
  if (n >= 1) r.xe[1] = r.dx[1] / 2 + r.dx[0], r.ye[1] = r.dy[1] / 2 + r.dy[0];
  for (int i = 2; i <= n; ++i) {
    r.xe[i] = r.xe[i - 1] + (r.dx[i] / 2 + r.dx[i - 1] / 2);
    r.ye[i] = r.ye[i - 1] + (r.dy[i] / 2 + r.dy[i - 1] / 2);
  }
  r.xe[n + 1] = r.dx[n] * 0.5 + r.xe[n];
  r.ye[n + 1] = r.dy[n] * 0.5 + r.ye[n];
  // The moment at point m of the strip forces from the edge up to it: the edge force's arm
  // reaches point m, every other arm the entry m + 1.
  for (int m = 1; m <= n; ++m) {
    double sum = 0;
    for (int f = 0; f <= m - 1; ++f)
      sum += (f == 0 ? r.ye[m] : r.ye[m + 1] - r.ye[f]) * r.hor[f];
    for (int f = 0; f <= m - 1; ++f)
      sum += (f == 0 ? r.xe[m] : r.xe[m + 1] - r.xe[f]) * r.ver[f];
    r.sm[m] = sum;
  }
  out.push_back(kRule);
  out.push_back("STATIC MOMENTS WITH +VE SIGN ARE HOGGING MOMENTS");
  for (int m = 0; m <= n; ++m)
    out.push_back("II = " + num(m) + blanks(3) + "MOMENT LB-FT = " + formatFixed(r.sm[m], 2, 15));
  r.printedSm = r.sm;
  double area = 0, areaMoment = 0;
  for (int i = 0; i <= n - 1; ++i) area += (r.sm[i + 1] + r.sm[i]) * 0.5 * r.ds[i];
  for (int i = 0; i <= n; ++i) areaMoment += r.sm[i] * r.ds[i] * r.z[i];
  r.area = -2 * area;
  r.areaMoment = 2 * areaMoment;
  out.push_back(kRule);
  out.push_back("AREA OF MOMENT DIAGRAM (P)= " + num(r.area));
  out.push_back("MOMENT OF AREA OF MOMENT DIA @ IYY= " + formatFixed(r.areaMoment, 2, 13));
  for (int i = 0; i <= n; ++i) r.sm[i] = -r.sm[i];
  r.columnInertia = r.inertia / T;
  out.push_back("I OF ANALOGOUS COLUMN (IYY/T)= " + formatFixed(r.columnInertia, 4, 13));
  out.push_back("A OF ANALOGOUS COLUMN (1*ARCH LENGTH)= " + formatFixed(r.arc, 2, 10));
  out.push_back(kRule);
  const double pa = r.area / r.arc, mi = -r.areaMoment / r.columnInertia;
  for (int i = 0; i <= n; ++i) {
    r.pz[i] = r.z[i] * mi + pa;
    out.push_back("P/A = " + formatFixed(pa, 2, 12) + blanks(3) + "M/I = " + formatFixed(mi, 2, 12) +
                  blanks(3) + "P/A+((M/I)*Z) = " + formatFixed(r.pz[i], 2, 12));
  }
  out.push_back(kRule);
  out.push_back("MPHI = (static moment - (M/I)*Z)");
  out.push_back("MOMENT Mphi IS +VE IN SAGGING");
  for (int i = 0; i <= n; ++i) {
    r.mphi[i] = r.sm[i] - r.pz[i];
    out.push_back("THETA = " + formatWhole(thetaDeg[i], 2) + blanks(3) + "Mphi = " +
                  formatFixed(r.mphi[i], 4, 10));
  }
  r.crownThrust = r.areaMoment / r.columnInertia * (-1);
  double cv = 0, ch = r.crownThrust;
  for (int i = 0; i <= n; ++i) {
    cv += r.ver[i];
    ch -= r.hor[i];
    r.cv[i] = cv;
    r.ch[i] = ch;
  }
  out.push_back(kRule);
  out.push_back("NPHI IS +VE IF TENSILE FORCE");
  for (int i = 0; i <= n; ++i) {
    r.nphi[i] = std::sin(theta[i]) * r.cv[i] + std::cos(theta[i]) * r.ch[i];
    out.push_back("THETA = " + formatWhole(thetaDeg[i], 2) + blanks(3) + "Nphi = " +
                  formatFixed(r.nphi[i], 4, 10));
  }
  for (double v : {r.cg, r.inertia, r.moment, r.area, r.areaMoment, r.nphi[0], r.mphi[0]})
    if (!std::isfinite(v)) {
      why = "These values give numbers too large to work with; please check them.";
      return false;
    }
  return true;
}

// ---- the form --------------------------------------------------------------------------------

CSHELLTUTORIALFRM::CSHELLTUTORIALFRM()
    : ui::Form("CSHELLTUTORIALFRM"),
      RichTextBox1(*this, "RichTextBox1", {9960, 2400, 5175, 7095}),
      Command1(*this, "Command1", {11760, 9600, 1695, 375}, "CALCULATE"),
      Command2(*this, "Command2", {13560, 9600, 1575, 375}, "REFRESH"),
      Shape1(*this, "Shape1", {2000, 840, 2000, 4800}),
      Picture1(*this, "Picture1", {4320, 5640, 4815, 4335}) {
  setCaption("ANALYSIS OF CYLINDRICAL SHELL SUPPORTED  ON TRAVERSE BY BEAM THEORY METHOD");
  setClientSize(15240, 10620);
  setBackColor(ui::RGB(255, 255, 255));
  auto label = [&](int n, ui::Place p, const std::string& caption, bool bold = false,
                   ui::Control* container = nullptr) -> ui::Label& {
    labels_.at(n) = std::make_unique<ui::Label>(*this, "Label" + std::to_string(n), p, caption,
                                                container);
    if (bold) labels_[n]->setFontBold(true);
    labels_[n]->setBackStyle(0);  // the white form shows through
    return *labels_[n];
  };
  auto line = [&](const std::string& name, double x1, double y1, double x2, double y2,
                  ui::Color c, ui::Control* container = nullptr) {
    lines_.push_back(std::make_unique<ui::Line>(*this, name, x1, y1, x2, y2, container));
    lines_.back()->setBorderColor(c);
  };
  const char* inputs[] = {"Length of shell in feet",        "Radius of shell in feet",
                          "Thickness of shell in feet",     "Semi. central angle in degree",
                          "L.Load @ horzontal length psf", "D.load @ surface area in psf"};
  for (int n = 1; n <= 6; ++n) {
    const double top = 120 + 360 * (n - 1);
    label(n, {11760, top, 2355, 255}, inputs[n - 1]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{14160, top, 975, 285});
    text_[n]->setTabIndex(n);
  }
  Command1.setFontBold(true);
  Command2.setFontBold(true);
  Command1.setTabIndex(13);
  Command2.setTabIndex(14);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  label(27, {120, 10080, 4455, 255}, "Always use Tab Key to fill data in Text box", true);
  label(22, {120, 8760, 3855, 255}, "Q = 2*R*R*T*(phi - (phi/phic)*sinphic)");
  label(23, {120, 9120, 1815, 255}, "NP = (M/I)*T*Z");
  label(24, {120, 9480, 1815, 255}, "NPX=(V/2*I)*Q)");
  label(26, {4200, 240, 4935, 255}, "Stress above C.G are in compression and below are Tensile");

  // The drawing's fixed parts: axis, baseline, centre cross, scale ticks and their values.
  line("Line3", kCentreX, 0, kCentreX, kBase, kLightRed);
  line("Line4", kCentreX, kBase, 0, kBase, kLightRed);
  line("Line1", kCentreX, 5520, kCentreX, 5760, kBlack);
  line("Line5", 9120, kCentreY, kCentreX, kCentreY, kBlack);
  line("Line2(0)", kCentreX, kCentreY, 9360, kCentreY, kBlack);
  label(7, {9360, 5520, 615, 255}, "[0,0]");
  for (int t = 1; t <= 15; ++t) {
    if (t == 9) continue;  // the centre mark stands there
    const int member = t <= 8 ? t - 1 : t;
    line("Line35(" + std::to_string(member) + ")", kCentreX, kBase - 480 * t, 9360,
         kBase - 480 * t, kBlack);
  }
  label(14, {9360, 9360, 855, 255}, "1000");
  label(15, {9360, 7440, 855, 255}, "5000");
  label(32, {9360, 5040, 855, 255}, "10000");
  label(33, {9360, 2640, 855, 255}, "15000");
  label(34, {9360, 9600, 735, 255}, "LB-FT");
  label(16, {6840, 10080, 2295, 255}, "Graph for static moments");
  label(9, {9240, 9960, 495, 255}, "");
  label(10, {9840, 9840, 375, 255}, "");
  label(8, {600, 3000, 615, 255}, "C.G", true);
  label(11, {1920, 240, 2295, 255}, "   Side view of shell", true);
  line("Line6", 3120, 480, 3120, 840, kBlack);
  line("Line7", 3000, 720, 3120, 840, kBlack);
  line("Line8", 3240, 720, 3120, 840, kBlack);

  const char* options[] = {"Graph for( NP/10)", "Graph for NXP", "Graph for MPHI",
                           "Graph for NPHI",    "Change option", "Close graph"};
  for (int n = 1; n <= 6; ++n) {
    option_[n] = std::make_unique<ui::OptionButton>(
        *this, "Option" + std::to_string(n),
        ui::Place{120, 3480 + 360.0 * (n - 1), 2055, 255}, options[n - 1]);
    option_[n]->Click = [this, n] { graph(n); };
  }

  // The explanatory sketch of a shell element with its forces.
  line("Line40", 600, 6600, 3600, 6600, kBlack);
  line("Line41", 600, 6600, 1200, 7800, kBlack);
  line("Line42", 3600, 6600, 4200, 7800, kBlack);
  line("Line43", 1200, 7800, 4200, 7800, kBlack);
  line("Line44", 1200, 7900, 4200, 7900, kBlack);
  label(17, {1920, 6240, 615, 255}, "NP");
  label(18, {3720, 6960, 735, 255}, "NXP");
  label(19, {120, 7080, 735, 255}, "NPHI");
  label(20, {2280, 8040, 735, 255}, "MPHI");
  label(21, {120, 6120, 1335, 255}, "HOR FORCE");
  label(25, {3360, 8160, 1335, 255}, "VER FORCE");
  label(12, {4320, 7800, 375, 255}, "T");
  label(13, {1200, 8280, 2775, 255}, "Semi-central angle (phic)");

  // The graph panel.
  line("Line53", 0, 3840, 4800, 3840, kBlue, &Picture1);
  line("Line54", 2400, 0, 2400, 3840, kBlue, &Picture1);
  int tick = 55;
  for (double x : {400.0, 800.0, 1200.0, 1600.0, 2000.0, 2800.0, 3200.0, 3600.0, 4000.0, 4400.0})
    line("Line" + std::to_string(tick++), x, 3840, x, 3960, kBlack, &Picture1);
  label(28, {2160, 3960, 495, 255}, "  0", false, &Picture1).setForeColor(kRed);
  label(29, {120, 3960, 735, 255}, "10000", false, &Picture1).setForeColor(kRed);
  label(30, {3960, 3960, 855, 255}, "-10000", false, &Picture1).setForeColor(kRed);
  label(31, {2520, 0, 735, 255}, "", false, &Picture1).setForeColor(kRed);

  Command1.Click = [this] { calculate(); };
  Command2.Click = [this] {
    reset();
    Text(1).setFocus();
  };
}

void CSHELLTUTORIALFRM::Form_Load() {
  loadProgramIcon();
  reset();
}

void CSHELLTUTORIALFRM::reset() {
  Picture1.setVisible(false);
  Picture1.Cls();
  for (int n = 1; n <= 6; ++n) Option(n).setEnabled(false);
  Cls();
  Label(8).setVisible(false);
  Shape1.setVisible(false);
  Label(9).setCaption("");
  Label(10).setCaption("");
  RichTextBox1.setText("");
  for (int n = 1; n <= 6; ++n) Text(n).setText("");
  result_ = ShellTutorialResult{};
  arcX_.assign(1001, 0.0);
  arcY_.assign(1001, 0.0);
  lastArcPoint_ = 0;
}

void CSHELLTUTORIALFRM::calculate() {
  Cls();
  // Until this shell is worked out, no diagram of the shell before can be shown beside a
  // refusal.
  for (int n = 1; n <= 6; ++n) Option(n).setEnabled(false);
  Picture1.setVisible(false);
  result_ = ShellTutorialResult{};
  double v[7] = {};
  // Read strictly: "30ft" or "2,5" is refused, quoting it, not worked as 30 or 2.
  for (int n = 1; n <= 6; ++n)
    if (!ui::readBox(Text(n), labels_.at(n)->caption(), v[n], ui::Need::AnySign)) return;
  ShellTutorialResult r;
  std::string why;
  if (!calculateShellTutorial(v[1], v[2], v[3], v[4], v[5], v[6], r, why)) {
    ui::MsgBox(why, ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  for (int n = 1; n <= 6; ++n) Option(n).setEnabled(true);
  result_ = std::move(r);
  drawSection();
  std::string text = RichTextBox1.text();
  for (const std::string& line : result_.report) text += " " + line + "\r\n";
  RichTextBox1.setText(text);
  drawStaticMoments();
}

void CSHELLTUTORIALFRM::drawSection() {
  const ShellTutorialResult& r = result_;
  const double radius = 4800 / r.scale;
  const int k = static_cast<int>(std::nearbyint(r.n10 - 1));
  lastArcPoint_ = k;
  arcX_.assign(1001, 0.0);
  arcY_.assign(1001, 0.0);
  arcX_[0] = kCentreX;
  arcY_[0] = 840;
  Label(9).setCaption(runtime::CStr(r.n));
  double a = 0;
  for (int i = 1; i <= k; ++i) {
    a += 0.1;
    arcX_[i] = kCentreX - std::sin(radians(a)) * radius * r.scale;
    arcY_[i] = kCentreY - std::cos(radians(a)) * radius * r.scale;
  }
  for (int i = 0; i <= k - 1; ++i) Line(arcX_[i], arcY_[i], arcX_[i + 1], arcY_[i + 1], kRed);
  if (k >= 1) Line(arcX_[k - 1], arcY_[k - 1], kCentreX, kCentreY, kRed);
  const double cgY = r.scale * r.cg + arcY_[0];
  for (int j = 1; j <= r.n; ++j) {
    const int p = 10 * j - 1;
    Line(arcX_[p], arcY_[p], arcX_[p], kBase, kYellow);
    Line(arcX_[p], arcY_[p], 4000, arcY_[p], arcY_[p] <= cgY ? kMagenta : kRed);
  }
  Label(10).move(arcX_[k] - 60, 10080);
  Label(10).setCaption("0");
  Line(1000, cgY, kCentreX, cgY, kBlack);
  Shape1.move(2000, arcY_[0], 2000, arcY_[k] - arcY_[0]);
  Shape1.setVisible(true);
  Label(8).move(600, cgY);
  Label(8).setVisible(true);
}

void CSHELLTUTORIALFRM::drawStaticMoments() {
  const ShellTutorialResult& r = result_;
  const double crown = r.printedSm[r.n];
  struct Band {
    double upTo, divisor;
    const char* labels[4];
  };
  static const Band kBands[] = {
      {15000, 250, {"1000", "5000", "10000", "15000"}},
      {30000, 500, {"2000", "10000", "20000", "30000"}},
      {45000, 750, {"3000", "15000", "30000", "45000"}},
      {60000, 1000, {"4000", "20000", "40000", "60000"}},
      {75000, 1250, {"5000", "25000", "50000", "75000"}},
      {90000, 1500, {"6000", "30000", "60000", "90000"}},
      {INFINITY, 1750, {"7000", "35000", "70000", "105000"}}};
  const Band* band = &kBands[6];
  for (const Band& b : kBands)
    if (crown <= b.upTo) {
      band = &b;
      break;
    }
  const int scaleLabels[] = {14, 15, 32, 33};
  for (int i = 0; i < 4; ++i) Label(scaleLabels[i]).setCaption(band->labels[i]);
  const int k = lastArcPoint_;
  for (int i = 0; i <= r.n - 1; ++i)
    Line(arcX_[k - 10 * i], kBase - r.printedSm[i] * 120 / band->divisor, arcX_[k - 10 * i - 9],
         kBase - r.printedSm[i + 1] * 120 / band->divisor, kBlue);
}

void CSHELLTUTORIALFRM::graph(int option) {
  const ShellTutorialResult& r = result_;
  if (option == 6) {
    Picture1.setVisible(false);
    Picture1.Cls();
    return;
  }
  Picture1.setVisible(true);
  Picture1.Cls();
  Picture1.move(0, 5640, 4815, 4335);
  Label(29).setCaption("10000");
  Label(30).setCaption("-10000");
  if (option == 5 || r.n == 0) return;
  Label(31).setCaption(runtime::CStr(r.n));
  const std::vector<double>* values = nullptr;
  double divisor = 2000;  // 10000 units of the value span 2000 twips
  double factor = 1;
  switch (option) {
    case 1:
      values = &r.np;
      factor = 0.1;
      break;
    case 2:
      values = &r.nxp;
      if (r.nxp[static_cast<std::size_t>(r.n / 2)] > 11000) {
        divisor = 8000;
        Label(29).setCaption("40000");
        Label(30).setCaption("-40000");
      }
      break;
    case 3:
      values = &r.mphi;
      break;
    default:
      values = &r.nphi;
      break;
  }
  const double n = r.n;
  for (int i = 0; i <= r.n - 1; ++i) {
    const double x1 = 2400 - (*values)[i] * 400 * factor / divisor;
    const double x2 = 2400 - (*values)[i + 1] * 400 * factor / divisor;
    Picture1.Line(x1, 3840 - i * 3840 / n, x2, 3840 - (i + 1) * 3840 / n, kGreen);
  }
}

}  // namespace kvt
