// A regular rectangular plane frame from bays and storeys: columns line by line from the left,
// each from the bottom up, then beams floor by floor from the lowest, each from left to right.
// The plane-frame editor's "Draw Frame" and the stand-alone generator page share it.
#pragma once

#include <functional>
#include <string>

namespace kvt {

struct RegularFrameQuestions {
  std::string storeys;  // the storey prompt differs between the two callers
};

// Asks the number of bays, of storeys and the storey height, hands the member count to
// `counted`, which may refuse the frame, and asks the width of every bay. Only then is every
// member handed to `member` with its ends in metres. False, with nothing drawn: the frame was
// refused, or a box was cancelled or answered with no number (that slip is named to the user).
bool generateRegularFrame(const RegularFrameQuestions& questions,
                          const std::function<bool(int members)>& counted,
                          const std::function<void(double x1, double y1, double x2, double y2)>& member);

}  // namespace kvt
