// The estimate of isolated footings: a block with a sloped top (a frustum up to the pedestal),
// its concrete and materials, and the steel of the two bar sets by diameter; the report and
// the bar chart of the footings.
#pragma once

#include <array>
#include <vector>

#include "quantity/estimate_form.h"

namespace kvt::quantity {

struct FootingQuantities {
  double concrete = 0, cement = 0, sand = 0, gravel = 0;
  double steelKgL = 0, steelKgB = 0;
  bool undefined = false;  // the mix parts add up to 0
};
// The sixteen fields of a footing row, in their order.
FootingQuantities footingQuantities(const std::vector<double>& f);

class QAFoundationfrm : public EstimateForm {
 public:
  QAFoundationfrm();

  std::string chartFilePath;
  double meanDepth = 0;
  double totals[4] = {};                 // concrete, cement, sand, gravel
  std::array<double, 10> steelTotals{};  // kg by bar size
  std::array<bool, 10> steelTouched{};   // sizes a row added to in the last Finish

 protected:
  void enterField(int f) override;
  std::vector<SavedFile> finishFiles(std::vector<int>& undefinedMix) override;
  void showTotals() override;
  void finishDeclined() override;
  void clearForOpen() override;
  void clearAfterRow() override;
  void showRowForEdit() override;
  bool storeShown(int f) override;

 private:
  std::string chart() const;
  void circleToSquare();
  void twoHeights(bool second);
  // A measure between two points, with a tick across each end.
  void dimension(double x1, double y1, double x2, double y2);
  void twoHeightSketch();
  void footingSketch();
  // Offers a size as a bar length (`box` 12 or 15) while that box holds nothing, or still the
  // size offered before: a bar length typed there is the user's and stays.
  void offerBarLength(int box, const std::string& size);
  // Whether a bar diameter (entry mode) is one of the ten sizes; told when it is not.
  bool barSizeTaken(int f);
  std::string offeredL_, offeredB_;  // the sizes last offered in the bar length boxes
};

}  // namespace kvt::quantity
