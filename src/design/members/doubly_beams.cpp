#include "design/members/doubly_beams.h"

#include <string>

#include "design/core/flexure_tables.h"
#include "design/core/report.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::members {

using runtime::divide;

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr const char* kMoreThanDesign =
    "AS MULIM IS GREATER THEN DESIGN MOMENT SECTION CAN BE DESIGNED AS SINGLY REINFORECED";

struct Row {
  int n;
  const char* caption;
};

}  // namespace

double compressionSteelStressAt(double fy, double fck, double dPrime, double d,
                                const std::string& coverCaption) {
  const std::string where = "\"" + coverCaption + "\" = " + num(dPrime) +
                            " mm puts the compression steel ";
  const std::string axis = "the neutral axis at xu,max = " +
                           design::fixed(balancedDepthRatio(fy) * d, 1) + " mm";
  std::optional<double> fsc = compressionSteelStress(fy, divide(dPrime, d));
  if (!fsc)
    stopWith(where + "at or below " + axis + ", where it takes no compression. Please reduce it.");
  if (!(*fsc > 0.447 * fck))
    stopWith(where + "so near " + axis + " that its stress " + design::fixed(*fsc, 1) +
             " N/mm2 is not above the " + design::fixed(0.447 * fck, 2) +
             " N/mm2 (0.447 fck) of the concrete it displaces. Please reduce it.");
  return *fsc;
}

// ---- rectangular ------------------------------------------------------------------------

BEAMDOUBLYFRM::BEAMDOUBLYFRM()
    : DesignForm("BEAMDOUBLYFRM", "DESIGN OF BALANCED DOUBLY REINFORCED SECTION.", 13440, 8400),
      Command1(*this, "Command1", {120, 7680, 1455, 435}, "CALCULATE"),
      Command2(*this, "Command2", {1680, 7680, 1455, 435}, "REFRESH"),
      Command3(*this, "Command3", {11040, 4800, 2175, 375}, "BASIC FUNDAMENTAL"),
      Command4(*this, "Command4", {11040, 5220, 2175, 375}, "BASIC THEORY"),
      Command5(*this, "Command5", {11040, 5640, 2175, 375}, "STRESS/STRAIN"),
      Command6(*this, "Command6", {11040, 6060, 2175, 375}, "Defl. limits"),
      Command7(*this, "Command7", {11040, 6480, 2175, 375}, "Defl. control"),
      Command8(*this, "Command8", {11040, 6900, 2175, 375}, "BAR AREA TABLE"),
      Command9(*this, "Command9", {11040, 7320, 2175, 375}, "Assumption"),
      Command10(*this, "Command10", {11040, 7740, 2175, 375}, "REFERENCE SP 16") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  text(120, 120, 4200, "Use Tab Key to fill the data in Textbox.", kNote, true);
  const Row inputs[] = {{1, "D in MM"},     {2, "D1 in MM"},     {3, "D11 in MM"},
                        {4, "B IN MM"},     {5, "FY in N/MM2"},  {6, "FCK in N/MM2"},
                        {7, "Design Mu KN-M"}};
  for (const Row& r : inputs) {
    double top = 480 + 360 * (r.n - 1);
    text(120, top, 1800, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{2040, top, 1215, 285});
    text_[r.n]->setTabIndex(r.n - 1);
  }
  Command1.setTabIndex(7);
  const Row outputs[] = {{8, "The Limiting Moment for above section in KN-M ="},
                         {9, "The Limiting Percentage of steel for section in % ="},
                         {13, "Area of steel in MM2 for above Limiting   % ="},
                         {10, "The Limiting Xu(balance) for above section in MM ="},
                         {11, "Area of steel required in Tension MM2 ="},
                         {12, "Area of steel required in Compression in MM2 ="}};
  double top = 3240;
  for (const Row& r : outputs) {
    text(120, top, 4680, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{4920, top, 1575, 285});
    text_[r.n]->setLocked(true);
    top += 420;
  }
  // The section with its covers and the balanced axis.
  rect(7200, 480, 1440, 2640, kText);
  rect(7320, 600, 1200, 2400, kNote);
  word(6720, 1680, " D", kText);
  word(8700, 2880, "D1", kText);
  word(8700, 600, "D11", kText);
  word(7800, 3180, " B", kText);
  dotted(6960, 1440, 9240, 1440, ui::RGB(0, 128, 0));
  word(9300, 1320, "N.A", kText);
  text(9300, 840, 1800, "Balance Xu in MM", kText);
  text(6720, 3600, 4200,
       "If Design Moment is less then Limiting Moment then design of balanced doubly reinforced "
       "section is out of scope of this software.",
       kNote);
  text(6720, 4440, 4200,
       "By Increasing Area of steel in compression then that above required and keeping the Area "
       "of steel required in tension same the section will turn out to be under reinforced.",
       kNote);
  text(6720, 5520, 4200, "d is the effective depth of beam", kNote);
  text(6720, 5880, 4200,
       "Lateral stability: clear distance between lateral restraints < 60 b or 250 b*b/d for "
       "simply supported and continuous beams, < 25 b or 100 b*b/d for cantilevers.",
       kNote);
  results_.setBoxes({text_[8].get(), text_[9].get(), text_[10].get(), text_[11].get(),
                     text_[12].get(), text_[13].get()});

  auto page = [this](const char* name, bool refocus) {
    ui::forms().show(name, ui::vbModal, this);
    if (refocus) Text(1).setFocus();
  };
  Command1.Click = [this] { runCalculation(results_, [this] { calculate(); }); };
  Command2.Click = [this] {
    for (int n = 1; n <= 13; ++n) Text(n).setText("");
    Text(1).setFocus();
  };
  Command10.Click = [page] { page("DBSP16FRM", true); };
  Command3.Click = [page] { page("designbasicinformationfrm", false); };
  Command4.Click = [page] { page("SINGLYFRM", true); };
  Command5.Click = [page] { page("DOUBLYREINFORCEDFRM", false); };
  Command6.Click = [page] { page("MODIFACTORFRM", true); };
  Command7.Click = [page] { page("DEFLECTIONCONTROLFRM", true); };
  Command8.Click = [page] { page("BARAREAFRM", true); };
  Command9.Click = [page] { page("BEAMREVIEWFRM", true); };
}

