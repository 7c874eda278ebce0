#include "viewer/find_form.h"

#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/richtext.h"
#include "viewer/editor_control.h"
#include "viewer/ini_file.h"
#include "viewer/main_form.h"

namespace kvt {

namespace {

constexpr const char* kSection = "SearchReplace";

// The box's text becomes the first entry of its history unless it is that entry already.
void updateHistory(ui::ComboBox& box) {
  std::string text = box.text();
  if (box.ListCount() == 0) {
    if (!text.empty()) box.AddItem(text, 0);
  } else if (box.List(0) != text) {
    box.AddItem(text, 0);
  }
}

int note(const std::string& text, int buttons = ui::vbOKOnly) {
  return ui::MsgBox(text, buttons | ui::vbInformation, ui::app().info().productName);
}

}  // namespace

frmFind::frmFind()
    : ui::Form("frmFind"),
      Label1(*this, "Label1", {120, 165, 1095, 255}, "Find what:"),
      comboSearchString(*this, "comboSearchString", {1320, 120, 3255, 315}),
      Label2(*this, "Label2", {120, 585, 1095, 255}, "Replace with:"),
      comboReplaceString(*this, "comboReplaceString", {1320, 540, 3255, 315}),
      Frame1(*this, "Frame1", {120, 1020, 1455, 975}, "Direction"),
      optDirection(*this, "optDirection"),
      Frame2(*this, "Frame2", {1680, 1020, 1455, 1215}, "Start at"),
      optStartposition(*this, "optStartposition"),
      chkMatchCase(*this, "chkMatchCase", {3240, 1080, 2175, 255}, "&Match case"),
      chkWholeWord(*this, "chkWholeWord", {3240, 1440, 2175, 255}, "Match &whole word only"),
      cmdFindNext(*this, "cmdFindNext", {4740, 120, 1335, 375}, "&Find Next"),
      cmdReplace(*this, "cmdReplace", {4740, 540, 1335, 375}, "&Replace"),
      cmdReplaceAll(*this, "cmdReplaceAll", {4740, 1860, 1335, 375}, "Replace &all"),
      cmdClose(*this, "cmdClose", {4740, 2340, 1335, 375}, "&Close") {
  setCaption("Find & Replace");
  setClientSize(6195, 2835);
  setBorderStyle(ui::BorderStyle::FixedToolWindow);
  setShowInTaskbar(false);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  optDirection.add(1, ui::Place{120, 300, 1215, 255}, "&Down", &Frame1);
  optDirection.add(0, ui::Place{120, 600, 1215, 255}, "&Up", &Frame1);
  optStartposition.add(0, ui::Place{120, 300, 1215, 255}, "Top", &Frame2);
  optStartposition.add(1, ui::Place{120, 600, 1215, 255}, "Cursor", &Frame2);
  optStartposition.add(2, ui::Place{120, 900, 1215, 255}, "Bottom", &Frame2);
  cmdFindNext.setDefault(true);

  comboSearchString.Change = [this] { newSearch_ = true; };
  cmdFindNext.Click = [this] { cmdFindNext_Click(); };
  cmdReplace.Click = [this] { cmdReplace_Click(); };
  cmdReplaceAll.Click = [this] { cmdReplaceAll_Click(); };
  cmdClose.Click = [this] { cmdClose_Click(); };
  // Esc hides the dialog from the boxes, the buttons and the options.
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &comboSearchString, &comboReplaceString, &cmdFindNext, &cmdReplace, &cmdReplaceAll,
           &cmdClose})
    c->KeyPress = [this](int& keyAscii) { escapeHides(keyAscii); };
  optDirection.KeyPress = [this](int, int& keyAscii) { escapeHides(keyAscii); };
  optStartposition.KeyPress = [this](int, int& keyAscii) { escapeHides(keyAscii); };
}

uctMyRichTextBox& frmFind::editor() {
  return ui::forms().get<frmMain>().rtbMain;
}

long frmFind::optionBits() const {
  return (chkMatchCase.value() == 1 ? ui::rtfMatchCase : 0) |
         (chkWholeWord.value() == 1 ? ui::rtfWholeWord : 0);
}

void frmFind::Form_Load() {
  setIcon(ui::forms().get<frmMain>().icon());
  optDirection[1].setValue(true);
  optStartposition[1].setValue(true);
  editor().setFocus();
  AppIsClosing = false;
  clsIniFile ini;
  comboSearchString.setText(ini.ReadFrom(kSection, "SearchString", ""));
  comboReplaceString.setText(ini.ReadFrom(kSection, "ReplaceString", ""));
  newSearch_ = true;
}

