// The paper's file commands: FINISH turns the drawing into the 3D frame file set and closes
// the paper; "Existing File" shows a saved drawing and hands its geometry back; "Edit File
// Drwg", "Remove ", "Add" and "Save Edit File" reopen a set, change it and write it again.
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "analysis/space_input.h"
#include "app/engine_launch.h"
#include "app/file_function.h"
#include "app/save_failure.h"
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "frame3d/drawing_paper.h"
#include "frame3d/frame_files.h"
#include "frame3d/load_files.h"
#include "frame3d/paper_geometry.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/save_together.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

using frame3d::PaperFileSet;
using frame3d::SpaceFrameFileSet;

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr const char* kJointQuestion = "HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?";
constexpr const char* kNumberTheBoxes =
    "PLEASE CLICK COMMAND :FILL TEXT BOX: AND NUMBER THE TEXT BOX";
constexpr const char* kJointCount =
    "Write  Total number of frame joints excluding support joints in the frame";
constexpr const char* kNoGeometry =
    "THE INPUT DATA FOR THIS DRG HAS NOT BEEN SAVED SO DELET THIS DRG & REDRAW TO SAVE INPUT "
    "DATA";

std::string whole(double v) {
  return runtime::CStr(std::nearbyint(v));
}

}  // namespace

// ---- working out the set ---------------------------------------------------------------------

std::optional<PaperFileSet> EXAMPLEFRM::workOutFiles(bool greenRed, bool finishWording) {
  const int n = paper.nextMember - 1;
  PaperFileSet files;
  files.frameType = paper.frameType;
  for (int i = 1; i <= n; ++i) {
    const double x1 = paper.memberScreen(i, 0), y1 = paper.memberScreen(i, 1);
    const double x2 = paper.memberScreen(i, 2), y2 = paper.memberScreen(i, 3);
    const double L = paper.memberLength(i), c = paper.memberCos(i), s = paper.memberSin(i);
    // Both joints were checked before anything was asked.
    int ip = jointAt(x1, y1).value_or(0), tp = jointAt(x2, y2).value_or(0);
    if (paper::inWindow30(c)) std::swap(ip, tp);
    files.drawing.push_back({static_cast<double>(i), x1, y1, x2, y2, static_cast<double>(ip),
                             static_cast<double>(tp), L});
    const paper::Direction d = paper::directionOf(x1, y1, x2, y2);
    paper::Projection p;
    if (paper.frameType == 1) {
      if (greenRed) drawMember(i, kGreen);
      auto onXyPlane = [&](double z) {
        const std::string zText =
            (finishWording ? "The Z-Coordinate for Green line number M"
                           : "The Z-Coordinate for number M") +
            std::to_string(i) + "=" + runtime::CStr(z) +
            ",if the member is on X-Y plane then click :YES: so Z-Coodinate=0 else click :NO:";
        if (ui::MsgBox(zText, ui::vbYesNo) == ui::vbYes) return true;
        // Either answer to the quadrant question gives the same record.
        ui::MsgBox(" Assume for a while that the Initial point(I.P) No. =" + std::to_string(ip) +
                       "  has X,Y,Z coordinate (0,0,0) and  if Terminal point(T.P) No. =" +
                       std::to_string(tp) +
                       "  falls in 3rd or 4rth quadrent then coordinate Y has to be :-ve: so "
                       "click :Yes:",
                   ui::vbYesNo);
        return false;
      };
      bool tooShort = false;
      const auto worked =
          paper::spaceProjection(d, x1, y1, x2, y2, L, c, s, paper.scaleFactor, onXyPlane, tooShort);
      if (!worked) {
        if (greenRed) drawMember(i, kRed);
        ui::MsgBox("Member M" + std::to_string(i) + " is shorter (" + runtime::CStr(L) +
                   " m) than the height it keeps: its record cannot be worked out. Please "
                   "correct the drawing; nothing has been written.");
        return std::nullopt;
      }
      p = *worked;
      if (greenRed) drawMember(i, kRed);
    } else {
      p = paper::gridProjection(d, x1, y1, x2, y2, paper.scaleFactor);
    }
    files.members.push_back({static_cast<double>(i), static_cast<double>(ip),
                             static_cast<double>(tp), p.reverseX ? 0.0 - p.x : p.x, p.y, p.z,
                             paper.sectionWidth(i), paper.sectionDepth(i)});
    files.floors.push_back({paper.memberFloor(i), paper.memberNumber(i)});
    files.directions.push_back({c, s});
  }
  double highest = 0;
  for (int i = 1; i <= n; ++i) highest = std::max(highest, paper.memberFloor(i));
  if (highest > 0) paper.storeyCount = highest;
  paper.layoutStoreyCount = paper.storeyCount;
  files.layout = {paper.scaleFactor, paper.layoutStoreyCount, paper.memberTotal};
  return files;
}

