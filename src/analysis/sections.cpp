#include "analysis/sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

constexpr int kCounts[9] = {2, 2, 1, 4, 4, 6, 6, 3, 2};
constexpr const char* kShapes[9] = {"RECTANGLE", "TRIANGLE", "CIRCLE (SOLID BAR)",
                                    "T SECTION", "CHANNEL (C) SECTION", "I SECTION",
                                    "Z SECTION", "ANGLE (L) SECTION", "HOLLOW PIPE"};
// What each dimension is, for the report and for the faults.
constexpr const char* kDimNames[9][6] = {
    {"DEPTH", "WIDTH"},
    {"DEPTH", "WIDTH"},
    {"DIAMETER"},
    {"FLANGE DEPTH", "FLANGE WIDTH", "WEB DEPTH", "WEB WIDTH"},
    {"FLANGE DEPTH", "FLANGE WIDTH", "WEB DEPTH", "WEB WIDTH"},
    {"TOP FLANGE DEPTH", "TOP FLANGE WIDTH", "WEB DEPTH", "WEB WIDTH", "BOTTOM FLANGE DEPTH",
     "BOTTOM FLANGE WIDTH"},
    {"TOP FLANGE DEPTH", "TOP FLANGE WIDTH", "WEB DEPTH", "WEB WIDTH", "BOTTOM FLANGE DEPTH",
     "BOTTOM FLANGE WIDTH"},
    {"VERTICAL LENGTH", "THICKNESS", "HORIZONTAL LENGTH"},
    {"OUTER DIAMETER", "INNER DIAMETER"}};

// A rectangle of the section: left edge, bottom edge, width, depth.
struct Part {
  double x, y, w, h;
};

SectionProperties ofParts(const std::vector<Part>& parts) {
  SectionProperties p;
  double ax = 0, ay = 0;
  for (const Part& r : parts) {
    const double a = r.w * r.h;
    p.area += a;
    ax += a * (r.x + r.w / 2);
    ay += a * (r.y + r.h / 2);
  }
  p.xBar = ax / p.area;
  p.yBar = ay / p.area;
  for (const Part& r : parts) {
    const double a = r.w * r.h, dx = r.x + r.w / 2 - p.xBar, dy = r.y + r.h / 2 - p.yBar;
    p.ixx += r.w * r.h * r.h * r.h / 12 + a * dy * dy;
    p.iyy += r.h * r.w * r.w * r.w / 12 + a * dx * dx;
  }
  return p;
}

SectionProperties circle(double outer, double inner) {
  constexpr double pi = std::numbers::pi;
  SectionProperties p;
  p.area = pi * (outer * outer - inner * inner) / 4;
  p.xBar = p.yBar = outer / 2;
  p.ixx = p.iyy = pi * (std::pow(outer, 4) - std::pow(inner, 4)) / 64;
  return p;
}

std::string dimText(double v) {
  return runtime::CStr(v);
}

}  // namespace

int wholeCondition(double condition) {
  for (int c = 1; c <= 9; ++c)
    if (condition == c) return c;
  return 0;
}

int sectionDimensionCount(double condition) {
  const int c = wholeCondition(condition);
  return c ? kCounts[c - 1] : 0;
}

std::string sectionShapeName(double condition) {
  const int c = wholeCondition(condition);
  return c ? kShapes[c - 1] : "NO SECTION";
}

std::string sectionFault(double condition, const SectionDims& d) {
  const int c = wholeCondition(condition);
  if (!c) return "CONDITION " + dimText(condition) + " IS NOT A SECTION (1 TO 9)";
  for (int i = 0; i < kCounts[c - 1]; ++i) {
    const bool mayBeZero = c == 9 && i == 1;  // a pipe without a bore is a solid bar
    if (!std::isfinite(d[i]) || d[i] < 0 || (d[i] == 0 && !mayBeZero))
      return std::string("THE ") + kDimNames[c - 1][i] + " IS " + dimText(d[i]) +
             " MM: IT MUST BE MORE THAN 0";
  }
  if (c == 9 && !(d[1] < d[0]))
    return "THE INNER DIAMETER " + dimText(d[1]) + " MM IS NOT LESS THAN THE OUTER DIAMETER " +
           dimText(d[0]) + " MM";
  if (c == 8 && (d[0] < d[1] || d[2] < d[1]))
    return "A LEG OF THE ANGLE (" + dimText(d[0]) + " MM, " + dimText(d[2]) +
           " MM) IS SHORTER THAN ITS THICKNESS " + dimText(d[1]) + " MM";
  return {};
}

