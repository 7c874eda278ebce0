// One member of the last space-frame analysis in one bending plane, as the result windows read
// it back: its end moments (with the section's area and modulus) from the plane's end force file
// and its span loads from the plane's load file; its shear force and bending moment at a section
// by statics; and its deflected shape by integrating the moment twice. Whole-frame diagrams,
// member diagrams and values at a distance share one statics; every elastic-curve view shares
// one integration. The truncated thirds and sixths (0.333, 0.166) are those of the results the
// engineers have always been shown.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kvt::frame3d {

// The two result files of one bending plane.
struct ResultPlane {
  const char* endForceFile;  // two lines of four per member, closed by a record of member 0
  const char* loadFile;      // four lines (4, 4, 4, 2 values) per member, in member order
};
inline constexpr ResultPlane kPlane11{R"(C:\KVT\ELE.DAT)", R"(C:\KVT\ELE1.DAT)"};
inline constexpr ResultPlane kPlane22{R"(C:\KVT\COL14.CVL)", R"(C:\KVT\COL15.CVL)"};

// A member's end-force record.
struct EndForces {
  double member = 0, axial = 0;
  double M1 = 0, M2 = 0;  // moments at IP and TP, kN-m
  double A = 0;           // m2
  double length = 0;
  double E = 0;  // kN/m2
  double torsion = 0;
};

// A member's loads in the plane (kN, kN/m, m); a slot whose point load is 0 is empty.
struct SpanLoads {
  double w = 0;
  double P[5] = {}, a[5] = {};
  double wS = 0;     // falling linearly from IP to 0 at TP
  double wE = 0;     // rising linearly from 0 at IP to TP
  double width = 0;  // mm
};

// The records of a plane's files, as far as the files hold them. A file that is not there
// leaves its `present` false; a record the reader cannot make out (a short line) raises.
struct PlaneResults {
  bool endForcesPresent = false, loadsPresent = false;
  std::map<int, EndForces> endForces;  // by member number, the first record of each
  std::vector<SpanLoads> loads;        // loads[k - 1] belongs to member k
  const EndForces* forcesOf(int member) const;
  const SpanLoads* loadsOf(int member) const;
};
// Reads both files whole (`lastMember` bounds the load groups read).
PlaneResults ReadPlaneResults(const ResultPlane& plane, int lastMember = 1500);

// One member's end forces and loads for one request: the record of that number in the end
// force file and the member's group of the load file. A file that is not there gives zeros; a
// member that an existing file lacks gives the file's name in `missingFrom` and nothing else.
struct MemberRecord {
  EndForces forces;
  SpanLoads loads;
  bool forcesFileFound = false, loadsFileFound = false;
  std::string missingFrom;
};
MemberRecord ReadMemberRecord(const ResultPlane& plane, int member);

// The message for members the result files do not hold.
std::string MissingMembersMessage(const std::vector<int>& members, const std::string& file);

// The shear force and bending moment of a member as a free body: end moments M1, M2 and its
// span loads. The end shear at IP comes from moments about TP; every point load enters it, and
// a section subtracts each point load it has passed (and one standing exactly at it from the
// shear), whatever the order in which the loads are listed. L = 0 raises 11.
class MemberStatics {
 public:
  MemberStatics(double M1, double M2, const SpanLoads& loads, double L);
  double endShear() const { return R_; }
  struct Values {
    double V, M;
  };
  Values at(double x) const;

 private:
  double M1_, M2_, L_, R_;
  SpanLoads q_;
};

// The deflected shape of a member: the moment integrated twice, held at the IP end and (within
// the 0.01 m step at which the end conditions are taken) at the TP end. `v` at a station is the
// integrated sum divided by E and multiplied by the section's second moment of area, the
// section being rectangular of the given width (mm) and the depth that the area gives.
class ElasticCurve {
 public:
  ElasticCurve(const EndForces& f, const SpanLoads& loads, double L);
  double constant() const { return C_; }
  double sum(double x) const;  // the integrated sum S(x) + C x, kN-m3
  struct Station {
    int n;
    double x, v;
  };
  // Stations L/300, 2L/300 ... by repeated addition, to the first sum beyond L + L/300.
  void walk(const std::function<void(const Station&)>& draw) const;

 private:
  double S(double x, bool everyPointLoad) const;
  EndForces f_;
  SpanLoads q_;
  double L_, R1_, R2_, C_;
};

}  // namespace kvt::frame3d
