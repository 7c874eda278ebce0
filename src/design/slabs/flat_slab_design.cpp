// FINISH of the flat slab page: loads, stiffness ratios and the limits of the method, the
// longitudinal moments of every span, the punching shear at every joint, and the strip moments
// with their steel, all appended to the report.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/file_function.h"
#include "design/core/foundations/footing.h"
#include "design/core/is456.h"
#include "design/core/is456_tables.h"
#include "design/core/slabs/flat_slab_depth.h"
#include "design/members/calc_support.h"
#include "design/slabs/flat_slab.h"
#include "design/slabs/slab_calcs.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::slabs {

using design::flatSlabEffectiveDepth;
using members::num;
using runtime::divide;
using runtime::Sqr;

namespace {

// The shear stress alpha M c / J of the part of the moment m (kN-m) that eccentric shear passes
// across the closed section `along` x `across` (mm, along the span first) round a joint, d deep:
// its proportions set alpha (0.4 only where the sides are equal).
double eccentricShearStress(double along, double across, double d, double m) {
  const double a = along / 2, b = across / 2;
  const design::MomentByShear e =
      design::momentByShear({{-a, -b, a, -b}, {-a, b, a, b}, {-a, -b, -a, b}, {a, -b, a, b}}, d, m,
                            true);
  // A section of no size raises Division by zero, as the polar moment of no size did.
  return divide(e.alpha * std::abs(m) * 1e6 * e.c, e.j);
}

}  // namespace

void DDMFRM::reportLine(const std::string& label) {
  RichTextBox3.setText(RichTextBox3.text() + label + "\r\n");
}

void DDMFRM::reportValue(const std::string& label, double value) {
  reportLine(label + FormatFixed2(value, 8));
}

void DDMFRM::reportText(const std::string& label, const std::string& value) {
  reportLine(label + value);
}

// One width typed stands for the capital of every column, square on it. Only its part within the
// 90-degree cone from the column counts, which the width typed is taken to be: a capital whose
// flanks slope at 45 degrees or steeper lies in that cone whole.
DDMFRM::ColumnHead DDMFRM::headAt(int j) const {
  const double along = columnDb[j], across = columnBb[j];
  const bool wider = capitalWidth > along || capitalWidth > across;
  return {wider ? std::max(capitalWidth, along) : along,
          wider ? std::max(capitalWidth, across) : across, wider};
}

// The drop below the slab counts for the steel at most a quarter of its reach beyond the column's
// head along the span; at an end joint the drop reaches as far inside the column's centre line.
double DDMFRM::steelDepthAt(int j) const {
  if (dropDepth == 0) return slabDepth;
  const double reach = std::max(0.0, (dropSize - headAt(j).along) / 2);
  return std::min(dropDepth, slabDepth + reach / 4);
}

void DDMFRM::reportSteelDepths() {
  const int n = static_cast<int>(spanCount);
  reportLine("EFFECTIVE DEPTH OF THE STRIPS (D - " + num(design::kFlatSlabFaceToSteel) +
             " MM): NEAR MID-SPAN d = " + num(flatSlabEffectiveDepth(slabDepth)) + " MM");
  for (int j = 1; j <= n + 1; ++j) {
    const double depth = steelDepthAt(j);
    const std::string at = "JOINT " + std::to_string(j) + ": ";
    const std::string d = "d = " + num(flatSlabEffectiveDepth(depth)) + " MM";
    if (dropDepth == 0) {
      reportLine(at + "THE SLAB, " + d);
      continue;
    }
    const ColumnHead h = headAt(j);
    const double reach = std::max(0.0, (dropSize - h.along) / 2);
    const std::string rule = "(IS 456 31.2.2: THE SLAB " + num(slabDepth) +
                             " MM AND BELOW IT AT MOST " + num(reach) + " / 4 = " +
                             num(reach / 4) + " MM, A QUARTER OF THE DISTANCE FROM THE " +
                             (h.capital ? "CAPITAL'S" : "COLUMN'S") + " FACE TO THE DROP'S EDGE)";
    reportLine(at + "THE DROP " + num(dropDepth) + " MM DEEP COUNTS FOR THE STEEL " +
               (depth < dropDepth ? num(depth) + " MM " : std::string("WHOLE ")) + rule + ": " +
               d);
  }
  // A drop lies within the column strip (at least a third of the panel, the strip half of it):
  // the middle strips' negative steel has the slab's depth alone. A drop typed wider than a
  // column strip reaches only part of the middle strip's width, which is not counted.
  if (dropDepth != 0) {
    bool wider = false;
    for (int i = 1; i <= n; ++i)
      wider = wider || dropSize > 1000 * std::min(0.5 * widthL2, 0.5 * spanL1[i]);
    reportLine("THE MIDDLE STRIPS, OUTSIDE THE DROPS: d = " +
               num(flatSlabEffectiveDepth(slabDepth)) + " MM" +
               (wider ? " (THE PART OF A DROP WIDER THAN ITS COLUMN STRIP IS NOT COUNTED)" : ""));
  }
}

