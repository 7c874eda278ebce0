#include "frame3d/span_loads.h"

#include <cmath>
#include <functional>
#include <unordered_set>
#include <vector>

#include "frame3d/load_form.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

namespace kvt {

namespace {

// Angles as the pictures take them: a constant over 360 taken as radians, and a member's angle
// stored as 360 θ / 6.2808 (not 2π), converted back by × 6.2808 / 360.
constexpr double kTurn = 6.2808;
const double kSlant = 188.424 / 360;    // stems across a vertical member
const double kSteep = 376.848 / 360;    // lateral stems on a vertical member
const double kDiagonal = 282.6 / 360;   // lateral stems on a level member
const double kAxisX = 188.424 / 360;    // the X axis of the oblique view
const double kAxisY = 376.848 / 360;    // the Y axis of the oblique view

constexpr ui::Color kCyan = ui::RGB(0, 255, 255);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);

struct Vec {
  double x, y;
};
Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}

// One run of a picture: the stored angle lives from one case, component and member to the
// next, as the pictures rely on it.
class Painter {
 public:
  Painter(ui::Surface& p, LoadFormState& s) : picture_(p), state_(s) {}

  void run(LoadPicture which) {
    for (int m = 1; m <= state_.drawingMemberCount; ++m) {
      member(m);
      switch (which) {
        case LoadPicture::Udl:
          if (load(1) != 0) stationRow(load(1), false, kCyan);
          if (load(12) != 0) stationRow(load(12), true, kCyan);
          break;
        case LoadPicture::PointLoads:
          pointLoad(2, 8, false);
          pointLoad(3, 9, false);
          pointLoad(13, 19, true);
          pointLoad(14, 20, true);
          axialLoad(5, 11, true);
          axialLoad(4, 10, false);
          break;
        case LoadPicture::Vdl:
          varyingLoad(6, false, false);
          varyingLoad(7, false, true);
          varyingLoad(17, true, false);
          varyingLoad(18, true, true);
          break;
        case LoadPicture::MomentForce:
          for (int k = 23; k <= 34; ++k) jointSymbol(k);
          break;
      }
    }
  }

 private:
  ui::Surface& picture_;
  LoadFormState& state_;
  int m_ = 0;
  Vec ip_{}, tp_{};
  double storedAngle_ = 0;
  struct DrawnLine {
    float x1, y1, x2, y2;
    ui::Color colour;
    bool operator==(const DrawnLine&) const = default;
  };
  struct DrawnLineHash {
    std::size_t operator()(const DrawnLine& l) const {
      std::size_t h = std::hash<float>()(l.x1);
      for (float v : {l.y1, l.x2, l.y2}) h = h * 1000003u ^ std::hash<float>()(v);
      return h * 31u ^ l.colour;
    }
  };
  std::unordered_set<DrawnLine, DrawnLineHash> drawn_;

  void member(int m) {
    m_ = m;
    const LinesTable& t = state_.memberScreenCoords;
    ip_ = {t.x1(m), t.y1(m)};
    tp_ = {t.x2(m), t.y2(m)};
  }
  double load(int k) const { return state_.loadRowValue[k - 1](m_).value_or(0); }

  // A line this run has drawn already only covers itself when drawn again (a level member passes
  // two cases that draw one symbol, the arrow at a member's end is the next member's first): it
  // is drawn once, so that a frame of a thousand members is drawn at once.
  void line(Vec a, Vec b, ui::Color c) {
    const DrawnLine l{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                      static_cast<float>(b.y), c};
    if (!drawn_.insert(l).second) return;
    picture_.Line(l.x1, l.y1, l.x2, l.y2, c);
  }