// Whether the drawing can be written: every member has a line, and a numbered joint box at each
// end. The first member that fails is named and nothing is written.
static bool drawingComplete(EXAMPLEFRM& f,
                            const std::function<std::optional<int>(double, double)>& jointAt) {
  const DrawingPaperModel& p = f.paper;
  for (int i = 1; i < p.nextMember; ++i) {
    const double x1 = p.memberScreen(i, 0), y1 = p.memberScreen(i, 1);
    const double x2 = p.memberScreen(i, 2), y2 = p.memberScreen(i, 3);
    if (paper::directionOf(x1, y1, x2, y2) == paper::Direction::None) {
      ui::MsgBox("Member M" + std::to_string(i) +
                 " has both its ends at one point of the paper: please remove it first.");
      return false;
    }
    if (!jointAt(x1, y1) || !jointAt(x2, y2)) {
      ui::MsgBox("Member M" + std::to_string(i) + " has no joint number at an end: " +
                 kNumberTheBoxes);
      f.Command20.setEnabled(true);
      return false;
    }
  }
  return true;
}

// ---- FINISH ----------------------------------------------------------------------------------

std::optional<double> EXAMPLEFRM::askJointCount() {
  // A count is a whole number: "2.5" or "-1" is refused, quoting it, and asked again.
  const std::optional<double> joints = askWhole(kJointCount, 0, analysis::kMostFrameJoints);
  if (!joints) return std::nullopt;
  // The frame joints are numbered 1 to the count, the supports above it: a count that reaches a
  // number no box holds sends joint numbers the analysis refuses.
  std::set<double> numbers;
  const int rows = std::min<int>(paper.jointRowCount, 2 * (paper.nextMember - 1));
  for (int k = 0; k < rows; ++k)
    if (paper.jointTable(k, 2) > 0) numbers.insert(paper.jointTable(k, 2));
  if (numbers.empty()) return joints;
  const std::string given =
      "The count given at FINISH, " + runtime::CStr(*joints) + " frame joints, ";
  const std::string boxes = "the joint boxes are numbered " + runtime::CStr(*numbers.begin()) +
                            " to " + runtime::CStr(*numbers.rbegin());
  for (double k = 1; k <= *joints && k <= kLastSpaceMember * 2; ++k)
    if (!numbers.count(k)) {
      ui::MsgBox(given + "is more than the joints numbered in the joint boxes: no box is "
                         "numbered " + runtime::CStr(k) + " (" + boxes +
                 ", the supports above the frame joints). Give the number of frame joints "
                 "numbered, or number joint " + runtime::CStr(k) +
                 " with :FILL TEXT BOX: first.");
      return std::nullopt;
    }
  return joints;
}

