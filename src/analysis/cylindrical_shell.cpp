#include "analysis/cylindrical_shell.h"

#include <array>
#include <cmath>

#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

using Table = std::array<double, 10>;  // points 1..9; slot 0 unused

// Below this span over radius the shell no longer acts as a beam, even as an interior shell of
// a group with feather edge beams, the most favourable case of the method.
constexpr double kLeastSpanOverRadius = 1.67;

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

struct Shell {
  double span = 0, radius = 0, surfaceLoad = 0, projectedLoad = 0, semiAngleDeg = 0,
         thickness = 0;
};

struct Report {
  int file;
  void line(const std::string& text) const { runtime::Write(file, text); }
  void cr() const { line("\r"); }
};

// Angles go to radians with 3.1416 for pi, as the method's tables have always taken it.
double pointAngle(double semiAngle, double semiAngleDeg, int k) {
  if (k == 1) return semiAngle;
  return semiAngle - (k - 1) * (2 * (semiAngleDeg / 8) * 3.1416 / 360);
}

Shell readShell(const std::string& folder) {
  RecordLines in(folder + "SHELL1.CVL");
  Shell s;
  RecordLine l1 = in.next("THE SPAN");
  s.span = l1.value(0);
  RecordLine l2 = in.next("THE RADIUS");
  s.radius = l2.value(0);
  RecordLine l3 = in.next("THE SURFACE LOAD AND THE PROJECTED LOAD");
  l3.require(2);
  s.surfaceLoad = l3.value(0);
  s.projectedLoad = l3.value(1);
  RecordLine l4 = in.next("THE SEMI-CENTRAL ANGLE");
  s.semiAngleDeg = l4.value(0);
  RecordLine l5 = in.next("THE THICKNESS");
  s.thickness = l5.value(0);
  // The values that the method divides by.
  if (s.span == 0) l1.fault("THE SPAN IS 0");
  if (s.radius == 0) l2.fault("THE RADIUS IS 0");
  if (s.semiAngleDeg == 0) l4.fault("THE SEMI-CENTRAL ANGLE IS 0");
  if (s.thickness == 0) l5.fault("THE THICKNESS IS 0");
  // What the beam method can take: a shell of real size whose section is less than a half
  // circle, long enough against its radius to act as a beam between the traverses.
  if (!(s.span > 0)) l1.fault("THE SPAN " + l1.shown(0) + " FT MUST BE MORE THAN 0");
  if (!(s.radius > 0)) l2.fault("THE RADIUS " + l2.shown(0) + " FT MUST BE MORE THAN 0");
  if (!(s.semiAngleDeg > 0 && s.semiAngleDeg < 90))
    l4.fault("THE SEMI-CENTRAL ANGLE " + l4.shown(0) +
             " DEGREES MUST LIE ABOVE 0 AND BELOW 90 (A SECTION LESS THAN A HALF CIRCLE)");
  if (!(s.thickness > 0)) l5.fault("THE THICKNESS " + l5.shown(0) + " FT MUST BE MORE THAN 0");
  if (!(s.thickness < s.radius / 10))
    l5.fault("THE THICKNESS " + l5.shown(0) + " FT MUST BE LESS THAN A TENTH OF THE RADIUS " +
             runtime::CStr(s.radius) + " FT (THE METHOD TAKES A THIN SHELL)");
  if (!(s.span / s.radius > kLeastSpanOverRadius))
    l1.fault("THE SPAN " + l1.shown(0) + " FT OVER THE RADIUS " + runtime::CStr(s.radius) +
             " FT IS " + formatFixed(s.span / s.radius, 3, 0) +
             ": THE BEAM METHOD HOLDS ONLY ABOVE 1.67 (INTERIOR SHELLS WITH FEATHER EDGE BEAMS)");
  return s;
}

