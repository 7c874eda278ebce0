#include "viewer/about_form.h"

#include "ui/application.h"
#include "viewer/general.h"
#include "viewer/main_form.h"

namespace kvt {

namespace {

constexpr const char* kLegalPrefix = "Copyright: ";

constexpr const char* kTerms =
    "Terms and conditions of use\r\n"
    "This editor is part of the KVT suite. You may use it to view, edit, print and save the "
    "reports of the suite and any other plain-text file on this computer. You may not sell it "
    "or pass it on apart from the suite. Files you open or save remain yours; the editor keeps "
    "only its settings and the list of recent files beside the program.\r\n\r\n"
    "Disclaimer of warranty\r\n"
    "The editor is provided as it is, without warranty of any kind, either expressed or "
    "implied, including but not limited to the warranties of merchantability and fitness for a "
    "particular purpose. The whole risk as to its quality and performance is with you. In no "
    "event shall the authors be liable for any damages arising out of the use of, or inability "
    "to use, the editor, including lost data or lost profits, even if they were told that such "
    "damages could arise.";

}  // namespace

frmAbout::frmAbout()
    : ui::Form("frmAbout"),
      Picture1(*this, "Picture1", {240, 240, 540, 540}),
      Label1(*this, "Label1", {1080, 240, 4815, 255}, "Program v 1.0"),
      Label2(*this, "Label2", {1080, 600, 4815, 255}, kLegalPrefix),
      label_Homepage(*this, "label_Homepage", {1080, 960, 4815, 255}, "http://"),
      txtLicense(*this, "txtLicense", {240, 1440, 5655, 2175}, kTerms),
      cmdOK(*this, "cmdOK", {2280, 3840, 1695, 375}, "I &UNDERSTAND"),
      Line1(*this, "Line1") {
  setCaption("About");
  setClientSize(6135, 4410);
  setBorderStyle(ui::BorderStyle::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  Picture1.setBorderStyle(0);
  Label1.setFontBold(true);
  label_Homepage.setForeColor(ui::RGB(0, 0, 255));
  txtLicense.setMultiLine(true);
  txtLicense.setLocked(true);
  txtLicense.setScrollBars(2);
  cmdOK.setDefault(true);
  cmdOK.setCancel(true);
  Line1.add(0, 240, 1320, 5895, 1320);
  Line1.add(1, 240, 3720, 5895, 3720);
  cmdOK.Click = [this] { cmdOK_Click(); };
  label_Homepage.Click = [this] { label_Homepage_Click(); };
}

void frmAbout::Form_Load() {
  loadProgramIcon();
  const ui::AppInfo& info = ui::app().info();
  setCaption("About " + info.productName);
  Label1.setCaption(info.productName + " v" + std::to_string(info.major) + "." +
                    std::to_string(info.minor) + "." + std::to_string(info.revision));
  Label2.setCaption(kLegalPrefix + info.legalCopyright);
  Picture1.setPicture(ui::forms().get<frmMain>().icon());
  label_Homepage.setCaption(homePageAddress());
}

void frmAbout::cmdOK_Click() {
  Hide();
}

void frmAbout::label_Homepage_Click() {
  OpenHomePage();
}

}  // namespace kvt
