#include "frame2d/design_workspace.h"
#include "frame2d/held_values.h"
#include "frame2d/member_labels.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/engine_launch.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "frame2d/support_legend.h"
#include "host/fileops.h"
#include "runtime/files.h"
#include "runtime/save_together.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

using frame2d::FrameFileSet;

namespace {

constexpr double kTopRow = 0, kBottomRow = 10200, kButtonHeight = 495;

// Restores a flag however a handler ends.
struct ResetOnExit {
  runtime::Integer& flag;
  ~ResetOnExit() { flag = 0; }
};

void sectionFilesOf(const std::string& base) {
  SectionInputRequest& s = shared().sectionInputRequest;
  s.sectionFile1 = base + "1.cvl";
  s.sectionFile2 = base + "2.cvl";
  s.sectionFile3 = base + "3.cvl";
  s.sectionFile4 = base + "4.cvl";
}

}  // namespace

Designfrm::Designfrm()
    : ui::Form("Designfrm"),
      Command2(*this, "Command2", {1680, kTopRow, 1395, kButtonHeight}, "Basic Information"),
      opencmd(*this, "opencmd", {3120, kTopRow, 1395, kButtonHeight}, "Existing File"),
      newcmd(*this, "newcmd", {4560, kTopRow, 1275, kButtonHeight}, "New Drawing"),
      Tablecmd(*this, "Tablecmd", {5880, kTopRow, 1275, kButtonHeight}, "Table"),
      programlbtn(*this, "programlbtn", {7200, kTopRow, 1275, kButtonHeight}, "Program List"),
      showcmd(*this, "showcmd", {80, kBottomRow, 1935, kButtonHeight}, "Show Member Data"),
      showmembertxt(*this, "showmembertxt", {2040, kBottomRow, 555, kButtonHeight}),
      editcmd(*this, "editcmd", {2640, kBottomRow, 1035, kButtonHeight}, "Edit Data"),
      analysisbtn(*this, "analysisbtn", {3720, kBottomRow, 1395, kButtonHeight}, "Run Analysis"),
      Command1(*this, "Command1", {5160, kBottomRow, 1275, kButtonHeight}, "BM/SF DIA."),
      Command6(*this, "Command6", {6480, kBottomRow, 915, kButtonHeight}, "SWAY"),
      deletebtn(*this, "deletebtn", {7440, kBottomRow, 1035, kButtonHeight}, "Delete File"),
      Label1(*this, "Label1", {9240, 10020, 2775, 255}, "Red text         Roller support"),
      Label2(*this, "Label2", {9240, 10290, 2775, 255}, "green text         Hinge support"),
      Label3(*this, "Label3", {9240, 10560, 2775, 255}, "Blue text         fix support"),
      Picture1(*this, "Picture1", {4560, 0, 10695, 10215}),
      Command106(*this, "Command106", {9720, 7305, 900, 255}, "SF Frame", &Picture1),
      Command105(*this, "Command105", {9720, 7580, 900, 255}, "BM-Frame", &Picture1),
      Command10(*this, "Command10", {9720, 7840, 900, 255}, "SWAY", &Picture1),
      Command104(*this, "Command104", {9720, 8120, 900, 255}, "ZOOM+VE", &Picture1),
      Command103(*this, "Command103", {9720, 8390, 900, 255}, "ZOOM-VE", &Picture1),
      Command102(*this, "Command102", {9720, 8650, 900, 255}, "DOWN", &Picture1),
      Command101(*this, "Command101", {9720, 8920, 900, 255}, "UP", &Picture1),
      Command9(*this, "Command9", {9720, 9200, 900, 255}, "MOVE <", &Picture1),
      Command8(*this, "Command8", {9720, 9450, 900, 255}, "MOVE >", &Picture1),
      Command7(*this, "Command7", {9720, 9720, 900, 255}, "EXIT", &Picture1),
      Picture2(*this, "Picture2", {0, 0, 12135, 9855}),
      Command111(*this, "Command111", {0, 0, 495, 255}, "+VE", &Picture2),
      Command112(*this, "Command112", {500, 0, 495, 255}, "-VE", &Picture2),
      Command113(*this, "Command113", {1000, 0, 375, 255}, "<", &Picture2),
      Command114(*this, "Command114", {1400, 0, 375, 255}, ">", &Picture2),
      Command115(*this, "Command115", {1780, 0, 495, 255}, "DN", &Picture2),
      Command116(*this, "Command116", {2300, 0, 495, 255}, "UP", &Picture2),
      Command117(*this, "Command117", {2800, 0, 495, 255}, "Exit", &Picture2),
      Option3(*this, "Option3", {0, 360, 615, 255}, "udl", &Picture2),
      Option4(*this, "Option4", {600, 360, 495, 255}, "pl", &Picture2),
      Option5(*this, "Option5", {1080, 360, 495, 255}, "tl", &Picture2),
      Option6(*this, "Option6", {1560, 360, 615, 255}, "vdl", &Picture2),
      Option7(*this, "Option7", {2160, 360, 495, 255}, "m", &Picture2),
      Option8(*this, "Option8", {2640, 360, 615, 255}, "hide", &Picture2),
      Label4(*this, "Label4", {0, 720, 1695, 255}, "Pointer shows member", &Picture2),
      Text1(*this, "Text1", {1680, 720, 1095, 285}, {}, &Picture2),
      positiontxt(*this, "positiontxt"),
      lblshow(*this, "lblshow"),
      CommonDialog1(*this, "CommonDialog1") {
  setCaption("Design Form");
  // Wide enough for the result panel beside the frame.
  setClientSize(15360, 10845);
  setStartUpPosition(ui::StartUpPosition::WindowsDefault);

  opencmd.setToolTipText("Show Exsting Drawing of 2D Frame File");
  newcmd.setToolTipText("To draw sections");
  Tablecmd.setToolTipText("To write data on excel sheet");
  programlbtn.setToolTipText("Open various design program list");
  showcmd.setToolTipText("shows width & depth of selected member for opened existing file");
  editcmd.setToolTipText("command button to edit member data for the opened existing file");
  analysisbtn.setToolTipText("command button to run analysis for the opened existing file");
  deletebtn.setToolTipText("delete the opened file");

  legendLines = frame2d::MakeSupportLegend(*this, 8480, 10140, 270);
  for (auto& line : legendLines) line->setVisible(false);
  Label1.setForeColor(kRollerColour);
  Label2.setForeColor(kHingeColour);
  Label3.setForeColor(kFixedColour);
  for (ui::Label* l : {&Label1, &Label2, &Label3}) l->setVisible(false);

  for (int i = 0; i < jointBoxes; ++i) {
    ui::TextBox& box = positiontxt.add(i, ui::Place{0, 0, 400, 255});
    box.setVisible(false);
  }
  for (int i = 0; i < memberLabels; ++i) lblshow.add(i, ui::Place{0, 0, 500, 255}, "M");

  Command2.Click = [this] { ui::forms().show("designbasicinformationfrm", ui::vbModal, this); };
  opencmd.Click = [this] { opencmd_Click(); };
  newcmd.Click = [this] { newcmd_Click(); };
  Tablecmd.Click = [] { ui::forms().show("excelfrm", ui::vbModeless); };
  programlbtn.Click = [] { ui::forms().show("ProgramList", ui::vbModeless); };
  showcmd.Click = [this] { showcmd_Click(); };
  showmembertxt.KeyPress = [this](int& key) { showmembertxt_KeyPress(key); };
  editcmd.Click = [this] { editcmd_Click(); };
  analysisbtn.Click = [this] { analysisbtn_Click(); };
  deletebtn.Click = [this] { deletebtn_Click(); };
  wirePanels();
}