// The input as the run took it, the range of the method and what the report leaves to the
// engineer, after the tables.
void closingNotes(const Shell& s, const Report& out) {
  const double ratio = s.span / s.radius;
  out.cr();
  out.line("  INPUT (SHELL1.CVL): SPAN " + runtime::CStr(s.span) + " FT, RADIUS " +
           runtime::CStr(s.radius) + " FT, THICKNESS " + runtime::CStr(s.thickness) + " FT,");
  out.line("  SEMI-CENTRAL ANGLE " + runtime::CStr(s.semiAngleDeg) + " DEGREES, SURFACE LOAD " +
           runtime::CStr(s.surfaceLoad) + " PSF, LOAD ON THE PLAN " +
           runtime::CStr(s.projectedLoad) + " PSF");
  out.line("  RANGE OF VALIDITY OF THE BEAM METHOD: SPAN/RADIUS > 5 FOR A SINGLE SHELL WITHOUT");
  out.line("  EDGE BEAM, > 3 FOR A LONG SINGLE SHELL WITH AN EDGE BEAM NOT TOO DEEP, > 1.67 FOR AN");
  out.line("  INTERIOR SHELL OF A MULTIPLE GROUP WITH FEATHER EDGE BEAMS; UNIFORM LOADS ONLY.");
  std::string holds = "  SPAN/RADIUS = " + formatFixed(ratio, 3, 0) + ": ";
  if (ratio > 5)
    holds += "WITHIN EVERY RANGE ABOVE";
  else if (ratio > 3)
    holds += "NOT FOR A SINGLE SHELL WITHOUT EDGE BEAM";
  else
    holds += "ONLY FOR AN INTERIOR SHELL OF A MULTIPLE GROUP WITH FEATHER EDGE BEAMS";
  out.line(holds);
  out.line("  NOT CHECKED: THE SHELL'S REINFORCEMENT AND STRESSES, ITS BUCKLING, THE EDGE BEAMS AND");
  out.line("  THE TRAVERSES: THE FORCES ABOVE ARE FOR THE ENGINEER TO DESIGN THEM.");
}

