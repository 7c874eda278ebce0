// The driver's transcript of what no form of the suite shows yet, on a probe form of the test's
// own: errors no handler traps, message boxes with their default buttons, common dialogs and
// the printer, every kind of drawn primitive, and the guards against a suite that loops.
#include "driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "host/temp_drive.h"
#include "runtime/error.h"
#include "ui/application.h"
#include "ui/common_dialog.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/printer.h"
#include "ui/richtext.h"

namespace kvt::drive {
namespace {

class Probe : public ui::Form {
 public:
  Probe()
      : ui::Form("Probe"),
        Picture1(*this, "Picture1", {120, 120, 3000, 2000}),
        Command1(*this, "Command1", {120, 2400, 1200, 400}, "Go"),
        CommonDialog1(*this, "CommonDialog1"),
        RichTextBox1(*this, "RichTextBox1", {3300, 120, 3000, 2000}),
        Text1(*this, "Text1", {3300, 2400, 1200, 285}) {
    // No trap of its own: an error is shown and the suite goes on.
    Command1.Click.bind(
        [this] {
          if (onClick) onClick(*this);
        },
        ui::Trap::Report);
  }
  ui::PictureBox Picture1;
  ui::CommandButton Command1;
  ui::CommonDialog CommonDialog1;
  ui::RichTextBox RichTextBox1;
  ui::TextBox Text1;
  static inline std::function<void(Probe&)> onClick;
};

// A form shown modally until the loop that shows it gives up: never, on its own.
class Pester : public ui::Form {
 public:
  Pester() : ui::Form("Pester") {}
};

struct Outcome {
  std::string transcript;
  int status = 0;
};

Outcome drive(const std::string& script, std::function<void(Probe&)> onClick = {}) {
  host::TempDrive drive;
  std::ostringstream out;
  Outcome r;
  Probe::onClick = std::move(onClick);
  // What the forms do once the script is over is not the transcript's.
  ui::headless::Backend quiet;
  quiet.allowUnscriptedMsgBoxes(true);
  {
    Driver driver(out);
    ui::app().reset();
    ui::app().setBackend(&driver);
    ui::app().info().path = drive.programFolder().string();
    ui::forms().add<Probe>("Probe");
    ui::forms().add<Pester>("Pester");
    std::istringstream in(script);
    r.status = driver.run(in);
    ui::app().setBackend(&quiet);
  }
  ui::app().reset();
  ui::app().setBackend(nullptr);
  Probe::onClick = nullptr;
  r.transcript = out.str();
  return r;
}

TEST(Driver, ErrorsNoHandlerTrapsArePrintedAndTheScriptGoesOn) {
  int n = 0;
  Outcome r = drive(
      "show Probe\nclick Probe.Command1\nclick Probe.Command1\nanswer ok\nclick Probe.Command1\n",
      [&n](Probe&) {
        switch (n++) {
          case 0:
            runtime::raise(9);
          case 1:
            throw std::logic_error("no such member");
          default:
            ui::MsgBox("After the errors");
        }
      });
  EXPECT_EQ(r.transcript,
            "show Probe\n"
            "error 9: Subscript out of range\n"
            "error: no such member\n"
            "msgbox \"After the errors\" [ok] -> ok\n");
  EXPECT_EQ(r.status, 0);
}

TEST(Driver, MessageBoxesTakeTheQueuedAnswerElseTheirDefaultButton) {
  Outcome r = drive("show Probe\nanswer no\nanswer input 12.5\nclick Probe.Command1\n", [](Probe&) {
    ui::MsgBox(
        "Save the \"frame\"?"
        "\r\n"
        "It has changed.",
        ui::vbYesNoCancel);
    ui::MsgBox("Overwrite?", ui::vbYesNo + ui::vbDefaultButton2);
    ui::MsgBox("Retry?", ui::vbAbortRetryIgnore + ui::vbDefaultButton3);
    ui::InputBox("Span in m");
    ui::InputBox("Height in m");
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      r.transcript,
      "show Probe\n"
      "msgbox \"Save the \"\"frame\"\"?\" & vbCrLf & \"It has changed.\" [yes no cancel] -> no\n"
      "msgbox \"Overwrite?\" [yes no] -> no\n"
      "msgbox \"Retry?\" [abort retry ignore] -> ignore\n"
      "inputbox \"Span in m\" -> \"12.5\"\n"
      "inputbox \"Height in m\" -> cancel\n");
}

// "set" and "type" replace what a box holds, a rich-text box as a text box, wherever its caret
// stood.
TEST(Driver, SetReplacesTheTextOfEveryKindOfBox) {
  for (const char* box : {"Probe.Text1", "Probe.RichTextBox1"}) {
    SCOPED_TRACE(box);
    const std::string b = box;
    Outcome r = drive("show Probe\nset " + b + " old text\nkey " + b + " Home\nset " + b +
                      " new\nprint " + b + ".Text\n");
    EXPECT_EQ(r.transcript, "show Probe\n" + b + ".Text = \"new\"\n");
  }
}

TEST(Driver, CommonDialogsAndThePrinterArePrintedWithTheirAnswers) {
  Outcome r = drive(
      "show Probe\nanswer file C:\\KVT\\A.DAT\nanswer colour 255 128 0\nanswer print ok\n"
      "click Probe.Command1\nprint Probe.Picture1.BackColor\ndraw Printer\n",
      [](Probe& p) {
        auto& d = p.CommonDialog1;
        d.DialogTitle = "Open frame";
        d.ShowOpen();
        d.DialogTitle = "Save frame";
        d.ShowSave();
        d.ShowColor();
        p.Picture1.setBackColor(d.color);
        d.ShowFont();
        d.ShowPrinter();
        ui::Printer& printer = ui::app().printer();
        printer.documentName = "Frame";
        printer.setCurrentX(1440);
        printer.setCurrentY(720);
        printer.Print(d.FileName);
        printer.EndDoc();
      });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.transcript,
            "show Probe\n"
            "opendialog \"Open frame\" -> C:\\KVT\\A.DAT\n"
            "savedialog \"Save frame\" -> cancel\n"
            "colourdialog -> RGB(255,128,0)\n"
            "fontdialog -> cancel\n"
            "printdialog -> ok\n"
            "printjob \"Frame\" 1 pages\n"
            "Probe.Picture1.BackColor = RGB(255,128,0)\n"
            "--- draw Printer (1 pages)\n"
            "--- page 1 (1 items)\n"
            "text (1440,720) RGB(0,0,0) \"C:\\KVT\\A.DAT\"\n"
            "--- end of drawing\n");
}

TEST(Driver, DrawingsArePrintedInTheScaleOfTheirSurface) {
  Outcome r = drive("show Probe\nclick Probe.Command1\ndraw Probe.Picture1\n", [](Probe& p) {
    ui::PictureBox& pic = p.Picture1;
    pic.Scale(0, 10, 15, 0);  // metres, y upwards
    pic.Line(0, 0, 15, 10, ui::vbBlue);
    pic.setDrawWidth(2);
    pic.setDrawStyle(1);
    pic.Box(1, 1, 2, 3, ui::vbRed, true);
    pic.setDrawWidth(1);
    pic.setDrawStyle(0);
    pic.setFillStyle(0);
    pic.setFillColor(ui::vbGreen);
    pic.Circle(7.5, 5, 1.5, ui::vbBlack);
    pic.setFillStyle(1);
    pic.Circle(7.5, 5, 3, ui::vbBlack, 0.0, 3.14159, 0.5);
    pic.PSet(1.0 / 3, 2);
    pic.setCurrentX(4);
    pic.setCurrentY(9);
    pic.Print("M1 = 12.5 kNm");
  });
  EXPECT_EQ(r.transcript,
            "show Probe\n"
            "--- draw Probe.Picture1 (6 items)\n"
            "line (0,0)-(15,10) RGB(0,0,255) width 1\n"
            "box (1,1)-(2,3) RGB(255,0,0) width 2 style 1 filled\n"
            "circle (7.5,5) radius 1.5 RGB(0,0,0) width 1 fill RGB(0,255,0)\n"
            "arc (7.5,5) radius 3 from 0 to 3.1416 aspect 0.5 RGB(0,0,0) width 1\n"
            "point (0.3333,2) RGB(0,0,0) width 1\n"
            "text (4,9) RGB(0,0,0) \"M1 = 12.5 kNm\"\n"
            "--- end of drawing\n");
}

TEST(Driver, ASuiteThatKeepsAskingIsStopped) {
  // An input box asked again until it is answered: unanswered, it would ask for ever.
  Outcome r = drive("show Probe\nclick Probe.Command1\n", [](Probe&) {
    while (ui::InputBox("Number of bays").empty()) {
    }
  });
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.transcript.find("script error at line 2: the suite keeps showing dialogs\n"),
            std::string::npos);
  // A modal form shown again until it gives what it never gives, after the script's end.
  r = drive("show Probe\nclick Probe.Command1\n", [](Probe&) {
    for (;;) ui::forms().show("Pester", ui::vbModal);
  });
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(
      r.transcript.find(
          "script error at line 2: the script has ended but the suite keeps showing Pester\n"),
      std::string::npos);
}

}  // namespace
}  // namespace kvt::drive