SectionProperties sectionProperties(double condition, const SectionDims& d) {
  if (std::string why = sectionFault(condition, d); !why.empty()) throw InputFault(why);
  SectionProperties p;
  switch (wholeCondition(condition)) {
    case 1:  // depth, width
      p = ofParts({{0, 0, d[1], d[0]}});
      break;
    case 2: {  // depth, width: an isosceles triangle standing on its base
      const double h = d[0], b = d[1];
      p.area = b * h / 2;
      p.xBar = b / 2;
      p.yBar = h / 3;
      p.ixx = b * h * h * h / 36;
      p.iyy = h * b * b * b / 48;
      break;
    }
    case 3:
      p = circle(d[0], 0);
      break;
    case 4: {  // flange on a centred web
      const double w = std::max(d[1], d[3]);
      p = ofParts({{(w - d[3]) / 2, 0, d[3], d[2]}, {(w - d[1]) / 2, d[2], d[1], d[0]}});
      break;
    }
    case 5:  // two flanges from the back of the web, the web between them
      p = ofParts({{0, 0, d[1], d[0]}, {0, d[0], d[3], d[2]}, {0, d[0] + d[2], d[1], d[0]}});
      break;
    case 6: {
      const double w = std::max({d[1], d[3], d[5]});
      p = ofParts({{(w - d[5]) / 2, 0, d[5], d[4]},
                   {(w - d[3]) / 2, d[4], d[3], d[2]},
                   {(w - d[1]) / 2, d[4] + d[2], d[1], d[0]}});
      break;
    }
    case 7: {  // the web's left face lies at `web`, so that nothing is left of 0
      const double web = std::max(0.0, d[5] - d[3]);
      p = ofParts({{web + d[3] - d[5], 0, d[5], d[4]},
                   {web, d[4], d[3], d[2]},
                   {web, d[4] + d[2], d[1], d[0]}});
      break;
    }
    case 8: {  // vertical leg, then what the horizontal leg adds beside it
      std::vector<Part> parts{{0, 0, d[1], d[0]}};
      if (d[2] > d[1]) parts.push_back({d[1], 0, d[2] - d[1], d[1]});
      p = ofParts(parts);
      break;
    }
    case 9:
      p = circle(d[0], d[1]);
      break;
  }
  for (double v : {p.area, p.xBar, p.yBar, p.ixx, p.iyy})
    if (!std::isfinite(v)) throw InputFault("THE SECTION IS TOO LARGE TO CALCULATE");
  return p;
}

std::vector<SectionInputRow> readSectionInput(const std::string& folder) {
  RecordLines count(folder + "mnt.cvl");
  const RecordLine first = count.next("THE NUMBER OF MEMBERS");
  const int n = static_cast<int>(first.whole(0, 0, 32767, "NUMBER OF MEMBERS"));
  RecordLines conditions(folder + "mnt1.cvl"), dims(folder + "mnt2.cvl");
  std::vector<SectionInputRow> rows;
  for (int r = 1; r <= n; ++r) {
    const RecordLine row = conditions.next("THE CONDITION OF MEMBER " + std::to_string(r));
    // The end record (seven zeros) before the last member: the list is short.
    if (row.size() >= 7)
      row.fault("THE CONDITIONS END AFTER " + std::to_string(r - 1) + " OF " +
                counted(n, "MEMBER", "MEMBERS"));
    SectionInputRow s;
    s.member = r;
    s.condition = row.value(0);
    if (const int k = sectionDimensionCount(s.condition)) {
      const RecordLine line = dims.next("THE DIMENSIONS OF MEMBER " + std::to_string(r));
      line.require(k);
      for (int i = 0; i < k; ++i) s.dims[i] = line.value(i);
      s.line = line.number();
    }
    rows.push_back(s);
  }
  return rows;
}

