// The load files of apmloadfrm: "Finish" writes <base>.CCL and C:\KVT\input6.lod from the form's
// per-member record, "Open existing file" reads a <base>.CCL back into it, "Delet File" deletes
// the file set of the frame opened.
#include <exception>
#include <string>
#include <vector>

#include "analysis/result_set.h"
#include "analysis/space_input.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame3d/frame_files.h"
#include "frame3d/load_files.h"
#include "frame3d/load_form.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

// "member 3", "members 3 and 4", "members 3 to 5"; "no member" for none.
std::string memberRange(int first, int last) {
  if (last < first) return "no member";
  if (first == last) return "member " + std::to_string(first);
  return "members " + std::to_string(first) + (last == first + 1 ? " and " : " to ") +
         std::to_string(last);
}

}  // namespace

void apmloadfrm::Command1_Click() {
  Command4.setEnabled(false);
  Command6.setEnabled(false);
  Command7.setEnabled(false);
  if (ui::MsgBox("Are u sure no further editing is to be done?", ui::vbYesNo) == ui::vbNo) {
    Command3.setVisible(true);
    // A member typed in serial entry and not stored yet stays the member in hand, so that its
    // values go on being its own rather than no member's.
    if (!state.editMode && typedRecord.firstUnstored()) state.editingMember = Text1.text();
    state.editMode = true;
    return;
  }
  if (!keepTypedRecord()) return;
  closeRoad.refused();  // until the load files are saved
  Label62.setVisible(false);
  Label63.setVisible(false);
  CommonDialog1.DialogTitle = "GIVE THE DATA FILE NAME";
  const std::string frameBase = spaceFrameProject().frameBaseName;
  const std::string geometryBase =
      analysis::setNameOf(std::string(R"(C:\KVT\)") + analysis::kGeometrySetFile);
  // The save offers the loads' own name: the load file opened, else the frame's.
  const std::string own = !lastOpenedName.empty() ? FrameBaseName(lastOpenedName)
                          : !frameBase.empty()    ? frameBase
                                                  : geometryBase;
  CommonDialog1.FileName = own.empty() ? "*.CCL" : own + ".CCL";
  CommonDialog1.ShowSave();
  const std::string ccl = FrameBaseName(CommonDialog1.FileName) + ".CCL";
  // The loads of the frame being worked on (its geometry saved or opened last), or of the load
  // file opened, are this frame's own; any other existing load file is another frame's, replaced only when asked.
  const auto isOwn = [&ccl](const std::string& base) {
    return !base.empty() && runtime::equalsText(base + ".CCL", ccl);
  };
  if (!isOwn(frameBase) && !isOwn(geometryBase) &&
      !confirmReplacingFile(ccl,
                            lastOpenedName.empty() ? std::string()
                                                   : FrameBaseName(lastOpenedName) + ".CCL",
                            "A load file", "the loads of this frame"))
    return;
  const int rows = state.loadFormMemberCount;
  try {
    frame3d::WriteMemberLoadFiles(ccl, rows, [this](int i) {
      frame3d::MemberLoadRow r;
      r.member = state.loadRowMember(i).value_or(0);
      for (int k = 1; k <= kLoadComponentCount; ++k)
        r.component[k - 1] = state.loadRowValue[k - 1](i).value_or(0);
      return r;
    });
  } catch (const std::exception& e) {
    ui::MsgBox("The loads were not saved: " + frame3d::WhyLoadsNotSaved(e) +
               ". The load files are as they were.");
    return;
  }
  Unload();
  ui::MsgBox(
      "Please click 'DESIGN' and then click 'PROGRAMLIST' to run program '3D ANALYSIS' and click "
      "'OUTPUT' to get final result");
}