void Designfrm::Form_Load() {
  loadProgramIcon();
  Picture1.setVisible(false);
  Picture2.setVisible(false);
  Command6.setVisible(false);
  for (ui::CommandButton* b : {&Command7, &Command8, &Command9, &Command10}) b->setVisible(false);
  showcmd.setEnabled(false);
  for (auto& [i, box] : positiontxt) box->setVisible(false);
  for (auto& [i, label] : lblshow) {
    label->setVisible(false);
    label->setCaption("M");
  }
  analysisbtn.setVisible(false);
  Command1.setVisible(false);
  deletebtn.setEnabled(false);
  // Nothing is opened yet: a set saved in an earlier session is another frame's.
  openedFramePath.clear();
  openedSupports.reset();
  // The panels start empty.
  memberScreenX1 = memberScreenY1 = memberScreenX2 = memberScreenY2 = frame2d::ViewSlots();
  sway = frame2d::SwayLines();
  symbols = frame2d::SymbolTables();
  hitBoxes = frame2d::HitBoxes();
}

void Designfrm::opencmd_Click() {
  for (ui::Label* l : {&Label1, &Label2, &Label3}) l->setVisible(true);
  for (auto& line : legendLines) line->setVisible(true);
  showcmd.setEnabled(true);
  shared().sectionInputRequest.sectionInputMode = 0;

  CommonDialog1.DialogTitle = "XY Data File Name";
  CommonDialog1.Filter = "qubren files(*.dat)|*.dat";
  CommonDialog1.CancelError = false;
  CommonDialog1.FileName.clear();
  CommonDialog1.ShowOpen();
  const std::string chosenPath = CommonDialog1.FileName;
  if (chosenPath.empty()) {
    openedFramePath.clear();
    openedSupports.reset();
    return;
  }
  const FrameFileSet set = FrameFileSet::fromChosenPath(chosenPath);

  // The frame is taken in whole or not at all: a coordinate or support file that cannot be read
  // leaves the model, the supports and the drawing of the frame shown before as they were. Its
  // supports are held here until it is saved again: the working files stay as the last save
  // left them.
  FrameModel2D& m = frameModel2D();
  const auto before = std::make_unique<FrameModel2D>(m);
  frame2d::SupportRows supports;
  try {
    frame2d::ReadFrameXyFile(set.xy);
    supports = frame2d::ReadSupportRows(set.sup);
  } catch (const runtime::Error&) {
    m = *before;
    throw;
  }
  openedSupports = std::move(supports);
  openedFramePath = chosenPath;
  sectionFilesOf(set.base);
  if (m.membersRead > maxMembersShown) {
    ui::MsgBox("This frame has " + runtime::CStr(m.membersRead) +
                   " members; the design workspace can show at most " +
                   runtime::CStr(maxMembersShown) + ".",
               ui::vbOKOnly);
    return;
  }
  for (int i = 0; i < m.membersRead; ++i) {
    const double X1 = m.screenX(m.memberX1(i)), Y1 = m.screenY(m.memberY1(i));
    const double X2 = m.screenX(m.memberX2(i)), Y2 = m.screenY(m.memberY2(i));
    m.setProjections(i);
    Line(X1, Y1, X2, Y2, ui::RGB(0, 255, 0));
    ui::TextBox& ip = positiontxt(2 * i);
    ip.move(X1, Y1 + 50, 400, 255);
    ip.setVisible(true);
    ip.setText(runtime::CStr(m.memberIp(i)));
    ui::TextBox& tp = positiontxt(2 * i + 1);
    tp.move(X2, Y2 + 50, 400, 255);
    tp.setVisible(true);
    tp.setText(runtime::CStr(m.memberTp(i)));
  }
  layMemberLabels();
  colourSupports(set.sup);
  deletebtn.setEnabled(true);
}

