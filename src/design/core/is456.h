// IS 456:2000 limit-state rules for members, in one place for the element engines and the
// calculator forms. Units: b, d, D and bar sizes in mm; fck and fy in N/mm2; moments in kN.m;
// forces in kN; areas in mm2. Bar areas use pi, not a rounded value.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvt::design {

constexpr double kSteelModulus = 200000;  // Es, N/mm2 (5.6.3)

double barArea(double dia);  // pi dia^2 / 4, mm2

// fck of a grade the design covers (15 to 50 N/mm2), fy 250, 415 or 500.
bool isConcreteGrade(double fck);
bool isSteelGrade(double fy);
// "M15 to M50" / "Fe 250, Fe 415 or Fe 500", for messages refusing a grade.
extern const char* const kConcreteGrades;
extern const char* const kSteelGrades;

// 38.1: xu,max / d = 0.0035 / (0.0055 + 0.87 fy / Es).
double xuMaxRatio(double fy);
// Annex G-1.1(c): Mu,lim / (b d^2) = 0.36 fck (xu,max/d) (1 - 0.42 xu,max/d), N/mm2.
double limitingMomentFactor(double fck, double fy);
double limitingMoment(double b, double d, double fck, double fy);  // kN.m

// The design stress of compression steel (N/mm2) at a strain, on the design stress-strain curve
// of 38.1 (Fig. 23: Fe 250 elastic-plastic, Fe 415 and 500 by SP 16's points).
double steelStress(double fy, double strain);

// The steel of a rectangular section for Mu (kN.m) by Annex G-1.1: singly reinforced up to
// Mu,lim; above it doubly reinforced with compression steel at `dc` (mm) from the compression
// face, its stress from the strain at xu,max (G-1.2).
struct Flexure {
  double mulim = 0;     // kN.m
  bool doubly = false;
  double ast = 0;       // tension steel, mm2
  double asc = 0;       // compression steel, mm2
  double fsc = 0;       // stress in the compression steel, N/mm2
  double xu = 0;        // depth of the neutral axis, mm
};
Flexure flexuralSteel(double mu, double b, double d, double dc, double fck, double fy);
// 38.1: the most tension steel a singly reinforced section b x d takes, at xu,max:
// Ast,lim = 0.36 fck b xu,max / 0.87 fy, mm2.
double limitingSteel(double b, double d, double fck, double fy);
// 38.1: the depth of the neutral axis (mm) of a rectangular section with the tension steel `ast`
// placed, and compression steel `asc` at the stress `fsc` (none where asc is 0):
// xu = (0.87 fy Ast - (fsc - 0.446 fck) Asc) / (0.36 fck b).
double neutralAxisDepth(double ast, double asc, double fsc, double b, double fck, double fy);
// The compression steel at `dc` (mm) from the compression face that keeps xu within xu,max with
// the tension steel `ast` placed (0 where the section needs none), and its stress at the strain
// of xu,max in `fsc`. Raises std::runtime_error where such steel cannot work (dc beyond xu,max).
double compressionSteelForXuMax(double ast, double b, double d, double dc, double fck, double fy,
                                double& fsc);
// The moment of resistance of a singly reinforced section with `ast` (G-1.1(b)), kN.m.
double momentOfResistance(double ast, double b, double d, double fck, double fy);

// 26.5.1.1: least tension steel 0.85 b d / fy; most 0.04 b D.
double minBeamSteel(double b, double d, double fy);
double maxBeamSteel(double b, double D);
// 26.5.2.1: least slab steel each way, 0.12 % of b D for high-strength deformed bars, 0.15 % for
// mild steel (fy 250).
double minSlabSteel(double b, double D, double fy);

// 40.2.1, Table 19: its first row (0.28 to 0.30) for pt up to 0.15 %, a straight line from it
// to the table's fit at 0.25 %, the fit above (pt held at 3.0 above 3 %), straight lines between
// the grades; N/mm2.
double tauC(double fck, double pt);
// The least pt (%) at which tauC(fck, pt) reaches `tau` (N/mm2): 0 where the least steel's does;
// nothing where even 3 % falls short.
std::optional<double> ptForTauC(double fck, double tau);
// Table 20, straight lines between the grades, N/mm2.
double tauCMax(double fck);
// 40.2.1.1: the factor k of solid slabs by overall depth D.
double slabShearFactor(double D);

// Vertical stirrups for Vu (kN) on b x d by 40.4(a), with the least steel of 26.5.1.6 and the
// spacing limits of 26.5.1.5.
struct Stirrups {
  double tauV = 0, tauC = 0, tauCMax = 0;  // N/mm2
  bool sectionAdequate = true;              // tauV <= tauCMax (40.2.3)
  bool nominalOnly = false;                 // tauV <= tauC: the least steel governs
  double vus = 0;                           // kN carried by the stirrups
  double legs = 2, dia = 8, asv = 0;        // mm, mm2
  double spacing = 0;                       // mm, rounded down to 5 mm
  double maxSpacing = 0;                    // mm, min(0.75 d, 300)
};
Stirrups designStirrups(double vu, double b, double d, double pt, double fck, double fy,
                        double legs = 2, double dia = 8);

