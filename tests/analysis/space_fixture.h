// Space frames written as the 3D input preparer leaves them in the working folder, and readers
// of the files the analysis writes back.
#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "host/temp_drive.h"
#include "../support/text_lines.h"
#include "runtime/numbers.h"

namespace kvt::testing {

struct SpaceFrame {
  struct Member {
    int number = 1;
    int jointI = 0, jointT = 0;  // free joints from 1; 0 is a support joint
    Eigen::Vector3d proj{1, 0, 0};
    double area = 0.06, inertia1 = 2e-4, inertia2 = 5e-4, torsion = 3e-4;
    std::array<double, 36> loads{};  // load values 1 to 35, as numbered
  };

  int freeJoints = 1;
  std::string moduli = "20000000,8000000";
  std::string factorLines = "3";  // line 2 on of APM13.CVL; 3 applies no factor
  std::vector<Member> members;

  Member& add(int jointI, int jointT, Eigen::Vector3d proj) {
    Member m;
    m.number = static_cast<int>(members.size()) + 1;
    m.jointI = jointI, m.jointT = jointT, m.proj = proj;
    members.push_back(m);
    return members.back();
  }

  std::string memberRecord(const Member& m) const {
    const int fixed = 6 * freeJoints + 1;
    auto dof = [&](int joint, int k) { return joint == 0 ? fixed : 6 * joint - 6 + k; };
    std::ostringstream s;
    s << m.number;
    for (int k = 1; k <= 3; ++k) s << ',' << dof(m.jointI, k);
    for (int k = 1; k <= 3; ++k) s << ',' << dof(m.jointT, k);
    for (int k = 4; k <= 6; ++k) s << ',' << dof(m.jointI, k);
    for (int k = 4; k <= 6; ++k) s << ',' << dof(m.jointT, k);
    for (double v : {m.proj.x(), m.proj.y(), m.proj.z(), m.area, m.inertia1, m.inertia2, m.torsion})
      s << ',' << runtime::CStr(v);
    return s.str();
  }

  std::string input4() const {
    std::string text;
    for (const Member& m : members) text += memberRecord(m) + "\r\n";
    for (const Member& m : members) {
      text += memberRecord(m) + "\r\n";
      for (int first = 1; first <= 35; first += 4) {
        for (int v = first; v < first + 4 && v <= 35; ++v)
          text += (v == first ? "" : ",") + runtime::CStr(m.loads[v]);
        text += "\r\n";
      }
    }
    text += "0";
    for (int i = 1; i < 20; ++i) text += ",0";
    return text + "\r\n";
  }

  void write(const host::TempDrive& drive) const {
    drive.write("C:\\KVT\\INPUT4.DOC", input4());
    drive.write("C:\\KVT\\APM11.CVL", std::to_string(members.size()) + "\r\n");
    drive.write("C:\\KVT\\APM12.CVL", std::to_string(freeJoints) + "\r\n");
    drive.write("C:\\KVT\\APM13.CVL", moduli + "\r\n" + factorLines + "\r\n");
  }
};

// A cantilever 4 m along +X from a support, pushed down at its free end by 10 kN.
inline SpaceFrame cantilever() {
  SpaceFrame frame;
  frame.add(0, 1, {4, 0, 0}).loads[28] = -10;
  return frame;
}

// The lines of a text file, without their ends.
inline std::vector<std::string> fileLines(const std::string& text) {
  return textLines(text);
}

// The numbers of a record file, one row per line.
inline std::vector<std::vector<double>> records(const std::string& text) {
  std::vector<std::vector<double>> rows;
  for (const std::string& line : fileLines(text)) {
    std::vector<double> row;
    std::stringstream s(line);
    std::string field;
    while (std::getline(s, field, ',')) row.push_back(runtime::Val(field));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace kvt::testing