void EXAMPLEFRM::Command2_Click() {
  if (paper.propertiesGiven == 0) {
    ui::MsgBox("Please give properties to the frame i.e click :Fill Property:");
    return;
  }
  for (int i = 1; i < paper.nextMember; ++i)
    if (paper.sectionWidth(i) == 0 || paper.sectionDepth(i) == 0) {
      ui::MsgBox("Member M" + std::to_string(i) +
                 " has no width or depth: Please give properties to the frame i.e click :Fill "
                 "Property:");
      return;
    }
  for (ui::CommandButton* b : {&Command21, &Command22, &Command19, &Command48, &Command49})
    b->setVisible(false);
  if (ui::MsgBox(kJointQuestion, ui::vbYesNo) == ui::vbNo) {
    Command20.setEnabled(true);
    ui::MsgBox(kNumberTheBoxes);
    return;
  }
  if (!drawingComplete(*this, [this](double x, double y) { return jointAt(x, y); })) return;
  Command3.setEnabled(false);
  const std::optional<double> joints = askJointCount();
  if (!joints) return;
  if (ui::MsgBox("Are you sure no further lines are to be drawn?", ui::vbYesNo, "") ==
      ui::vbNo) {
    paper.drawingEnabled = -1;
    paper.selectMode = 0;
    spaceFrameProject().paperDrawingPath.clear();
    Picture1.setVisible(false);
    return;
  }
  Command19.setVisible(false);
  drawOverview();
  paper.drawingEnabled = 0;
  Command1.setEnabled(false);
  const std::optional<std::string> chosen = askDrawingFile(CommonDialog1, true);
  if (!chosen) return;
  SpaceFrameProject& project = spaceFrameProject();
  const SpaceFrameFileSet set = SpaceFrameFileSet::fromChosenPath(*chosen);
  // The drawing saved last in this session is this frame's own; any other set is asked for.
  const std::string savedBase =
      project.paperDrawingPath.empty() ? "" : FrameBaseName(project.paperDrawingPath);
  if (!confirmReplacingSet(set.base, {".ddg", ".mac", ".max", ".ANG"}, savedBase)) return;
  project.projectFileName = *chosen;
  project.viewFilePath = set.mac;
  std::optional<PaperFileSet> files = workOutFiles(true, true);
  if (!files) return;
  files->jointCount = *joints;
  files->writeScaleFile = true;
  if (!saveOrTell(set.ddg, [&] { frame3d::WritePaperFileSet(set, *files); })) return;
  project.paperHandedOver = true;
  paper.selectMode = 0;
  project.paperDrawingPath = set.ddg;
  drawingKept(set.ddg);
  Picture1.setVisible(false);
  Unload();
}

std::optional<std::string> EXAMPLEFRM::askDrawingFile(ui::CommonDialog& dialog, bool save) {
  dialog.DialogTitle = "GIVE THE DATA FILE NAME";
  dialog.InitDir = R"(C:\KVT\QUBREN\)";
  dialog.FileName = "*.ddg";
  dialog.Filter = "*.ddg";
  dialog.DefaultExt = "ddg";
  dialog.CancelError = false;
  if (save)
    dialog.ShowSave();
  else
    dialog.ShowOpen();
  if (dialog.FileName.empty() || dialog.FileName.find('*') != std::string::npos)
    return std::nullopt;
  return dialog.FileName;
}

void EXAMPLEFRM::drawOverview() {
  const int n = paper.nextMember - 1;
  double leftShift = 0, topShift = 0, bottomReach = 0;
  bool outside = false;
  for (int i = 1; i <= n; ++i) {
    const double x1 = paper.memberScreen(i, 0), y1 = paper.memberScreen(i, 1);
    const double x2 = paper.memberScreen(i, 2), y2 = paper.memberScreen(i, 3);
    for (int c = 0; c < 4; ++c) paper.overviewSourceLines(i, c) = paper.memberScreen(i, c);
    if (x1 < 0 || x2 < 0) leftShift = std::min({leftShift, x1, x2});
    if (y1 < 0 || y2 < 0) topShift = std::min({topShift, y1, y2});
    if (y1 > 10080 || y2 > 10080) bottomReach = std::max({bottomReach, y1, y2});
    if (std::min(x1, x2) < 0 || std::max(x1, x2) > 15360 || std::min(y1, y2) < 0 ||
        std::max(y1, y2) > 10080)
      outside = true;
  }
  if (outside) Picture1.setVisible(true);
  // Shrink until the drawing's reach above and below fits the overview; each pass divides
  // the left shift again, as it always has.
  for (int pass = 0; pass < 10000; ++pass) {
    paper.previewShrink += 0.1;
    leftShift = std::abs(leftShift) / paper.previewShrink;
    topShift = std::abs(topShift) / paper.previewShrink;
    if (topShift > 6720) {
      topShift *= paper.previewShrink;
      continue;
    }
    bottomReach = std::abs(bottomReach) / paper.previewShrink;
    if (bottomReach > 6720) {
      bottomReach *= paper.previewShrink;
      continue;
    }
    break;
  }
  if (!Picture1.visible()) return;
  for (int i = 1; i <= n; ++i) {
    double o[4];
    for (int c = 0; c < 4; ++c)
      o[c] = paper.memberScreen(i, c) / paper.previewShrink + (c % 2 ? topShift : leftShift) + 300;
    for (int c = 0; c < 4; ++c) {
      paper.overviewLines(i, c) = o[c];
      if (c % 2 == 0 && o[c] > Picture1.width()) {
        Picture1.move(Picture1.left() - (o[c] - Picture1.width()) - 150, Picture1.top(),
                      o[c] + 150, Picture1.height());
      }
      if (c % 2 == 1 && o[c] > Picture1.height()) Picture1.setHeight(o[c] + 150);
    }
    Picture1.Line(o[0], o[1], o[2], o[3], kRed);
  }
}