void DDMFRM::finish() {
  RichTextBox3.setVisible(true);
  RichTextBox3.setText("");
  // Every span and joint must be stored before the frame can be designed.
  if (spanCount < 3 || entryJointNo <= jointCount) {
    ui::MsgBox("Please give the spans of all members and the column sizes of all joints first",
               ui::vbOKOnly);
    return;
  }
  // The boxes as they show now: a box emptied since its Enter would be designed as 0. Only the
  // drop, the capital and the live load may be nil.
  members::Results none;
  if (!members::runCalculation(none, [this] {
        widthL2 = members::sizeIn(Text20, "L2 in M");
        for (int k = 1; k <= static_cast<int>(spanCount); ++k)
          if (!(spanL1[k] > 0))
            members::stopWith("\"L1 in M\" of member " + std::to_string(k) +
                              " must be greater than 0: please edit the span.");
        slabDepth = members::sizeIn(Text10, "Depth of slab in mm");
        dropDepth = members::optionalIn(Text11, "Depth of drop slab in mm");
        dropSize = members::optionalIn(Text12, "Length and width of drop in mm");
        capitalWidth = members::optionalIn(Text13, "Width of column capital in mm");
        liveLoad = members::optionalIn(Text21, "Live load (working) in KN/m2");
        fyValue = members::sizeIn(Text22, "FY in N/mm2");
        fckValue = members::sizeIn(Text23, "Fck in N/mm2");
        storeyHeight = members::sizeIn(Text24, "Storey height in M");
      })) {
    RichTextBox3.setVisible(false);
    return;
  }
  if (dropDepth != 0)
    selfWeight = (dropDepth - slabDepth) / 1000 * 25 + slabDepth / 1000 * 25;
  else
    selfWeight = slabDepth / 1000 * 25;
  // "2,5" is refused, quoting it, and asked again, never taken as 25 kN/m2.
  const std::optional<double> load =
      ui::InputValue("WRITE THE DEAD LOAD ON SLAB IN KN/m2 EXCLUDING SELFWEIGHT",
                     "Dead load on slab in KN/m2", ui::Need::ZeroOrMore);
  if (!load) return;  // cancelled
  deadLoad = *load;
  try {
    if (!longitudinalMoments()) return;
    punchingShear();
    stripMoments();
  } catch (const runtime::Error& e) {
    std::string why = e.number() == runtime::errDivisionByZero
                          ? "a division by zero: a span, column size, storey height, depth, "
                            "grade or load is 0"
                          : e.number() == runtime::errInvalidCall
                                ? "a square root of a negative number"
                                : runtime::errorDescription(e.number());
    ui::MsgBox("The design stopped at " + why + ". Please check the values entered.",
               ui::vbOKOnly);
  }
}

