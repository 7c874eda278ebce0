// Result files of a plane analysis written by hand, member by member, as the analysis lays them
// out: for the diagrams that read them back.
#pragma once

#include <string>
#include <vector>

#include "../../app/suite.h"

namespace kvt::testing {

struct MemberResult {
  double M1 = 0, M2 = 0, A = 0.135, L = 6, E = 20000000;
  double w = 0, P[5] = {}, a[5] = {}, q1 = 0, q2 = 0, b = 300;
  double wt = 0, c = 0;
  int number = 0;  // 0: its place
};

inline std::string num(double v) {
  return runtime::CStr(v);
}

// ELE.DAT with its end record, ELE1.DAT, TRI.CVL and LOAD.FAC (one row per member, `code`).
inline void writeResults(Suite& s, const std::vector<MemberResult>& members, int code = 1) {
  if (!s.drive().exists("C:\\KVT")) s.drive().makeFolder("C:\\KVT");
  std::string ele, ele1, tri, fac;
  int place = 0;
  for (const MemberResult& m : members) {
    ++place;
    ele += num(m.number ? m.number : place) + ",0," + num(m.M1) + "," + num(m.M2) + "\r\n";
    ele += num(m.A) + "," + num(m.L) + "," + num(m.E) + ",0\r\n";
    ele1 += num(m.w) + "," + num(m.P[0]) + "," + num(m.P[1]) + "," + num(m.P[2]) + "\r\n";
    ele1 += num(m.P[3]) + "," + num(m.P[4]) + "," + num(m.a[0]) + "," + num(m.a[1]) + "\r\n";
    ele1 += num(m.a[2]) + "," + num(m.a[3]) + "," + num(m.a[4]) + "," + num(m.q1) + "\r\n";
    ele1 += num(m.q2) + "," + num(m.b) + "\r\n";
    tri += num(m.wt) + "," + num(m.c) + "\r\n";
    fac += std::to_string(code) + ",1.5\r\n";
  }
  ele += "0,0,0,0\r\n0,0,0,0\r\n";
  s.drive().write(R"(C:\KVT\ELE.DAT)", ele);
  s.drive().write(R"(C:\KVT\ELE1.DAT)", ele1);
  s.drive().write(R"(C:\KVT\TRI.CVL)", tri);
  s.drive().write(R"(C:\KVT\LOAD.FAC)", fac);
}

}  // namespace kvt::testing
