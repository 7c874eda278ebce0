#include "design/core/foundations/raft.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <numbers>
#include <optional>
#include <vector>

#include "analysis/joint_places.h"
#include "design/core/foundations/footing.h"
#include "design/core/foundations/run.h"
#include "design/core/foundations/strip.h"
#include "design/core/is456.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "design/core/ranges.h"
#include "design/core/slabs/panel.h"
#include "runtime/numbers.h"

namespace kvt::design {

namespace {

// How many ways (0, 1 or 2) the place (x, y) stands on an outer line of the columns at `places`:
// 2 a corner column, 1 an exterior one, 0 an interior one.
int outerLinesAt(const std::vector<std::pair<double, double>>& places, double x, double y) {
  double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
  for (const auto& [px, py] : places) {
    left = std::min(left, px), right = std::max(right, px);
    top = std::min(top, py), bottom = std::max(bottom, py);
  }
  constexpr double kSame = 1e-6;  // m: columns on one line
  return (x <= left + kSame || x >= right - kSame) + (y <= top + kSame || y >= bottom - kSame);
}

}  // namespace

bool hasInteriorColumn(const std::vector<std::pair<double, double>>& places) {
  for (const auto& [x, y] : places)
    if (outerLinesAt(places, x, y) == 0) return true;
  return false;
}

namespace {

constexpr double kFy = 415;              // no form gives fy
constexpr double kEffectiveCover = 75;   // mm to the outer layer's centre
constexpr double kBarDia = 20;           // mm: the inner layer lies one bar deeper
constexpr double kUnitWeight = 25;       // kN/m3, reinforced concrete
constexpr double kMaxDepth = 3000;       // mm
const std::vector<double> kBarSizes = {8, 10, 12, 16, 20};  // mm, the bars offered

const char* const kRaftForm = "the raft form (launcher button Raft-foundation)";
const char* const kLoadForm = "the raft load page that follows the raft form";

struct RaftColumn {
  double number = 0, x = 0, yTop = 0, y = 0, load = 0;  // y from the bottom edge
};

// A column type of raf.cvl: corner, exterior (edge) or interior.
struct ColumnType {
  std::string name;
  double load = 0, width = 0, depth = 0, dia = 0;  // kN, m
  bool none = false;  // the raft has no column of this type (interior only): its row is unused
};

struct Direction {
  std::string name;         // "along the length"
  bool cantileverLow = false, cantileverHigh = false;
  std::vector<double> spans;
  std::vector<double> lines;  // bay lines, m from the left (or bottom) edge
  double low = 0, high = 0;   // cantilevers, m
  std::string fit;            // how the spans were fitted to the raft's side, when not as typed
};

struct RaftInput {
  double factor = 0, length = 0, width = 0, sbc = 0;
  std::string lengthText, widthText;  // as typed, for the places of their rounding
  int count = 0;
  std::vector<RaftColumn> columns;
  ColumnType types[3];
  double fck = 0;
  Direction along, across;  // bay lines across x (strips run along y) and across y
};

std::string shown(double v) {
  return runtime::CStr(v);
}

// A column stands on an edge of the raft (0) or well inside it.
void onEdgeOrInside(double distance, const analysis::RecordLine& l, const std::string& what) {
  const RangeRow& r = rangeOf(Range::EdgeDistance);
  if (distance != 0 && !(distance >= r.lo && distance <= r.hi))
    l.fault(what + " " + shown(distance) + " is outside " + rangeText(Range::EdgeDistance));
}

// The bay lines as the report lists them: "0.000, 1.429 and 2.857 m".
std::string linesText(const std::vector<double>& lines) {
  std::string s;
  for (std::size_t k = 0; k < lines.size(); ++k)
    s += (k == 0 ? "" : k + 1 == lines.size() ? " and " : ", ") + fixed(lines[k], 3);
  return s + " m";
}

// The bays of one direction: their count, the cantilever flags and the spans, which with the
// cantilevers make up the raft's side (`extent`, typed as `extentText`). Each span is typed to its
// own places, so it may be a rounding of the span meant: spans whose sum misses the side by no
// more than rounding them and the side gives (TypedSum) fill it, the bay lines then set at the
// spans scaled to the side, so that the rounding is shared among the bays and the outer lines
// stand on the raft's edges. Where cantilevers are given, what the spans leave is theirs.
// Without cantilevers a sum short of the side by more than the rounding is still taken up to
// 0.5 % of the side, the raft's edge running that far past the last bay line.
void readDirection(ParameterFile& file, Direction& d, const char* lowSide, const char* highSide,
                   double extent, std::string_view extentText, const char* extentName) {
  auto flag = [&](const char* side) {
    const analysis::RecordLine l = file.next(std::string("the cantilever on the ") + side);
    const double v = number(l, 0, std::string("the cantilever code of the ") + side, 0, 1);
    if (v != 0 && v != 1)
      l.fault(std::string("the cantilever code of the ") + side + " " + shown(v) +
              " is neither 1 (yes) nor 0 (no)");
    return v == 1;
  };
  const int bays = wholeNumber(file.next(std::string("the number of bays ") + d.name), 0,
                               std::string("the number of bays ") + d.name, 1, 100);
  d.cantileverLow = flag(lowSide);
  // A millionth of the side for the round-off of the sum and of spans worked out to many places.
  analysis::TypedSum sum(extent, extentText, 1e-6);
  std::string typed;
  for (int b = 1; b <= bays; ++b) {
    const analysis::RecordLine l = file.next("the span of bay " + std::to_string(b) + " " + d.name);
    const double s = measured(l, 0, "the span of bay " + std::to_string(b) + " in m", Range::BeamSpan);
    d.spans.push_back(s);
    sum.add(s, l.raw(0));
    typed += (b == 1 ? "" : " + ") + l.text(0);
  }
  d.cantileverHigh = flag(highSide);
  const double total = sum.sum, rest = extent - total;
  const int sides = d.cantileverLow + d.cantileverHigh;
  const std::string addUp = "the spans " + d.name + " add up to " + sum.shown(total) + " m";
  const std::string side = shown(extent) + " m";
  const std::string rounding =
      "rounding the spans and the " + std::string(extentName) + " to the places typed allows " +
      sum.shownAllowed() + " m";
  if (rest < 0 && !sum.fits())
    throw analysis::InputFault("rg1.cvl: " + addUp + " (" + typed + " m), more than the raft's " +
                               extentName + " " + side + " by " + sum.shown(-rest) + " m, where " +
                               rounding + " at most: correct the spans or the raft's " +
                               extentName);
  // Spans that fill the side: no cantilever has room, and the lines are set at the spans scaled.
  const bool fills = rest <= 0 || (sides == 0 && sum.fits());
  if (sides == 0 && !fills && rest > 0.005 * extent)
    throw analysis::InputFault(
        "rg1.cvl: " + addUp + " but the raft's " + extentName + " is " + side +
        " and no cantilever is given on either side: the spans (" + typed + " m) fall " +
        sum.shown(rest) + " m short, where " + rounding + " at most and 0.5 % of the " +
        extentName + " is " + shown(0.005 * extent) + " m: give the cantilevers or correct the "
        "spans");
  const double overhang = sides && !fills ? rest / sides : 0;
  d.low = d.cantileverLow ? overhang : 0;
  d.high = d.cantileverHigh ? overhang : 0;
  const double scale = fills ? extent / total : 1;
  double at = 0;
  d.lines.push_back(d.low);
  for (double s : d.spans) d.lines.push_back(d.low + (at += s) * scale);
  if (fills) d.lines.back() = extent;
  // Within a millionth of the side the spans fill it as typed: nothing to say.
  if (std::abs(rest) <= 1e-6 * extent) return;
  if (fills) {
    d.fit = addUp + ", taken as the raft's " + extentName + " " + side +
            ": each span as typed, within the rounding of its figures (" +
            sum.shown(std::abs(rest)) + " m " + (rest < 0 ? "over" : "short") + ", where " +
            rounding + "); the bay lines are set at the spans scaled by " + shown(extent) + " / " +
            sum.shown(total) + ", at " + linesText(d.lines) +
            (sides ? "; the spans leave no room for the cantilevers given, which are taken as 0 m"
                   : "");
  } else if (sides == 0) {
    d.fit = addUp + ", " + sum.shown(rest) + " m short of the raft's " + extentName + " " + side +
            " and more than the rounding of their figures allows (" + sum.shownAllowed() +
            " m), with no cantilever given: the bay lines are set at the spans as typed from the " +
            lowSide + " edge, and the raft runs " + sum.shown(rest) +
            " m past the last of them (up to 0.5 % of the " + extentName + ", " +
            shown(0.005 * extent) + " m, is taken so)";
  }
}

RaftInput readRaftInput(const std::string& folder) {
  RaftInput in;
  {
    ParameterFile f(folder, "tfl.cvl", kRaftForm);
    in.factor = number(f.next("the design load factor"), 0, "the design load factor", 1, 3);
  }
  {
    ParameterFile f(folder, "raft.cvl", kRaftForm);
    const analysis::RecordLine l = f.next("the raft's length, width, SBC and number of columns");
    in.length = measured(l, 0, "the raft length L in m", Range::PlanSize);
    in.width = measured(l, 1, "the raft width B in m", Range::PlanSize);
    in.lengthText = l.raw(0);
    in.widthText = l.raw(1);
    in.sbc = measured(l, 2, "the safe bearing capacity in kN/m2", Range::BearingCapacity);
    in.count = wholeNumber(l, 3, "the number of columns", 1, 500);
  }
  {
    ParameterFile f(folder, "ra.cvl", kRaftForm);
    while (!f.atEnd()) {
      const analysis::RecordLine l = f.next("a column row");
      RaftColumn c;
      c.number = number(l, 0, "the column number", 0, 1e6);
      c.x = number(l, 1, "the column's distance from the left edge in m", 0, in.length);
      c.yTop = number(l, 2, "the column's distance from the top edge in m", 0, in.width);
      onEdgeOrInside(c.x, l, "the column's distance from the left edge in m");
      onEdgeOrInside(in.length - c.x, l, "the column's distance from the right edge in m");
      onEdgeOrInside(c.yTop, l, "the column's distance from the top edge in m");
      onEdgeOrInside(in.width - c.yTop, l, "the column's distance from the bottom edge in m");
      c.load = measured(l, 3, "the column load in kN", Range::PointLoad);
      c.y = in.width - c.yTop;
      in.columns.push_back(c);
    }
    if (static_cast<int>(in.columns.size()) != in.count)
      throw analysis::InputFault("ra.cvl holds " + std::to_string(in.columns.size()) +
                                 " column rows but raft.cvl gives " + std::to_string(in.count) +
                                 " columns: type every column on the raft form");
  }
  {
    ParameterFile f(folder, "raf.cvl", kRaftForm);
    const char* names[] = {"corner", "exterior", "interior"};
    std::vector<std::pair<double, double>> places;
    for (const RaftColumn& c : in.columns) places.push_back({c.x, c.yTop});
    for (int t = 0; t < 3; ++t) {
      const analysis::RecordLine l = f.next(std::string("the ") + names[t] + " column's row");
      ColumnType& c = in.types[t];
      c.name = names[t];
      if (t == 2 && !hasInteriorColumn(places)) {
        // Nothing to design for: 0 or nothing is what the form takes there.
        c.none = true;
        continue;
      }
      c.load = measured(l, 0, "the largest " + c.name + " column load in kN", Range::PointLoad);
      c.width = measuredOrZero(l, 1, "the " + c.name + " column width in m", Range::MemberWidthM);
      c.depth = measuredOrZero(l, 2, "the " + c.name + " column depth in m", Range::MemberWidthM);
      c.dia = measuredOrZero(l, 3, "the " + c.name + " column diameter in m", Range::MemberWidthM);
      if (!(c.dia > 0) && !(c.width > 0 && c.depth > 0))
        l.fault("the " + c.name + " column has neither a width and a depth nor a diameter");
    }
  }
  {
    ParameterFile f(folder, "rg1.cvl", kLoadForm);
    const analysis::RecordLine l = f.next("fck");
    in.fck = number(l, 0, "fck in N/mm2", 0, 1000);
    requireConcreteGrade(l, in.fck);
    in.along.name = "along the length";
    in.across.name = "along the width";
    readDirection(f, in.along, "left", "right", in.length, in.lengthText, "length");
    readDirection(f, in.across, "bottom", "top", in.width, in.widthText, "width");
  }
  return in;
}

// A strip along one bay line: its place, width, the columns on it and its free body.
struct Strip {
  double line = 0, from = 0, to = 0;  // the line and the strip's edges, m
  double length = 0;                  // m, the raft's length or width
  std::vector<double> supports;       // m along the strip
  std::vector<double> columnLoads;    // factored, kN
  // The rigid raft's factored pressure on the strip's centre line at its two ends (kN/m2), the
  // soil's force on the strip by it (R) and the strip's column loads (Q), kN.
  double raftLow = 0, raftHigh = 0, soil = 0, columns = 0;
  double scale = 1;        // (Q + R) / 2Q: the column loads as the strip carries them
  bool designed = false;   // balanced by a pressure that stays in compression
  std::string why;         // else why not
  BalancedStrip result;
  double width() const { return to - from; }
};

class RaftDesign {
 public:
  RaftDesign(const RaftInput& in, Report& r) : in_(in), r_(r) {}
  void write();