bool DDMFRM::longitudinalMoments() {
  const int n = static_cast<int>(spanCount);
  designLoad = (liveLoad + selfWeight + deadLoad) * 1.5;
  const double t = slabDepth;
  for (int i = 1; i <= n; ++i)
    slabStiffness[i] = divide(4 * (widthL2 * 1000) * t * t * t / 12, spanL1[i] * 1000);
  for (int j = 1; j <= n + 1; ++j) {
    double du = columnDu[j], db = columnDb[j];
    upperColumnStiffness[j] = divide(4 * columnBu[j] * du * du * du / 12, storeyHeight * 1000);
    lowerColumnStiffness[j] = divide(4 * columnBb[j] * db * db * db / 12, storeyHeight * 1000);
  }
  alphaC[1] = divide(upperColumnStiffness[1] + lowerColumnStiffness[1], slabStiffness[1]);
  alphaC[n + 1] =
      divide(upperColumnStiffness[n + 1] + lowerColumnStiffness[n + 1], slabStiffness[n]);
  for (int j = 2; j <= n; ++j)
    alphaC[j] = divide(upperColumnStiffness[j] + lowerColumnStiffness[j],
                       slabStiffness[j - 1] + slabStiffness[j]);
  loadRatio = divide(liveLoad, deadLoad + selfWeight);
  if (divide(1.5 * liveLoad, 1.5 * (deadLoad + selfWeight)) > 3) {
    ui::MsgBox("The live load is greater then 3 times the dead load, which is not allowed");
    return false;
  }
  const double r = loadRatio;
  // 31.4.6: a panel's positive moment is raised where a column that supports it, at either end,
  // falls short of alpha c,min; the shorter of the two governs.
  auto panelAlphaC = [this](int i) { return std::min(alphaC[i], alphaC[i + 1]); };
  for (int i = 1; i <= n; ++i) {
    double q = divide(widthL2, spanL1[i]);
    if (q < 0.5) {
      ui::MsgBox("THE RATIO OF L2/L1 SHOULD NOT BE LESS THEN 0.5");
      return false;
    }
    if (q > 2) {
      ui::MsgBox("THE RATIO OF L2/L1 SHOULD NOT BE GREATER THEN 2.0");
      return false;
    }
    if (r <= 0.5) {
      alphaCMin[i] = 0;
      positiveMomentFactor[i] = 1;
      continue;
    }
    int row = r <= 1 ? 1 : r <= 2 ? 2 : 3;
    alphaCMin[i] = (r - 0.5) / (row - 0.5) * is456::minimumStiffnessRatio(row, q);
    if (panelAlphaC(i) >= alphaCMin[i]) {
      positiveMomentFactor[i] = 1;
    } else {
      double a = divide(deadLoad + selfWeight, liveLoad);
      positiveMomentFactor[i] =
          1 + (2 - a) / (4 + a) * (1 - divide(panelAlphaC(i), alphaCMin[i]));
    }
  }
  // 31.4.1 (d): the coefficients of the method hold only for spans that differ little, the end
  // spans no longer than the interior ones; a difference of exactly a third passes, and so does
  // an end span as long as the interior span beside it.
  for (int i = 1; i < n; ++i) {
    const double longer = std::max(spanL1[i], spanL1[i + 1]);
    if (std::abs(spanL1[i] - spanL1[i + 1]) > longer / 3 * (1 + 1e-12)) {
      ui::MsgBox("SPANS " + std::to_string(i) + " AND " + std::to_string(i + 1) + " (" +
                 num(spanL1[i]) + " M AND " + num(spanL1[i + 1]) +
                 " M) DIFFER BY MORE THAN A THIRD OF THE LONGER (IS 456 31.4.1 d): THE DIRECT "
                 "DESIGN METHOD DOES NOT APPLY");
      return false;
    }
  }
  for (auto [end, inner] : {std::pair{1, 2}, std::pair{n, n - 1}}) {
    if (spanL1[end] > spanL1[inner] * (1 + 1e-12)) {
      ui::MsgBox("END SPAN " + std::to_string(end) + " (" + num(spanL1[end]) +
                 " M) IS LONGER THAN THE INTERIOR SPAN " + std::to_string(inner) +
                 " BESIDE IT (" + num(spanL1[inner]) +
                 " M) (IS 456 31.4.1 d): THE DIRECT DESIGN METHOD DOES NOT APPLY");
      return false;
    }
  }
  // 31.4.2.2: face to face of the columns or their capitals, but not less than 0.65 L1.
  for (int i = 1; i <= n; ++i) {
    clearSpan[i] = (spanL1[i] * 1000 - headAt(i).along / 2 - headAt(i + 1).along / 2) / 1000;
    if (0.65 * spanL1[i] > clearSpan[i]) clearSpan[i] = 0.65 * spanL1[i];
    totalMoment[i] = designLoad * widthL2 * clearSpan[i] * clearSpan[i] / 8;
  }
  auto endSpan = [this](int i, int e) {
    double k = divide(1, 1 + divide(1, alphaC[e]));
    supportMomentA[i] = 0.65 * k * totalMoment[i];
    midspanMoment[i] = (0.63 - 0.28 * k) * totalMoment[i] * positiveMomentFactor[i];
    supportMomentB[i] = (0.75 - 0.10 * k) * totalMoment[i];
  };
  endSpan(1, 1);
  endSpan(n, n + 1);
  for (int i = 2; i <= n - 1; ++i) {
    supportMomentA[i] = 0.65 * totalMoment[i];
    midspanMoment[i] = 0.35 * totalMoment[i] * positiveMomentFactor[i];
    supportMomentB[i] = 0.65 * totalMoment[i];
  }
  for (int i = 1; i <= n; ++i) {
    reportText("MEMBER NUMBER = ", num(i));
    const double faceToFace =
        (spanL1[i] * 1000 - headAt(i).along / 2 - headAt(i + 1).along / 2) / 1000;
    const bool least = clearSpan[i] > faceToFace;
    reportValue(std::string("CLEAR SPAN Ln ") +
                    (least ? "0.65 L1, MORE THAN FACE TO FACE OF THE "
                           : "FACE TO FACE OF THE ") +
                    (headAt(i).capital || headAt(i + 1).capital ? "CAPITALS" : "COLUMNS") +
                    " (IS 456 31.4.2.2) IN M = ",
                clearSpan[i]);
    reportValue("DESIGN MOMENT Mo IN KN-m = ", totalMoment[i]);
    reportValue("Alphac = ", panelAlphaC(i));
    reportValue("Alphac-minimum = ", alphaCMin[i]);
    reportValue("Coefficient to be multiplied with the positive moment = ",
                positiveMomentFactor[i]);
    if (i == 1 || i == n) {
      reportValue("DESIGN MOMENT (Mo) DISTRIBUTED AS EXTERIOR NEGATIVE MOMENT IN KN-m = ",
                  supportMomentA[i]);
      reportValue("DESIGN MOMENT (Mo) DISTRIBUTED AS NEAR MID-SPAN POSITIVE MOMENT IN KN-m = ",
                  midspanMoment[i]);
      reportValue("DESIGN MOMENT (Mo) DISTRIBUTED AS INTERIOR NEGATIVE MOMENT IN KN-m = ",
                  supportMomentB[i]);
    } else {
      reportValue("DESIGN MOMENT (Mo) DISTRIBUTED AS NEGATIVE MOMENT AT SUPPORT IN KN-m = ",
                  supportMomentA[i]);
      reportValue("DESIGN MOMENT (Mo) DISTRIBUTED AS NEAR MID-SPAN POSITIVE MOMENT IN KN-m = ",
                  midspanMoment[i]);
      reportValue("DESIGN MOMENT (Mo) DISTRIBUTED AS NEGATIVE MOMENT AT SUPPORT IN KN-m = ",
                  supportMomentB[i]);
    }
    reportLine("");
  }
  return true;
}

