// A frame's drawing file and the result files of a space-frame analysis, written as the drawing
// paper and the analysis leave them, for the result windows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "../app/suite.h"
#include "app/shared_state.h"

namespace kvt::testing {

inline std::string num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}

struct DrawnMember {
  int n;
  double x1, y1, x2, y2;
  int ip, tp;
  double L;
};

// The drawing file of the frame, named as the frame's drawing.
inline void writeDrawing(Suite& s, const std::vector<DrawnMember>& members, int type = 1) {
  std::string t = std::to_string(type) + "\r\n";
  for (const DrawnMember& m : members)
    t += std::to_string(m.n) + "," + num(m.x1) + "," + num(m.y1) + "," + num(m.x2) + "," +
         num(m.y2) + "," + std::to_string(m.ip) + "," + std::to_string(m.tp) + "," + num(m.L) +
         "\r\n";
  t += "0,0,0,0,0,0,0,0\r\n";
  s.drive().write(R"(C:\KVT\QUBREN\frame.ddg)", t);
  spaceFrameProject().frameDrawingPath = R"(C:\KVT\QUBREN\frame.ddg)";
}

// One member's results in a plane: its end moments and section, its loads.
struct PlaneRecord {
  int n;
  double M1 = 0, M2 = 0;
  double w = 0;
  std::vector<std::pair<double, double>> points;  // load, distance
  double wS = 0, wE = 0;
  double width = 300, A = 0.15, E = 25000000;
};

// The plane's end force file (records of the members listed, then the closing record) and its
// load file (one group per member 1, 2, ... `groups`; members without a record load nothing).
inline void writePlane(Suite& s, bool secondPlane, const std::vector<PlaneRecord>& records,
                       int groups) {
  std::string forces, loads;
  for (const PlaneRecord& r : records)
    forces += std::to_string(r.n) + ",0," + num(r.M1) + "," + num(r.M2) + "\r\n" + num(r.A) +
              ",6," + num(r.E) + ",0\r\n";
  forces += "0,0,0,0\r\n0,0,0,0\r\n";
  for (int k = 1; k <= groups; ++k) {
    PlaneRecord r{k};
    r.width = 300;
    for (const PlaneRecord& p : records)
      if (p.n == k) r = p;
    double P[5] = {}, a[5] = {};
    for (std::size_t i = 0; i < r.points.size(); ++i)
      P[i] = r.points[i].first, a[i] = r.points[i].second;
    loads += num(r.w) + "," + num(P[0]) + "," + num(P[1]) + "," + num(P[2]) + "\r\n" + num(P[3]) +
             "," + num(P[4]) + "," + num(a[0]) + "," + num(a[1]) + "\r\n" + num(a[2]) + "," +
             num(a[3]) + "," + num(a[4]) + "," + num(r.wS) + "\r\n" + num(r.wE) + "," +
             num(r.width) + "\r\n";
  }
  s.drive().write(secondPlane ? R"(C:\KVT\COL14.CVL)" : R"(C:\KVT\ELE.DAT)", forces);
  s.drive().write(secondPlane ? R"(C:\KVT\COL15.CVL)" : R"(C:\KVT\ELE1.DAT)", loads);
}

}  // namespace kvt::testing
