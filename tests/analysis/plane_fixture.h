// Plane frames as the editor leaves them for the input preparer (member, load and support
// files), the parameter file of a run, and readers of the files the analysis writes back.
#pragma once

#include <string>
#include <vector>

#include "analysis/record_lines.h"
#include "host/temp_drive.h"
#include "../support/text_lines.h"

namespace kvt::testing {

// Lines joined with CR LF, as the suite's record files end them.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

struct PlaneFrameFiles {
  std::vector<std::string> tinput2;  // TINPUT2.DAT without its end rows
  std::vector<std::string> cood;     // COOD.DAT without its end row
  std::vector<std::string> lod;      // TINPUT2.LOD without its final "0,0"

  void write(const host::TempDrive& d) const {
    std::vector<std::string> dat = tinput2;
    dat.insert(dat.end(), {"0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"});
    std::vector<std::string> sup = cood;
    sup.push_back("-1,0,0,0");
    std::vector<std::string> loads = lod;
    loads.push_back("0,0");
    d.write("C:\\KVT\\TINPUT2.DAT", crlf(dat));
    d.write("C:\\KVT\\COOD.DAT", crlf(sup));
    d.write("C:\\KVT\\TINPUT2.LOD", crlf(loads));
  }
};

// E = 2e7 kN/m2; a 0.3 x 0.5 m section gives A = 0.15 m2 and I = 0.003125 m4 (EI = 62500).
constexpr double kE = 2e7, kEI = 62500;

// A 4 m beam fixed at joint 1 and propped by a roller at joint 2, 10 kN/m over its length.
inline PlaneFrameFiles proppedCantilever() {
  return {{"0", "1,1,2,4,0,.3,.5"}, {"1,0,0,0", "2,1,2,0"}, {"1,10", "0,0"}};
}

// Columns of 4 m from the fixed bases 3 and 4 to joints 1 and 2, a 6 m beam between them:
// 10 kN pushing joint 1 to the right, 20 kN/m on the beam.
inline PlaneFrameFiles portalFrame() {
  return {{"2", "1,3,1,0,4,.3,.5", "2,1,2,6,0,.3,.5", "3,4,2,0,4,.3,.5"},
          {"3,0,0,0", "4,0,0,0"},
          {"3,10", "11,4", "0,0", "1,20", "0,0", "0,0"}};
}

// CONTI2D.CVL: joints to report, E, then the load-factor lines.
inline void writeParameters(const host::TempDrive& d, const std::vector<std::string>& factorLines,
                            int reportJoints = 10) {
  std::vector<std::string> lines{std::to_string(reportJoints), "20000000"};
  lines.insert(lines.end(), factorLines.begin(), factorLines.end());
  d.write("C:\\KVT\\CONTI2D.CVL", crlf(lines));
}

// The numeric rows of a result file.
inline std::vector<std::vector<double>> rows(const host::TempDrive& d, const std::string& name) {
  std::vector<std::vector<double>> r;
  const std::string text = d.read("C:\\KVT\\" + name);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    analysis::RecordLine line(std::string_view(text).substr(start, end - start));
    std::vector<double> v;
    for (std::size_t i = 0; i < line.size(); ++i) v.push_back(line.value(i));
    r.push_back(v);
    start = end + 2;
  }
  return r;
}

// The lines of a text file without their CR LF.
inline std::vector<std::string> lines(const host::TempDrive& d, const std::string& name) {
  return textLines(d.read("C:\\KVT\\" + name));
}

}  // namespace kvt::testing