void apmloadfrm::Command2_Click() {
  Command16.setEnabled(true);
  Command19.setEnabled(true);
  state.loadFileOpened = true;
  for (int k = 1; k <= kLoadComponentCount; ++k)
    spaceFrameLoads().loadComponent(k)(state.serialMember) = 0;
  CommonDialog2.DialogTitle = "GIVE THE DATA FILE NAME";
  CommonDialog2.ShowOpen();
  const std::string ccl = FrameBaseName(CommonDialog2.FileName) + ".CCL";
  // The whole file is read before the table takes a row of it: a file cut short or damaged is
  // refused by name with nothing taken, so that no Finish saves half of it over the whole.
  std::vector<frame3d::MemberLoadRow> rows;
  if (FileExists(ccl)) {
    try {
      frame3d::ReadMemberLoadFile(ccl, [&](int i, const frame3d::MemberLoadRow& r) {
        if (i > kLastSpaceMember) runtime::raise(runtime::errSubscript);
        rows.push_back(r);
      });
    } catch (const runtime::Error& e) {
      ui::MsgBox("The load file was not opened: " +
                     (e.number() == runtime::errSubscript
                          ? ccl + " holds more than " + std::to_string(kLastSpaceMember) +
                                " members"
                          : e.description()) +
                     ". Nothing was taken from it.",
                 ui::vbOKOnly + ui::vbExclamation);
      return;
    }
    // Row i has always been read as member i's loads: a table of fewer rows is this frame's from
    // before members were added at its end, and one of more rows than the frame has members
    // cannot be this frame's (its later loads would fall on no member, or on the wrong ones).
    const int members = state.loadFormMemberCount;
    const int held = static_cast<int>(rows.size());
    if (held > members) {
      ui::MsgBox("The load file was not opened: " + ccl + " holds the loads of " +
                     std::to_string(held) + " members, more than the " + std::to_string(members) +
                     " of the frame saved last (C:\\KVT\\APM11.CVL): they are the loads of another "
                     "frame, or of this one before members were removed. Nothing was taken from it.",
                 ui::vbOKOnly + ui::vbExclamation);
      return;
    }
    if (held < members)
      ui::MsgBox(ccl + " holds the loads of " + std::to_string(held) +
                     " members, where the frame saved last (C:\\KVT\\APM11.CVL) has " +
                     std::to_string(members) + ": its rows are taken as the loads of " +
                     memberRange(1, held) + ", as when it was saved. It gives no loads to " +
                     memberRange(held + 1, members) +
                     ": please enter them (\"Edit data\") before \"Finish\".",
                 ui::vbOKOnly + ui::vbInformation);
  }
  lastOpenedName = CommonDialog2.FileName;
  std::string table = RichTextBox1.text();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    state.loadRowMember(i) = rows[k].member;
    for (int c = 1; c <= kLoadComponentCount; ++c)
      state.loadRowValue[c - 1](i) = rows[k].component[c - 1];
    table += formatInputTableRow(i);
  }
  RichTextBox1.setText(table);
  ui::MsgBox("Please clicK :FINISH: Command to proceed");
  Command2.setEnabled(false);
}

void apmloadfrm::Command19_Click() {
  if (!confirmDeleting("Are You Sure Want to Delete this File?")) return;
  // Only a name actually chosen in "Open existing file" gives a base, never a pattern.
  if (lastOpenedName.empty() || lastOpenedName.find_first_of("*?") != std::string::npos) return;
  // Values changed since the file was opened go with it only as the user says.
  if (!closeRoad.mayLose(*this, tableValues(), "Deleting the file empties the form and loses them",
                         "delete it all the same", &opened_))
    return;
  const std::string base = FrameBaseName(lastOpenedName);
  for (const char* ext : {".DDG", ".ccc", ".cvl", ".ccl", ".COR", ".mac", ".MAX", ".ANG"})
    if (PathExists(base + ext)) host::deleteFile(base + ext);
  Picture1.Cls();
  Picture1.setVisible(false);
  Text1.setText("");
  for (int k = 1; k <= kLoadComponentCount; ++k) componentBox(k).setText("");
  typedRecord.settle();
  RichTextBox1.setText("");
  RichTextBox2.setText("");
}

}  // namespace kvt
