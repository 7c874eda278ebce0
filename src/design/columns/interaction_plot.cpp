#include "design/columns/interaction_plot.h"

#include <algorithm>
#include <string>

#include "ui/dialogs.h"

namespace kvt::columns {

double interactionScale(const InteractionPlot& plot, const InteractionRun& run) {
  const auto& ratio = plot.scaleMoment ? plot.scaleMoment : plot.moment;
  double largest = 0;
  for (int i = 0; i < run.plotted(); ++i) largest = std::max(largest, ratio(run.rows[i].mu));
  return plotScale(largest);
}

double drawInteraction(ui::Form& page, const InteractionPlot& plot, const InteractionRun& run,
                       ui::Shape& dot, PuMu design, PuMu balanced) {
  double scale = interactionScale(plot, run);
  // Twips go to the drawing as single-precision numbers.
  auto x = [&](double mu) { return static_cast<float>(plot.moment(mu) * scale + plot.originX); };
  auto y = [&](double pu) { return static_cast<float>(plot.originY - plot.load(pu) * 5000); };
  for (int i = 0; i + 1 < run.plotted(); ++i)
    page.Line(x(run.rows[i].mu), y(run.rows[i].pu), x(run.rows[i + 1].mu), y(run.rows[i + 1].pu),
              ui::RGB(0, 0, 255));
  dot.setVisible(true);
  dot.move(x(design.mu), y(design.pu));
  page.Line(plot.originX, plot.originY, x(balanced.mu), y(balanced.pu), ui::RGB(0, 0, 0));
  page.Line(plot.originX, plot.originY, plot.right, plot.originY, ui::RGB(255, 0, 0));
  page.Line(plot.originX, plot.originY, plot.originX, plot.top, ui::RGB(255, 0, 0));
  return scale;
}

void showRun(const InteractionRun& run, const RunOnPage& on, const InteractionPlot& plot) {
  std::string text;
  for (std::size_t k = 0; k < run.rows.size(); ++k) {
    text += rowText(run.rows[k]);
    on.store.pu(static_cast<int>(k) + 1) = run.rows[k].pu;
    on.store.mu(static_cast<int>(k) + 1) = run.rows[k].mu;
  }
  on.table.setText(text);
  for (std::size_t i = 0; i <= on.layers.size(); ++i) {
    LayerStress s;
    if (i > 0 && run.lastRowOnlyListed)
      s = interactionLayer(run.rows.back().xu, on.layers[i - 1].depth, on.D, on.fck, on.fy);
    on.store.strain(static_cast<int>(i)) = s.strain;
    on.store.steel(static_cast<int>(i)) = s.steel;
    on.store.concrete(static_cast<int>(i)) = s.concrete;
  }
  if (run.reachedRowLimit)
    ui::MsgBox(
        "The analysis stopped at its limit of 10000 rows: the rows found so far are listed and "
        "plotted.");
  int b = firstRowBeyond(run, on.balancedDepth);
  PuMu balanced = b >= 0 ? PuMu{run.rows[b].pu, run.rows[b].mu} : PuMu{};
  drawInteraction(on.page, plot, run, on.dot, on.design, balanced);
}

}  // namespace kvt::columns
