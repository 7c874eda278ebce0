// The estimates of floor tiling or dado, and of waterproofing of sunk areas.
#pragma once

#include <array>
#include <vector>

#include "quantity/estimate_form.h"

namespace kvt::quantity {

struct TileQuantities {
  double net = 0, skirting = 0, cement = 0, sand = 0, tiles = 0, joints = 0;
};
// Fields: length, depth or breadth, deduction, cement parts, sand parts, tile length, tile
// breadth, identical numbers. `floor`: floor tiling with skirting, else dado. The parts and
// the tile sizes must not give a division by zero.
TileQuantities tileQuantities(const std::vector<double>& f, bool floor);

class QATILEFRM : public EstimateForm {
 public:
  QATILEFRM();
  // tiles, cement, sand, joint volume, skirting of the last Finish
  std::array<double, 5> totals{};

 protected:
  std::string finishProblem() const override;
  std::vector<SavedFile> finishFiles(std::vector<int>& undefinedMix) override;
  void showTotals() override;
};

struct WaterproofQuantities {
  double cement = 0, sand = 0, brickbat = 0, gravel = 0, chemical = 0;
};
// A sunk of `area` square feet (not negative).
WaterproofQuantities waterproofQuantities(double area);

class QTWATERPROOFFRM : public EstimateForm {
 public:
  QTWATERPROOFFRM();
  double areaTotal = 0, cementTotal = 0;

 protected:
  std::string finishProblem() const override;
  std::vector<SavedFile> finishFiles(std::vector<int>& undefinedMix) override;
  void showTotals() override;
};

}  // namespace kvt::quantity