// ---- Existing File ---------------------------------------------------------------------------

void EXAMPLEFRM::hideEditButtons() {
  Command21.setVisible(false);
  Command22.setVisible(false);
  for (ui::Line* l : {&Line67, &Line68, &Line69}) l->setVisible(true);
  for (ui::Line* l : {&Line64, &Line65, &Line66}) l->setVisible(false);
  Label11.setVisible(false);
  Option1.setVisible(false);
  Option2.setVisible(false);
  RichTextBox1.setVisible(true);
  Command19.setVisible(false);
  for (ui::CommandButton* b : {&Command1, &Command2, &Command5, &Command6, &Command13, &Command14,
                               &Command20, &Command43})
    b->setEnabled(false);
}

void EXAMPLEFRM::redrawSaved(const frame3d::DrawingFile& drawing) {
  paper.frameType = static_cast<Integer>(drawing.frameType);
  if (drawing.frameType == 2)
    for (ui::Label* l : {&Label8, &Label9, &Label10}) l->setVisible(false);
  for (const frame3d::DrawingRecord& r : drawing.members) {
    const int m = runtime::CInt(r.member);
    paper.nextMember = static_cast<Integer>(m);
    paper.memberScreen(m, 0) = r.x1;
    paper.memberScreen(m, 1) = r.y1;
    paper.memberScreen(m, 2) = r.x2;
    paper.memberScreen(m, 3) = r.y2;
    paper.memberLength(m) = r.length;
    drawMember(m, kRed);
    const int firstBox = paper.boxPairsPlaced + paper.firstBoxesPlaced;
    placeBoxes(r.x1, r.y1, r.x2, r.y2);
    POSITXT(firstBox).setText(whole(r.ip));
    POSITXT(firstBox + 1).setText(whole(r.tp));
    placeLabel(r.x1, r.y1, r.x2, r.y2, Caption::Fresh);
  }
}

