#include "design/slabs/pages.h"

#include <string>

#include "design/members/design_form.h"
#include "ui/application.h"

namespace kvt::slabs {

namespace {

constexpr ui::Color kLine = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 128, 0);
constexpr ui::Color kText = ui::RGB(0, 0, 0);

class SlabPage : public members::DesignForm {
 protected:
  SlabPage(const char* name, const char* caption, double width, double height)
      : DesignForm(name, caption, width, height) {
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    word(width - 1920, height - 360, "K V T PROGRAMS", kNote, true);
  }
  void Form_Load() override { loadIconQuietly(); }

  // A panel with its four edges: continuous edges hatched, discontinuous ones drawn thick.
  void panel(double left, double top, double w, double h, bool top_, bool right, bool bottom,
             bool leftEdge, const std::string& name) {
    rect(left, top, w, h, kLine);
    auto edge = [&](bool continuous, double x, double y, double ew, double eh) {
      if (continuous) {
        ui::Shape& s = rect(x, y, ew, eh, kBlue);
        s.setFillStyle(7);
        s.setFillColor(kBlue);
      } else {
        ui::Shape& s = rect(x, y, ew, eh, kText);
        s.setFillStyle(0);
        s.setFillColor(kText);
      }
    };
    edge(top_, left, top - 90, w, 90);
    edge(bottom, left, top + h, w, 90);
    edge(leftEdge, left - 90, top, 90, h);
    edge(right, left + w, top, 90, h);
    text(left - 120, top + h + 180, w + 240, name, kNote);
  }
};

class SLABCONDITIONFRM : public SlabPage {
 public:
  SLABCONDITIONFRM()
      : SlabPage("SLABCONDITIONFRM", "DIFFERENT TWO WAY SLAB SUPPORT CONDITIONS", 12600, 9600) {
    word(3600, 120, "SUPPORT CONDITIONS OF TWO WAY SLAB PANELS", kNote, true);
    word(600, 480, "hatched edge : continuous       thick edge : discontinuous", kLine);
    struct P {
      bool t, r, b, l;
      const char* name;
    };
    // Long edges are the top and bottom ones (Ly across), short edges the sides.
    const P panels[9] = {
        {true, true, true, true, "FOUR EDGES CONTINUOUS"},
        {false, false, false, false, "FOUR EDGES DISCONTINUOUS"},
        {false, true, true, true, "ONE LONG EDGE DISCONTINUOUS"},
        {false, true, true, false, "TWO ADJACENT EDGES DISCONTINUOUS"},
        {true, false, true, false, "TWO SHORT EDGES DISCONTINUOUS"},
        {false, true, false, true, "TWO LONG EDGES DISCONTINUOUS"},
        {false, true, false, false, "ONE SHORT EDGE CONTINUOUS"},
        {true, false, false, false, "ONE LONG EDGE CONTINUOUS"},
        {true, true, true, false, "ONE SHORT EDGE DISCONTINUOUS"},
    };
    for (int k = 0; k < 9; ++k) {
      double x = 600 + 4080.0 * (k % 3), y = 1080 + 2760.0 * (k / 3);
      const P& p = panels[k];
      panel(x, y, 3000, 1560, p.t, p.r, p.b, p.l, p.name);
    }
    word(4680 + 1380, 1080 + 600, "Ly", kLine);
    word(4680 + 3180, 1080 + 660, "Lx", kLine);
  }
};

class USSP16FRM : public SlabPage {
 public:
  USSP16FRM() : SlabPage("USSP16FRM", "SP 16", 12600, 8400) {
    word(600, 240, "DESIGN OF A ONE WAY SIMPLY SUPPORTED SLAB (1 m STRIP)", kNote, true);
    // The slab on its two supports with the main and distribution steel.
    rect(600, 840, 5400, 360, kLine);
    line(600, 1140, 6000, 1140, kRed, 2);
    word(6120, 1020, "main steel", kRed);
    for (double x = 840; x < 6000; x += 480) {
      ui::Shape& b = rect(x, 1020, 60, 60, kBlue, 3);
      b.setFillStyle(0);
      b.setFillColor(kBlue);
    }
    word(6120, 780, "distribution steel", kBlue);
    line(720, 1200, 600, 1440, kLine);
    line(720, 1200, 840, 1440, kLine);
    line(5880, 1200, 5760, 1440, kLine);
    line(5880, 1200, 6000, 1440, kLine);
    word(3000, 1500, "span", kLine);
    word(600, 2040, "Ast = (fck / (2 fy)) x (1 - sqrt(1 - 4.598 Z / fck)) x 1000 d", kText);
    word(600, 2340, "Z = Mu x 10^6 / (1000 d^2)", kText);
    word(600, 2640, "spacing of bars = 1000 Ab / Ast", kText);
    text(600, 3000, 11400,
         "SP 16 tables 5 to 44 give the spacing of bars directly for a known Mu, fy, fck, "
         "thickness T, effective depth d and bar diameter.",
         kNote);
    word(600, 3600, "Extract: moment of resistance Mu (kN-m per m) of a slab, fck 20, fy 415, "
                    "T 150 mm",
         kNote, true);
    const char* heads[] = {"spacing mm", "8 mm", "10 mm", "12 mm"};
    for (int c = 0; c < 4; ++c) word(600 + 1800.0 * c, 3960, heads[c], kLine, true);
    const char* rows[][4] = {{"100", "20.98", "30.79", "40.97"},
                             {"150", "14.41", "21.56", "29.45"},
                             {"200", "10.96", "16.55", "22.89"},
                             {"250", "8.85", "13.43", "18.70"},
                             {"300", "7.42", "11.29", "15.79"}};
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 4; ++c) word(600 + 1800.0 * c, 4260 + 300.0 * r, rows[r][c], kText);
    text(600, 6000, 11400,
         "The values are those of the bar spacing graph of this suite for a clear cover of "
         "20 mm.",
         kNote);
  }
};

