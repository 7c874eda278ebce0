// The estimate of excavation and plain cement concrete: rectangular pits, the P.C.C over the
// same plan area, and the cement, sand and gravel of that concrete.
#pragma once

#include <vector>

#include "quantity/estimate_form.h"

namespace kvt::quantity {

// The quantities of one excavation row, in cubic feet.
struct ExcavationQuantities {
  double excavation = 0, pcc = 0, cement = 0, sand = 0, gravel = 0;
  bool mixUndefined = false;
};
// Fields: length, breadth, depth, P.C.C thickness, identical numbers, cement, sand, gravel.
ExcavationQuantities excavationQuantities(const std::vector<double>& f);

class QAExcavationfrm : public EstimateForm {
 public:
  QAExcavationfrm();
  // The totals of the last Finish: excavation, P.C.C, cement, sand, gravel.
  double totals[5] = {};

 protected:
  std::vector<SavedFile> finishFiles(std::vector<int>& undefinedMix) override;
  void showTotals() override;
};

}  // namespace kvt::quantity