 private:
  void echo();
  void pressures();
  std::vector<Strip> strips(const Direction& lines, bool alongLength);
  void reportStrips(const std::vector<Strip>& s, const std::string& title);
  bool punchingPasses(double d, bool print);
  bool shearPasses(const std::vector<Strip>& s, double d, bool print, const std::string& name);
  struct FaceShears;
  FaceShears shearStresses(const std::vector<Strip>& s, double d) const;
  double faceSteel(const std::vector<Strip>& s, double d, bool bottom) const;
  double shearSteel(const std::vector<Strip>& s, double d, bool bottom) const;
  SlabLayer face(const std::vector<Strip>& s, double d, bool bottom) const;
  double bottomSteel(const std::vector<Strip>& s, double d) const;
  double topSteel(const std::vector<Strip>& s, double d) const;
  bool flexureHolds(const std::vector<Strip>& s, double d) const;
  void steel(const std::vector<Strip>& s, double d, const std::string& name);

  RaftInput in_;
  Report& r_;
  double P_ = 0, ex_ = 0, ey_ = 0, qu_ = 0;
};

// The strips' greatest one-way shear stress at d from their column lines (N/mm2), apart for the
// sections where the bottom face is in tension (a sagging moment there) and where the top is.
struct RaftDesign::FaceShears {
  double worst[2] = {0, 0};  // bottom, top
  bool any[2] = {false, false};
};

void RaftDesign::echo() {
  r_.title("RAFT FOUNDATION BY THE CONVENTIONAL RIGID METHOD (IS 2950 PART 1) - IS 456:2000");
  r_.heading("Input (tfl.cvl, raft.cvl, ra.cvl, raf.cvl, rg1.cvl)");
  r_.value("Design load factor", in_.factor, 2, "");
  r_.value("Raft length L", in_.length, 3, "m");
  r_.value("Raft width B", in_.width, 3, "m");
  r_.value("Safe bearing capacity", in_.sbc, 2, "kN/m2");
  r_.value("Number of columns", in_.count, 0, "");
  r_.value("fck", in_.fck, 0, "N/mm2");
  r_.line("  Column    x from left (m)   y from top (m)   y from bottom (m)   load (kN)");
  for (const RaftColumn& c : in_.columns)
    r_.line("  " + fixed(c.number, 0) + "    " + fixed(c.x, 3) + "    " + fixed(c.yTop, 3) +
            "    " + fixed(c.y, 3) + "    " + fixed(c.load, 2));
  for (const ColumnType& t : in_.types)
    if (t.none)
      r_.line("  " + t.name + " column: none on this raft (every column stands on an outer line "
              "of columns): its row of raf.cvl is not used");
    else
      r_.line("  " + t.name + " column: largest load " + withUnit(t.load, 2, "kN") + ", " +
            (t.dia > 0 ? "diameter " + withUnit(t.dia, 3, "m")
                       : withUnit(t.width, 3, "m") + " x " + withUnit(t.depth, 3, "m")));
  for (const Direction* d : {&in_.along, &in_.across}) {
    std::string spans;
    for (double s : d->spans) spans += (spans.empty() ? "" : ", ") + fixed(s, 3);
    r_.line("  Bays " + d->name + ": " + std::to_string(d->spans.size()) + ", spans " + spans +
            " m; cantilevers " + fixed(d->low, 3) + " m and " + fixed(d->high, 3) + " m");
    if (!d->fit.empty()) r_.assume(d->fit);
  }
  r_.note("the raft form measures y from the top edge and the load page counts the bays from the"
          " bottom: y is turned into the distance from the bottom edge (B - y) so both agree");
  r_.note("where cantilevers are given on both sides, what the spans leave of the raft is shared"
          " equally between them");
  r_.assume("fy = 415 N/mm2 (Fe 415): no form gives the steel grade");
  r_.assume("unit weight of concrete " + fixed(kUnitWeight, 0) + " kN/m3");
}

void RaftDesign::pressures() {
  r_.heading("Resultant and soil pressure (service loads)");
  double sx = 0, sy = 0;
  for (const RaftColumn& c : in_.columns) P_ += c.load, sx += c.load * c.x, sy += c.load * c.y;
  const double L = in_.length, B = in_.width;
  const double xbar = sx / P_, ybar = sy / P_;
  ex_ = xbar - L / 2, ey_ = ybar - B / 2;
  r_.value("Total column load P", P_, 2, "kN");
  r_.value("Resultant from the left edge", xbar, 3, "m");
  r_.value("Resultant from the bottom edge", ybar, 3, "m");
  r_.value("Eccentricity ex along the length", ex_, 3, "m");
  r_.value("Eccentricity ey along the width", ey_, 3, "m");
  r_.value("Iy = B L^3 / 12", B * L * L * L / 12, 3, "m4");
  r_.value("Ix = L B^3 / 12", L * B * B * B / 12, 3, "m4");
  const char* names[] = {"bottom left", "bottom right", "top left", "top right"};
  const double sxs[] = {-1, 1, -1, 1}, sys[] = {-1, -1, 1, 1};
  for (int k = 0; k < 4; ++k)
    r_.value("Pressure at the " + std::string(names[k]) + " corner P/A + Mx y/Ix + My x/Iy",
             cornerPressure(P_, L, B, sxs[k] * ex_, sys[k] * ey_), 2, "kN/m2");
  const FootingPressure f = footingPressure(P_, P_ * ex_, P_ * ey_, L, B);
  r_.verdict("34.1", "no tension under the raft: |ex|/L + |ey|/B = " +
                         fixed(std::abs(ex_) / L + std::abs(ey_) / B, 4) + " <= 1/6",
             f.noTension, "bring the raft's centre nearer the resultant of the loads");
  qu_ = in_.factor * P_ / (L * B);
  r_.value("Factored mean net pressure qu = factor P / A", qu_, 2, "kN/m2");
}

std::vector<Strip> RaftDesign::strips(const Direction& d, bool alongLength) {
  // Strips along the length lie on the bay lines across the width, and the other way round.
  const Direction& lines = alongLength ? in_.across : in_.along;
  const double extent = alongLength ? in_.width : in_.length;
  std::vector<Strip> s(lines.lines.size());
  for (std::size_t j = 0; j < s.size(); ++j) {
    s[j].line = lines.lines[j];
    s[j].from = j == 0 ? 0 : (lines.lines[j - 1] + lines.lines[j]) / 2;
    s[j].to = j + 1 == s.size() ? extent : (lines.lines[j] + lines.lines[j + 1]) / 2;
  }
  for (const RaftColumn& c : in_.columns) {
    const double across = alongLength ? c.y : c.x, along = alongLength ? c.x : c.y;
    std::size_t best = 0;
    for (std::size_t j = 1; j < s.size(); ++j)
      if (std::abs(across - s[j].line) < std::abs(across - s[best].line)) best = j;
    const double gap = std::abs(across - s[best].line);
    const double bay = std::min(best > 0 ? s[best].line - s[best - 1].line : 1e9,
                                best + 1 < s.size() ? s[best + 1].line - s[best].line : 1e9);
    if (gap > std::min(0.25 * bay, 0.5))
      throw analysis::InputFault("ra.cvl: column " + fixed(c.number, 0) + " at " +
                                 fixed(c.x, 3) + " m from the left and " + fixed(c.yTop, 3) +
                                 " m from the top stands on no bay line of rg1.cvl (the nearest is " +
                                 fixed(gap, 3) + " m away)");
    s[best].supports.push_back(along);
    s[best].columnLoads.push_back(in_.factor * c.load);
  }
  const double L = in_.length, B = in_.width, length = alongLength ? L : B;
  // The rigid raft's factored pressure at a point, x from the left and y from the bottom edge.
  auto raftPressure = [&](double x, double y) {
    return in_.factor * (P_ / (L * B) + 12 * P_ * ex_ * (x - L / 2) / (B * L * L * L) +
                         12 * P_ * ey_ * (y - B / 2) / (L * B * B * B));
  };
  for (Strip& st : s) {
    st.length = length;
    // Columns in order along the strip; two at one place act as one.
    std::vector<std::pair<double, double>> cols;
    for (std::size_t k = 0; k < st.supports.size(); ++k)
      cols.push_back({st.supports[k], st.columnLoads[k]});
    std::sort(cols.begin(), cols.end());
    st.supports.clear();
    st.columnLoads.clear();
    for (auto [x, p] : cols) {
      if (!st.supports.empty() && x - st.supports.back() < 1e-6) {
        st.columnLoads.back() += p;
      } else {
        st.supports.push_back(x);
        st.columnLoads.push_back(p);
      }
    }
    // The raft's pressure varies linearly across the strip, so its centre line carries the
    // mean of its width; along the strip it is a straight line too.
    const double mid = (st.from + st.to) / 2;
    st.raftLow = alongLength ? raftPressure(0, mid) : raftPressure(mid, 0);
    st.raftHigh = alongLength ? raftPressure(L, mid) : raftPressure(mid, B);
    st.soil = (st.raftLow + st.raftHigh) / 2 * length * st.width();
    if (st.supports.empty()) {
      // The method's strips are centred on column lines: soil under a line without one goes
      // to no column along this direction, and the strips beside it, balanced on their own
      // soil, carry only part of their columns' loads.
      st.why = "no column stands on this bay line, so the soil's force under it, R = " +
               withUnit(st.soil, 2, "kN") + ", reaches no column along this direction and the "
               "strips beside it carry their columns' loads only in part; the rigid method needs "
               "a column on every bay line: give the bays between the column lines";
      continue;
    }
    for (double p : st.columnLoads) st.columns += p;
    // The strip's columns and the soil under it do not balance (the strips beside it share
    // the difference): both are taken at their mean, and the soil's pressure as the line that
    // balances the columns so taken, force and moment.
    st.scale = (st.columns + st.soil) / (2 * st.columns);
    if (!(st.soil > 0)) {
      st.why = "the rigid raft's pressure under it is a pull on the whole, R = " +
               withUnit(st.soil, 2, "kN") + ": the raft lifts off the soil here; bring the "
               "raft's centre nearer the resultant of the loads";
      continue;
    }
    std::vector<double> loads;
    for (double p : st.columnLoads) loads.push_back(p * st.scale);
    st.result = balanceStrip(length, st.supports, loads);
    st.designed = st.result.low >= 0 && st.result.high >= 0;
    if (!st.designed)
      st.why = "its columns' resultant lies outside the middle third of the strip, so only a "
               "pull of the soil at one end could balance them; the rigid method does not carry "
               "this strip: analyse the raft as a flexible plate, or bring the columns' resultant "
               "nearer the strip's middle (a wider cantilever)";
  }
  (void)d;
  return s;
}

void RaftDesign::reportStrips(const std::vector<Strip>& s, const std::string& title) {
  r_.heading(title);
  r_.note("each strip is a free body: its factored column loads Q and the soil's force R under it"
          " by the rigid raft's pressure are both taken at their mean (Q + R) / 2, the columns'"
          " loads scaled by (Q + R) / 2Q, and the soil's pressure as the straight line along the"
          " strip whose resultant is the columns' (force and moment), so the strip carries its"
          " own columns and nothing else; shear and moment by statics from its low end, moments"
          " sagging positive (tension at the bottom of the raft), each spread evenly across the"
          " strip's width (per metre, with no column and middle strips apart)");
  for (const Strip& st : s) {
    const double w = st.width();
    r_.line("  Strip on the bay line at " + fixed(st.line, 3) + " m, width " + fixed(w, 3) +
            " m (" + fixed(st.from, 3) + " to " + fixed(st.to, 3) + " m)");
    r_.line("    the raft's pressure on it " + withUnit(st.raftLow, 2, "kN/m2") + " at 0 m to " +
            withUnit(st.raftHigh, 2, "kN/m2") + " at " + withUnit(st.length, 3, "m") +
            ": R = " + withUnit(st.soil, 2, "kN"));
    if (st.supports.empty()) {
      r_.notDesigned("the strip on the bay line at " + fixed(st.line, 3) + " m", st.why);
      continue;
    }
    r_.line("    column loads Q = " + withUnit(st.columns, 2, "kN") + "; (Q + R) / 2 = " +
            withUnit(st.columns * st.scale, 2, "kN") + ", the column loads x " +
            fixed(st.scale, 4));
    if (!(st.soil > 0)) {
      r_.notDesigned("the strip on the bay line at " + fixed(st.line, 3) + " m", st.why);
      continue;
    }
    for (std::size_t k = 0; k < st.supports.size(); ++k)
      r_.line("    column at " + withUnit(st.supports[k], 3, "m") + ": factored load " +
              withUnit(st.columnLoads[k], 2, "kN") + ", carried by the strip as " +
              withUnit(st.result.loads[k], 2, "kN"));
    r_.line("    soil pressure balancing them " + withUnit(st.result.low / w, 2, "kN/m2") +
            " at 0 m to " + withUnit(st.result.high / w, 2, "kN/m2") + " at " +
            withUnit(st.length, 3, "m"));
    if (!st.designed) {
      r_.notDesigned("the strip on the bay line at " + fixed(st.line, 3) + " m", st.why);
      continue;
    }
    // A rounding trace prints as 0.00, not -0.00.
    const auto shown = [](double v) { return std::abs(v) < 5e-3 ? 0.0 : v; };
    r_.line("    free-body check at the strip's high end: shear " +
            withUnit(shown(st.result.shearAt(st.length, false)), 2, "kN") + ", moment " +
            withUnit(shown(st.result.momentAt(st.length)), 2, "kN.m"));
    r_.line("    largest sagging moment (bottom steel) " +
            withUnit(st.result.maxSagging, 2, "kN.m") + " = " +
            withUnit(st.result.maxSagging / w, 2, "kN.m/m") + ", at " +
            withUnit(st.result.saggingAt, 3, "m"));
    r_.line("    largest hogging moment (top steel) " +
            withUnit(st.result.maxHogging, 2, "kN.m") + " = " +
            withUnit(st.result.maxHogging / w, 2, "kN.m/m") + ", at " +
            withUnit(st.result.hoggingAt, 3, "m"));
  }
}

// The critical section of punching round one column at d/2 from its faces (31.6.1), where the
// raft given lets it close: on a side whose face stands nearer than d/2 to the raft's edge, the
// section runs out to the edge and is open there. The column's width lies along the length.
struct PunchingSection {
  double perimeter = 0, area = 0, beta = 1;  // mm, mm2
  bool round = false;
};

PunchingSection punchingSection(const ColumnType& t, const RaftColumn& c, double L, double B,
                                double d) {
  PunchingSection p;
  bool closed[4];
  double reach[4];
  // Face to edge on the left, right, bottom and top, mm, of a column a x b.
  auto sides = [&](double a, double b) {
    const double gaps[4] = {c.x * 1000 - a / 2, (L - c.x) * 1000 - a / 2, c.y * 1000 - b / 2,
                            (B - c.y) * 1000 - b / 2};
    bool all = true;
    for (int k = 0; k < 4; ++k) {
      closed[k] = gaps[k] >= d / 2;
      reach[k] = closed[k] ? d / 2 : std::max(0.0, gaps[k]);
      all = all && closed[k];
    }
    return all;
  };
  double a = t.width * 1000, b = t.depth * 1000;
  if (t.dia > 0) {
    a = b = t.dia * 1000;
    if (sides(a, b)) {
      p.round = true;
      p.area = std::numbers::pi * std::pow(a + d, 2) / 4;
      p.perimeter = std::numbers::pi * (a + d);
      return p;
    }
    a = b = 0.886 * t.dia * 1000;  // the square of equal area where an edge cuts the section
  } else {
    p.beta = columnSideRatio(a, b);
  }
  sides(a, b);
  const double along = a + reach[0] + reach[1], across = b + reach[2] + reach[3];
  p.area = along * across;
  p.perimeter = (closed[0] ? across : 0) + (closed[1] ? across : 0) +
                (closed[2] ? along : 0) + (closed[3] ? along : 0);
  return p;
}

// Which kind a column is by where it stands: on an outer line of columns both ways (corner),
// one way (exterior) or neither (interior), the rule by which the form asks for the interior
// columns and the input leaves their row unused when there is none.
int kindOf(const RaftColumn& c, const RaftInput& in) {
  std::vector<std::pair<double, double>> places;
  for (const RaftColumn& o : in.columns) places.emplace_back(o.x, o.y);
  return 2 - outerLinesAt(places, c.x, c.y);
}

bool RaftDesign::punchingPasses(double d, bool print) {
  bool all = true;
  for (int k = 0; k < 3; ++k) {
    const ColumnType& t = in_.types[k];
    if (t.none) {
      if (print) r_.line("  " + t.name + " column: none on this raft, so no punching check");
      continue;
    }
    // Each column of the kind at the kind's largest load (or its own, where larger): the one
    // whose section is the least governs.
    const RaftColumn* worst = nullptr;
    PunchingSection ps;
    double v = 0, tv = 0;
    for (const RaftColumn& c : in_.columns) {
      if (kindOf(c, in_) != k) continue;
      const PunchingSection s = punchingSection(t, c, in_.length, in_.width, d);
      // A column whose own load is above its kind's largest is taken at its own.
      const double vu = in_.factor * std::max(t.load, c.load) - qu_ * s.area / 1e6;
      const double stress = s.perimeter > 0 ? vu * 1000 / (s.perimeter * d) : 0;
      // The first column of the kind is taken whatever its stress, a negative one too.
      if (!worst || stress > tv) worst = &c, ps = s, v = vu, tv = stress;
    }
    if (!worst) {
      if (print) r_.line("  No " + t.name + " column stands on the raft: its punching is not needed");
      continue;
    }
    const double allowed = punchingShearStrength(in_.fck, ps.beta);
    if (print) {
      r_.value(t.name + " column (column " + fixed(worst->number, 0) +
                   " governs): critical perimeter b0",
               ps.perimeter, 0, "mm");
      r_.value(t.name + " column: Vu = factor x largest load - qu x area inside", v, 2, "kN");
      if (!(v > 0))
        r_.verdict("31.6.3.1", t.name + " column: " + kSoilCarriesTheColumn, true, "");
      else
        r_.check("31.6.3.1", t.name + " column: tau,v = Vu / (b0 d) within ks 0.25 sqrt(fck)", tv,
                 "<=", allowed, 3, "N/mm2", "thicken the raft or enlarge the column");
    }
    all = all && tv <= allowed;
  }
  if (print)
    r_.notChecked("31.6.2.2",
                  "punching with the moment a column passes to the raft (the part of the "
                  "unbalanced moment taken by eccentric shear at edge and corner columns)",
                  "no column moments are input: the columns are taken as carrying their loads "
                  "centrally, so check the edge and corner columns by hand where they carry moments");
  return all;
}

// The largest sagging (bottom steel, `bottom`) or hogging moment (top steel) a metre of the
// designed strips carries, kN.m/m.
double largestMoment(const std::vector<Strip>& s, bool bottom) {
  double m = 0;
  for (const Strip& st : s)
    if (st.designed)
      m = std::max(m, (bottom ? st.result.maxSagging : -st.result.maxHogging) / st.width());
  return m;
}

// One face's steel per metre, as every slab of the suite is given it: for the moment up to
// Mu,lim (a raft is made thicker, not given compression steel), at least 0.12 % of b D and the
// steel the one-way shear asks of the face (`shearSteel`), in bars that keep the neutral axis
// within xu,max where a size allows.
SlabLayer RaftDesign::face(const std::vector<Strip>& s, double d, bool bottom) const {
  const double least = minSlabSteel(1000, d + kEffectiveCover, kFy);
  SlabLayer l = designSlabLayer(largestMoment(s, bottom), d,
                                std::max(least, shearSteel(s, d, bottom)),
                                slabMainSpacingLimit(d), in_.fck, kFy, kBarSizes);
  l.minimum = least;  // what the bars carry beyond it for the shear is said where they are shown
  return l;
}

// The steel a face needs per metre (before bars are chosen), as `face` works it.
double neededSteel(double m, double d, double fck) {
  const double flexure =
      m > 0 ? flexuralSteel(std::min(m, limitingMoment(1000, d, fck, kFy)), 1000, d, 0, fck, kFy)
                  .ast
            : 0.0;
  return std::max(flexure, minSlabSteel(1000, d + kEffectiveCover, kFy));
}

double RaftDesign::faceSteel(const std::vector<Strip>& s, double d, bool bottom) const {
  return neededSteel(largestMoment(s, bottom), d, in_.fck);
}

// Both faces carry their moments singly reinforced, in bars within Ast,lim (38.1) that leave
// their clear gaps (26.3.2).
bool RaftDesign::flexureHolds(const std::vector<Strip>& s, double d) const {
  try {
    for (bool bottom : {true, false}) {
      const SlabLayer l = face(s, d, bottom);
      if (!slabFlexureHolds(l, in_.fck, kFy) || !l.bars.gapOk) return false;
    }
    return true;
  } catch (const NoBarFits&) {
    return false;  // no bar size gives the steel: deeper
  }
}

RaftDesign::FaceShears RaftDesign::shearStresses(const std::vector<Strip>& s, double d) const {
  FaceShears f;
  for (const Strip& st : s) {
    if (!st.designed) continue;
    for (double x : st.supports)
      for (double at : {x - d / 1000, x + d / 1000}) {
        if (at < 0 || at > st.length) continue;  // beyond the raft's edge: no section
        const double v = std::abs(st.result.shearAt(at, at < x));
        const int face = st.result.momentAt(at) < 0 ? 1 : 0;
        f.any[face] = true;
        f.worst[face] = std::max(f.worst[face], v * 1000 / (st.width() * 1000 * d));
      }
  }
  return f;
}

// The steel the face must hold (mm2/m) so that tau c (Table 19), taken with its pt where it is
// in tension at d from a column line, carries the strips' one-way shear there: tau c rises with
// pt, so where the face's steel for its moment leaves it short it is raised to the pt that
// carries the shear before a thicker raft is tried. 0 where its steel carries it, or where no pt
// within xu,max does (the raft must be thicker).
double RaftDesign::shearSteel(const std::vector<Strip>& s, double d, bool bottom) const {
  const double worst = shearStresses(s, d).worst[bottom ? 0 : 1];
  if (!(worst > tauC(in_.fck, 100 * faceSteel(s, d, bottom) / (1000 * d)))) return 0;
  // A hair over the pt that reaches tau v, so that the check never reads it a rounding short.
  const std::optional<double> pt = ptForTauC(in_.fck, worst * (1 + 1e-9));
  if (!pt) return 0;
  const double need = *pt / 100 * 1000 * d;
  return need <= limitingSteel(1000, d, in_.fck, kFy) ? need : 0;
}

bool RaftDesign::shearPasses(const std::vector<Strip>& s, double d, bool print,
                             const std::string& name) {
  const bool any = std::any_of(s.begin(), s.end(), [](const Strip& st) { return st.designed; });
  if (print && !any) {
    r_.line("  One-way shear " + name + ": no strip of them is designed, so none is checked");
    return true;
  }
  const FaceShears f = shearStresses(s, d);
  bool passes = true;
  for (bool bottom : {true, false}) {
    const int face = bottom ? 0 : 1;
    if (!f.any[face]) continue;
    const double raised = shearSteel(s, d, bottom);
    const double steel = std::max(faceSteel(s, d, bottom), raised);
    const double pt = 100 * steel / (1000 * d), tc = tauC(in_.fck, pt);
    passes = passes && f.worst[face] <= tc;
    if (!print) continue;
    const std::string where = std::string(bottom ? "bottom" : "top") + " face";
    if (raised > 0)
      r_.line("  the " + where + "'s steel for its moment leaves tau,c short of the one-way "
              "shear " + name + " where it is in tension: raised to " +
              withUnit(raised, 0, "mm2/m") + " (pt " + fixed(raised / (10 * d), 3) + " %, whose "
              "tau,c of Table 19 carries it), before a thicker raft");
    r_.value("Table 19  tau,c at pt = " + fixed(pt, 2) + " % of the " + where + "'s steel", tc, 3,
             "N/mm2");
    r_.check("34.2.4.1(a)",
             "one-way shear " + name + ", at d from the column lines where the " + where +
                 " is in tension",
             f.worst[face], "<=", tc, 3, "N/mm2", "thicken the raft");
  }
  return passes;
}

void RaftDesign::steel(const std::vector<Strip>& s, double d, const std::string& name) {
  if (std::none_of(s.begin(), s.end(), [](const Strip& st) { return st.designed; })) {
    // Least steel would read as a design of strips the method does not carry.
    r_.line("  Steel " + name + ": no strip of them is designed, so no steel is given");
    return;
  }
  r_.value("Largest sagging moment (bottom steel) " + name, largestMoment(s, true), 2, "kN.m/m");
  r_.value("Largest hogging moment (top steel) " + name, largestMoment(s, false), 2, "kN.m/m");
  r_.line("  Main bars at most " + withUnit(slabMainSpacingLimit(d), 0, "mm") +
          " apart (26.3.3 b); least steel 0.12 % of b D (26.5.2.1)");
  for (bool bottom : {true, false}) {
    const std::string what = std::string(bottom ? "Bottom" : "Top") + " steel " + name;
    try {
      const SlabLayer l = face(s, d, bottom);
      const double forShear = shearSteel(s, d, bottom);
      reportSlabLayer(r_, what, l, in_.fck, kFy, "");
      // The bars above the face's moment and least steel keep the pt its one-way shear asks.
      if (forShear > std::max(l.required, l.minimum))
        r_.check("34.2.4.1(a), Table 19", "steel provided >= the one-way shear's", l.bars.area,
                 ">=", forShear, 0, "mm2/m", "use closer or larger bars");
    } catch (const NoBarFits& e) {
      // More steel than the largest bars give at the closest spacing: the raft is too thin.
      r_.verdict("26.3.3", what + ": " + e.what(), false, "thicken the raft");
    }
  }
}

void RaftDesign::write() {
  echo();
  pressures();
  const std::vector<Strip> alongL = strips(in_.along, true);
  const std::vector<Strip> alongB = strips(in_.across, false);

  r_.heading("Conditions of the rigid method (IS 2950 Part 1)");
  for (const Direction* d : {&in_.along, &in_.across}) {
    double worst = 0;
    for (std::size_t k = 1; k < d->spans.size(); ++k)
      worst = std::max(worst, std::abs(d->spans[k] - d->spans[k - 1]) /
                                  std::max(d->spans[k], d->spans[k - 1]));
    r_.check("IS 2950", "adjacent spans " + d->name + " differ by", 100 * worst, "<=", 20, 1, "%",
             "the rigid method does not cover such uneven spans: analyse the raft as a flexible"
             " plate");
  }
  // Neighbouring columns along each strip: the rigid method's soil pressure holds only where
  // their loads are nearly even.
  for (const auto* set : {&alongL, &alongB}) {
    double worst = 0;
    std::string where;
    for (const Strip& st : *set)
      for (std::size_t k = 1; k < st.columnLoads.size(); ++k) {
        const double a = st.columnLoads[k - 1], b = st.columnLoads[k];
        const double diff = std::abs(a - b) / std::max(a, b);
        if (diff > worst + 1e-12) {
          worst = diff;
          where = " (" + withUnit(a / in_.factor, 0, "kN") + " and " +
                  withUnit(b / in_.factor, 0, "kN") + " on the bay line at " +
                  fixed(st.line, 3) + " m)";
        }
      }
    r_.check("IS 2950", "adjacent column loads " +
                            std::string(set == &alongL ? in_.along.name : in_.across.name) +
                            " differ by, of the larger" + where,
             100 * worst, "<=", 20, 1, "%",
             "the rigid method does not cover such uneven loads: analyse the raft as a flexible"
             " plate, or even out the loads");
  }
  r_.notChecked("IS 2950", "the rigidity condition, column spacing within 1.75 / lambda",
                "it needs the modulus of subgrade reaction, which no input gives: confirm it "
                "before using this design");

  reportStrips(alongL, "Strips along the length (on the bay lines across the width)");
  reportStrips(alongB, "Strips along the width (on the bay lines along the length)");

  r_.heading("Thickness");
  r_.assume("effective cover " + fixed(kEffectiveCover, 0) + " mm to the outer layer (50 mm clear);"
            " the layer along the width lies " + fixed(kBarDia, 0) + " mm deeper");
  r_.assume("punching at d/2 from each column's faces where it stands on the raft given: a"
            " section whose side lies beyond the raft's edge runs out to the edge and is open"
            " there; each column is taken at its kind's largest load (its own where larger) and its"
            " kind's size (corner, exterior or interior by the outer lines of columns it stands"
            " on), its width along the length; a round column"
            " whose section is cut by an edge is taken as the square of equal area");
  auto passes = [&](double d) {
    return punchingPasses(d, false) && shearPasses(alongL, d, false, "") &&
           shearPasses(alongB, d - kBarDia, false, "") && flexureHolds(alongL, d) &&
           flexureHolds(alongB, d - kBarDia);
  };
  double d = 150;
  while (d < kMaxDepth && !passes(d)) d += 25;
  const double D = d + kEffectiveCover;
  const std::string searched = "from 150 mm in steps of 25 mm, at most " +
                               withUnit(kMaxDepth, 0, "mm");
  const std::string tried =
      "punching, one-way shear and flexure singly reinforced (Mu <= Mu,lim, the bars placed "
      "within xu,max, 38.1, with their clear gaps, 26.3.2)";
  if (passes(d))
    r_.line("  The least effective depth (" + searched + ") passing " + tried + ":");
  else
    r_.line("  No effective depth (" + searched + ") passes " + tried + ": the raft is shown at " +
            "the deepest, and the checks below that FAIL say what to change");
  r_.value("d", d, 0, "mm");
  r_.value("Overall thickness D", D, 0, "mm");
  punchingPasses(d, true);
  shearPasses(alongL, d, true, "of the strips along the length");
  shearPasses(alongB, d - kBarDia, true, "of the strips along the width");

  r_.heading("Gross pressure with the raft's weight");
  const double own = kUnitWeight * D / 1000;
  const FootingPressure f = footingPressure(P_, P_ * ex_, P_ * ey_, in_.length, in_.width);
  r_.value("Weight of the raft", own, 2, "kN/m2");
  checkBearing(r_, "", "largest corner pressure with the raft's weight within the SBC",
               f.qmax + own, in_.sbc, "enlarge the raft");

  r_.heading("Steel (per metre width)");
  steel(alongL, d, "along the length");
  steel(alongB, d - kBarDia, "along the width");
  r_.summary();
}

}  // namespace

analysis::RunEnd runRaft(const std::string& folder) {
  return runFoundationDesign(folder, "Raft.DOC", "The raft design stopped: ",
                             [&](Report& report, analysis::ResultSet&) {
                               const RaftInput in = readRaftInput(folder);
                               RaftDesign(in, report).write();
                             });
}

}  // namespace kvt::design
