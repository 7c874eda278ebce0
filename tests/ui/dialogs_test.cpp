// Common dialogs, the printer and the clipboard as the forms use them.
#include <gtest/gtest.h>

#include "runtime/error.h"
#include "support/error_of.h"
#include "ui/common_dialog.h"
#include "ui/headless/session.h"
#include "ui/printer.h"

using namespace ui;

namespace {

class Host : public Form {
 public:
  Host() : Form("Host") {}
  CommonDialog CommonDialog1{*this, "CommonDialog1"};
};

TEST(CommonDialog, CancelRaises32755OnlyWithCancelError) {
  headless::Session s;
  auto& f = s.form<Host>("Host");
  f.Show();
  auto& cd = f.CommonDialog1;
  cd.FileName = "*.obj";
  s->expectFileDialog().cancel();
  cd.ShowOpen();
  EXPECT_EQ(cd.FileName, "*.obj");
  cd.CancelError = true;
  s->expectFileDialog().cancel();
  EXPECT_EQ(errorOf([&] { cd.ShowSave(); }), runtime::errCancel);
}

TEST(CommonDialog, GivesThePathChosenAndItsNameAlone) {
  headless::Session s;
  auto& f = s.form<Host>("Host");
  f.Show();
  auto& cd = f.CommonDialog1;
  cd.DialogTitle = "File Name to Save";
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\portal.dat"});
  cd.ShowSave();
  EXPECT_EQ(cd.FileName, "C:\\KVT\\QUBREN\\portal.dat");
  EXPECT_EQ(cd.FileTitle, "portal.dat");
  EXPECT_EQ(s->shown().back(), "FileDialog: File Name to Save");
  cd.Flags = cdlOFNAllowMultiselect | cdlOFNExplorer;
  s->expectFileDialog().answerPaths({"C:\\KVT\\A.DAT", "C:\\KVT\\B.DAT"});
  cd.ShowOpen();
  EXPECT_EQ(cd.FileName, std::string("C:\\KVT\0A.DAT\0B.DAT", 18));
}

TEST(Printer, EndDocHandsThePagesToTheBackend) {
  headless::Session s;
  Printer& p = app().printer();
  p.Print("page one");
  p.Line(0, 0, 1440, 1440);
  p.NewPage();
  p.Print("page two");
  p.EndDoc();
  ASSERT_EQ(s->printJobs().size(), 1u);
  const PrintJob& job = s->printJobs()[0];
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_EQ(job.pages[0].size(), 2u);
  EXPECT_EQ(job.pages[1][0].text(), "page two");
  // The pages start inside the unprintable margin, and their drawing area is the paper less
  // that margin all round.
  EXPECT_EQ(job.marginTwips, 360);
  EXPECT_EQ(p.scaleWidth(), p.Width() - 720);
  EXPECT_EQ(p.scaleHeight(), p.Height() - 720);
  p.Orientation = vbPRORLandscape;
  EXPECT_GT(p.Width(), p.Height());
}

TEST(Clipboard, KeepsText) {
  headless::Session s;
  app().setClipboardText("M = wl^2/8");
  EXPECT_EQ(app().clipboardText(), "M = wl^2/8");
}

}  // namespace
