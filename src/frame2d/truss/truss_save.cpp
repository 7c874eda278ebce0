// Writing the truss model: "Save", "Edit Data" and the edit of one member after the save. Every
// writer writes the whole file set, so that a reopened truss never misses its drawing or its
// supports, and the section input always draws the truss just written.
#include <initializer_list>
#include <optional>
#include <string>

#include "app/file_function.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "frame2d/held_values.h"
#include "frame2d/truss/truss_editor.h"
#include "runtime/error.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

bool Analisisfrmtruss::writeModel(int members, bool allLoadRows, bool newSectionInput) {
  // The joint count heads TINPUT1.DAT: one that is no number would stop the write half way,
  // after the files were emptied.
  if (!ui::wholeNumber(membernotxt.text())) {
    ui::MsgBox("The number of joints (without the support joints) is not a number: \"" +
                   membernotxt.text() + "\". Please write it in the box and save again.",
               ui::vbOKOnly);
    return false;
  }
  if (!frame2d::numberingServes(frame2d::jointNumbers(jointBoxTable, jointsNumbered),
                                *ui::wholeNumber(membernotxt.text()), finishedSupportCount))
    return false;
  ui::MsgBox("Give Data File Name", ui::vbOKOnly);
  CommonDialog1.CancelError = true;
  CommonDialog1.DialogTitle = "File Name to Save";
  CommonDialog1.InitDir = "C:\\KVT\\QUBREN\\";
  CommonDialog1.FileName = "*.dat";
  CommonDialog1.Filter = "*.dat|*.dat";
  CommonDialog1.DefaultExt = "dat";
  try {
    CommonDialog1.ShowSave();
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::errCancel) return false;
    throw;
  }
  const auto set = frame2d::FrameFileSet::fromChosenPath(CommonDialog1.FileName);
  if (!confirmReplacingSet(set.base, frame2d::FrameFileSet::suffixes(), savedSetBase))
    return false;
  SectionInputRequest& sections = shared().sectionInputRequest;
  sections.sectionFile1 = set.base + "1.cvl";
  sections.sectionFile2 = set.base + "2.cvl";
  sections.sectionFile3 = set.base + "3.cvl";
  sections.sectionFile4 = set.base + "4.cvl";
  if (newSectionInput) sections.sectionInputMode = -1;
  modelPath = set.dat;
  sections.trussXyFilePath = set.xy;
  lastSaveFailed = !saveOrTell(set.dat, [&] {
    frame2d::SaveTrussFiles(frameModel2D(), members, membernotxt.text(), scaleFactor, allLoadRows,
                            set);
  });
  if (lastSaveFailed) return false;
  savedSetBase = set.base;
  savedPrint = drawingPrint();
  modelPath = set.xy;
  return true;
}

void Analisisfrmtruss::Command2_Click() {
  FrameModel2D& m = frameModel2D();
  layMemberLabels(0, m.currentMember, false);
  for (int i = 0; i < m.currentMember; ++i) m.memberIndex(i) = static_cast<Integer>(i);
  if (!writeModel(m.currentMember, true, false)) return;
  finishedbtn.setEnabled(false);
  Editcmd.setEnabled(true);
  m.memberCount = m.currentMember;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Command1, &Combo1})
    c->setEnabled(false);
  Text36.setVisible(false);
  runcmd.setEnabled(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command6, &Command7, &Command41})
    c->setEnabled(false);
}

void Analisisfrmtruss::Editcmd_Click() {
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
    const std::optional<double> asked = frame2d::askMemberToEdit();
    if (!asked) return;  // cancelled: nothing edited or saved
    const double chosen = *asked;
    request.editInSerial = 0;
    for (int i = 0; i < m.memberCount; ++i)
      if (i + 1 == chosen) {
        edit(i);
        break;
      }
  }
  for (int i = 0; i < m.memberCount; ++i) m.memberIndex(i) = static_cast<Integer>(i);
  writeModel(m.memberCount, false, true);
}

void Analisisfrmtruss::editAfterSave() {
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& request = shared().propertyTableRequest;
  request.editingExisting = true;
  request.editInSerial = 0;
  request.editMember = m.currentMember = static_cast<Integer>(selMember.value_or(0));
  ui::forms().show("PropertyTable", ui::vbModal, this);
  for (int i = 0; i < m.memberCount; ++i) m.memberIndex(i) = static_cast<Integer>(i);
  writeModel(m.memberCount, false, true);
}

}  // namespace kvt