void EXAMPLEFRM::Command3_Click() {
  // Asked before anything of the paper changes: Cancel leaves the drawing as it was.
  if (!drawingMayGo(kOpeningDrawing)) return;
  hideEditButtons();
  paper.drawingEnabled = 0;
  paper.boxPairsPlaced = paper.firstBoxesPlaced = paper.labelCount = 0;
  const std::optional<std::string> chosen = askDrawingFile(CommonDialog2, false);
  if (!chosen) return;
  SpaceFrameProject& project = spaceFrameProject();
  // What an earlier drawing of this paper handed over is not this one's: only this drawing's
  // geometry, once written, is handed over.
  project.paperHandedOver = false;
  const SpaceFrameFileSet set = SpaceFrameFileSet::fromChosenPath(*chosen);
  const std::string drawingPath = set.base + ".DDG";
  project.viewFilePath = set.mac;
  project.projectFileName = *chosen;
  if (FileExists(drawingPath)) {
    suppressTakeBack_ = true;
    redrawSaved(frame3d::ReadDrawingFile(drawingPath));
    suppressTakeBack_ = false;
  }
  // The members drawn are the paper's, whatever of the geometry is handed over.
  ++paper.nextMember;
  if (FileExists(set.ccc)) {
    // A geometry file that is not whole hands nothing over: the geometry form would otherwise
    // take half a table from it. The user is told, where the operation used to end unsaid.
    std::optional<frame3d::GeometryFile> geometry;
    try {
      geometry = frame3d::ReadGeometryFile(set.ccc);
    } catch (const runtime::Error& e) {
      ui::MsgBox(e.description() + ". Nothing of it was handed to the geometry form.",
                 ui::vbOKOnly + ui::vbExclamation);
      drawingKept(drawingPath, false);
      return;
    }
    // A drive that takes no writes is told: the geometry form then reads nothing of it.
    if (!saveOrTell(frame3d::kHandOverMembers,
                    [&] { frame3d::WriteHandOverFromGeometry(*geometry); })) {
      drawingKept(drawingPath, false);
      return;
    }
    project.paperHandedOver = true;
  } else {
    ui::MsgBox(kNoGeometry);
  }
  project.paperDrawingPath = drawingPath;
  drawingKept(drawingPath, false);
}

// ---- Edit File Drwg --------------------------------------------------------------------------