  // Which of the eight cases hold: by the sign of the load and the way the member lies.
  bool holds(int c, double v) const {
    const bool positive = c % 2 == 1;
    if (positive ? !(v > 0) : !(v < 0)) return false;
    if (c <= 2) return tp_.x > ip_.x;
    if (c <= 4) return tp_.x < ip_.x;
    if (c <= 6) return tp_.x == ip_.x;
    return ip_.y == tp_.y;
  }
  double extent(int c) const {
    if (c == 3 || c == 4) return ip_.x - tp_.x;
    if (c == 5 || c == 6) return ip_.y - tp_.y;
    return tp_.x - ip_.x;
  }
  // Cases 1 to 4 take the member's angle and store it; the others use what is stored.
  void takeAngle(int c) {
    if (c > 4) return;
    const double slope = (ip_.y - tp_.y) / (c <= 2 ? tp_.x - ip_.x : ip_.x - tp_.x);
    storedAngle_ = 360 * std::atan(slope) / kTurn;
  }
  double tanAngle() const { return std::tan(storedAngle_ * kTurn / 360); }
  // The point of the member at the offset d from IP along the case's axis.
  Vec foot(int c, double d) const {
    if (c == 5 || c == 6) return {ip_.x, ip_.y - d};
    if (c == 3 || c == 4) return {ip_.x - d, ip_.y - d * tanAngle()};
    return {ip_.x + d, ip_.y - d * tanAngle()};
  }
  static runtime::Integer stationCount(double s) { return runtime::CInt(s / 250); }

  // The stem of a vertical symbol, `len` long.
  static Vec verticalStem(int c, double len) {
    switch (c) {
      case 5:
        return {-len * std::cos(kSlant), len * std::sin(kSlant)};
      case 6:
        return {len * std::cos(kSlant), -len * std::sin(kSlant)};
      default:
        return {0, c % 2 == 1 ? -len : len};
    }
  }
  // The stem of a lateral symbol, across the member: `len` along the cosine and sine of the
  // case's angle, divided by them in cases 1, 2, 7 and 8.
  Vec lateralStem(int c, double len) const {
    const double b = storedAngle_ * 6.28 / 360, g = (90 - storedAngle_) * kTurn / 360;
    switch (c) {
      case 1: return {-len / std::cos(b), -len / std::sin(b)};
      case 2: return {len / std::cos(b), len / std::sin(b)};
      case 3: return {-len * std::cos(g), len * std::sin(g)};
      case 4: return {len * std::cos(g), -len * std::sin(g)};
      case 5: return {-len * std::cos(kSteep), -len * std::sin(kSteep)};
      case 6: return {len * std::cos(kSteep), len * std::sin(kSteep)};
      case 7: return {len / std::cos(kDiagonal), -len / std::sin(kDiagonal)};
      default: return {-len / std::cos(kDiagonal), len / std::sin(kDiagonal)};
    }
  }
  static std::pair<Vec, Vec> verticalHeads(int c) {
    switch (c) {
      case 5: return {{-125, -125}, {-125, 125}};
      case 6: return {{125, -125}, {125, 125}};
      default: return c % 2 == 1 ? std::pair<Vec, Vec>{{-125, -125}, {125, -125}}
                                 : std::pair<Vec, Vec>{{-125, 125}, {125, 125}};
    }
  }
  static std::pair<Vec, Vec> lateralHeads(int c, bool terminalVdl) {
    switch (c) {
      case 1: return {{-125, 0}, {0, -125}};
      case 2: return {{125, 0}, {0, 125}};
      case 3: return {{-125, 0}, {0, 125}};
      case 4: return {{125, 0}, {0, -125}};
      case 5: return {{-25, -200}, {-125, 125}};
      case 6: return {{25, -200}, {125, 125}};
      case 7:
        return terminalVdl ? std::pair<Vec, Vec>{{-125, -25}, {125, -125}}
                           : std::pair<Vec, Vec>{{0, -125}, {125, -125}};
      default:
        return terminalVdl ? std::pair<Vec, Vec>{{-125, 125}, {125, 25}}
                           : std::pair<Vec, Vec>{{-125, 25}, {125, 125}};
    }
  }

  void store(int i, Vec base, Vec tip) {
    state_.symbolBaseX(i) = base.x;
    state_.symbolBaseY(i) = base.y;
    state_.symbolTipX(i) = tip.x;
    state_.symbolTipY(i) = tip.y;
  }
  void clear(int n) {
    for (int i = 1; i <= n; ++i) store(i, {0, 0}, {0, 0});
  }
  void arrow(Vec base, Vec tip, std::pair<Vec, Vec> heads, ui::Color colour) {
    line(base, tip, colour);
    line(base, base + heads.first, colour);
    line(base, base + heads.second, colour);
  }