double DDMFRM::leftEndMoment(int i) const {
  return i == static_cast<int>(spanCount) ? supportMomentB[i] : supportMomentA[i];
}

double DDMFRM::rightEndMoment(int i) const {
  return i == static_cast<int>(spanCount) ? supportMomentA[i] : supportMomentB[i];
}

// 31.4.3.4: the bars over an interior column serve both spans, so the section carries the larger
// of their interior negative moments (no analysis here shares out the difference).
double DDMFRM::interiorSupportMoment(int j) const {
  return std::max(rightEndMoment(j - 1), leftEndMoment(j));
}

void DDMFRM::shearSteelOrRevise(double tauV, double permissible, double perimeter, double d) {
  const double tauC = 0.25 * Sqr(fckValue);
  if (permissible < tauV && tauV <= 1.5 * permissible) {
    double asv = divide((tauV - 0.5 * tauC) * perimeter * d, 0.87 * fyValue);
    stirrupLegs = punchingStirrupLegs(asv);
    reportLine("PROVIDE 8mm H.Y.S.D BAR CLOSED STIRRUPS ON EACH FACE PARALLEL TO THE COLUMN "
               "FACE WITH NUMBER OF LEGS = " +
               std::to_string(stirrupLegs) +
               " @ SPACING 0.75*EFFECTIVE DEPTH C/C IN MM BUT NOT GREATER THAN 230MM");
  } else if (tauV > 1.5 * permissible) {
    reportLine("REVISE THE SECTION");
  }
}

