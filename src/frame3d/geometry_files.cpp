// The geometry files of apmfrm: "Finish" writes APM11.CVL, APM12.CVL, APM14.CVL and <base>.CCC,
// "Open existing file" reads a <base>.CCC back into the table, "Delet File" deletes the file
// set of the frame opened.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/space_input.h"
#include "app/engine_launch.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame3d/frame_files.h"
#include "frame3d/geometry_form.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/save_together.h"
#include "runtime/text.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr const char* kApm11 = R"(C:\KVT\APM11.CVL)";
constexpr const char* kApm12 = R"(C:\KVT\APM12.CVL)";
constexpr const char* kApm14 = R"(C:\KVT\APM14.CVL)";
const std::string kGeometrySet = std::string(R"(C:\KVT\)") + analysis::kGeometrySetFile;

std::string fileField(const std::optional<double>& v) {
  return v ? runtime::writeNumberText(*v) : std::string();
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
  runtime::ScopedFile out(path, runtime::OpenMode::Output);
  for (const std::string& line : lines) runtime::Print(out, line);
  out.close();
}

void prepareDialog(ui::CommonDialog& d) {
  d.DialogTitle = "GIVE THE DATA FILE NAME";
}


}  // namespace

void apmfrm::Command1_Click() {
  Command4.setEnabled(false);
  if (ui::MsgBox("Are u sure no further editing is to be done?", ui::vbYesNo) == ui::vbNo) {
    Command3.setVisible(true);
    // A member typed as a new one and not stored yet stays the member in hand, so that its
    // values go on being its own.
    if (!state.tableEditMode && typedRecord.firstUnstored())
      state.selectedSpaceMember = state.nextSpaceMember;
    state.tableEditMode = true;
    return;
  }
  if (!keepTypedMember()) return;
  closeRoad.refused();  // until the files are saved
  // One count for the count lines and the member lines: the one the user gave, which the
  // analysis reads as the number of member records that follow.
  if (!countsTaken()) return;
  const double given = runtime::Val(Text1.text());
  prepareDialog(CommonDialog1);
  CommonDialog1.FileName = ownFileName();
  CommonDialog1.ShowSave();
  const std::string base = FrameBaseName(CommonDialog1.FileName);
  const std::string ccc = base + ".CCC";
  if (!confirmReplacingSet(base, {".CCC"}, FrameBaseName(lastOpenedName))) {
    return;
  }
  if (auto bad = frame3d::FirstUnwritable({kApm14, ccc, kApm11, kApm12, kGeometrySet})) {
    ui::MsgBox("The file " + *bad + " cannot be written: " + frame3d::WhyUnwritable(*bad) +
               ". Nothing was saved.");
    return;
  }
  frame3d::ClearLeftTemporaries();
  const runtime::Integer count = runtime::CInt(given);
  state.spaceMemberCount = count;

  int drawingFlag = 0;
  if (FileExists(base + ".DDG")) {
    spaceFrameProject().frameDrawingPath = base + ".ddg";
    spaceFrameProject().frameBaseName = base;
    drawingFlag = 1;
  } else {
    ui::MsgBox("No Drawing for  the selected frame is availabe");
  }

  std::vector<std::string> apm12 = {runtime::writeNumberText(runtime::Val(Text2.text()))};
  const GeometryFormState& s = state;
  for (int i = 1; i <= count; ++i)
    apm12.push_back(fileField(s.spaceMemberNo(i)) + "," + fileField(s.spaceMemberIp(i)) + "," +
                    fileField(s.spaceMemberTp(i)) + "," + fileField(s.spaceMemberX(i)) + "," +
                    fileField(s.spaceMemberY(i)) + "," + fileField(s.spaceMemberZ(i)) + "," +
                    fileField(s.spaceMemberWidth(i)) + "," +
                    runtime::writeNumberText(s.spaceMemberDepth(i)));
  apm12.push_back("0,0,0,0,0,0,0,0");
  apm12.push_back("-1,0,0,0,0,0,0,0");
  const std::string countLine = runtime::writeNumberText(given);
  std::vector<std::string> geometry = {countLine};
  geometry.insert(geometry.end(), apm12.begin(), apm12.end());

  // The user's file and the working files are saved together: when one cannot be saved none is
  // (the working files stay those of the last frame finished, and the form stays open with what
  // was typed), and a crash in the middle leaves all as they were or all as saved.
  {
    runtime::SaveTogether together(kWorkingFolder);
    for (const auto& [path, lines] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {ccc, geometry},
             {kApm14, {std::to_string(drawingFlag)}},
             {kApm11, {countLine}},
             {kApm12, apm12},
             // The loads are taken only when they were finished for this same frame.
             {kGeometrySet, {base}}})
      if (!saveOrTell(path, [&] { writeLines(path, lines); })) return;
    if (!saveOrTell(ccc, [&] { together.commit(); })) return;
  }
  Unload();
}