class SHEARSTRIPFRM : public SlabPage {
 public:
  SHEARSTRIPFRM() : SlabPage("SHEARSTRIPFRM", "3D VIEW", 9600, 6600) {
    // A slab strip in an oblique view, loaded, with the critical section at d.
    line(1200, 2400, 6000, 2400, kLine);
    line(1200, 2400, 2400, 1440, kLine);
    line(6000, 2400, 7200, 1440, kLine);
    line(2400, 1440, 7200, 1440, kLine);
    line(1200, 2400, 1200, 2760, kLine);
    line(6000, 2400, 6000, 2760, kLine);
    line(1200, 2760, 6000, 2760, kLine);
    line(6000, 2760, 7200, 1800, kLine);
    line(7200, 1440, 7200, 1800, kLine);
    for (double x = 1800; x <= 6600; x += 480) arrow(x, 600, x, 1380, kRed);
    word(3960, 360, "w", kRed);
    dotted(1800, 2400, 3000, 1440, kGreen);
    word(1560, 2880, "critical section at d from the support", kGreen);
    text(600, 3600, 8400,
         "Mostly in case of solid slab the depth factor is governed by deflection criteria and "
         "not flexure, so the depth obtained to satisfy deflection criteria is much larger then "
         "that required for flexure. So usually most of the solid slabs are found to satisfy "
         "one way shear checks.",
         kNote);
  }
};

// ---- the flat slab page's reference pages ---------------------------------------------------