void DDMFRM::punchingShear() {
  const int n = static_cast<int>(spanCount);
  const double wu = designLoad, l2 = widthL2;
  // Each span's free body: its load and the end moments where they act.
  for (int i = 1; i <= n; ++i) {
    double unbalanced = divide(rightEndMoment(i) - leftEndMoment(i), spanL1[i]);
    endShearLeft[i] = wu * l2 * spanL1[i] * 0.5 - unbalanced;
    endShearRight[i] = unbalanced + wu * l2 * spanL1[i] * 0.5;
  }
  jointShear[1] = endShearLeft[1];
  jointShear[n + 1] = endShearRight[n];
  for (int j = 2; j <= n; ++j) jointShear[j] = endShearLeft[j] + endShearRight[j - 1];
  for (int j = 1; j <= n + 1; ++j) {
    reportLine("CHECK FOR PUNCHING SHEAR STRESS");
    reportText("AT JOINT NUMBER = ", num(j));
    reportValue("SHEAR FORCE IN KN = ", jointShear[j]);
    // The shear crosses the drop's whole depth at the column.
    double d;
    if (dropDepth != 0) {
      d = flatSlabEffectiveDepth(dropDepth);
      reportText("EFFECTIVE DEPTH OF DROP SLAB IN MM = ", num(d));
    } else {
      d = flatSlabEffectiveDepth(slabDepth);
      reportText("EFFECTIVE DEPTH OF SLAB IN MM = ", num(d));
    }
    effectiveDepth = d;
    const double db = columnDb[j], bb = columnBb[j];
    const bool endJoint = j == 1 || j == n + 1;
    // At an interior joint the section stands at d/2 from the faces of the capital, where there
    // is one; at an end joint from the column's, the capital that the slab's edge cuts left out.
    const ColumnHead head = endJoint ? ColumnHead{db, bb, false} : headAt(j);
    if (!endJoint && head.capital)
      reportLine("COLUMN CAPITAL TAKEN (IS 456 31.2.3) IN MM = " + num(head.along) + " x " +
                 num(head.across));
    else if (!endJoint && capitalWidth != 0)
      reportLine("THE CAPITAL (" + num(capitalWidth) + " MM) IS NO WIDER THAN THE COLUMN (" +
                 num(db) + " x " + num(bb) + " MM): NONE IS TAKEN");
    const double along = head.along + d, across = head.across + d;
    if (endJoint)
      punchingPerimeter = 2 * (db + d / 2) + (bb + d);
    else
      punchingPerimeter = 2 * along + 2 * across;
    reportText("PERIPHERIAL LENGTH IN MM = ", num(punchingPerimeter));
    transferStress = 0;
    transferMoment[j] = 0;
    if (!endJoint) {
      // 31.4.5.2: the longer of the two spans beside the joint with the full dead and half the
      // live load, less the shorter with the dead load alone.
      const double wd = 1.5 * (selfWeight + deadLoad), wlHalf = 1.5 * liveLoad * 0.5;
      const double longer = std::max(clearSpan[j - 1], clearSpan[j]);
      const double shorter = std::min(clearSpan[j - 1], clearSpan[j]);
      const double m = 0.08 * divide((wlHalf + wd) * l2 * longer * longer -
                                         wd * l2 * shorter * shorter,
                                     1 + divide(1, alphaC[j]));
      transferMoment[j] = m;
      reportValue("MOMENT PASSED TO THE COLUMNS (IS 456 31.4.5.2) IN KN-m = ", m);
      // The same closed section as the direct shear's.
      transferStress = eccentricShearStress(along, across, d, m);
    }
    punchingStress = divide(jointShear[j] * 1000, d * punchingPerimeter) + transferStress;
    reportValue("NOMINAL SHEAR STRESS IN PUNCHING IN N/mm2 = ", punchingStress);
    // beta_c is the short side over the long, whichever the joint's sides were typed first.
    permissibleStress =
        design::punchingShearStrength(fckValue, design::columnSideRatio(head.across, head.along));
    reportValue("PERMISSIBLE SHEAR STRESS IN PUNCHING IN N/mm2 = ", permissibleStress);
    shearSteelOrRevise(punchingStress, permissibleStress, punchingPerimeter, d);
    if (dropDepth != 0) punchingOutsideDrop(j);
    reportLine("");
  }
}

// The slab beyond a drop is thinner: its own section at d/2 outside the drop carries the joint's
// shear less the load inside that section, with the moment's part by eccentric shear taken on it
// as at the column. A drop is dropSize square on the column's centre; at an end joint it runs
// from the slab's edge, at the column's outer face, to dropSize / 2 inside the centre line. Where
// the column (or its capital) reaches past the drop, the slab's own section stands at d/2 from
// the column's face there: a drop no wider than its column thickens nothing the shear crosses.
void DDMFRM::punchingOutsideDrop(int j) {
  const int n = static_cast<int>(spanCount);
  const bool endJoint = j == 1 || j == n + 1;
  const double db = columnDb[j];
  const ColumnHead head = endJoint ? ColumnHead{db, columnBb[j], false} : headAt(j);
  // The thick part in plan, along the span and across it.
  const double thickAlong = std::max(dropSize, head.along),
               thickAcross = std::max(dropSize, head.across);
  if (thickAlong > dropSize || thickAcross > dropSize)
    reportLine("THE DROP (" + num(dropSize) + " MM) IS NO WIDER THAN THE COLUMN" +
               (head.capital ? " AND ITS CAPITAL" : "") + " (" + num(head.along) + " x " +
               num(head.across) + " MM) " + (thickAlong > dropSize && thickAcross > dropSize
                                               ? "EITHER WAY"
                                               : thickAlong > dropSize ? "ALONG THE SPAN"
                                                                       : "ACROSS IT") +
               ": THE SLAB'S OWN SECTION BELOW STANDS AT d/2 FROM THE COLUMN'S FACE THERE");
  const double d = flatSlabEffectiveDepth(slabDepth);
  double along, across, perimeter, inside;
  if (endJoint) {
    along = db / 2 + thickAlong / 2 + d / 2;
    across = thickAcross + d;
    perimeter = 2 * along + across;
    inside = (thickAlong / 2 + d / 2) * across;
  } else {
    along = thickAlong + d;
    across = thickAcross + d;
    perimeter = 2 * along + 2 * across;
    inside = along * across;
  }
  const double shear = jointShear[j] - designLoad * inside / 1e6;
  const double byShear =
      endJoint ? 0 : eccentricShearStress(along, across, d, transferMoment[j]);
  const double tauV = divide(shear * 1000, d * perimeter) + byShear;
  const double permissible = design::punchingShearStrength(
      fckValue,
      design::columnSideRatio(endJoint ? db / 2 + thickAlong / 2 : thickAlong, thickAcross));
  reportText("EFFECTIVE DEPTH OF SLAB OUTSIDE THE DROP IN MM = ", num(d));
  reportText("PERIPHERIAL LENGTH AT d/2 OUTSIDE THE DROP IN MM = ", num(perimeter));
  reportValue("SHEAR FORCE AT d/2 OUTSIDE THE DROP (LESS THE LOAD INSIDE) IN KN = ", shear);
  reportValue("NOMINAL SHEAR STRESS OUTSIDE THE DROP IN N/mm2 = ", tauV);
  reportValue("PERMISSIBLE SHEAR STRESS OUTSIDE THE DROP IN N/mm2 = ", permissible);
  shearSteelOrRevise(tauV, permissible, perimeter, d);
}

