// State that the forms of the suite share for the whole run: the module-level records through
// which one form hands data to the next. Each record carries the names its owners give it.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "runtime/array.h"
#include "runtime/numbers.h"

namespace kvt {

using runtime::Integer;

// Which report the output viewer is to open next (set by every launcher).
struct OutputRequest {
  Integer outputSelector = 0;  // the output code; 0: no request
  Integer outputSubCode = 0;   // a second key some launchers set equal to the code
  Integer showChart = 0;       // -1: the chart report of codes 10, 15 and 21
  std::string projectQuantityPath;
};

// What the section-property input works on.
struct SectionInputRequest {
  Integer sectionInputMode = 0;  // -1: a truss just drawn; 0: on its own
  std::string sectionFile1, sectionFile2, sectionFile3, sectionFile4;
  std::string trussXyFilePath;  // the drawing file <base>xy.txt of the truss
};

// The plane-frame model that every 2D form shares. Member slots 0 to 1500; the member in slot i is
// member i + 1 wherever a number is shown or written. Coordinates are in drawing units
// (metres x 10000), x to the right, y upwards.
struct FrameModel2D {
  static constexpr int lastSlot = 1500;
  static constexpr int loadCount = 21;
  using Slots = runtime::FixedArray<double, 0, lastSlot>;

  Slots memberX1, memberY1, memberX2, memberY2;  // IP and TP ends, drawing units
  Slots memberIp, memberTp;                      // joint numbers of the two ends
  Slots memberDx, memberDy;                      // projections TP - IP in metres
  Slots memberWidth, memberDepth;                // section in metres
  runtime::FixedArray<Integer, 0, lastSlot> memberIndex;

  // The 21 member loads in the order of their index k (1 to 21) in the load files.
  Slots memberUdl, memberTriLoad, memberP1, memberP2, memberP3, memberP4, memberP5, memberP6,
      memberP7, memberTriApexDist, memberP1Dist, memberP2Dist, memberP3Dist, memberP4Dist,
      memberP5Dist, memberP6Dist, memberP7Dist, memberVdlIp, memberVdlTp, memberMomentIp,
      memberMomentTp;

  double drawingScale = 25;
  Integer frameJointCount = 0;
  Integer currentMember = 0;  // the slot the member table fills; members entered so far
  Integer memberCount = 0;    // members of the model last entered or saved
  Integer membersRead = 0;    // member rows read from a saved coordinate file

  // Image of a saved load file: row r holds line r + 1 (k, value); slot j's load k is row 22j+k-1.
  runtime::FixedArray2D<double, 0, 10000, 0, 1> propFileImage;  // column 0: k, column 1: value

  // Load k (1 to 21) of one slot; any other k raises Subscript out of range.
  const Slots& load(int k) const;
  Slots& load(int k) { return const_cast<Slots&>(std::as_const(*this).load(k)); }
  double& load(int k, int slot) { return load(k)(slot); }
  double load(int k, int slot) const { return load(k)(slot); }
  // Projections of a slot from its coordinates.
  void setProjections(int slot);
  // Every member slot back to nothing (ends, joints, projections, section, loads): a new drawing
  // starts here, so that no size or load of an earlier drawing passes for one of its own.
  void clearMembers();
  // Drawing units to twips on the plane drawing forms.
  double screenX(double x) const { return x / drawingScale + 360; }
  double screenY(double y) const { return 9480 - y / drawingScale; }
};

// What an opener sets before it shows the member table.
struct PropertyTableRequest {
  Integer pendingIp = 0;          // IP joint of the new member, shown locked
  Integer pendingTp = 0;          // TP joint of the new member, shown locked
  bool editingExisting = false;   // an "Edit Data" re-opens stored members
  Integer editInSerial = 0;       // -1: walk all members in order
  Integer editMember = 0;         // slot chosen by "Edit Data"
  Integer editFromLoadedFile = 0; // -1: loads come from the image of a reopened load file
  Integer noSectionSize = 0;      // -1: width and depth shown as 0 and locked (truss)
};

// The answers of the support dialogs while a frame is finished.
struct SupportQuery {
  Integer currentSupport = 0;   // support joint being asked about
  Integer supportType = 0;      // 1 roller, 2 hinge, 3 fixed
  Integer rollerDirection = 0;  // 10 horizontally, 20 vertically
  std::string supportFilePath;  // target of the support-row copy
};

// What the member diagram viewer is told about the last plane model.
struct MemberDiagramRequest {
  Integer frame2dKind = 0;       // 1 truss (TINPUT1.DAT), 2 frame, 3 continuous beam (TINPUT2.DAT)
  Integer cantileverMember = 0;  // -1: the last single-member analysis was of a cantilever
};

// The paths of the 3D frame file set in use, for the forms of the space-frame road.
struct SpaceFrameProject {
  std::string projectFileName;   // the name chosen in the last file dialog of the set
  std::string paperDrawingPath;  // <base>.ddg the drawing paper last wrote or opened
  std::string viewFilePath;      // <base>.mac of the same set
  // The hand-over files hold what the drawing paper wrote since the geometry form showed it;
  // otherwise they are an earlier paper's, perhaps another frame's, and are not to be taken.
  bool paperHandedOver = false;
  std::string frameBaseName;     // base name of the geometry the geometry form saved
  std::string frameDrawingPath;  // its <base>.ddg; empty when the geometry form opens
};

// The 3D load form's working record: the 34 load components of each member slot (slot = member
// number, 1 to 1500) and the member the load preview shows.
struct SpaceFrameLoads {
  static constexpr int lastSlot = 1500;
  static constexpr int componentCount = 34;
  using Slots = runtime::FixedArray<double, 0, lastSlot>;

  double loadMember = 0;
  // loadComponent1 to loadComponent34; loadComponent(k) is the k-th of them.
  std::array<Slots, componentCount> loadComponents;
  // Component k (1 to 34); any other k raises Subscript out of range.
  const Slots& loadComponent(int k) const;
  Slots& loadComponent(int k) {
    return const_cast<Slots&>(std::as_const(*this).loadComponent(k));
  }
};

// What the quantity menu hands to the estimate forms (the project file's path is
// OutputRequest::projectQuantityPath, which the output viewer reads).
struct QuantityRequest {
  Integer tileWork = 0;  // -1: floor tiles with skirting; 0: dado
};

struct DrawingData {
  OutputRequest outputRequest;
  QuantityRequest quantityRequest;
  SectionInputRequest sectionInputRequest;
  FrameModel2D frameModel2D;
  PropertyTableRequest propertyTableRequest;
  SupportQuery supportQuery;
  MemberDiagramRequest memberDiagramRequest;
  SpaceFrameProject spaceFrameProject;
  SpaceFrameLoads spaceFrameLoads;
};

// The one instance of the shared state.
DrawingData& shared();
inline OutputRequest& outputRequest() {
  return shared().outputRequest;
}
inline QuantityRequest& quantityRequest() {
  return shared().quantityRequest;
}
inline FrameModel2D& frameModel2D() {
  return shared().frameModel2D;
}
inline SpaceFrameProject& spaceFrameProject() {
  return shared().spaceFrameProject;
}
inline SpaceFrameLoads& spaceFrameLoads() {
  return shared().spaceFrameLoads;
}
// Back to the state of a fresh start (tests).
void resetShared();

}  // namespace kvt