void frmFind::Form_QueryUnload(int& cancel, int unloadMode) {
  // The dialog lives as long as the editor window: its close box only hides it.
  if (!AppIsClosing && unloadMode == ui::vbFormControlMenu) {
    cancel = 1;
    Hide();
  }
}

void frmFind::Form_Unload(int&) {
  clsIniFile ini;
  ini.WriteTo(kSection, "SearchString", comboSearchString.text());
  ini.WriteTo(kSection, "ReplaceString", comboReplaceString.text());
}

void frmFind::escapeHides(int& keyAscii) {
  if (keyAscii == ui::vbKeyEscape) Hide();
}

void frmFind::findStep() {
  uctMyRichTextBox& rtb = editor();
  bool downSelected = optDirection[1].value();
  if (downSelected != searchingDown_) newSearch_ = true;
  if (newSearch_) {
    options_ = optionBits();
    searchingDown_ = downSelected;
    if (optStartposition[0].value())
      startPos_ = 0;
    else if (optStartposition[2].value())
      startPos_ = static_cast<long>(rtb.Text().size());
    else
      startPos_ = rtb.SelStart();
    nextPos_ = startPos_;
    foundPos_ = firstFoundPos_ = -1;
    wrapped_ = false;
  }
  for (;;) {
    foundPos_ = rtb.Find(searchText_, nextPos_, searchingDown_, options_);
    newSearch_ = false;
    nextPos_ = searchingDown_ ? foundPos_ + 1 : foundPos_ - 1;
    if (foundPos_ != -1 && firstFoundPos_ == -1) firstFoundPos_ = foundPos_;
    const long length = static_cast<long>(rtb.Text().size());
    if (searchingDown_) {
      if (foundPos_ == -1) {
        if (startPos_ < 1 || wrapped_) {
          note(firstFoundPos_ == -1 ? "Search string not found." : "Search finished.");
          return;
        }
        if (note("Reached end of file. Continue searching from top?", ui::vbOKCancel) == ui::vbOK) {
          wrapped_ = true;
          nextPos_ = 0;
          continue;
        }
        newSearch_ = true;
        return;
      }
      if (wrapped_ && foundPos_ >= startPos_) {
        note("Search finished.");
        newSearch_ = true;
        return;
      }
    } else {
      if (foundPos_ == -1) {
        if (startPos_ < length && !wrapped_) {
          if (note("Reached start of file. Continue searching from bottom?", ui::vbOKCancel) ==
              ui::vbOK) {
            wrapped_ = true;
            nextPos_ = length;
            continue;
          }
          newSearch_ = true;
          return;
        }
        note(firstFoundPos_ != -1 ? "Search finished." : "Search string not found.");
        newSearch_ = true;
        return;
      }
      if (wrapped_ && foundPos_ <= startPos_) {
        note("Search finished.");
        newSearch_ = true;
        return;
      }
    }
    rtb.setSelStart(foundPos_);
    rtb.setSelLength(static_cast<long>(searchText_.size()));
    return;
  }
}

void frmFind::cmdFindNext_Click() {
  updateHistory(comboSearchString);
  searchText_ = comboSearchString.text();
  findStep();
}

void frmFind::cmdReplace_Click() {
  updateHistory(comboSearchString);
  updateHistory(comboReplaceString);
  searchText_ = comboSearchString.text();
  replaceText_ = comboReplaceString.text();
  // The first press of a new search only finds; later ones replace what the last one found.
  if (!newSearch_) editor().setSelText(replaceText_);
  findStep();
}

void frmFind::cmdReplaceAll_Click() {
  options_ = optionBits();
  updateHistory(comboSearchString);
  updateHistory(comboReplaceString);
  searchText_ = comboSearchString.text();
  replaceText_ = comboReplaceString.text();
  // From the top or the bottom the whole text is replaced; from the cursor, what lies on from
  // it in the direction chosen.
  long start = 0, end = -1;
  if (optStartposition[1].value()) {
    if (optDirection[1].value())
      start = editor().SelStart();
    else
      end = editor().SelStart();
  }
  long n = editor().ReplaceAll(searchText_, replaceText_, options_, start, end);
  note("Replaced " + std::to_string(n) + " item(s).");
}

void frmFind::cmdClose_Click() {
  Hide();
  editor().setFocus();
}

}  // namespace kvt
