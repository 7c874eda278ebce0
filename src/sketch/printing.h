// The sketch editor's printing: the image of its window, the sample page with its progress
// window, and the printer set-up window.
#pragma once

#include <string>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/printer.h"

namespace kvt::sketch {

// Prints the window as it stands, its canvas with the sketch included, scaled down where the
// window is larger than the page.
void printFormImage(ui::Form& f);

// The four decorated sample texts, with the progress window on show, then "Done Printing!".
void printSampleDocument();

// The set-up window, or a message where no printer is installed.
void showPrintSetup();

// Each prints at the printer's print position and leaves it at the left edge below what it
// printed.
void PrintBoxedText(ui::Printer& p, const std::string& text, bool shaded);
void PrintCrossedOutText(ui::Printer& p, const std::string& text);
void PrintCircledText(ui::Printer& p, const std::string& text);

class frmPrinting : public ui::Form {
 public:
  frmPrinting();
  ui::Label lblPrinting, lblPrinterAndPort;
  ui::CommandButton cmdCancel;

 private:
  void Form_Load() override;
};

class frmPrintSetup : public ui::Form {
 public:
  frmPrintSetup();
  ui::Label lblPrinter;
  ui::ComboBox cboPrinter;
  ui::Frame fraOrientation, fraQuality;  // keep the two sets of options apart
  ui::ControlArray<ui::OptionButton> optOrientation, optPrintQuality;
  ui::Frame fraPaper;
  ui::Label lblSize, lblSource;
  ui::ComboBox cboSize, cboSource;
  ui::CommandButton cmdOK, cmdCancel;

  void ShowPrinterSettings();

 private:
  void Form_Load() override;
  void cboPrinter_Click();
  void cmdOK_Click();
};

}  // namespace kvt::sketch