std::string apmfrm::ownFileName() const {
  // The frame's own name: the file it was opened from, else the drawing it was drawn on; a new
  // frame has none yet.
  const SpaceFrameProject& project = spaceFrameProject();
  if (state.drawingFromPaper && !project.paperDrawingPath.empty())
    return FrameBaseName(project.paperDrawingPath) + ".CCC";
  if (!lastOpenedName.empty()) return FrameBaseName(lastOpenedName) + ".CCC";
  return "*.CCC";
}

void apmfrm::Command2_Click() {
  // Values typed here are replaced only as the user says, as the close asks about them.
  if (!closeRoad.mayLose(*this, tableValues(), "Opening a file replaces them",
                         "open a file all the same"))
    return;
  Command13.setEnabled(true);
  Command5.setEnabled(false);
  prepareDialog(CommonDialog2);
  CommonDialog2.ShowOpen();
  const std::string path = FrameBaseName(CommonDialog2.FileName) + ".CCC";
  // The whole file is checked before the form takes anything from it: a damaged or foreign file
  // would otherwise leave half a table that the next Finish saves over the user's file. A file
  // refused is not the frame opened either, so "Delet File" never reaches its set.
  std::vector<std::string> lines;
  if (FileExists(path)) {
    lines = frame3d::FileLines(path);
    if (const std::string why = frame3d::GeometryFileProblem(lines); !why.empty()) {
      ui::MsgBox(path + " is not a complete geometry file: " + why +
                     ". Nothing was taken from it.",
                 ui::vbOKOnly + ui::vbExclamation);
      return;
    }
  }
  state.drawingFromPaper = false;
  spaceFrameProject().projectFileName = CommonDialog2.FileName;
  lastOpenedName = CommonDialog2.FileName;
  if (!lines.empty()) {
    const double count = runtime::Val(lines[0]);
    Text1.setText(runtime::CStr(count));
    state.spaceMemberCount = runtime::CInt(count);
    Text2.setText(runtime::CStr(runtime::Val(lines[1])));
    std::string table = RichTextBox1.text();
    // The check above found the record whose member number is 0 or empty: the walk ends there.
    for (int i = 1;; ++i) {
      const std::vector<double> f = recordFields(lines[static_cast<std::size_t>(i) + 1]);
      const double member = f.empty() ? 0 : f[0];
      // The end row of a full table (1,500 members) has no slot of its own: the table's
      // bound is its end.
      if (i > kLastSpaceMember) {
        if (member != 0)
          ui::MsgBox(path + " holds more than " + std::to_string(kLastSpaceMember) +
                     " members: the first " + std::to_string(kLastSpaceMember) +
                     " were read.");
        break;
      }
      state.spaceMemberNo(i) = member;
      if (member == 0) break;
      takeRecord(i, f);
      table += tableLine(i);
    }
    RichTextBox1.setText(table);
  }
  ui::MsgBox("Please click :FINISH: Command to proceed");
  Command2.setEnabled(false);
  opened_ = closeRoad.shown(*this, tableValues());
}

void apmfrm::Command13_Click() {
  if (!confirmDeleting("Are You Sure Want to Delete this File?")) return;
  if (lastOpenedName.empty()) return;
  // Values changed since the file was opened go with it only as the user says.
  if (!closeRoad.mayLose(*this, tableValues(), "Deleting the file empties the form and loses them",
                         "delete it all the same", &opened_))
    return;
  const std::string base = FrameBaseName(lastOpenedName);
  // Names are taken as they stand: a pattern never becomes a base.
  if (base.find_first_of("*?") != std::string::npos) return;
  for (const char* ext : {".DDG", ".ccc", ".cvl", ".ccl", ".COR", ".mac", ".MAX", ".ANG"})
    if (PathExists(base + ext)) host::deleteFile(base + ext);
  Picture1.Cls();
  Picture1.setVisible(false);
  for (ui::TextBox* b :
       {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10})
    b->setText("");
  typedRecord.settle();
  RichTextBox1.setText("");
  Command5.setEnabled(true);
  Command2.setEnabled(false);
}

}  // namespace kvt
