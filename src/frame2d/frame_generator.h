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

// Asks the number of bays, of storeys and the storey height, then hands the member count to
// `counted`, which may refuse the frame (nothing is drawn then). Every member is then handed
// to `member` with its ends in metres, the widths of the bays asked as their first column
// comes up. A cancelled or non-numeric answer (the latter named to the user) raises Type
// mismatch at that prompt, so the caller's trap ends the command there and what was drawn
// stays. False: the frame was refused.
bool generateRegularFrame(const RegularFrameQuestions& questions,
                          const std::function<bool(int members)>& counted,
                          const std::function<void(double x1, double y1, double x2, double y2)>& member);

}  // namespace kvt