std::optional<double> DDMFRM::designSection(const char* momentLabel, const char* steelLabel,
                                            double moment, double width, double d, bool negative,
                                            double minSteel) {
  reportValue(momentLabel, moment);
  std::optional<double> steel = stripSteel(moment, width, d, fckValue, fyValue);
  if (!steel) {
    // Above Mu,lim the strip needs a deeper section or compression steel: it is not designed.
    const double mulim = design::limitingMoment(width * 1000, d, fckValue, fyValue);
    reportLine("Mu " + runtime::Format(moment, "0.00") + " KN-m > Mu,lim " +
               runtime::Format(mulim, "0.00") + " KN-m (IS 456 38.1, G-1.1): NOT DESIGNED - " +
               (negative ? "PROVIDE DROPS OR COMPRESSION STEEL"
                         : "INCREASE THE SLAB THICKNESS OR PROVIDE COMPRESSION STEEL"));
    ui::MsgBox(negative ? "PROVISION OF DROPS ARE REQUIRED" : "THCINESS OF SLAB MUST BE INCREASED");
    return std::nullopt;
  }
  const double placed = *steel < minSteel ? minSteel : *steel;
  reportValue(steelLabel, placed);
  return placed;
}

bool DDMFRM::stripMoments() {
  const int n = static_cast<int>(spanCount);
  reportSteelDepths();
  reportLine("");
  reportLine("MOMENT DISTRIBUTION IN TRANSVERSE DIRECTION");
  const char* kNegExtCs = "NEGATIVE MOMENT AT EXTERIOR JOINT OF COLUMN STRIP IN KN-M = ";
  const char* kNegExtHm = "NEGATIVE MOMENT AT EXTERIOR JOINT OF HALFMIDDLE STRIP IN KN-M = ";
  const char* kNegIntCs = "NEGATIVE MOMENT AT INTERIOR JOINT OF COLUMN STRIP IN KN-M = ";
  const char* kNegIntHm = "NEGATIVE MOMENT AT INTERIOR JOINT OF HALFMIDDLE STRIP IN KN-M = ";
  const char* kPosCs = "POSITIVE MOMENT AT ABOUT MID-SPAN OF COLUMN STRIP IN KN-M = ";
  const char* kPosHm = "POSITIVE MOMENT AT ABOUT MID-SPAN OF HALFMIDDLE STRIP IN KN-M = ";
  const char* kAstExtCs = "AST-NEGATIVE TOTAL AT EXTERIOR SUPPORT IN MM2/COLUMN STRIP  = ";
  const char* kAstExtHm = "AST-NEGATIVE TOTAL AT EXTERIOR SUPPORT IN MM2/HALF MIDDLE STRIP  = ";
  const char* kAstIntCs = "AST-NEGATIVE TOTAL AT INTERIOR SUPPORT IN MM2/COLUMN STRIP  = ";
  const char* kAstIntHm = "AST-NEGATIVE TOTAL AT INTERIOR SUPPORT IN MM2/HALF MIDDLE STRIP  = ";
  const char* kAstPosCs = "AST-POSITIVE TOTAL NEAR MID-SPAN IN MM2/COLUMN STRIP  = ";
  const char* kAstPosHm = "AST-POSITIVE TOTAL NEAR MID-SPAN IN MM2/HALF MIDDLE STRIP  = ";
  // The slab's own depth: near mid-span, and in the middle strips, which no drop reaches.
  const double dPos = flatSlabEffectiveDepth(slabDepth);
  auto dNeg = [this](int j) { return flatSlabEffectiveDepth(steelDepthAt(j)); };
  // The column strip's mid-span steel ratio (%) of every span, for its span/depth ratio.
  Slots positiveSteelRatio{};
  for (int i = 1; i <= n; ++i) {
    reportText("NUMBER NUMBER = ", num(i));
    columnStripWidth = 2 * 0.25 * widthL2;
    if (columnStripWidth > 2 * 0.25 * spanL1[i]) columnStripWidth = 2 * 0.25 * spanL1[i];
    reportValue("WIDTH OF COLUMN STRIP IN M = ", columnStripWidth);
    halfMiddleStripWidth = (widthL2 - columnStripWidth) / 2;
    reportValue("WIDTH OF HALF MIDDLE STRIP IN M = ", halfMiddleStripWidth);
    double h = dropDepth != 0 ? dropDepth : slabDepth;
    minSteelHalfMiddle = h * 0.12 * halfMiddleStripWidth * 1000 / 100;
    minSteelColumnStrip = h * 0.12 * columnStripWidth * 1000 / 100;
    const double p = midspanMoment[i];
    const double wcs = columnStripWidth, whm = halfMiddleStripWidth;
    const double mcs = minSteelColumnStrip, mhm = minSteelHalfMiddle;
    // The column strip and the half middle strip at interior joint j, which carry the larger of
    // its two spans' moments; the line before them names the joint and where that comes from.
    auto interior = [&](int j) {
      const double m = interiorSupportMoment(j);
      const double own = j == i ? leftEndMoment(i) : rightEndMoment(i);
      const int other = j == i ? i - 1 : i + 1;
      reportLine("INTERIOR SUPPORT AT JOINT " + std::to_string(j) + " (IS 456 31.4.3.4, THE LARGER "
                 "OF THE TWO SPANS' NEGATIVE MOMENTS): " + runtime::Format(m, "0.00") + " KN-m" +
                 (m > own ? " OF SPAN " + std::to_string(other) + ", THIS SPAN'S " +
                                runtime::Format(own, "0.00")
                          : std::string(" OF THIS SPAN")));
      // The middle strip has the slab alone, which a drop does not deepen: past Mu,lim it needs a
      // thicker slab.
      return designSection(kNegIntCs, kAstIntCs, 0.75 * m, wcs, dNeg(j), true, mcs) &&
             designSection(kNegIntHm, kAstIntHm, 0.125 * m, whm, dPos, false, mhm);
    };
    std::optional<double> pos;
    if (i == 1 || i == n) {
      // The exterior moment of the first span is at its left end, of the last at its right.
      if (!designSection(kNegExtCs, kAstExtCs, supportMomentA[i], wcs, dNeg(i == 1 ? 1 : n + 1),
                         true, mcs))
        return false;
      reportValue(kNegExtHm, 0);
      reportValue(kAstExtHm, mhm);
      if (!interior(i == 1 ? 2 : n)) return false;
      if (!(pos = designSection(kPosCs, kAstPosCs, 0.6 * p, wcs, dPos, false, mcs))) return false;
      if (!designSection(kPosHm, kAstPosHm, 0.2 * p, whm, dPos, false, mhm)) return false;
    } else {
      if (!interior(i + 1)) return false;
      if (!(pos = designSection(kPosCs, kAstPosCs, 0.6 * p, wcs, dPos, false, mcs))) return false;
      if (!designSection(kPosHm, kAstPosHm, 0.2 * p, whm, dPos, false, mhm)) return false;
      if (!interior(i)) return false;
    }
    positiveSteelRatio[i] = divide(100 * *pos, wcs * 1000 * dPos);
    reportLine("");
  }
  checksAndLimits(positiveSteelRatio);
  return true;
}

