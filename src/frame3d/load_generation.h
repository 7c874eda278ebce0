// The load generation of the load form: the uniform load a slab panel puts on its supporting
// members, and the lateral load of each storey by the equivalent static method of IS 1893.
#pragma once

#include <string>
#include <vector>

namespace kvt::frame3d {

// The equivalent uniform load on one side of a slab panel under w kN/m2: a triangular share
// over the shortest side length `shortest` on a short side, a trapezoidal one over the side's
// own length on a long side, each turned into the load with the same moment at mid-span.
double slabSideUdl(double w, double sideLength, double shortest, bool longSide);

// The factors of the seismic load, from the answers as the user gives them.
double liveLoadClassFactor(double answer);  // 0.9 for class 1, 1 otherwise
double zoneFactor(double answer);           // zones 1 to 5; 0 for any other answer
double importanceFactor(double answer);     // 1, 1.5, 2 for 1, 2, 3; any other number as given
// Sa/g for soil type 1, 2 or 3 at the period T (s); 0 for another soil or T outside 0..6 s.
double spectrum(double soil, double period);

struct StoreyLoad {
  double weightMoment, storey, height;
};
// The weight moment w·hk² of storeys k = 1 (the top) to n (a fractional n stops at its whole
// part), each storey weighing `storeyWeight`, the top at `height`.
std::vector<StoreyLoad> storeyWeightMoments(double storeys, double storeyHeight,
                                            double storeyWeight);

}  // namespace kvt::frame3d