// 41.3.1 and 41.4.2: equivalent shear Ve = Vu + 1.6 Tu / b and moment Me1 = Mu + Tu (1 + D/b)/1.7.
double equivalentShear(double vu, double tu, double b);
double equivalentMoment(double mu, double tu, double b, double D);
// 41.4.3: closed two-legged stirrups for torsion Tu and shear Vu, corner bars b1 x d1 apart (mm);
// the spacing (mm) that gives Asv, at least the steel of (tauVe - tauC) b sv / 0.87 fy, and at
// most x1, (x1 + y1)/4 and 300 mm (26.5.1.7). x1, y1: the stirrup's short and long dimensions.
struct TorsionStirrups {
  double spacingForForces = 0;  // mm
  double spacingForMinimum = 0; // mm
  double maxSpacing = 0;        // mm
  double spacing = 0;           // mm, rounded down to 5 mm
};
TorsionStirrups designTorsionStirrups(double tu, double vu, double b, double b1, double d1,
                                      double x1, double y1, double asv, double tauVe,
                                      double tauC, double fy);
// The closed stirrups `t` of 2-legged `dia` mm bars as rows of `r`: a failing verdict where they
// would be closer than 5 mm, else "Cl. 41.4.3  closed 2-legged 10 mm stirrups @ 80 mm c/c (Tu and
// Vu need <= 130 mm, ...)" and the check of 75 mm to place them, `remedy` beside a failure.
// `acted`: Tu or Vu is not 0; `aboveTauC`: tau,ve exceeds tau,c. False when none are given.
class Report;
bool reportTorsionStirrups(Report& r, const TorsionStirrups& t, double dia, bool acted,
                           bool aboveTauC, const std::string& remedy);

// 26.2.1.1: design bond stress of plain bars in tension by grade (1.2 for M20 ... 1.9 for M40 and
// above), raised 60 % for deformed bars (fy above 250) and 25 % more in compression.
double bondStress(double fck, double fy, bool compression = false);
// 26.2.1: Ld = dia 0.87 fy / (4 tau_bd), mm.
double developmentLength(double dia, double fck, double fy, bool compression = false);

// 23.2.1: basic span / effective depth ratios 7, 20, 26; spans above 10 m (not cantilevers) by
// 10 / span.
enum class Support { Cantilever, Simple, Continuous };
double basicSpanDepthRatio(Support s, double spanM);
// Fig. 4 by the published fit kt = 1 / (0.225 + 0.00322 fs - 0.625 log10(1 / pt)), at most 2;
// fs = 0.58 fy (area required / area provided), pt in %.
double tensionModificationFactor(double pt, double fs);
// Fig. 5 by the fit kc = 1 + pc / (3 + pc), at most 1.5; pc in %.
double compressionModificationFactor(double pc);
// The wording of both fits, for the report.
extern const char* const kModificationFitNote;

// 26.4.2, Table 16: nominal cover by exposure.
enum class Exposure { Mild, Moderate, Severe, VerySevere, Extreme };
double nominalCover(Exposure e);
std::string exposureName(Exposure e);

// 26.3.2 (a): the clear distance between parallel bars is at least the bar's diameter and 5 mm
// more than the nominal largest aggregate, taken as 20 mm throughout: max(dia, 25) mm.
constexpr double kAggregateSize = 20;  // mm
double leastClearGap(double dia);
// "IS 456 26.3.2 clear gap between bars 50 mm >= max(bar 25 mm, 20 mm aggregate + 5) = 25 mm":
// the wording of the check, for reports that print it.
extern const char* const kClearGapClause;
std::string clearGapWhat(double dia);

// Bars of a beam: the fewest of one size from `sizes` (mm) giving at least `ast` in one layer of
// width b - 2 (cover + stirrup) with a clear spacing of at least max(dia, 25 mm) (26.3.2); when
// no size fits one layer, the largest size in two layers (26.3.2 (c), vertically in line). When
// even two layers cannot keep the gap, `gapOk` is false and the text says the bars fail.
// At least two bars.
struct BeamBars {
  double dia = 0;
  int count = 0;
  int layers = 1;
  double area = 0;  // mm2
  double clearGap = 0;  // mm between bars of the fullest layer
  bool gapOk = true;
  std::string text() const;  // "4 - 16 mm dia (804 mm2)"
};
BeamBars chooseBeamBars(double ast, double b, double cover, double stirrupDia,
                        const std::vector<double>& sizes = {12, 16, 20, 25, 32});

