// The drawing paper's model: everything the paper's handlers share while the form is open, one
// set of names for the drawing, its files, the member generation, the property panel and the
// views.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "runtime/array.h"
#include "runtime/numbers.h"

namespace kvt {

using runtime::Integer;

struct DrawingPaperModel {
  static constexpr int lastSlot = 1500;
  static constexpr int lastBox = 3000;
  static constexpr int loadComponents = 34;
  using Slots = runtime::FixedArray<double, 0, lastSlot>;
  using Ends = runtime::FixedArray2D<double, 0, lastSlot, 0, 3>;  // x1, y1, x2, y2

  // ---- per member, slot = member number (1 to nextMember - 1) ----
  Ends memberScreen;  // ends on the paper, twips; the first end the lower (or left) one
  Ends memberCoord;   // the ends in metres as snapped at the presses, in the order pressed
  Slots memberLength, memberCos, memberSin, memberFloor, memberNumber;
  Slots sectionWidth, sectionDepth;  // metres; 0: not given
  Ends panelMemberScreen;            // the ends as the property panel draws them
  // The loads of a reopened drawing, kept in step with the slots.
  Slots editLoadMember;
  std::array<Slots, loadComponents> editLoads;  // editLoad1 to editLoad34
  Slots& editLoad(int k);
  const Slots& editLoad(int k) const {
    return const_cast<DrawingPaperModel*>(this)->editLoad(k);
  }

  // ---- counters ----
  Integer nextMember = 1;
  double memberTotal = 0;  // members of the typical storey (the layout file's third field)
  Integer undoCount = 0;
  Integer labelCount = 0;
  Integer jointBoxIndex = 0;
  Integer firstBoxesPlaced = 0, boxPairsPlaced = 0;
  Integer membersPerStorey = 0;  // members of the selection repeated storey by storey
  double storeyCount = 0;
  double layoutStoreyCount = 0;  // the storey count the layout file gets

  // ---- settings ----
  double scaleFactor = 8;
  Integer frameType = 1;  // 1 "3D FRAME", 2 "2D GRID BEAM"

  // ---- drawing state and modes ----
  Integer drawingEnabled = -1;
  std::array<Integer, 3> clickStage{};  // elements 1 and 2 used
  Integer memberComplete = 0;
  Integer splitNextMember = 0;
  double firstClickX = 0, firstClickY = 0;
  Integer obliqueView = 0, storeysRepeated = 0, insertBeamMode = 0, insertColumnMode = 0;
  double columnLength = 0;
  Integer reuseLabels = 0;

  // ---- selection ----
  Integer selectMode = 0, bandDragging = 0;
  std::array<double, 4> bandPoint{};
  double selectBoxLeft = 0, selectBoxTop = 0, selectBoxWidth = 0, selectBoxHeight = 0;

  // ---- editing a reopened drawing ----
  Integer editDrawingMode = 0;
  double hoverMember = 0;
  double memberToRemove = 0;
  Slots pickBoxLeft, pickBoxTop, pickBoxWidth, pickBoxHeight;
  Integer removeJointMode = 0;
  std::string loadFilePath;
  std::string editFileName;
  Integer editSaveAllowed = 0, editReopened = 0;

  // ---- joint numbering ----
  runtime::FixedArray2D<double, 0, lastBox, 0, 2> jointTable;  // Left, Top, joint number
  // The box each row of jointTable numbered, so that emptying a box takes back its own row.
  runtime::FixedArray<Integer, 0, lastBox> jointRowBox;
  Integer jointRowCount = 0;
  Integer nextJointNumber = 1;
  runtime::FixedArray<double, 0, lastBox> supportBoxFlag;
  double supportBoxCount = 0, distinctJointCount = 0;
  Integer jointEditing = 0, textBoxesFilled = 0;

  // ---- FINISH ----
  double previewShrink = 3;  // the overview's reduction factor
  Ends overviewSourceLines, overviewLines;

  // ---- member generation ----
  Integer splitFlagA = 0, splitFlagB = 0;

  // ---- property panel and 3D view ----
  Integer propertiesGiven = 0, memberPropertyMode = 0, panelSelectAll = 0, unselectMode = 0;
  double panelZoom = 1;
  Integer viewRotateFlag = -1, viewElevationFlag = 0;
  double pickedMember = 0;  // the panel's member pointed at last (its sizes are shown)
  // The panel's member under the pointer now, 0 off every member: only it takes a click.
  Integer panelMemberUnder = 0;
  Slots hoverBoxLeft, hoverBoxTop, hoverBoxWidth, hoverBoxHeight;  // the panel's pick squares
  double panelMinX = 0, panelMaxX = 0, panelMinY = 0, panelMaxY = 0;
  std::array<double, 2> panelFrameCentre{}, floorPlanCentre{};
  Slots panelRadius1, panelRadius2, floorRadius1, floorRadius2, elevationRadius1,
      elevationRadius2;
  Ends rotateMemberEnds, revolveMemberEnds, revolve2MemberEnds, elevationMemberEnds,
      elevationLift, elevationEnds;
  // The fill lines of the face being drawn, by line number; 0 again once the face is done.
  Slots faceLineX1, faceLineY1, faceLineX2, faceLineY2;
  // The second REVOLVE: every storey brought down onto the first and turned, rebuilt per click.
  Ends revolve2BaseCoords;
  Slots revolve2Radius1, revolve2Radius2;
  double revolve2CentreX = 0, revolve2CentreY = 0;
};

}  // namespace kvt
