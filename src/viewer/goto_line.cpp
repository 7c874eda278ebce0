#include "viewer/goto_line.h"

#include "ui/application.h"

namespace kvt {

frmGoToLine::frmGoToLine()
    : ui::Form("frmGoToLine"),
      lblLine(*this, "lblLine", {120, 120, 375, 255}, "Line"),
      txtLine(*this, "txtLine", {600, 120, 1575, 315}, "1"),
      cmdOK(*this, "cmdOK", {2280, 120, 975, 375}, "OK"),
      cmdCancel(*this, "cmdCancel", {2280, 600, 975, 375}, "Cancel") {
  setCaption("Go To Line");
  setClientSize(3480, 1065);
  setBorderStyle(ui::BorderStyle::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  txtLine.setTabIndex(0);
  cmdOK.setTabIndex(1);
  lblLine.setTabIndex(2);
  cmdCancel.setTabIndex(3);
  cmdOK.setDefault(true);
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmGoToLine::Form_Load() {
  // Each display starts unanswered: closed by its close box, it must not repeat an earlier OK.
  Button = 0;
  if (ui::Form* main = ui::forms().loadedForm("frmMain")) setIcon(main->icon());
  // Only digits can be typed; the first digit replaces the "1".
  txtLine.setDigitsOnly(true);
  txtLine.setSelLength(1);
}

void frmGoToLine::cmdOK_Click() {
  Hide();
  Button = 2;
}

void frmGoToLine::cmdCancel_Click() {
  Hide();
  Button = 1;
}

}  // namespace kvt