// Bars of a slab per metre width: the smallest size from `sizes` whose spacing for `astPerM`,
// rounded down to 5 mm and held to `maxSpacing`, is at least 100 mm; else the largest size,
// which gives the widest gap. When even that leaves less than the clear gap of 26.3.2 between
// bars, `gapOk` is false and the text ends with the failure, so that no report shows such bars
// as sound: the section needs more depth (less steel) or larger bars.
struct SlabBars {
  double dia = 0;
  double spacing = 0;  // mm
  double area = 0;     // mm2 per m provided
  bool gapOk = true;   // spacing - dia >= leastClearGap(dia)
  int layers = 1;      // layers vertically in line, each at `spacing`
  double clearGap() const { return spacing - dia; }
  // How far the centroid of the layers lies beyond the centre of the first layer (mm).
  double centroidShift() const;
  std::string text() const;  // "10 mm dia @ 150 mm c/c (524 mm2/m)"
};
// No size offered gives the steel even at the closest spacing: a design that fails (the member is
// too thin for its steel), never a fault of the program. Its text says so: "no bar size up to 32
// mm can give 188878 mm2 per metre".
struct NoBarFits : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Raises NoBarFits where no size gives the steel.
SlabBars chooseSlabBars(double astPerM, double maxSpacing,
                        const std::vector<double>& sizes = {8, 10, 12, 16, 20});
// The bars of a slab's (or footing's) tension layer raised for its shear: the least steel whose pt
// makes k tau c (Table 19) reach tau v on d, as bars from `sizes` at most `maxSpacing` apart
// that keep their clear gap and, where `most` > 0 (mm2/m, the steel of xu,max), stay within it.
// Nothing where `placed` already carries the shear, or no such bars do.
struct ShearRaisedBars {
  SlabBars bars;
  double steel = 0;  // mm2/m the shear needs
};
std::optional<ShearRaisedBars> slabBarsForShear(double tauV, double k, double fck, double d,
                                                const SlabBars& placed, double maxSpacing,
                                                const std::vector<double>& sizes, double most);
// The sizes of `sizes` whose development length (26.2.1, at 0.87 fy) fits within `length` mm:
// the bars a footing's projection can anchor.
std::vector<double> barsAnchoredWithin(double length, const std::vector<double>& sizes,
                                       double fck, double fy);
// Bars so close that they would touch or overlap: no such layout can be placed, so no bar fits.
bool barsOverlap(const SlabBars& bars);
// What a report says of them for `astPerM`: "no bar size up to 32 mm fits 64377 mm2/m: even in
// two layers 32 mm bars at 20 mm c/c would overlap".
std::string noBarFitsText(double astPerM, const SlabBars& bars);
// The clear gap check's words for bars that touch or overlap: "none, no bar fits: 32 mm bars at
// 25 mm c/c would overlap"; for `count` bars of `dia` round or across a section (gap in mm),
// "none, no bar fits: 39 bars of 20 mm would overlap" with `where` after it.
std::string noClearGapText(const SlabBars& bars);
std::string noClearGapText(int count, double dia, double gap, const std::string& where = "");
// The clear distance between layers of bars vertically in line (26.3.2 (c)): the greatest of
// 15 mm, two thirds of the aggregate and the bar.
double leastLayerGap(double dia);
// As chooseSlabBars, but when one layer of the largest size cannot keep the clear gap, the
// steel is shared by two layers vertically in line (26.3.2 (c)), each at the wider spacing.
SlabBars chooseLayeredSlabBars(double astPerM, double maxSpacing,
                               const std::vector<double>& sizes);

// The bars of one face as they are placed: in one layer as many as fit at a clear spacing of
// the bar size and at least 25 mm (26.3.2 a, 20 mm aggregate), the rest in a second layer
// vertically in line, the larger of the bar size and 15 mm clear above the first (26.3.2 b).
struct BarLayers {
  int first = 0, second = 0;
  double gap = 0;       // mm clear between the layers
  double centroid = 0;  // mm from the face
  bool fits() const { return second <= first; }
};
BarLayers barLayers(const BeamBars& bars, double b, double cover, double stirrupDia);

// The clear gap of bars already chosen as a counted check of `r` ("Cl. 26.3.2  clear gap between
// 12 mm bars, ...: 40 mm >= 25 mm  PASS"), `remedy` beside a failure; for a beam's bars the gap
// of their fullest layer. True when it passes.
class Report;
bool checkClearGap(Report& r, const BeamBars& bars, const std::string& remedy);
bool checkClearGap(Report& r, const SlabBars& bars, const std::string& remedy);
// 26.3.3(b): main bars of slabs at most min(3 d, 300) mm apart, distribution bars min(5 d, 450).
double slabMainSpacingLimit(double d);
double slabDistributionSpacingLimit(double d);

// 39.3: axial capacity of a short column with minimum eccentricity,
// Pu = 0.4 fck (Ag - Asc) + 0.67 fy Asc, in kN (areas mm2).
double shortColumnCapacity(double ag, double asc, double fck, double fy);
// 25.4: e,min = l / 500 + D / 30, at least 20 mm (l and D in mm).
double minimumEccentricity(double lengthMm, double D);

// x rounded up / down to a multiple of `step`.
double roundUp(double x, double step);
double roundDown(double x, double step);

}  // namespace kvt::design