void Designfrm::layMemberLabels() {
  const FrameModel2D& m = frameModel2D();
  frame2d::MemberLabelLayout layout;
  for (int i = 0; i < m.membersRead; ++i)
    layout.addLine({m.screenX(m.memberX1(i)), m.screenY(m.memberY1(i)), m.screenX(m.memberX2(i)),
                    m.screenY(m.memberY2(i))});
  frame2d::addShownBoxes(layout, positiontxt);
  std::vector<frame2d::LabelJob> jobs;
  for (int slot = 0; slot < m.membersRead && static_cast<int>(jobs.size()) <= 500; ++slot) {
    const double x1 = m.memberX1(slot) / 10000, y1 = m.memberY1(slot) / 10000;
    const double x2 = m.memberX2(slot) / 10000, y2 = m.memberY2(slot) / 10000;
    const double dy = y2 - y1, h = std::abs(dy) / 2;
    const double Xm = ((x1 + x2) / 2) * 10000 / m.drawingScale + 360;
    auto Y = [&m](double v) { return 9480 - v * 10000 / m.drawingScale; };
    std::optional<frame2d::LabelBox> usual;
    if (y1 == y2 && x1 >= 0 && x2 > 0)
      usual = frame2d::LabelBox{Xm - 225, Y(y1) - 300, 500, 255};
    else if (x1 == x2 && x1 >= 0 && y2 >= 0)
      usual = frame2d::LabelBox{Xm + 400, Y(y1 + h), 500, 255};
    else if (x1 >= 0 && x2 > 0 && dy > 0)
      usual = frame2d::LabelBox{Xm + 150, Y(y1 + h) + 100, 500, 255};
    else if (x1 >= 0 && x2 > 0 && dy < 0)
      usual = frame2d::LabelBox{Xm - 500, Y(y1 - h), 500, 255};
    else
      continue;
    const int label = static_cast<int>(jobs.size());
    jobs.push_back({label, label + 1, slot, usual});
  }
  frame2d::layMemberLabels(*this, lblshow, layout, jobs, true);
}

