#include "design/columns/interaction_plot.h"

#include <algorithm>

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

}  // namespace kvt::columns