RunEnd analyse(const Shell& s, const Report& out) {
  const double r = s.radius, t = s.thickness, phi = s.semiAngleDeg;
  // Section and totals.
  const double phic = phi * 6.2832 / 360;
  const double zbar = r * (1 - std::sin(phic) / phic);
  const double inertia =
      (phic + (std::cos(phic) - 2 * std::sin(phic) / phic) * std::sin(phic)) * (t * std::pow(r, 3));
  if (!(inertia != 0) || !std::isfinite(inertia) || !std::isfinite(zbar))
    throw InputFault("SHELL1.CVL: THE SECTION OF THE SHELL HAS NO MOMENT OF INERTIA");
  out.cr();
  out.line("  CALCULATION OF FORCES FOR BEAM ACTION OF SHELL");
  out.line("  " + std::string(46, '-'));
  out.cr();
  out.line("  TABLE FOR Q - STATIC MOMENT FOR CALCULATION OF SHEAR IN FT3");
  out.cr();
  out.line(blanks(10) + "POINT" + blanks(4) + " STATIC MOMENT");
  Table q{};
  const double m = t * (r * (r * 2));
  q[1] = (std::sin(phic) - std::sin(phic) * phic / phic) * m;
  out.line(blanks(12) + "1" + blanks(4) + runtime::CStr(q[1]));
  double a = phi;
  for (int k = 2; k <= 9; ++k) {
    a = a - phi / 8;
    const double theta = 3.1416 * (2 * a) / 360;
    q[k] = (std::sin(theta) - std::sin(phic) * theta / phic) * m;
    out.line(blanks(12) + std::to_string(k) + blanks(4) + runtime::CStr(q[k]));
  }
  const double w = 2 * r * phic * s.surfaceLoad + 2 * r * std::sin(phic) * s.projectedLoad;
  const double moment = w * (s.span * s.span) / 8, shear = w * s.span / 2;
  out.cr();
  out.cr();
  out.line("  BENDING MOMENT @ MID-SPAN OF LONGITUDNAL LENGTH IN LB-FT = " + runtime::CStr(moment));
  out.line("  SHEAR FORCE @ TRAVERSE IN LB= " + runtime::CStr(shear));
  out.cr();
  out.cr();

  // Beam action: the longitudinal forces.
  const double axial = moment / inertia * t, flow = shear / (2 * inertia);
  Table z{}, xxqn{};
  for (int k = 1; k <= 9; ++k) z[k] = r - r * std::cos(pointAngle(phic, phi, k)) - zbar;
  out.line("  z = DISTANCE OF POINT FROM C.G");
  out.line("  XN = AXIAL LONGITUDNAL FORCE");
  out.line("  XXQN = FORCE PARALLEL TO XN @ PERPENDICULAR FACE");
  out.line("  NOTE:-DISTANCE ARE IN FEET & FORCES ARE IN LB/FT");
  out.line("  TABLE FOR CALCULATION OF ABOVE WRITTEN FORCES");
  out.cr();
  out.cr();
  out.line(blanks(5) + "POINT" + blanks(4) + "DIST Z" + blanks(6) + "FORCE XN" + blanks(4) +
           "FORCE XXQN");
  for (int k = 1; k <= 9; ++k) {
    const double xn = axial * z[k];
    xxqn[k] = flow * q[k];
    out.line(blanks(5) + formatWhole(k, 5) + blanks(4) + formatFixed(z[k], 2, 6) + blanks(4) +
             formatFixed(xn, 2, 10) + blanks(4) + formatFixed(xxqn[k], 2, 10));
  }

  // Arch action.
  out.cr();
  out.cr();
  out.line("  CALCULATION OF FORCES FOR ARCH ACTION OF SHELL");
  out.line("  " + std::string(46, '-'));
  Table sp{};
  for (int k = 1; k <= 9; ++k) sp[k] = xxqn[k] / (s.span * 0.5);
  out.cr();
  out.line("  DS = LENGTH OF SEGMENT");
  out.line("  DY = HORIZONTAL PROJECTION OF SEGMENT");
  out.line("  DZ = VERTICAL PROJECTON OF SEGMENT");
  out.line("  H2 = HORIZONTAL COMPONENT OF SPECIFIC SHEAR");
  out.line("  VV = VERTICAL COMPONENT OF SPECIFIC SHEAR");
  out.cr();
  out.line("  POINT" + blanks(4) + "LENGTH DS" + blanks(4) + "PROJ. DY" + blanks(4) + "PROJ. DZ" +
           blanks(7) + "FORCE H" + blanks(6) + "FORCE VV");
  const double step = phi / 8, quarter = 2 * (phi / 32) * 3.1416 / 360;
  Table ds{}, dy{}, dz{}, h{}, vv{};
  double running = phi;
  for (int k = 1; k <= 9; ++k) {
    double alpha;
    if (k == 1) {
      ds[k] = r * phic / 16;
      alpha = phic - quarter;
    } else if (k <= 8) {
      ds[k] = r * phic / 8;
      running = running - step;
      alpha = 2 * running * 3.1416 / 360;
    } else {
      ds[k] = quarter * r * 2;
      alpha = quarter;
    }
    dy[k] = std::cos(alpha) * ds[k];
    dz[k] = std::sin(alpha) * ds[k];
    h[k] = sp[k] * dy[k];
    vv[k] = (-dz[k] * sp[k] + s.surfaceLoad * ds[k]) + s.projectedLoad * dy[k];
    out.line("  " + formatWhole(k, 5) + blanks(4) + formatFixed(ds[k], 4, 9) + blanks(4) +
             formatFixed(dy[k], 4, 8) + blanks(4) + formatFixed(dz[k], 4, 8) + blanks(4) +
             formatFixed(h[k], 2, 10) + blanks(4) + formatFixed(vv[k], 2, 10));
  }
  out.cr();
  out.line("  VV IS +VE DOWN & H IS +VE TOWARD MIDPOINT OF SHELL");
  Table x{}, y{};
  for (int k = 2; k <= 9; ++k) {
    double sx = 0, sz = 0;
    for (int j = 1; j <= k - 1; ++j) sx += dy[j], sz += dz[j];
    if (k <= 8)
      x[k] = sx + 0.5 * dy[k], y[k] = sz + 0.5 * dz[k];
    else
      x[k] = sx + dy[9], y[k] = sz + dz[9];
  }
  Table m0{};
  for (int k = 2; k <= 9; ++k) {
    double sum = 0;
    for (int j = 1; j <= k - 1; ++j) sum = sum + vv[j] * (x[k] - x[j]) + h[j] * (y[k] - y[j]);
    m0[k] = -sum;
  }
  out.line("  PMP = MOMENT ACTING ON ARCH SECTION");
  out.cr();
  out.line("  POINT" + blanks(10) + "MOMENT PMP");
  double inner = 0;
  for (int k = 2; k <= 8; ++k) inner += m0[k] * z[k];
  const double xr =
      2 * (m0[1] * ds[1] * z[1] + ds[2] * inner + m0[9] * ds[9] * z[9]) / (inertia / t);
  const double pm = 2 *
                    ((ds[2] / 3) * ((m0[1] + m0[9]) + 4 * (m0[2] + m0[4] + m0[6] + m0[8]) +
                                    2 * (m0[3] + m0[5] + m0[7]))) /
                    ((r + r) * phic);
  for (int k = 1; k <= 9; ++k)
    out.line("  " + formatWhole(k, 5) + blanks(5) + formatFixed(m0[k] - (pm + xr * z[k]), 2, 15));
  out.cr();
  out.cr();
  out.line("  PNT = AXIAL FORCE OF ARCH SECTION");
  out.line("  POINT" + blanks(10) + "FORCE   PNT");
  double sumH = 0, sumV = 0;
  for (int k = 1; k <= 9; ++k) {
    sumH += h[k];
    sumV += vv[k];
    const double theta = pointAngle(phic, phi, k);
    const double pnt = std::cos(theta) * (xr - sumH) + std::sin(theta) * sumV;
    out.line("  " + formatWhole(k, 5) + blanks(5) + formatFixed(pnt, 2, 15));
  }
  closingNotes(s, out);
  RunEnd end;
  end.status = RunEnd::Completed;
  return end;
}

}  // namespace