// No flat slab is thinner, whatever its spans (31.2.1).
constexpr double kLeastFlatSlab = 125;  // mm

// What the run has checked besides the sections above, and what it leaves to the engineer.
void DDMFRM::checksAndLimits(const Slots& positiveSteelRatio) {
  const int n = static_cast<int>(spanCount);
  auto f2 = [](double v) { return runtime::Format(v, "0.00"); };
  reportLine("CHECKS OF THE METHOD AND OF THE SLAB");
  reportLine("IS 456 31.4.1 (d) SUCCESSIVE SPANS DIFFER BY NO MORE THAN A THIRD OF THE LONGER, THE "
             "END SPANS NO LONGER THAN THE INTERIOR SPANS BESIDE THEM: PASS");
  // 31.2.1: the span/depth ratio of 23.2.1 on the longer span of the panel, taken 0.9 times
  // unless drops of 31.2.2 (a third of the panel each way) are given; kt from the column strip's
  // mid-span steel, the steel working at 0.58 fy (as much placed as needed).
  const double d = flatSlabEffectiveDepth(slabDepth), fs = 0.58 * fyValue;
  const bool thickEnough = slabDepth >= kLeastFlatSlab;
  reportLine("IS 456 31.2.1 SLAB THICKNESS " + num(slabDepth) + " MM" +
             (thickEnough ? " >= " : " < ") + num(kLeastFlatSlab) + " MM: " +
             (thickEnough ? "PASS" : "FAILS"));
  for (int i = 1; i <= n; ++i) {
    const double longer = std::max(spanL1[i], widthL2);
    const bool drops = dropDepth != 0 && dropSize >= 1000 * longer / 3;
    const double pt = positiveSteelRatio[i];
    const double kt = design::tensionModificationFactor(pt, fs);
    const double basic = design::basicSpanDepthRatio(design::Support::Continuous, longer);
    const double allowed = basic * (drops ? 1.0 : 0.9) * kt;
    const double ratio = divide(1000 * longer, d);
    reportLine("IS 456 31.2.1 SPAN " + std::to_string(i) + ": LONGER SPAN " + f2(longer) +
               " M / d " + num(d) + " MM = " + f2(ratio) + (ratio <= allowed ? " <= " : " > ") +
               f2(basic) + (drops ? " (DROPS TO 31.2.2)" : " x 0.90 (NO DROPS TO 31.2.2)") +
               " x kt " + f2(kt) + " = " + f2(allowed) + " (pt " + f2(pt) +
               " % OF THE COLUMN STRIP AT MID-SPAN, fs 0.58 fy): " +
               (ratio <= allowed ? "PASS" : "FAILS"));
  }
  reportLine(std::string("kt: ") + design::kModificationFitNote);
  reportLine("NOT CHECKED: THE COLUMNS' OFFSETS (IS 456 31.4.1 c), TAKEN IN LINE");
  bool anyCapital = false;
  for (int j = 1; j <= n + 1; ++j) anyCapital = anyCapital || headAt(j).capital;
  if (anyCapital)
    reportLine("COLUMN CAPITALS (IS 456 31.2.3): " + num(capitalWidth) +
               " MM SQUARE AS TYPED ON EVERY COLUMN NARROWER THAN THAT, TAKEN WHOLE AS THE PART "
               "WITHIN THE 90-DEGREE CONE FROM THE COLUMN, WHICH HOLDS WHERE ITS FLANKS SLOPE AT "
               "45 DEGREES OR STEEPER (OF A FLATTER CAPITAL TYPE ONLY THE CONE'S WIDTH AT THE "
               "UNDERSIDE OF THE SLAB OR DROP); THE CLEAR SPANS RUN FACE TO FACE OF THE CAPITALS; "
               "THE PUNCHING SECTION STANDS AT d/2 FROM THE CAPITAL'S FACES AT AN INTERIOR JOINT, "
               "FROM THE COLUMN'S AT AN END JOINT (ON THE SAFE SIDE)");
  else if (capitalWidth != 0)
    reportLine("COLUMN CAPITALS: THE WIDTH TYPED, " + num(capitalWidth) +
               " MM, IS NO WIDER THAN ANY COLUMN: NONE IS TAKEN");
  reportLine("NOT CHECKED: THE EDGE BEAMS ASSUMED AT THE END JOINTS, WHICH TAKE THE TWISTING "
             "MOMENT AND PASS THE EXTERIOR MOMENT TO THE END COLUMNS: THE END JOINTS' PUNCHING "
             "ABOVE TAKES NO MOMENT");
  reportLine("NOT CHECKED: THE COLUMNS, FOR THE MOMENTS PASSED TO THEM, AND THE FRAME ACROSS THIS "
             "ONE");
  if (dropDepth != 0)
    reportLine("PUNCHING OUTSIDE THE DROP: THE JOINT'S SHEAR LESS THE LOAD INSIDE THE SECTION, "
               "WITH THE MOMENT'S SHARE BY ECCENTRIC SHEAR AS AT THE COLUMN");
  reportLine("");
}

}  // namespace kvt::slabs