namespace {

void writeReport(int doc, const std::vector<SectionInputRow>& rows,
                 const std::vector<std::optional<SectionProperties>>& mm,
                 const std::vector<std::string>& faults) {
  using runtime::Print;
  Print(doc, "          CENTRE OF GRAVITY AND MOMENT OF INERTIA OF SECTIONS");
  Print(doc, "");
  Print(doc, "NUMBER OF MEMBERS: " + std::to_string(rows.size()));
  Print(doc, "X BAR FROM THE LEFT EDGE, Y BAR FROM THE BOTTOM EDGE OF THE SECTION;");
  Print(doc, "IXX ABOUT THE HORIZONTAL AXIS AND IYY ABOUT THE VERTICAL AXIS THROUGH THE C.G.");
  Print(doc, "");
  Print(doc, "MEMBER  SECTION                   AREA (MM2)  X BAR (MM)  Y BAR (MM)"
             "          IXX (MM4)          IYY (MM4)");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SectionInputRow& r = rows[i];
    std::string name = sectionShapeName(r.condition);
    name.resize(std::max<std::size_t>(name.size(), 20), ' ');
    std::string line = formatWhole(r.member, 6) + "  " + name;
    if (mm[i]) {
      const SectionProperties& p = *mm[i];
      line += formatFixed(p.area, 2, 16) + formatFixed(p.xBar, 2, 12) + formatFixed(p.yBar, 2, 12) +
              formatFixed(p.ixx, 2, 19) + formatFixed(p.iyy, 2, 19);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    Print(doc, line);
    const int k = sectionDimensionCount(r.condition);
    if (k) {
      std::string dims = "        ";
      for (int d = 0; d < k; ++d)
        dims += std::string(d ? ", " : "") + kDimNames[wholeCondition(r.condition) - 1][d] + " " +
                runtime::CStr(r.dims[d]);
      Print(doc, dims + " MM");
    }
    if (!faults[i].empty()) Print(doc, "        NO SECTION: " + faults[i]);
  }
}

}  // namespace

RunEnd computeSectionProperties(const std::string& folder) {
  ResultSet results(folder, {kSectionReport, kSectionResults}, kSectionReport,
                    ResultSet::ReportRows::Plain);
  std::optional<RunMark> mark;
  const RunEnd end = guardedRun(
      [&] {
        // Until the results are in place the truss preparation refuses them.
        mark.emplace(folder, "SECPROP");
        const std::vector<SectionInputRow> rows = readSectionInput(folder);
        std::vector<std::optional<SectionProperties>> mm(rows.size());
        std::vector<std::string> faults(rows.size());
        const int cvl = results.open(kSectionResults);
        for (std::size_t i = 0; i < rows.size(); ++i) {
          const SectionInputRow& r = rows[i];
          SectionProperties m;  // metres; zeros for a member without a section
          try {
            mm[i] = sectionProperties(r.condition, r.dims);
            SectionDims metres{};
            for (int d = 0; d < 6; ++d) metres[d] = r.dims[d] / 1000;
            m = sectionProperties(r.condition, metres);
          } catch (const InputFault& e) {
            mm[i].reset();
            faults[i] = e.what();
          }
          runtime::Write(cvl, r.member, r.condition, m.area, m.xBar, m.yBar, m.ixx, m.iyy);
        }
        writeReport(results.open(kSectionReport), rows, mm, faults);
        results.commit();
        mark->clear();
        return RunEnd{RunEnd::Completed, {}};
      },
      "THE SECTION PROPERTIES WERE NOT CALCULATED: ", true);
  if (!end.completed()) {
    if (!results.committed()) results.fail(end.message);
    if (mark) mark->fail(end.message);
  }
  return end;
}

std::vector<SectionResult> readSectionResults(const std::string& folder) {
  if (RunMark::present(folder, "SECPROP"))
    throw InputFault("THE LAST SECTION PROPERTY RUN (SECPROP) DID NOT COMPLETE: RUN FIND M.I AGAIN");
  std::optional<RecordLines> file;
  try {
    file.emplace(folder + kSectionResults);
  } catch (const std::runtime_error& e) {
    throw InputFault(e.what());
  }
  std::vector<SectionResult> results;
  while (!file->atEnd()) {
    const RecordLine row = file->next();
    if (row.size() == 1 && row.value(0) == 0) continue;  // an empty line
    row.require(7);
    SectionResult s;
    s.member = static_cast<int>(row.whole(0, 1, 32767, "MEMBER NUMBER"));
    s.condition = row.value(1);
    s.metres = {row.value(2), row.value(3), row.value(4), row.value(5), row.value(6)};
    results.push_back(s);
  }
  return results;
}

}  // namespace kvt::analysis