RunEnd runCylindricalShell(const std::string& folder) {
  ResultSet results(folder, {"CSHELL.DOC"}, "CSHELL.DOC");
  const RunEnd end = guardedRun(
      [&] {
        // The input is read whole before the report is touched.
        const Shell shell = readShell(folder);
        RunEnd outcome;
        try {
          outcome = analyse(shell, Report{results.open("CSHELL.DOC")});
        } catch (const runtime::Error& e) {
          // A number that is not finite is never written: the shell's values are refused.
          if (e.number() != runtime::errOverflow) throw;
          throw InputFault("SHELL1.CVL: THE SPAN " + runtime::CStr(shell.span) + ", THE RADIUS " +
                           runtime::CStr(shell.radius) + ", THE LOADS " +
                           runtime::CStr(shell.surfaceLoad) + " AND " +
                           runtime::CStr(shell.projectedLoad) + ", THE SEMI-CENTRAL ANGLE " +
                           runtime::CStr(shell.semiAngleDeg) + " AND THE THICKNESS " +
                           runtime::CStr(shell.thickness) +
                           " GIVE FORCES THAT ARE NOT FINITE NUMBERS");
        }
        results.commit();
        return outcome;
      },
      "THE CYLINDRICAL SHELL ANALYSIS STOPPED: ", true);
  if (!results.committed()) results.fail(end.message);
  return end;
}

}  // namespace kvt::analysis
