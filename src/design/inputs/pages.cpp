#include "design/inputs/pages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/members/design_form.h"
#include "runtime/format.h"
#include "ui/application.h"

namespace kvt::inputs {

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kHead = ui::RGB(128, 0, 0);
constexpr ui::Color kFigure = ui::RGB(0, 0, 0);
constexpr ui::Color kZone = ui::RGB(255, 0, 0);

class Page : public members::DesignForm {
 protected:
  Page(const char* name, const char* caption, double width, double height)
      : DesignForm(name, caption, width, height) {
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
  }
};

// Moment of resistance factor M / (b d^2) of a singly reinforced section by working stress:
// the neutral axis of the cracked section for the steel ratio, and the lesser of the moments
// at which the steel or the concrete reaches its permissible stress.
double resistanceFactor(double concreteStress, double steelPercent, double steelStress) {
  const double m = 280 / (3 * concreteStress);
  const double mp = m * steelPercent / 100;
  const double k = std::sqrt(mp * mp + 2 * mp) - mp;
  const double j = 1 - k / 3;
  return std::min(steelPercent / 100 * steelStress * j, 0.5 * concreteStress * k * j);
}

class DEPTHFRM : public Page {
 public:
  DEPTHFRM() : Page("DEPTHFRM", "HOW TO ASSUME EFFECTIVE DEPTH OF COVER SLAB", 10920, 4200) {
    text(240, 240, 10440,
         "The depth of a singly reinforced slab section can be assumed from the table below: "
         "d = square root of (M / (Q x b)), with Q the flexural moment of resistance factor "
         "M / bd2 in N/mm2.",
         kHead, true);
    const double left = 240, top = 960, col = 1740, row = 420;
    const char* heads[] = {"Concrete stress N/mm2", "Steel %", "Steel stress 130",
                           "Steel stress 140", "Steel stress 190"};
    for (int c = 0; c < 5; ++c) text(left + col * c + 60, top + 60, col - 120, heads[c], kHead, true);
    int r = 1;
    for (double sc : {8.5, 10.0})
      for (double pt : {0.24, 0.36}) {
        const double y = top + row * (r + 1);
        word(left + 60, y + 60, runtime::Format(sc, "0.0"), kText);
        word(left + col + 60, y + 60, runtime::Format(pt, "0.00"), kText);
        int c = 2;
        for (double ss : {130.0, 140.0, 190.0})
          word(left + col * c++ + 60, y + 60, runtime::Format(resistanceFactor(sc, pt, ss), "0.00"),
               kText);
        ++r;
      }
    const double bottom = top + row * (r + 1);
    for (int i = 0; i <= 5; ++i) line(left + col * i, top, left + col * i, bottom, kFigure);
    for (double y : {top, top + 2 * row, bottom}) line(left, y, left + col * 5, y, kFigure);
    for (int i = 3; i <= r; ++i) line(left, top + row * i, left + col * 5, top + row * i, kFigure);
  }
};

class BASESLABREINFORCEMENTFRM : public Page {
 public:
  BASESLABREINFORCEMENTFRM()
      : Page("BASESLABREINFORCEMENTFRM",
             "Minimum reinforcement to be provided in base slab in both the perpendicular "
             "direction",
             11880, 5760) {
    text(240, 240, 11400,
         "Minimum reinforcement of ground slabs with high yield bars, in each of the two "
         "directions, as a share of the surface zone that carries it: the zones are drawn for "
         "each depth of slab; a middle area outside the zones is ignored.",
         kHead, true);
    struct Case {
      const char* caption;
      double depth;  // drawn, twips
      bool bottom;   // a bottom zone as well
      bool middle;   // an ignored middle area
    };
    const Case cases[] = {{"Slab depth up to 200 mm", 600, false, false},
                          {"Slab depth up to 300 mm", 900, true, false},
                          {"Slab depth up to 400 mm", 1200, true, true},
                          {"Slab depth over 400 mm", 1500, true, true}};
    for (int i = 0; i < 4; ++i) {
      const Case& c = cases[i];
      const double x = 240 + 2880 * i, y = 1200;
      rect(x, y, 2520, c.depth, kFigure);
      const double zone = c.middle ? 450 : c.depth / (c.bottom ? 2 : 1);
      rect(x + 60, y + 60, 2400, zone - 60, kZone);
      word(x + 120, y + 120, "top zone", kZone);
      if (c.bottom) {
        rect(x + 60, y + c.depth - zone, 2400, zone - 60, kZone);
        word(x + 120, y + c.depth - zone + 60, "bottom zone", kZone);
      }
      if (c.middle) word(x + 600, y + c.depth / 2 - 120, "ignored middle area", kFigure);
      text(x, y + c.depth + 120, 2520, c.caption, kHead, true);
    }
    text(240, 3360, 11400,
         "Each zone takes the minimum percentage of reinforcement of its own section in each "
         "direction; bars of both zones are placed as near the faces as the cover allows.",
         kText);
  }
};

class CIRCULARISOTROPICFRM : public Page {
 public:
  CIRCULARISOTROPICFRM()
      : Page("CIRCULARISOTROPICFRM",
             "Formula for finding ultimate moment of circular isotropic reinforced slab using "
             "yield line.",
             9600, 5160) {
    // The slab in plan with its fan of radial yield lines.
    const double cx = 2040, cy = 2280, r = 1560;
    rect(cx - r, cy - r, 2 * r, 2 * r, kFigure, 3);
    for (int i = 0; i < 12; ++i) {
      const double a = i * 3.14159265358979 / 6;
      line(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), kZone);
    }
    word(cx + 120, cy - 300, "r", kHead, true);
    word(240, 4080, "Positive yield lines radiating from the centre", kZone);
    const double x = 4200;
    text(x, 480, 5160, "Isotropic reinforcement: the moment of resistance per metre Mu is the "
                       "same in every direction; w is the ultimate uniform load and r the "
                       "radius of the slab.",
         kText);
    word(x, 1560, "Edge simply supported :", kHead, true);
    word(x + 240, 1920, "Mu = w r^2 / 6", kText, true);
    word(x, 2520, "Edge clamped :", kHead, true);
    word(x + 240, 2880, "Mu(+ve) + Mu(-ve) = w r^2 / 6", kText, true);
    text(x, 3480, 5160,
         "With equal positive and negative steel the clamped slab needs Mu = w r^2 / 12 each.",
         kText);
  }
};

}  // namespace

void registerInputPages() {
  auto& r = ui::forms();
  r.add<DEPTHFRM>("DEPTHFRM");
  r.add<BASESLABREINFORCEMENTFRM>("BASESLABREINFORCEMENTFRM");
  r.add<CIRCULARISOTROPICFRM>("CIRCULARISOTROPICFRM");
}

}  // namespace kvt::inputs