void BEAMDOUBLYFRM::Form_Load() {
  for (int n = 1; n <= 13; ++n) Text(n).setText("");
  loadIconQuietly();
}

void BEAMDOUBLYFRM::calculate() {
  double depth = sizeIn(Text(1), "D in MM"), d1 = givenIn(Text(2), "D1 in MM");
  double d11 = givenIn(Text(3), "D11 in MM"), b = sizeIn(Text(4), "B IN MM");
  double fy = sizeIn(Text(5), "FY in N/MM2"), fck = sizeIn(Text(6), "FCK in N/MM2");
  double mu = givenIn(Text(7), "Design Mu KN-M");
  double d = depth - d1;
  std::optional<double> lim = limitingPercent(fy, fck, false);
  if (!lim)
    stopWith("The table of limiting steel holds FY 415 with FCK 15 to 50, and FY 250 and 500 "
             "with FCK 20, 25, 30, 35, 40, 45 and 50 only.");
  requireNonZero(d, "D in MM");
  const double ptLim = *lim;
  double xuLim = (ptLim / 100) * (0.87 * fy / (0.362 * fck)) * d;
  double muLim = 0.362 * fck * b * xuLim * (d - 0.416 * xuLim);
  results_.show(Text(8), muLim / 1000000);
  results_.show(Text(9), ptLim);
  results_.show(Text(10), xuLim);
  results_.show(Text(13), (ptLim / 100) * b * d);
  double excess = mu * 1000000 - muLim;
  if (excess < 0) {
    ui::MsgBox(kMoreThanDesign, ui::vbOKOnly);
    return;
  }
  double fsc = compressionSteelStressAt(fy, fck, d11, d, "D11 in MM");
  double ast2 = divide(excess, (d - d11) * 0.87 * fy);
  double asc = divide(0.87 * fy * ast2, fsc - 0.447 * fck);
  results_.show(Text(11), (ptLim / 100) * b * d + ast2);
  results_.show(Text(12), asc);
}

// ---- T section ----------------------------------------------------------------------------