void Designfrm::colourSupports(const std::string& supPath) {
  if (!FileExists(supPath)) return;
  const int boxesInUse = 2 * frameModel2D().membersRead;
  const int file = runtime::FreeFile();
  runtime::Open(supPath, runtime::OpenMode::Input, file);
  struct Closer {
    int n;
    ~Closer() { runtime::Abandon(n); }  // a file read: only its number to free
  } closer{file};
  while (!runtime::Eof(file)) {
    std::vector<double> f = frame2d::recordFields(runtime::LineInput(file));
    f.resize(4, 0);
    const double joint = f[0], rotation = f[1], horizontal = f[2], vertical = f[3];
    std::optional<ui::Color> colour;
    if (rotation != 0 && ((horizontal != 0 && vertical == 0) || (horizontal == 0 && vertical != 0)))
      colour = kRollerColour;
    else if (rotation != 0 && horizontal == 0 && vertical == 0)
      colour = kHingeColour;
    else if (rotation == 0 && horizontal == 0 && vertical == 0)
      colour = kFixedColour;
    const std::string jointText = runtime::CStr(joint);
    for (int b = 0; b <= boxesInUse && positiontxt.exists(b); ++b) {
      ui::TextBox& box = positiontxt(b);
      if (box.text().empty()) box.setText("0");
      if (colour && box.text() == jointText) box.setForeColor(*colour);
    }
    if (joint < 0) break;
  }
}

// Loads of the opened set for the member table and the load panel. Without a complete load file
// the loads of a frame opened earlier would pass for this one's, so they are cleared and the user
// is told; a file of more members than the image holds cannot be edited at all.
bool Designfrm::readLoads() {
  const FrameFileSet set = FrameFileSet::fromChosenPath(openedFramePath);
  FrameModel2D& m = frameModel2D();
  switch (frame2d::ReadFramePropFile(set.prop)) {
    case frame2d::PropRead::Filled:
      return true;
    case frame2d::PropRead::TooLarge:
      ui::MsgBox("The loads of more than " + std::to_string(frame2d::kPropImageMembers) +
                     " members cannot be read here.",
                 ui::vbOKOnly);
      return false;
    default:
      break;
  }
  for (int i = 0; i < m.membersRead; ++i)
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) {
      m.load(k, i) = 0;
      const int row = 22 * i + k - 1;
      if (row <= 10000) m.propFileImage(row, 1) = 0;
    }
  ui::MsgBox("The load file " + set.prop + " is missing or incomplete: the members have no loads.",
             ui::vbOKOnly);
  return true;
}