class DDMDRGFRM : public SlabPage {
 public:
  DDMDRGFRM()
      : SlabPage("DDMDRGFRM", "DEMO PAGE FOR SHEAR AND MAIN REINFORCEMENT DETAILING", 14400,
                 9000) {
    for (int strip = 0; strip < 2; ++strip) {
      double top = 600 + 4080.0 * strip;
      word(240, top, strip == 0 ? "COLUMN STRIP" : "MIDDLE STRIP", kNote, true);
      line(600, top + 1200, 13800, top + 1200, kLine);
      line(600, top + 1680, 13800, top + 1680, kLine);
      // Exterior column with an edge beam, interior column with a drop.
      rect(600, top + 1200, 360, 2160, kLine);
      rect(7080, top + 1680, 480, 1680, kLine);
      if (strip == 0) {
        rect(6480, top + 1680, 1680, 240, kLine);
        word(6480, top + 1980, "drop panel", kLine);
        word(240, top + 3420, "edge beam", kLine);
      }
      // Top bars over the supports and bottom bars in the spans.
      line(720, top + 1290, 3240, top + 1290, kRed, 2);
      word(1200, top + 960, "250 + 0.33Ln", kRed);
      line(5040, top + 1290, 9600, top + 1290, kRed, 2);
      word(6360, top + 960, strip == 0 ? "250 + 0.3Ln" : "250 + 0.22Ln", kRed);
      line(720, top + 1590, 6960, top + 1590, kBlue, 2);
      line(7680, top + 1590, 13680, top + 1590, kBlue, 2);
      word(2400, top + 1740, strip == 0 ? "12 mm @ 150 c/c bottom" : "10 mm @ 200 c/c bottom",
           kBlue);
      word(1200, top + 720, strip == 0 ? "12 mm @ 100 c/c top" : "10 mm @ 200 c/c top", kRed);
      word(1560, top + 2280, "EXTERIOR PANEL", kNote);
      word(9600, top + 2280, "INTERIOR PANEL", kNote);
    }
    text(240, 8160, 13800,
         "Shear reinforcement of the column strip: 8 mm ten-legged stirrups @ 200 mm c/c around "
         "the exterior and the interior columns.",
         kGreen, true);
  }
};

class DDMLIMITATIONFRM : public SlabPage {
 public:
  DDMLIMITATIONFRM() : SlabPage("DDMLIMITATIONFRM", "", 11400, 5400) {
    word(480, 240, "LIMITATIONS OF THE DIRECT DESIGN METHOD", kNote, true);
    const char* rules[] = {
        "1) There shall be minimum of three continuous spans in each direction.",
        "2) The panels shall be rectangular or square, and the ratio of the longer span to the "
        "shorter span within a panel shall not be greater than 2.0.",
        "3) The successive span lengths in each direction shall not differ by more than one "
        "third of the longer span.",
        "4) The columns shall be in line in both directions, with no offsets.",
        "5) The design live load shall not exceed three times the design dead load.",
        "6) The full factored load is applied to all the spans.",
    };
    double y = 720;
    for (const char* r : rules) y += text(480, y, 10440, r, kText).height() + 120;
  }
};

class DDMMOMENTFRM : public SlabPage {
 public:
  DDMMOMENTFRM() : SlabPage("DDMMOMENTFRM", "", 12600, 7200) {
    word(480, 240, "DISTRIBUTION OF MOMENTS IN THE TRANSVERSE DIRECTION", kNote, true);
    rect(600, 720, 7200, 3600, kLine);
    line(600, 1620, 7800, 1620, kLine);
    line(600, 3420, 7800, 3420, kLine);
    word(720, 1020, "1/2 middle strip", kGreen);
    word(720, 2400, "column strip", kBlue);
    word(720, 3720, "1/2 middle strip", kGreen);
    word(8040, 900, "Positive moment :", kNote, true);
    word(8040, 1200, "0.6 Mu+ in the column strip", kBlue);
    word(8040, 1500, "0.2 Mu+ in each half middle strip", kGreen);
    word(8040, 2040, "Negative moment at a column :", kNote, true);
    word(8040, 2340, "0.75 Mu- in the column strip", kBlue);
    word(8040, 2640, "0.125 Mu- in each half middle strip", kGreen);
    text(600, 4680, 11400,
         "At an exterior support that is a wall, or a column wider than 0.75 L2, the column "
         "strip takes (width of column strip / L2) of the moment and each half middle strip "
         "0.5 (1 - width of column strip / L2).",
         kText);
  }
};