TBEAMDOUBLYFRM::TBEAMDOUBLYFRM()
    : DesignForm("TBEAMDOUBLYFRM", "DESIGN OF DOUBLY REINFORCED T-BEAM (BALANCE SECTION)", 13440,
                 8400),
      Command1(*this, "Command1", {120, 7680, 1455, 435}, "CALCULATE"),
      Command2(*this, "Command2", {1680, 7680, 1455, 435}, "REFRESH"),
      Command3(*this, "Command3", {11040, 5640, 2175, 375}, "Defl. limits"),
      Command4(*this, "Command4", {11040, 6060, 2175, 375}, "Defl. control"),
      Command5(*this, "Command5", {11040, 6480, 2175, 375}, "BAR AREA TABLE"),
      Command6(*this, "Command6", {11040, 6900, 2175, 375}, "3D VIEW") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  text(120, 120, 4680, "USE TAB KEY TO ENTER THE DATA IN TEXT-BOX", kNote, true);
  const Row inputs[] = {{1, "D in MM"},           {2, "Bf in MM"},
                        {3, "Df in MM"},          {4, "Bw in MM"},
                        {5, "Dw in MM"},          {6, "Effcover(D1) in MM"},
                        {7, "Effcover(D11) in MM"}, {8, "Fy in N /MM2"},
                        {9, "FCK in N/MM2"},      {10, "Design Mu in KN-M"}};
  for (const Row& r : inputs) {
    double top = 480 + 330 * (r.n - 1);
    text(120, top, 1800, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{2040, top, 1215, 285});
    text_[r.n]->setTabIndex(r.n - 1);
  }
  Command1.setTabIndex(10);
  const Row outputs[] = {{11, "The Limiting Moment for above section in KN-M ="},
                         {12, "The Limiting Percentage of steel for section in % ="},
                         {13, "Area of steel in MM2 for above Limiting   % ="},
                         {14, "The Limiting Xu for above section in MM ="},
                         {15, "Area of steel required in Tension MM2 ="},
                         {16, "Area of steel required in Compression in MM2 ="}};
  double top = 4080;
  for (const Row& r : outputs) {
    text(120, top, 4680, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{4920, top, 1575, 285});
    text_[r.n]->setLocked(true);
    top += 420;
  }
  rect(6960, 480, 2880, 480, kText);
  rect(7920, 960, 960, 2160, kText);
  word(8160, 240, "Bf", kText);
  word(9900, 600, "Df", kText);
  word(8940, 1920, "Dw", kText);
  word(8160, 3180, "Bw", kText);
  word(6480, 1680, "D", kText);
  word(8940, 2880, "D1", kText);
  word(9900, 360, "D11", kText);
  dotted(6720, 1320, 10200, 1320, ui::RGB(0, 128, 0));
  word(10260, 1200, "NA", kText);
  word(10260, 840, "BAL-XU", kText);
  text(6720, 3600, 4200,
       "If Design Moment is less then Limiting Moment then design of balanced doubly reinforced "
       "section is out of scope of this software.",
       kNote);
  text(6720, 4440, 4200,
       "By Increasing Area of steel in compression then that above required and keeping the Area "
       "of steel required in tension same the section will turn out to be under reinforced.",
       kNote);
  results_.setBoxes({text_[11].get(), text_[12].get(), text_[13].get(), text_[14].get(),
                     text_[15].get(), text_[16].get()});

  auto page = [this](const char* name) {
    ui::forms().show(name, ui::vbModal, this);
    Text(1).setFocus();
  };
  Command1.Click = [this] { runCalculation(results_, [this] { calculate(); }); };
  Command2.Click = [this] {
    for (int n = 1; n <= 16; ++n) Text(n).setText("");
    Text(1).setFocus();
  };
  Command3.Click = [page] { page("MODIFACTORFRM"); };
  Command4.Click = [page] { page("DEFLECTIONCONTROLFRM"); };
  Command5.Click = [page] { page("BARAREAFRM"); };
  Command6.Click = [page] { page("TDOUBLYFRM"); };
}

void TBEAMDOUBLYFRM::Form_Load() {
  for (int n = 1; n <= 16; ++n) Text(n).setText("");
  loadIconQuietly();
}

void TBEAMDOUBLYFRM::calculate() {
  // Every input is a size or a grade but the covers and the moment, which must be given.
  const char* captions[] = {"",          "D in MM",  "Bf in MM",           "Df in MM",
                            "Bw in MM",  "Dw in MM", "Effcover(D1) in MM", "Effcover(D11) in MM",
                            "Fy in N /MM2", "FCK in N/MM2", "Design Mu in KN-M"};
  double v[11];
  for (int n = 1; n <= 10; ++n)
    v[n] = n == 6 || n == 7 || n == 10 ? givenIn(Text(n), captions[n])
                                        : sizeIn(Text(n), captions[n]);
  const double depth = v[1], bf = v[2], df = v[3], bw = v[4], dw = v[5], d1 = v[6], d11 = v[7];
  const double fy = v[8], fck = v[9], mu = v[10];
  if (!isSteelGrade(fy)) refuseGrade("The steel grade Fy", fy, kFscGrades);
  requireNonZero(depth - d1, "D in MM");
  // The limits follow the flange and web depths; the compression steel follows D.
  const double dT = df + dw - d1;
  const double area = bf * df + bw * dw;
  double xuMax = fy <= 250 ? 0.531 * dT : fy == 415 ? 0.479 * dT : 0.456 * dT;
  double yf = 0;
  if (xuMax > df) {
    if (divide(df, dT) > 0.2) {
      yf = 0.15 * xuMax + 0.65 * df;
      if (yf > df) yf = df;
    } else {
      yf = df;
    }
  }
  double muLim, c;
  if (xuMax <= df) {
    muLim = 0.362 * fck * bf * xuMax * (dT - 0.416 * xuMax);
    c = 0.362 * fck * bf * xuMax;
  } else {
    muLim = 0.362 * fck * bw * xuMax * (dT - 0.416 * xuMax) +
            0.447 * fck * (bf - bw) * yf * (dT - 0.5 * yf);
    c = 0.362 * fck * bw * xuMax + 0.447 * fck * (bf - bw) * yf;
  }
  double astLim = c / (0.87 * fy);
  double ptLim = divide(100 * astLim, area);
  results_.show(Text(11), muLim / 1000000);
  results_.show(Text(12), ptLim);
  results_.show(Text(13), astLim);
  results_.show(Text(14), xuMax);
  double excess = mu * 1000000 - muLim;
  if (excess < 0) {
    ui::MsgBox(kMoreThanDesign, ui::vbOKOnly);
    return;
  }
  double fsc = compressionSteelStressAt(fy, fck, d11, depth - d1, "Effcover(D11) in MM");
  double ast2 = divide(excess, (depth - d1 - d11) * 0.87 * fy);
  double asc = divide(0.87 * fy * ast2, fsc - 0.447 * fck);
  results_.show(Text(15), ast2 + astLim);
  results_.show(Text(16), asc);
}

}  // namespace kvt::members