void EXAMPLEFRM::Command43_Click() {
  if (!drawingMayGo(kOpeningDrawing)) return;
  paper.editDrawingMode = paper.editReopened = paper.editSaveAllowed = -1;
  Command43.setEnabled(false);
  Command2.setEnabled(false);
  Command3.setEnabled(false);
  for (ui::CommandButton* b : {&Command44, &Command45, &Command46}) b->setVisible(true);
  hideEditButtons();
  Command23.setEnabled(false);
  Command47.setEnabled(false);
  paper.drawingEnabled = 0;
  paper.boxPairsPlaced = paper.firstBoxesPlaced = paper.labelCount = 0;
  const std::optional<std::string> chosen = askDrawingFile(CommonDialog2, false);
  if (!chosen) return;
  paper.editFileName = *chosen;
  spaceFrameProject().projectFileName = *chosen;
  const SpaceFrameFileSet set = SpaceFrameFileSet::fromChosenPath(*chosen);
  // The whole set is read before the paper changes: a missing or broken file leaves it as it
  // was, with a message, rather than half loaded.
  for (const std::string& needed : {set.max, set.ang, set.mac})
    if (!IsReadableFile(needed)) {
      ui::MsgBox("The file " + needed +
                 " of this drawing is missing, so the drawing cannot be edited.");
      return;
    }
  const std::string drawingPath = set.base + ".DDG";
  frame3d::DrawingFile drawing;
  std::optional<frame3d::GeometryFile> geometry;
  std::vector<frame3d::FloorRecord> floors;
  std::vector<frame3d::DirectionRecord> directions;
  frame3d::LayoutRecord layout;
  std::vector<frame3d::MemberLoadRow> loads;
  std::string reading;
  try {
    reading = drawingPath;
    if (FileExists(drawingPath)) drawing = frame3d::ReadDrawingFile(drawingPath);
    reading = set.ccc;
    if (FileExists(set.ccc)) geometry = frame3d::ReadGeometryFile(set.ccc);
    reading = set.max;
    floors = frame3d::ReadFloorFile(set.max);
    const int last = drawing.members.empty() ? 0 : runtime::CInt(drawing.members.back().member);
    reading = set.ang;
    directions = frame3d::ReadDirectionFile(set.ang, last);
    reading = set.mac;
    layout = frame3d::ReadLayoutFile(set.mac);
    reading = set.ccl;
    if (PathExists(set.ccl))
      frame3d::ReadMemberLoadFile(set.ccl, [&](int, const frame3d::MemberLoadRow& r) {
        loads.push_back(r);
      });
    for (const auto& f : floors)
      if (f.member < 0 || f.member > DrawingPaperModel::lastSlot)
        runtime::raise(runtime::errSubscript);
    if (loads.size() > DrawingPaperModel::lastSlot) runtime::raise(runtime::errSubscript);
  } catch (const runtime::Error&) {
    ui::MsgBox("The file " + reading + " of this drawing cannot be read, so the drawing cannot "
               "be edited.");
    return;
  }
  suppressTakeBack_ = true;
  redrawSaved(drawing);
  suppressTakeBack_ = false;
  // The numbers shown in the boxes are the drawing's numbering: they stand until a re-lay.
  resetNumbering();
  for (int b = 0; b <= paper.jointBoxIndex && b < 2 * static_cast<int>(drawing.members.size());
       ++b)
    if (!POSITXT(b).text().empty() && runtime::Val(POSITXT(b).text()) != 0)
      numberBox(b, runtime::CInt(runtime::Val(POSITXT(b).text())));
  for (int m = 1; m <= paper.nextMember; ++m) {
    paper.sectionDepth(m) = paper.sectionWidth(m) = paper.memberCos(m) = paper.memberSin(m) = 0;
    paper.memberFloor(m) = paper.memberNumber(m) = 0;
    for (int c = 0; c < 4; ++c) paper.panelMemberScreen(m, c) = 0;
    if (!loads.empty())
      for (int k = 1; k <= DrawingPaperModel::loadComponents; ++k) paper.editLoad(k)(m) = 0;
  }
  if (geometry) {
    for (const frame3d::MemberRecord& r : geometry->members) {
      const int m = runtime::CInt(r.member);
      paper.sectionWidth(m) = r.width;
      paper.sectionDepth(m) = r.depth;
    }
  } else {
    ui::MsgBox(kNoGeometry);
  }
  ++paper.nextMember;
  for (const frame3d::FloorRecord& f : floors) {
    const int m = runtime::CInt(f.member);
    paper.memberFloor(m) = f.floor;
    paper.memberNumber(m) = f.member;
  }
  for (std::size_t i = 0; i < directions.size(); ++i) {
    paper.memberCos(static_cast<int>(i) + 1) = directions[i].cos;
    paper.memberSin(static_cast<int>(i) + 1) = directions[i].sin;
  }
  paper.scaleFactor = layout.scaleFactor;
  paper.layoutStoreyCount = layout.storeyCount;
  paper.memberTotal = layout.membersPerStorey;
  paper.loadFilePath = set.ccl;
  for (std::size_t k = 0; k < loads.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    paper.editLoadMember(row) = loads[k].member;
    for (int c = 1; c <= DrawingPaperModel::loadComponents; ++c)
      paper.editLoad(c)(row) = loads[k].component[c - 1];
  }
  if (!loads.empty() && loads.size() < DrawingPaperModel::lastSlot)
    paper.editLoadMember(static_cast<int>(loads.size()) + 1) = 0;
  drawingKept(paper.editFileName);
}

// ---- Remove and Add --------------------------------------------------------------------------

void EXAMPLEFRM::Command44_Click() {
  paper.editDrawingMode = -1;
  for (ui::CommandButton* b : {&Command21, &Command22, &Command19, &Command48}) b->setVisible(false);
  for (ui::CommandButton* b : {&Command1, &Command13, &Command14}) b->setEnabled(false);
  const int n = paper.nextMember - 1;
  // A pick that names no member of the drawing (a number left from a member since removed)
  // counts as no pick.
  if (paper.memberToRemove < 1 || paper.memberToRemove > n) {
    paper.memberToRemove = 0;
    ui::MsgBox("PLEASE SELECT MEMBER THAT IS TO BE REMOVED");
    return;
  }
  const int s = runtime::CInt(paper.memberToRemove);
  if (ui::MsgBox("Are you sure want to delete selected line?", ui::vbYesNo) == ui::vbNo) {
    drawMember(s, kRed);
    paper.memberToRemove = 0;
    return;
  }
  deleteMember(s);
  paper.memberToRemove = 0;
}

