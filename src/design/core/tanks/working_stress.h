// Working-stress design of liquid-retaining concrete (IS 3370): the permissible stresses the
// suite's tank pages tabulate, the uncracked-section checks of the liquid-retaining parts, the
// working-stress design constants k, j and Q, and the least steel of walls and base slabs.
// Units: stresses in N/mm2, thickness and depths in mm, tensions in kN per metre, moments in
// kN.m per metre, steel areas in mm2 per metre.
#pragma once

#include <optional>
#include <string>

namespace kvt::analysis {
class RecordLine;
}

namespace kvt::design::tanks {

// The permissible stresses of one concrete grade for liquid-retaining work.
struct PermissibleStresses {
  double fck = 0;           // grade, N/mm2
  double sigmaCbc = 0;      // compression in bending, strength design
  double sigmaCc = 0;       // direct compression, strength design
  double sigmaCbt = 0;      // tension in bending, uncracked section (serviceability)
  double sigmaCt = 0;       // direct tension, uncracked section (serviceability)
  double modularRatio = 0;  // m = 280 / (3 sigmaCbc)
  // HYSD bars in direct tension, bending and shear, on the liquid face and away from it: the
  // tables hold one value for both faces (crack widths are checked separately).
  double sigmaStLiquidFace = 0;
  double sigmaStAwayFace = 0;
};

// The grades the tables hold: "M25, M30, M35, M40, M45 and M50".
extern const char* const kTankConcreteGrades;
// The bars the steel stress is held for: "HYSD bars Fe 415 or Fe 500".
extern const char* const kTankSteelGrades;

// The stresses of grade `fck` (25, 30, ..., 50); nothing for a grade the tables do not hold.
std::optional<PermissibleStresses> findPermissibleStresses(double fck);
// The same read from field `index` of a parameter-file line, refusing a grade outside the table
// (naming the grades held) and steel other than HYSD bars from field `fyIndex`.
PermissibleStresses permissibleStresses(const analysis::RecordLine& line, std::size_t fckIndex,
                                        std::size_t fyIndex);
bool isTankSteelGrade(double fy);

// Balanced working-stress design of a section: neutral-axis factor k = m sigmaCbc / (m sigmaCbc +
// sigmaSt), lever-arm factor j = 1 - k/3 and moment factor Q = 0.5 sigmaCbc j k (N/mm2), so that
// M = Q b d^2.
struct DesignConstants {
  double k = 0, j = 0, Q = 0;
};
DesignConstants designConstants(double sigmaCbc, double sigmaSt, double m);
// The effective depth (mm) a moment (kN.m per m) needs on a 1 m strip: sqrt(M / (Q b)).
double requiredDepth(double moment, const DesignConstants& c);
// The tension steel (mm2 per m) for a moment (kN.m per m) at effective depth d: M / (sigmaSt j d).
double bendingSteel(double moment, double sigmaSt, double j, double d);
// The steel (mm2 per m) for a direct tension (kN per m): T / sigmaSt.
double tensionSteel(double tension, double sigmaSt);

// Uncracked section of a 1 m strip of thickness D.
// Direct tension on the transformed section: T / (1000 D + (m - 1) As), N/mm2.
double directTensionStress(double tension, double D, double As, double m);
// Bending tension on the gross section: M / Z, Z = 1000 D^2 / 6, N/mm2.
double bendingTensionStress(double moment, double D);
// The interaction of direct and bending tension: ct / sigmaCt + cbt / sigmaCbt (at most 1), the
// direct stress on the gross area T / (1000 D) as the tank pages take it.
double combinedTensionRatio(double tension, double moment, double D, const PermissibleStresses& s);

// Least steel of a wall (or a suspended slab) of thickness D, each of two perpendicular
// directions, mm2 per m: 0.24 % of each surface zone for tanks of no dimension above 15 m,
// 0.35 % above; a surface zone is half the thickness, at most 250 mm (the core of a thicker
// wall is ignored).
double surfaceZone(double D);
double minimumSteelPercent(double largestDimensionM);
double minimumSteelPerFace(double D, double largestDimensionM);

// Permissible shear stress of concrete by working stress (IS 456 Table 23), by pt = 100 As/bd
// (%), for M25, M30, M35 and M40 and above, straight lines between the table's rows.
double permissibleShearStress(double fck, double pt);
// The least pt (%) whose permissible shear stress is at least `tau` (N/mm2), along the same
// lines; nothing when even the table's last row (3 %) falls short.
std::optional<double> steelForShearStress(double fck, double tau);

}  // namespace kvt::design::tanks
