// Whether a solution of a frame's stiffness equations is one a linear analysis can mean. A
// factorisation that loses a pivot is a mechanism (see SymmetricSolver); a solution whose joints
// turn or move further than a linear analysis means is no result of the frame typed, however
// finely its members are divided: the plane and space frames, the equivalent frame of a flat
// slab and the strips of the design library all refuse it by the one rule here, as input to
// check, naming the joint, the movement and what to look at.
#pragma once

#include <Eigen/Core>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "analysis/solver.h"

namespace kvt::analysis {

// A linear analysis takes each member's turn for its sine and its tangent and leaves the frame
// in the shape it was drawn in. At 0.1 rad (5.7 degrees) the sine is still the angle to 0.17 %
// and the cosine 1 to 0.5 %, where a concrete frame has long cracked and yielded: its hinges turn
// a few hundredths of a radian at failure, and its joints a few thousandths under working loads.
// A joint moving a tenth of the frame's greatest extent sways fifty times what a building may
// (a five-hundredth of its height), and has changed the frame's shape by as much as the loads'
// levers. Past either the results are of no frame: a stiffness that is not the frame's (E typed
// in other units, a section in millimetres, a pin made of a short soft piece, a support that
// holds by a thread) or loads no frame carries.
inline constexpr double kMostLinearTurn = 0.1;           // rad
inline constexpr double kMostLinearShareOfExtent = 0.1;  // of the frame's greatest extent

struct LinearRange {
  double turn = kMostLinearTurn;                              // rad
  double movement = std::numeric_limits<double>::infinity();  // m
  double extent = 0;  // the frame's greatest extent (m) the movement is a share of; 0: none
};
// The range of a frame whose greatest extent is `extent` m.
LinearRange linearRangeOf(double extent);
// The range of a stiffness that only matters in ratio (a unit EI, as the strips of the design
// library take it): its movements' size says nothing of the member's, so no movement is past it
// and only a lost pivot decides.
LinearRange nominalStiffnessRange();

// A member as the extent of its frame and its movements are found from it: the freedom numbers
// of each end, its turns about X, Y and Z, then its movements along X, Y and Z (1 to `free` are
// free; a restrained one, or 0 in an unused slot, holds the end in place), and its projections
// from its first end to its second. A plane frame's turn, about Z, is taken clockwise: its
// `turnSense` is -1.
struct MemberPlace {
  std::array<int, 6> first{}, second{};
  std::array<double, 3> projection{};
  double turnSense = 1;
  // What it holds against (a section typed 0 holds nothing): its stretch, its twist, and its turn
  // against its chord about its own axes y and z; `acrossY` is its own axis y where it does not
  // hold against both turns.
  std::array<bool, 4> holds{true, true, true, true};
  std::array<double, 3> acrossY{};
};
// The frame's greatest extent along an axis (m): its joints placed by the members' projections
// from one joint of each connected part, two ends being one joint where they share a free
// freedom (a support's end is where its member puts it). The greatest over the parts.
double greatestExtent(const std::vector<MemberPlace>& members, int free);

// A factorisation keeps a pivot where round-off alone holds a mechanism: a member cut into a
// thousand pieces on a pin keeps its pivots at some ten-billionths of their diagonal, where the
// sound frame beside a stub 1 mm long keeps one at a hundred-billionth; no share of the diagonal
// tells them apart, however finely the members are cut. Nor does what a weak pivot moves: a unit
// load at its freedom moves a mechanism as a rigid body only as nearly as the factor's round-off
// allows, which in 5,000 pieces or more leaves its members deforming by as large a share of the
// movement as a sound frame's in as many pieces. The frame's kinematics do, which know no
// stiffness: where a weak pivot is found, the frame is a mechanism when its members can move
// without any of them deforming (stretching, turning against its chord, twisting; a section
// typed 0 holds nothing), its bodies held by the freedoms they share and the supports. A sound
// frame of any pieces, stubs or soft members is held by its geometry at a pivot no smaller than
// its geometry's conditioning allows, far above round-off.
inline constexpr double kWeakPivotShare = 1e-4;     // of its diagonal: looked at again below it
inline constexpr std::size_t kMostWeakPivots = 64;  // the weakest, each looked at by a solution
inline constexpr double kRigidMotionPivot = 1e-10;  // of its diagonal: a motion free below it

// The 0-based freedom of a mechanism that the factorisation of `k` (which kept its pivots) holds
// by round-off alone, else -1: of the weak pivots, the one whose unit load moves the frame most
// nearly as a rigid body. `members` are the frame's, `free` its free freedoms.
int roundOffMechanism(const SymmetricSolver& k, const std::vector<MemberPlace>& members,
                      int free);

// The movements of a solution `x` (row a freedom, column a load case) against a range:
// `rotation` tells the freedoms that are turns (the others are movements along an axis, m).
class LinearMeaning {
 public:
  LinearMeaning(const Eigen::Ref<const Eigen::MatrixXd>& x, const std::vector<bool>& rotation,
                const LinearRange& range);
  // Every joint within the range: the solution is the frame's.
  bool holds() const { return turning_ < 0 && moving_ < 0; }
  // The 0-based freedom that turns (moves) furthest past the range, else -1; and how far.
  int turning() const { return turning_; }
  int moving() const { return moving_; }
  double turn() const { return turn_; }
  double movement() const { return movement_; }

  // Why such a solution is refused: `where` names a freedom (its joint and movement, "JOINT NO.
  // 1 (ROTATION)"), `modulus` is the frame's E in kN/m2 (0 where it has none of its own).
  std::string why(const std::function<std::string(int)>& where, double modulus) const;
  // The analyses refuse a solution past the range as input to check (an InputFault with `why`):
  // its results are of no frame, and no design may take them. Nothing when it holds.
  void refuseUnlessHolds(const std::function<std::string(int)>& where, double modulus) const;

 private:
  LinearRange range_;
  int turning_ = -1, moving_ = -1;
  double turn_ = 0, movement_ = 0;
};

}  // namespace kvt::analysis