class PATTERLOADINGFRM : public SlabPage {
 public:
  PATTERLOADINGFRM() : SlabPage("PATTERLOADINGFRM", "", 12600, 7200) {
    word(480, 240, "MAIN REQUIREMENTS OF THE DIRECT DESIGN METHOD", kNote, true);
    word(480, 600, "Total design moment Mo = W ln / 8, distributed longitudinally and "
                   "transversely.",
         kText);
    text(480, 960, 11640,
         "When the live load over the dead load exceeds 0.5, alpha-c (sum Kc / sum Ks) shall not "
         "be less than alpha-c,min of IS 456 Table 17; otherwise the positive moments are "
         "multiplied by beta-s = 1 + (2 - Wd/Wl) / (4 + Wd/Wl) x (1 - alpha-c / alpha-c,min).",
         kText);
    const char* heads[] = {"wL/wD", "l2/l1 0.5", "0.8", "1.0", "1.25", "2.0"};
    for (int c = 0; c < 6; ++c) word(600 + 1680.0 * c, 2040, heads[c], kLine, true);
    const char* rows[][6] = {{"0.5", "0", "0", "0", "0", "0"},
                             {"1.0", "0.6", "0.7", "0.7", "0.8", "1.2"},
                             {"2.0", "1.3", "1.5", "1.6", "1.9", "4.9"},
                             {"3.0", "1.8", "2.0", "2.3", "2.8", "13.0"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 6; ++c) word(600 + 1680.0 * c, 2400 + 300.0 * r, rows[r][c], kText);
    word(600, 3840, "minimum permissible values of alpha-c", kNote);
  }
};

class DDMTWOWAYSHEARFRM : public SlabPage {
 public:
  DDMTWOWAYSHEARFRM()
      : SlabPage("DDMTWOWAYSHEARFRM", "Moment transfered to column through flexure and shear",
                 12600, 6600) {
    word(480, 240, "UNBALANCED MOMENT AT AN INTERIOR SUPPORT", kNote, true);
    text(480, 600, 11640,
         "M = 0.08 ((wd + 0.5 wl) l2 ln^2 - w'd l'2 l'n^2) / (1 + 1/alpha-c), the greater of "
         "this and the unbalanced moment taken.",
         kText);
    text(480, 1320, 11640,
         "gamma = 1 / (1 + 0.667 sqrt((C1 + d)/(C2 + d))) of the moment is transferred by "
         "flexure over a strip of the column width plus 1.5 times the effective depth; the rest "
         "(1 - gamma) is transferred through shear.",
         kText);
    rect(3600, 2880, 2400, 2400, kLine);
    ui::Shape& col = rect(4380, 3660, 840, 840, kLine);
    col.setFillStyle(0);
    col.setFillColor(ui::RGB(192, 192, 192));
    ui::Shape& crit = rect(4080, 3360, 1440, 1440, kRed);
    crit.setBorderStyle(2);
    word(6240, 3960, "critical section at d/2 from the column faces", kRed);
    word(4560, 5400, "C1 + d", kText);
  }
};

}  // namespace

void registerSlabPages() {
  auto& r = ui::forms();
  r.add<SLABCONDITIONFRM>("SLABCONDITIONFRM");
  r.add<USSP16FRM>("USSP16FRM");
  r.add<SHEARSTRIPFRM>("SHEARSTRIPFRM");
  r.add<DDMDRGFRM>("DDMDRGFRM");
  r.add<DDMLIMITATIONFRM>("DDMLIMITATIONFRM");
  r.add<DDMMOMENTFRM>("DDMMOMENTFRM");
  r.add<PATTERLOADINGFRM>("PATTERLOADINGFRM");
  r.add<DDMTWOWAYSHEARFRM>("DDMTWOWAYSHEARFRM");
}

}  // namespace kvt::slabs
