// The plot of the P-M and wall pages: the non-dimensional curve in blue, the design point as a
// dot, a black line to the balanced point and the red axes, drawn over what the page shows.
#pragma once

#include <functional>

#include "design/columns/interaction.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt::columns {

struct InteractionPlot {
  // Non-dimensional moment and load of a point (Mu in kN-m, Pu in kN).
  std::function<double(double mu)> moment;
  std::function<double(double pu)> load;
  // The moment ratio that chooses the horizontal scale, when it differs from the plotted one.
  std::function<double(double mu)> scaleMoment;
  // The axes stand where they stand for every run, 5000 twips to a unit of load, so that the
  // curves of several runs left on the page compare.
  double originX = 840, originY = 9960, right = 10440, top = 2400;
};

// The scale from the plotted rows' largest moment ratio (0 when none is positive).
double interactionScale(const InteractionPlot& plot, const InteractionRun& run);

// Draws the plotted rows, places `dot` at the design point, draws the balanced line and the
// axes. Returns the scale used.
double drawInteraction(ui::Form& page, const InteractionPlot& plot, const InteractionRun& run,
                       ui::Shape& dot, PuMu design, PuMu balanced);

// What a page keeps of a run: the rows' Pu and Mu from slot 1, and the layers' values at the
// row that ended the run on a negative eccentricity (zeros after any other end).
struct RunStore {
  using Slots = runtime::FixedArray<double, 0, 10000>;
  Slots& pu;
  Slots& mu;
  Slots& strain;
  Slots& steel;
  Slots& concrete;
};
// The end of a run on a page: lists the rows in `table`, keeps them in `store`, says so when
// the run reached its row limit, and plots the rows with the design point and the line to the
// balanced row (the first plotted row deeper than `balancedDepth`).
struct RunOnPage {
  ui::Form& page;
  ui::RichTextBox& table;
  ui::Shape& dot;
  RunStore store;
  const std::vector<SteelLayer>& layers;
  double D, fck, fy, balancedDepth;
  PuMu design;
};
void showRun(const InteractionRun& run, const RunOnPage& on, const InteractionPlot& plot);

}  // namespace kvt::columns
