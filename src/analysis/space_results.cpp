// Displacements and member end forces of the space frame, the report APM1.DOC and the result
// files the 3D result viewer reads.
#include <cmath>
#include <cstdlib>

#include "analysis/record_lines.h"
#include "analysis/space_frame.h"
#include "runtime/files.h"

namespace kvt::analysis {

namespace {

std::string whole(double v, int width) {
  return formatWhole(v, width);
}
std::string fixed2(double v, int width) {
  return formatFixed(v, 2, width);
}

const std::string kBlankRecord = "\r";

// End forces of one member: the parts due to the joint displacements plus its fixed-end record.
struct EndForces {
  double axialI, axialT, twist, bm1I, bm1T, sf1I, sf1T, bm2I, bm2T, sf2I, sf2T;
};

EndForces endForces(const SpaceRunModel& model, const SpaceMemberRecord& m, const SpaceAxes& a,
                    const std::vector<double>& fixedEnd, int loadCase) {
  auto displacement = [&](int k) {
    const int n = m.dofNumbers[k];
    return n > model.dofCount ? 0.0 : model.displacements(n - 1, loadCase);
  };
  auto vec = [&](int first) {
    return Eigen::Vector3d(displacement(first), displacement(first + 1), displacement(first + 2));
  };
  const Eigen::Vector3d rI = vec(0), rT = vec(3), du = vec(9) - vec(6);
  const double l = a.length, e = model.elasticModulus;
  const double n = e * m.area / l * du.dot(a.x);
  const double tq = model.shearModulus * m.torsionConstant / l * (rT - rI).dot(a.x);
  const double m1I = e * m.inertia1 / l * (4 * rI.dot(a.y) + 2 * rT.dot(a.y)) +
                     6 * e * m.inertia1 / (l * l) * du.dot(a.z);
  const double m1T = e * m.inertia1 / l * (2 * rI.dot(a.y) + 4 * rT.dot(a.y)) +
                     6 * e * m.inertia1 / (l * l) * du.dot(a.z);
  const double m2I = -e * m.inertia2 / l * (4 * rI.dot(a.z) + 2 * rT.dot(a.z)) +
                     6 * e * m.inertia2 / (l * l) * du.dot(a.y);
  const double m2T = -e * m.inertia2 / l * (2 * rI.dot(a.z) + 4 * rT.dot(a.z)) +
                     6 * e * m.inertia2 / (l * l) * du.dot(a.y);

  const auto& f = fixedEnd;  // the twelve fields of the member's APM1.CVL record
  EndForces r;
  r.axialI = n + f[0] + f[1];
  r.axialT = n - f[2] - f[3];
  r.twist = tq;
  r.bm1I = m1I + f[4];
  r.bm1T = m1T + f[5];
  r.sf1I = (r.bm1I + r.bm1T) / l + f[8];
  r.sf1T = (r.bm1I + r.bm1T) / l + f[8] + f[9];
  r.bm2I = m2I + f[6];
  r.bm2T = m2T + f[7];
  r.sf2I = (r.bm2I + r.bm2T) / l + f[10];
  r.sf2T = (r.bm2I + r.bm2T) / l + f[10] + f[11];
  return r;
}

std::string memberLine(double memberNumber, const char* label, double value, double joint,
                       const Eigen::Vector3d& direction) {
  return "   FOR MEMNO" + whole(memberNumber, 6) + "  " + label + "  " + fixed2(value, 15) +
         "     @ JOINT =  " + whole(joint, 6) + "     " + fixed2(direction[0], 5) + "   " +
         fixed2(direction[1], 5) + "   " + fixed2(direction[2], 5);
}

// The joint of a member end, from the freedom number of its translation along Z: a restrained
// end prints as the joint after the last free one.
double reportJoint(int dofNumber, int dofCount) {
  return dofNumber <= dofCount ? dofNumber / 6.0 : dofNumber / 6.0 + 1;
}

}  // namespace

LinearMeaning solveSpaceDisplacements(SpaceRunModel& model) {
  const int dofs = model.dofCount, cases = model.loadCaseCount;
  model.displacements = Eigen::MatrixXd::Zero(dofs + 1, cases);
  if (dofs <= 0) return LinearMeaning(model.displacements.topRows(0), {}, LinearRange());
  model.displacements.topRows(dofs) =
      model.stiffness.solveAll(Eigen::MatrixXd(model.jointLoads.topRows(dofs)));
  for (int c = 0; c < cases; ++c)
    for (int n = 0; n < dofs; ++n)
      if (!std::isfinite(model.displacements(n, c)))
        throw InputFault("INPUT4.DOC: the displacement of JOINT NO. " + std::to_string(n / 6 + 1) +
                         " (" + spaceFreedomLabel(n) +
                         ") is not a finite number: the loads are too large for the stiffness "
                         "of the frame.");
  // The first three freedoms of each joint are its rotations.
  std::vector<bool> rotation(static_cast<std::size_t>(dofs));
  for (int n = 0; n < dofs; ++n) rotation[static_cast<std::size_t>(n)] = n % 6 < 3;
  return LinearMeaning(model.displacements.topRows(dofs), rotation,
                       linearRangeOf(greatestExtent(model.places, dofs)));
}

void writeSpaceResults(SpaceRunModel& model) {
  const int dofs = model.dofCount, cases = model.loadCaseCount;

  runtime::Write(kApm1Doc, std::string(30, ' ') + "THE DISPLACEMENT MATRIX X IN Mt");
  runtime::Write(kApm1Doc, kBlankRecord);
  for (int c = 0; c < cases; ++c)
    for (int n = 1; n <= dofs; ++n) {
      const int joint = (n + 5) / 6;
      runtime::Write(kApm1Doc, "  FOR MEMBER NO.:-" + whole(n, 6) + "  @ JOINT NO.:-" +
                                   whole(joint, 6) + "  " +
                                   formatFixed(model.displacements(n - 1, c), 13, 15) +
                                   "   " + spaceFreedomLabel(n - 1));
    }

  model.input4.close();
  model.input4.open("C:\\KVT\\INPUT4.DOC");
  runtime::Close(kApm1Cvl);

  runtime::Write(kApm1Doc, kBlankRecord);
  runtime::Write(kApm1Doc, kBlankRecord);
  runtime::Write(kApm1Doc, std::string(78, ' ') + "BELOW WRITTEN ARE COSINE VALUES IN DIRECTION");
  runtime::Write(kApm1Doc, kBlankRecord);
  runtime::Write(kApm1Doc, std::string(82, ' ') + "X" + std::string(8, ' ') + "Y" +
                               std::string(7, ' ') + "Z");
  runtime::Write(kApm1Doc, kBlankRecord);

  for (int c = 0; c < cases; ++c)
    for (int n = 1; n <= dofs; ++n) runtime::Write(kDisplDat, n, model.displacements(n - 1, c));

  SpaceLineReader fixedEnds;
  fixedEnds.open(model.fixedEndFile, "APM1.CVL");
  struct Last {
    double axial = 0, bm1I = 0, bm1T = 0, bm2I = 0, bm2T = 0, bm2 = 0, area = 0, length = 0,
           twist = 0;
  } last;
  for (int c = 0; c < cases; ++c)
    for (int member = 0; member < model.spaceMemberCount; ++member) {
      const SpaceMemberRecord m = readSpaceMember(model.input4, model, false);
      const SpaceAxes a = spaceMemberAxes(m);
      const std::vector<double>& fixedEnd = fixedEnds.next(
          12, "the fixed-end record of member " + runtime::CStr(m.memberNumber) +
                  " (the load section of INPUT4.DOC has fewer members than its first section)");
      const EndForces f = endForces(model, m, a, fixedEnd, c);
      bool finite = true;
      for (double x : {f.axialI, f.axialT, f.twist, f.bm1I, f.bm1T, f.sf1I, f.sf1T, f.bm2I, f.bm2T,
                       f.sf2I, f.sf2T})
        finite = finite && std::isfinite(x);
      if (!finite)
        throw InputFault("Member " + runtime::CStr(m.memberNumber) + " in " +
                         model.input4.name() + " (line " + std::to_string(model.input4.line()) +
                         "): its end forces are not finite numbers.");
      const double jointI = reportJoint(m.dofNumbers[8], dofs);
      const double jointT = reportJoint(m.dofNumbers[11], dofs);

      const double mn = m.memberNumber;
      const Eigen::Vector3d &x = a.x, &y = a.y, &z = a.z;
      for (const std::string& line : {
               memberLine(mn, "AXIAL FORCE =    ", f.axialI, jointI, -x),
               memberLine(mn, "AXIAL FORCE =    ", f.axialT, jointT, x),
               memberLine(mn, "TWISTING MOMENT =", f.twist, jointI, -x),
               memberLine(mn, "TWISTING MOMENT =", f.twist, jointT, x),
               memberLine(mn, "BENDING MOMENT 1=", f.bm1I, jointI, y),
               memberLine(mn, "BENDING MOMENT 1=", f.bm1T, jointT, y),
               memberLine(mn, "SHEAR FORCE1 =   ", f.sf1I, jointI, -z),
               memberLine(mn, "SHEAR FORCE1 =   ", f.sf1T, jointT, z),
               memberLine(mn, "BENDING MOMENT 2=", f.bm2I, jointI, -z),
               memberLine(mn, "BENDING MOMENT 2=", f.bm2T, jointT, -z),
               memberLine(mn, "SHEAR FORCE2 =   ", f.sf2I, jointI, -y),
               memberLine(mn, "SHEAR FORCE2 =   ", f.sf2T, jointT, y),
               kBlankRecord})
        runtime::Write(kApm1Doc, line);

      last.axial = std::abs(f.axialI) >= std::abs(f.axialT) ? f.axialI : f.axialT;
      last.bm2 = std::abs(f.bm2I) > std::abs(f.bm2T) ? f.bm2I : f.bm2T;
      last.bm1I = f.bm1I, last.bm1T = f.bm1T, last.bm2I = f.bm2I, last.bm2T = f.bm2T;
      last.area = m.area, last.length = a.length, last.twist = f.twist;
      runtime::Write(kEleDat, mn, last.axial, f.bm1I, f.bm1T);
      runtime::Write(kEleDat, m.area, a.length, model.elasticModulus, f.twist);
      runtime::Write(kCol14, mn, last.axial, f.bm2I, f.bm2T);
      runtime::Write(kCol14, m.area, a.length, model.elasticModulus, f.twist);
      runtime::Write(kCol13, mn, last.bm2);
    }
  fixedEnds.close();

  runtime::Write(kEleDat, 0, last.axial, last.bm1I, last.bm1T);
  runtime::Write(kEleDat, last.area, last.length, model.elasticModulus, last.twist);
  runtime::Write(kCol14, 0, last.axial, last.bm2I, last.bm2T);
  runtime::Write(kCol14, last.area, last.length, model.elasticModulus, last.twist);
  runtime::Write(kCol13, 0, last.bm2);
  for (const std::string& line : model.factorLines) runtime::Write(kApm1Doc, line);
}

}  // namespace kvt::analysis