void EXAMPLEFRM::Command45_Click() {
  paper.drawingEnabled = -1;
  paper.reuseLabels = 0;
  paper.editDrawingMode = 0;
  paper.obliqueView = -1;
  paper.selectMode = 0;
  paper.storeysRepeated = -1;
  for (ui::CommandButton* b : {&Command19, &Command21, &Command22, &Command48, &Command49})
    b->setVisible(true);
  Command13.setEnabled(true);
  Command14.setEnabled(true);
  // New members will be numbered with the rest: the boxes are emptied and the numbering goes.
  resetNumbering();
  suppressTakeBack_ = true;
  for (int b = 0; b <= 2 * paper.nextMember - 3; ++b) POSITXT(b).setText("");
  suppressTakeBack_ = false;
  ui::MsgBox("CLIK INSERT BEAM OR COLUMN SO AS TO INSERT BEAM/COLUMN");
}

// ---- Save Edit File --------------------------------------------------------------------------

void EXAMPLEFRM::Command46_Click() {
  const int n = paper.nextMember - 1;
  for (int k = 1; k <= n; ++k)
    if (paper.sectionWidth(k) == 0 || paper.sectionDepth(k) == 0) {
      ui::MsgBox("Please click *FILL PROPERTY* for the edited members");
      paper.editDrawingMode = -1;
      Command23.setEnabled(true);
      return;
    }
  for (ui::CommandButton* b : {&Command21, &Command22, &Command19, &Command48, &Command49})
    b->setVisible(false);
  if (ui::MsgBox(kJointQuestion, ui::vbYesNo) == ui::vbNo) {
    resetNumbering();
    suppressTakeBack_ = true;
    for (int b = 0; b <= 2 * n - 1; ++b) POSITXT(b).setText("");
    suppressTakeBack_ = false;
    Command20.setEnabled(true);
    ui::MsgBox(kNumberTheBoxes);
    return;
  }
  if (paper.editFileName.empty()) {
    ui::MsgBox("No saved drawing is open: please click :Edit File Drwg: first.");
    return;
  }
  if (!drawingComplete(*this, [this](double x, double y) { return jointAt(x, y); })) return;
  const std::optional<double> joints = askJointCount();
  if (!joints) return;
  const SpaceFrameFileSet set = SpaceFrameFileSet::fromChosenPath(paper.editFileName);
  SpaceFrameProject& project = spaceFrameProject();
  project.viewFilePath = set.mac;
  std::optional<PaperFileSet> files = workOutFiles(false, false);
  if (!files) return;
  files->jointCount = *joints;
  files->writeScaleFile = false;
  for (int k = 1; k <= n; ++k) paper.editLoadMember(k) = k;
  const bool withLoads = PathExists(paper.loadFilePath);
  std::string loadsFailed;
  const bool saved = saveOrTell(set.ddg, [&] {
    // The drawing, its loads (renumbered with its members) and the removal of its slab panels
    // (which name members by their old numbers) go in place together: a crash in the middle
    // leaves the set as it was or as saved, never a new drawing over the old loads.
    runtime::SaveTogether together(kWorkingFolder);
    frame3d::WritePaperFileSet(set, *files);
    if (withLoads) {
      try {
        frame3d::WriteMemberLoadFiles(paper.loadFilePath, n, [this](int k) {
          frame3d::MemberLoadRow row;
          row.member = paper.editLoadMember(k);
          for (int c = 1; c <= DrawingPaperModel::loadComponents; ++c)
            row.component[c - 1] = paper.editLoad(c)(k);
          return row;
        });
      } catch (const std::exception& e) {
        loadsFailed = frame3d::WhyLoadsNotSaved(e);
        return;  // nothing put in place
      }
    }
    if (PathExists(set.cor)) together.remove(set.cor);
    together.commit();
  });
  if (!loadsFailed.empty()) {
    ui::MsgBox("The drawing was not saved: " + loadsFailed +
                   ". The drawing and its load files are as they were.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  if (!saved) return;
  project.paperHandedOver = true;
  project.paperDrawingPath = set.ddg;
  drawingKept(paper.editFileName);
  Unload();
}

}  // namespace kvt