void Designfrm::editcmd_Click() {
  analysisbtn.setVisible(true);
  PropertyTableRequest& r = shared().propertyTableRequest;
  r.editFromLoadedFile = -1;
  ResetOnExit reset{r.editFromLoadedFile};
  if (openedFramePath.empty()) return;
  if (!readLoads()) return;
  editMembers();
  resave();
}

void Designfrm::editMembers() {
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& r = shared().propertyTableRequest;
  auto edit = [this, &m, &r](int i) {
    r.editMember = static_cast<runtime::Integer>(i);
    m.currentMember = static_cast<runtime::Integer>(i);
    r.pendingIp = runtime::CInt(m.memberIp(i));
    r.pendingTp = runtime::CInt(m.memberTp(i));
    // Every member here has its width and depth to edit, whatever model the table served last.
    r.noSectionSize = 0;
    ui::forms().show("PropertyTable", ui::vbModal, this);
  };
  if (ui::MsgBox("Do you want Select Member in serial?", ui::vbYesNo, "Select Edit Option") ==
      ui::vbYes) {
    for (int i = 0; i < m.membersRead; ++i)
      if (ui::MsgBox("Member no:" + std::to_string(i + 1), ui::vbYesNo, "select member no") ==
          ui::vbYes)
        edit(i);
  } else {
    const std::optional<double> asked = frame2d::askMemberToEdit();
    if (!asked) return;
    const double n = *asked;
    for (int i = 0; i < m.membersRead; ++i) {
      if (i + 1 == n) {
        edit(i);
        break;
      }
    }
  }
}

void Designfrm::resave() {
  FrameModel2D& m = frameModel2D();
  for (int i = 0; i < m.membersRead; ++i) m.memberIndex(i) = static_cast<runtime::Integer>(i);
  ui::MsgBox("Resave the Data File Name", ui::vbOKOnly);
  CommonDialog1.CancelError = true;
  CommonDialog1.DefaultExt = "dat";
  CommonDialog1.Filter = "*.dat";
  CommonDialog1.FileName = "*.dat";
  CommonDialog1.FilterIndex = 1;
  CommonDialog1.DialogTitle = "File Name to Save";
  CommonDialog1.ShowSave();
  const std::string chosenPath = CommonDialog1.FileName;
  const FrameFileSet set = FrameFileSet::fromChosenPath(chosenPath);
  // Saving over the set that was opened asks nothing; over another frame's set, it asks first.
  if (!confirmReplacingSet(set.base, FrameFileSet::suffixes(),
                           FrameFileSet::fromChosenPath(openedFramePath).base))
    return;

  frame2d::InputPair pair = frame2d::InputPair::Frame;
  if (ui::MsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?",
                 ui::vbYesNo) == ui::vbYes) {
    savedModelKind = 1;
    pair = frame2d::InputPair::Truss;
  } else if (ui::MsgBox("Is this 2D Frame,Flat slab Frame with rectangle/square section Or "
                        "Folded plate?",
                        ui::vbYesNo) == ui::vbYes) {
    savedModelKind = 2;
  } else {
    savedModelKind = 3;
  }
  shared().memberDiagramRequest.frame2dKind = static_cast<runtime::Integer>(savedModelKind);

  const int members = m.membersRead;
  // A failed save (a full disk) is told first, naming the file and why, and the analysis is
  // not offered: its input may not be this frame's.
  if (!saveOrTell(set.dat, [&] {
        runtime::SaveTogether together(kWorkingFolder);
        frame2d::WriteXyFile(m, members, m.frameJointCount, set.xy);
        frame2d::WriteMemberFiles(m, members, m.frameJointCount, set.dat,
                                  frame2d::inputDatPath(pair));
        frame2d::WriteLoadFiles(m, members, set.prop, frame2d::inputLodPath(pair));
        // The supports go with the set too, or the re-saved frame would reopen without them,
        // and into the working COOD.DAT beside the members they hold.
        shared().supportQuery.supportFilePath = set.sup;
        if (openedSupports) {
          frame2d::WriteSupportRows(*openedSupports, set.sup);
          frame2d::WriteSupportRows(*openedSupports, frame2d::kCoodFromSaved);
        } else {
          frame2d::AppendCoordinateRows(frame2d::kCoodFromSaved);
        }
        frame2d::WritePlaneSetNote(set.base, pair);
        together.commit();
      }))
    return;
  openedFramePath = chosenPath;
  const char* messages[] = {"Please click 'Run Analysis' for 2D Truss/Flat Slab",
                            "Please click 'Run Analysis' for 2D Frame/Flat Slab/Folded Plates",
                            "Please click 'Run Analysis' for Continous Beam/Slab"};
  ui::MsgBox(messages[savedModelKind - 1], ui::vbOKOnly);
}