  // A uniform load: arrows every 250 twips from IP and at TP, their tails joined.
  void stationRow(double v, bool lateral, ui::Color colour) {
    for (int c = 1; c <= 8; ++c) {
      if (!holds(c, v)) continue;
      takeAngle(c);
      if (lateral && c <= 2 && ip_.y == tp_.y) continue;  // a level member: case 7 or 8
      const runtime::Integer n = stationCount(extent(c));
      auto stem = [&](double) {
        if (!lateral) return verticalStem(c, 400);
        return lateralStem(c, c <= 2 ? 200 : c >= 7 ? 300 : 400);
      };
      const auto heads = lateral ? lateralHeads(c, false) : verticalHeads(c);
      for (int i = 1; i <= n; ++i) {
        const Vec base = foot(c, 250.0 * (i - 1));
        store(i, base, base + stem(0));
        arrow(base, base + stem(0), heads, colour);
      }
      const int e = n >= 1 ? n + 1 : 1;
      store(e, tp_, tp_ + stem(0));
      arrow(tp_, tp_ + stem(0), heads, colour);
      line({state_.symbolTipX(1), state_.symbolTipY(1)},
           {state_.symbolTipX(e), state_.symbolTipY(e)}, colour);
      clear(n);
    }
  }

  // A point load at its distance from IP.
  void pointLoad(int k, int distance, bool lateral) {
    const double v = load(k);
    if (v == 0) return;
    const double length = state_.drawingMemberLength(m_);
    if (length == 0) return;  // no place for a load given at a distance
    const double d = load(distance);
    for (int c = 1; c <= 8; ++c) {
      if (!holds(c, v)) continue;
      takeAngle(c);
      const double s = extent(c);
      const runtime::Integer n = stationCount(s);
      const Vec base = foot(c, d / length * s);
      const bool skip = lateral && c <= 2 && ip_.y == tp_.y;
      const Vec tip = base + (lateral ? lateralStem(c, 400) : verticalStem(c, 400));
      store(1, base, skip ? Vec{state_.symbolTipX(1), state_.symbolTipY(1)} : tip);
      if (!skip) arrow(base, tip, lateral ? lateralHeads(c, false) : verticalHeads(c), kBlue);
      clear(n);
    }
  }

  // An axial load: an arrow along the member, its head at the point of application; px4 points
  // on towards TP, px3 back towards IP. Only positive loads are drawn.
  void axialLoad(int k, int distance, bool towardsTp) {
    const double v = load(k);
    if (v == 0) return;
    const double length = state_.drawingMemberLength(m_);
    if (length == 0) return;
    const double d = load(distance);
    for (int c : {1, 3, 5, 7}) {
      if (!holds(c, v)) continue;
      takeAngle(c);
      const double s = extent(c);
      const runtime::Integer n = stationCount(s);
      const Vec p = foot(c, d / length * s);
      const double t = c == 5 ? 0 : tanAngle();
      Vec tail, h1, h2;
      if (towardsTp) {
        switch (c) {
          case 1: tail = {p.x - 400, p.y + 400 * t}, h1 = {-125, -125}, h2 = {-25, 200}; break;
          case 3: tail = {p.x + 400, p.y + 400 * t}, h1 = {200, 0}, h2 = {-25, 200}; break;
          case 5: tail = {p.x, p.y + 400}, h1 = {-125, 125}, h2 = {125, 125}; break;
          default: tail = {p.x - 400, p.y + 400 * t}, h1 = {-125, -125}, h2 = {-125, 125};
        }
        store(1, tail, p);
        line(tail, p, kBlack);
      } else {
        switch (c) {
          case 1: tail = {p.x + 400, p.y - 400 * t}, h1 = {25, -200}, h2 = {125, 125}; break;
          case 3: tail = {p.x - 400, p.y - 400 * t}, h1 = {0, -125}, h2 = {-125, 0}; break;
          case 5: tail = {p.x, p.y - 400}, h1 = {-125, -125}, h2 = {125, -125}; break;
          default: tail = {p.x + 400, p.y - 400 * t}, h1 = {25, -200}, h2 = {125, 125};
        }
        store(1, p, tail);
        line(p, tail, kBlack);
      }
      line(p, p + h1, kBlack);
      line(p, p + h2, kBlack);
      clear(n);
    }
  }

