// The Analyse buttons of the P-M page: one run for every section type, each type plugging in
// its concrete through the section terms.
#include <string>
#include <vector>

#include "design/columns/interaction.h"
#include "design/columns/interaction_plot.h"
#include "design/columns/pm_page.h"
#include "design/columns/pm_sections.h"
#include "ui/dialogs.h"

namespace kvt {

void PMDIAFRM::Command1_Click() {
  Command3.setEnabled(false);
  analyse({1, 2, 3});
}

void PMDIAFRM::Command4_Click() {
  analyse({4, 5, 7});
}

void PMDIAFRM::Command5_Click() {
  analyse({8});
}

void PMDIAFRM::Command10_Click() {
  Command3.setEnabled(false);
  analyse({10});
}

void PMDIAFRM::Command6_Click() {
  Command3.setEnabled(false);
  analyse({9}, Circular::Segment);
}

void PMDIAFRM::Command11_Click() {
  Command3.setEnabled(false);
  analyse({9}, Circular::Strips);
}

bool PMDIAFRM::refuses(Circular circular) {
  const int code = static_cast<int>(sectionType);
  // Sections whose flange (or leg) must leave some depth above it.
  const bool flangeBelowTop = code == 2 || code == 7 || code == 8 || code == 10;
  std::string why;
  if (!columns::hasSteelCurve(fy)) {
    why = columns::kGradeMessage;
  } else if (sectionDepth <= 0) {
    why = circular != Circular::No ? "Please give the diameter Wd of the section in MM (above 0)."
                                   : "Please give the depth Wd of the section in MM (above 0).";
  } else if (circular == Circular::No && !(webWidth > 0)) {
    why = "Please give the width Wb of the section in MM (above 0).";
  } else if (fck <= 0) {
    why = "Please give FCK in N/MM2 (above 0).";
  } else if (steelLayerCount > 10000) {
    why = "The number of steel layers can be at most 10000.";
  } else if (!steel.missing().empty()) {
    why = steel.missing();
  } else if (circular == Circular::No && flangeBelowTop && flangeDepth >= sectionDepth) {
    why = "The flange depth Fd must be less than the depth Wd of this section: please revise Fd.";
  } else if (circular == Circular::No && code != 4 && flangeDepth > sectionDepth) {
    why = "The flange depth Fd cannot be more than the depth Wd: please revise Fd.";
  }
  if (why.empty()) return false;
  ui::MsgBox(why);
  return true;
}

void PMDIAFRM::analyse(std::initializer_list<int> codes, Circular circular) {
  double factor = columns::balancedDepthFactor(fy);
  if (factor > 0) balancedDepth = (sectionDepth - effectiveCover) * factor;
  const int code = static_cast<int>(sectionType);
  bool served = false;
  for (int c : codes) served = served || c == code;
  if (!served || code != sectionType) return;

  // Every run records its own balanced point.
  balancedFound = 0;
  balancedPu = 0;
  balancedMu = 0;
  // A refused section leaves no rows or dot of another section, nor beside its message as it is
  // read: the run takes them away first and puts its own back.
  RichTextBox1.setText("");
  Shape15.setVisible(false);
  if (refuses(circular)) return;
  std::unique_ptr<columns::PmSection> section =
      circular == Circular::No
          ? columns::makePmSection(
                code, {sectionDepth, webWidth, flangeWidth1, flangeWidth2, flangeDepth, fck})
          : columns::makeCircularSection(circular == Circular::Strips
                                             ? columns::CircularMethod::Strips
                                             : columns::CircularMethod::Segment,
                                         sectionDepth, fck);
  if (section->grossArea <= 0) {
    ui::MsgBox("The section has no concrete area: please give its widths Wb and Fb1.");
    return;
  }

  std::vector<columns::SteelLayer> layers;
  for (int i = 1; i <= steelLayerCount; ++i)
    layers.push_back({steelLayerDepth(i), steelLayerArea(i)});
  RichTextBox1.setText("");
  const double D = sectionDepth;
  columns::InteractionRun run = columns::runSection(
      {5, 10, 15, true, false}, D, section->centroidDepth, layers, fck, fy,
      [&](double xu) { return section->force(xu); },
      [&](double xu) { return section->moment(xu); });

  columns::InteractionPlot plot;
  const double width = section->plotWidth;
  if (circular == Circular::No) {
    plot.moment = [=, this](double mu) { return mu * 1000000 / (fck * width * D * D); };
    plot.load = [=, this](double pu) { return pu * 1000 / (fck * width * D); };
  } else {
    plot.moment = [=, this](double mu) { return mu * 1000000 / (D * D * D * fck); };
    plot.load = [=, this](double pu) { return pu * 1000 / (D * D * fck); };
    plot.scaleMoment = [=, this](double mu) { return mu * 1000000 / (fck * width * D * D); };
  }
  columns::showRun(run,
                   {*this,
                    RichTextBox1,
                    Shape15,
                    {curvePu, curveMu, layerStrain, layerSteelStress, layerConcreteStress},
                    layers,
                    D,
                    fck,
                    fy,
                    balancedDepth,
                    {designPu, designMu}},
                   plot);
}

}  // namespace kvt
