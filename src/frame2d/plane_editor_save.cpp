// Saving the plane frame: "Save", "Edit Data", the save that ends member entry, and the
// re-save after a member is edited by a click. Every save writes the whole set, so that a
// reopened frame never misses its sizes or its supports.
#include <initializer_list>

#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "frame2d/held_values.h"
#include "frame2d/plane_editor.h"
#include "runtime/error.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

std::optional<std::string> Analisisfrm::askSavePath() {
  ui::MsgBox("Give Data File Name");
  CommonDialog1.DialogTitle = "File Name to Save";
  CommonDialog1.CancelError = true;
  CommonDialog1.InitDir = "C:\\KVT\\QUBREN\\";
  CommonDialog1.FileName = "*.dat";
  CommonDialog1.DefaultExt = "dat";
  CommonDialog1.Filter = "*.dat|*.dat";
  try {
    CommonDialog1.ShowSave();
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::errCancel) return std::nullopt;
    throw;
  }
  return CommonDialog1.FileName;
}

bool Analisisfrm::saveWholeSet(int members) {
  if (!numberingServes()) return false;
  std::optional<std::string> path = askSavePath();
  if (!path) return false;
  const auto set = frame2d::FrameFileSet::fromChosenPath(*path);
  if (!confirmReplacingSet(set.base, frame2d::FrameFileSet::suffixes(), savedSetBase))
    return false;
  lastSaveFailed = !saveOrTell(set.dat, [&] {
    frame2d::SaveFrameFiles(frameModel2D(), members, membernotxt.text(), set);
  });
  if (lastSaveFailed) return false;
  savedSetBase = set.base;
  savedPrint = drawingPrint();
  return true;
}

void Analisisfrm::Command2_Click() {
  FrameModel2D& m = frameModel2D();
  std::vector<frame2d::LabelJob> jobs;
  for (int i = 0; i < m.currentMember; ++i)
    if (const auto usual = usualLabelPlace(memberEndsInMetres(i, 0), memberEndsInMetres(i, 1),
                                           memberEndsInMetres(i, 2), memberEndsInMetres(i, 3),
                                           drawnMemberTable(i, 5), drawnMemberTable(i, 6)))
      jobs.push_back({i, i + 1, i, usual});
  layMemberLabels(jobs, true, false);
  for (int i = 0; i < m.currentMember; ++i) m.memberIndex(i) = static_cast<Integer>(i);
  if (!saveWholeSet(m.currentMember)) return;
  Editcmd.setEnabled(true);
  finishedbtn.setEnabled(false);
  m.memberCount = m.currentMember;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Command1, &Combo1,
                                                            &Command31, &Command32, &Command41})
    c->setEnabled(false);
  Text36.setVisible(false);
  runcmd.setEnabled(true);
}

bool Analisisfrm::closingSave() {
  // A numbering refused is mended in the boxes, whose numbers stay.
  if (!numberingServes()) return false;
  if (!saveWholeSet(frameModel2D().currentMember)) {
    nextJointNumber = 1;
    return false;
  }
  Editcmd.setEnabled(true);
  finishedbtn.setEnabled(false);
  return true;
}

void Analisisfrm::Editcmd_Click() {
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& request = shared().propertyTableRequest;
  request.editingExisting = true;
  auto edit = [&](int slot) {
    request.editMember = m.currentMember = static_cast<Integer>(slot);
    ui::forms().show("PropertyTable", ui::vbModal, this);
  };
  if (ui::MsgBox("Do you want Select Member in serial?", ui::vbYesNo, "Select Edit Option") ==
      ui::vbYes) {
    request.editInSerial = -1;
    for (int i = 0; i < m.memberCount; ++i)
      if (ui::MsgBox("Member no:" + runtime::CStr(i + 1), ui::vbYesNo, "select member no") ==
          ui::vbYes)
        edit(i);
  } else {
    request.editInSerial = 0;
    const std::optional<double> asked = frame2d::askMemberToEdit();
    if (!asked) return;  // cancelled: nothing edited or saved
    const double chosen = *asked;
    for (int i = 0; i < m.memberCount; ++i)
      if (i + 1 == chosen) {
        edit(i);
        break;
      }
  }
  saveWholeSet(m.memberCount);
}

void Analisisfrm::editMemberAndSave(int slot) {
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& request = shared().propertyTableRequest;
  request.editingExisting = true;
  request.editInSerial = 0;
  request.editMember = m.currentMember = static_cast<Integer>(slot);
  ui::forms().show("PropertyTable", ui::vbModal, this);
  saveWholeSet(m.memberCount);
}

}  // namespace kvt