  // A varying load: ordinates every 250 twips falling from the loaded end, and the line that
  // closes the triangle.
  void varyingLoad(int k, bool lateral, bool maximumAtTp) {
    const double v = load(k);
    if (v == 0) return;
    const ui::Color colour = maximumAtTp ? kYellow : kGreen;
    for (int c = 1; c <= 8; ++c) {
      if (!holds(c, v)) continue;
      takeAngle(c);
      if (lateral && c <= 2 && ip_.y == tp_.y) continue;
      const double full = (c == 5 || c == 6) ? 400 : lateral ? 300 : 500;
      auto stem = [&](double len) {
        return lateral ? lateralStem(c, len) : verticalStem(c, len);
      };
      const auto heads = lateral ? lateralHeads(c, maximumAtTp) : verticalHeads(c);
      const double s = extent(c);
      const runtime::Integer n = stationCount(s);
      double r = 0;
      for (int i = 1; i <= n; ++i) {
        const double d = 250.0 * (i - 1);
        const Vec base = foot(c, maximumAtTp ? s - d : d);
        const Vec tip = base + stem(full - r);
        store(i, base, tip);
        arrow(base, tip, heads, colour);
        r += full / n;
      }
      if (maximumAtTp)
        line(ip_, tp_ + stem(full), colour);
      else
        line(ip_ + stem(full), tp_, colour);
      clear(n);
    }
  }

  // Joint loads (components 23 to 28) and joint moments (29 to 34): a 400-twip arrow along the
  // oblique view's axis at the member's end, pointing away from the joint for a positive value
  // and at it for a negative one; a moment has a ring on its head.
  void jointSymbol(int k) {
    const double v = load(k);
    if (v == 0) return;
    const int axis = (k - 23) % 3;  // X, Y, Z
    const Vec joint = (k - 23) % 6 < 3 ? ip_ : tp_;
    const Vec offsets[3] = {{400 * std::cos(kAxisX), -400 * std::sin(kAxisX)},
                            {-400 * std::cos(kAxisY), -400 * std::sin(kAxisY)},
                            {0, -400}};
    const Vec far = joint + offsets[axis];
    store(0, joint, far);
    line(joint, far, kBlack);
    const bool positive = v > 0;
    const Vec h = positive ? far : joint;
    const Vec heads[3][2][2] = {
        {{{125, 0}, {0, -125}}, {{-125, 0}, {0, 125}}},
        {{{0, -125}, {-125, 0}}, {{0, 125}, {125, 0}}},
        {{{-125, -125}, {125, -125}}, {{-125, 125}, {125, 125}}},
    };
    line(h, h + heads[axis][positive][0], kBlack);
    line(h, h + heads[axis][positive][1], kBlack);
    if (k < 29) return;
    const Vec ring{h.x + 75, h.y + 75};
    const auto radius = static_cast<float>(std::sqrt(75.0 * 75 + 75.0 * 75));
    const float angle = ATan3(static_cast<float>(ring.x - h.x), static_cast<float>(ring.y - h.y));
    picture_.Circle(static_cast<float>(h.x), static_cast<float>(h.y), radius, kBlack, angle,
                    angle);
  }

  // The angle of a point seen from a ring's centre (y downwards), for the ring's start and end.
  static float ATan3(float dx, float dy) { return static_cast<float>(std::atan2(-dy, dx)); }
};

}  // namespace

void drawLoadPicture(ui::Surface& picture, LoadFormState& state, LoadPicture which) {
  Painter(picture, state).run(which);
}

void apmloadfrm::Option1_Click() {
  drawLoadPicture(Picture1, state, LoadPicture::Udl);
}
void apmloadfrm::Option2_Click() {
  drawLoadPicture(Picture1, state, LoadPicture::PointLoads);
}
void apmloadfrm::Option3_Click() {
  drawLoadPicture(Picture1, state, LoadPicture::Vdl);
}
void apmloadfrm::Option5_Click() {
  drawLoadPicture(Picture1, state, LoadPicture::MomentForce);
}

}  // namespace kvt