void Designfrm::deletebtn_Click() {
  if (!confirmDeleting("Are You Sure Want to Delete this File?")) return;
  const FrameFileSet set = FrameFileSet::fromChosenPath(openedFramePath);
  // Delete whatever of the set is there and name what was not, rather than stop half-way.
  std::string missing;
  for (const std::string& path : set.all()) {
    if (PathExists(path))
      host::deleteFile(path);
    else
      missing += "\r\n" + path;
  }
  sectionFilesOf(set.base);
  const SectionInputRequest& s = shared().sectionInputRequest;
  for (const std::string* path : {&s.sectionFile1, &s.sectionFile2, &s.sectionFile3,
                                  &s.sectionFile4})
    if (FileExists(*path)) host::deleteFile(*path);
  if (!missing.empty()) {
    ui::MsgBox("File not Found" + missing, ui::vbOKOnly);
    deletebtn.setEnabled(false);
    return;
  }
  Unload();
  ui::forms().show("mainfrm", ui::vbModeless);
}

void Designfrm::analysisbtn_Click() {
  Command1.setVisible(true);
  if (savedModelKind == 1) {
    ui::forms().show("frmtrussprop", ui::vbModeless);
  } else if (savedModelKind == 2) {
    ui::forms().show("frm2Dframe", ui::vbModeless);
    Command6.setVisible(true);
  } else {
    ui::forms().show("frmCbeamframe", ui::vbModeless);
  }
}

void Designfrm::showcmd_Click() {
  Picture2.setVisible(true);
  Picture2.Cls();
  Picture2.move(0, 0, 12135, 9855);
  loadView().fill(frameModel2D(), frameModel2D().membersRead - 1);
  if (openedFramePath.empty()) return;
  readLoads();
}

void Designfrm::showmembertxt_KeyPress(int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  const FrameModel2D& m = frameModel2D();
  // A slip is named; a number that is no member still shows nothing.
  const std::string typed = showmembertxt.text();
  const double v = ui::wholeNumber(typed).value_or(std::nan(""));
  if (!(std::fabs(v) < 32767)) {
    ui::MsgBox("Please write the number of a member of the frame.", ui::vbOKOnly);
    return;
  }
  const runtime::Integer n = runtime::CInt(v);
  for (int i = 0; i < m.membersRead; ++i)
    if (i + 1 == n)
      ui::MsgBox("Width= " + runtime::CStr(m.memberWidth(i)) + "Depth=" +
                     runtime::CStr(m.memberDepth(i)),
                 ui::vbOKOnly);
}

void Designfrm::newcmd_Click() {
  showcmd.setVisible(true);
  showmembertxt.setVisible(true);
  editcmd.setVisible(true);
  ui::forms().show("drawDrawing", ui::vbModeless);
}

void Designfrm::Form_Unload(int& /*cancel*/) {
  FrameModel2D& m = frameModel2D();
  for (int i = 0; i < m.membersRead; ++i) {
    m.memberDx(i) = 0;
    m.memberDy(i) = 0;
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, i) = 0;
  }
  m.membersRead = 0;
  m.currentMember = 0;
  m.memberCount = 0;
  ui::forms().show("flashform", ui::vbModeless);
  ui::forms().show("mainfrm", ui::vbModeless);
}

}  // namespace kvt
