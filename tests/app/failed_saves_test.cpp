// What a save does when the disk is full: the file it was to replace is as it was, the user is
// told which file and why, and the editor goes on (nothing ends the suite).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "../frame3d/geometry_fixture.h"
#include "../frame3d/load_fixture.h"
#include "../frame3d/paper_fixture.h"
#include "../support/full_disk.h"
#include "../support/read_only_drive.h"
#include "viewer_fixture.h"
#include "app/calc_sheet.h"
#include "app/shared_state.h"
#include "analysis/forms/plane_frame_forms.h"
#include "app/suite.h"
#include "design/columns/wall_calcs.h"
#include "design/inputs/engine_input_form.h"
#include "frame3d/run_parameters.h"
#include "quantity/estimate_form.h"
#include "frame3d/load_form.h"
#include "runtime/files.h"
#include "sketch/draw_drawing.h"
#include "viewer/main_form.h"

namespace kvt {
namespace {

using testing::showViewer;
using testing::Suite;

TEST(FailedSaves, AFullDiskKeepsTheOldFileAndSaysWhichAndWhy) {
  testing::expectEachKeepsTheOldFile({
      {"output viewer, Save As", R"(C:\Work\notes.txt)",
       [](Suite& s) {
         auto& f = showViewer(s);
         s->type(f.rtbMain.rtbBody, "new text ");
         s->expectFileDialog().answerPaths({R"(C:\Work\notes.txt)"});
         s->expectMsgBox("notes.txt already exists.\nDo you want to replace it?").answer(ui::vbYes);
         s->expectMsgBox(testing::diskFullText(R"(C:\Work\notes.txt)"));
         s->click(f.mnuFile_SaveAs);
         EXPECT_TRUE(f.loaded());
         EXPECT_EQ(f.caption(), "* OUTPUT FORM");  // still to be saved
       },
       nullptr},
      {"sketch editor, Save", R"(C:\KVT\QUBREN\house.drg)",
       [](Suite& s) {
         auto& f = s.form<sketch::drawDrawing>("drawDrawing");
         f.Show();
         s->mouseDown(f.picCanvas, 1, 0, 1000, 1000);
         s->mouseDown(f.picCanvas, 1, 0, 3000, 1000);
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\house.drg)"});
         s->expectMsgBox(
              "A drawing named house is already saved (C:\\KVT\\QUBREN\\house.drg). Replace it "
              "with this drawing?")
             .answer(ui::vbYes);
         s->expectMsgBox(testing::diskFullText(R"(C:\KVT\QUBREN\house.drg)"));
         s->click(f.savebtn);
         EXPECT_TRUE(f.loaded());
       },
       nullptr},
      {"3D geometry, Finish", R"(C:\KVT\QUBREN\column.CCC)",
       [](Suite& s) {
         auto& f = testing::openGeometryForm(s);
         testing::typeTable(s, f, "1", "1", {{"1", "0", "0", "0", "3", "0.3", "0.45"}});
         s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\column.ccc)"});
         s->expectMsgBox(
              "A frame named column is already saved (C:\\KVT\\QUBREN\\column.CCC). Replace it "
              "with this frame?")
             .answer(ui::vbYes);
         s->expectMsgBox("No Drawing for  the selected frame is availabe");
         s->expectMsgBox(testing::diskFullText(R"(C:\KVT\QUBREN\column.CCC)"));
         s->click(f.Command1);
         EXPECT_TRUE(f.loaded());  // what was typed is still there to save again
       },
       nullptr},
      {"output viewer, Save", R"(C:\Work\notes.txt)",
       [](Suite& s) {
         auto& f = s.form<frmMain>("frmMain");
         s->expectMsgBox(testing::diskFullText(R"(C:\Work\notes.txt)"));
         s->click(f.mnuFile_Save);
         EXPECT_EQ(f.caption(), "* OUTPUT FORM");
       },
       [](Suite& s) {
         auto& f = showViewer(s);
         s->expectFileDialog().answerPaths({R"(C:\Work\notes.txt)"});
         s->click(f.mnuFile_Open);
         s->type(f.rtbMain.rtbBody, "new text ");
       }},
      {"calculation sheet, Save", R"(C:\KVT\QUBREN\calc.obj)",
       [](Suite& s) {
         auto& f = s.form<excelfrm>("excelfrm");
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\calc.obj)"});
         s->expectMsgBox(
              "A calculation sheet named calc is already saved (C:\\KVT\\QUBREN\\calc.obj). "
              "Replace it with this sheet?")
             .answer(ui::vbYes);
         s->expectMsgBox(testing::diskFullText(R"(C:\KVT\QUBREN\calc.obj)"));
         s->click(f.Savebtn);
         EXPECT_TRUE(f.loaded());
       },
       [](Suite& s) {
         auto& f = s.form<excelfrm>("excelfrm");
         f.Show();
         s->dblClick(f.OLE1);
         f.OLE1.setCell(0, 0, "span");
       }},
      {"3D drawing paper, Finish", R"(C:\KVT\QUBREN\col.ddg)",
       [](Suite& s) {
         auto& f = s.form<EXAMPLEFRM>("EXAMPLEFRM");
         s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
         s->expectInputBox(
              "Write  Total number of frame joints excluding support joints in the frame")
             .answer("1");
         s->expectMsgBox("Are you sure no further lines are to be drawn?").answer(ui::vbYes);
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\col.ddg)"});
         s->expectMsgBox(
              "A frame named col is already saved (C:\\KVT\\QUBREN\\col.ddg). Replace its "
              "files with this frame?")
             .answer(ui::vbYes);
         s->expectMsgBox(
             "The file C:\\KVT\\QUBREN\\col.ddg could not be saved: C:\\KVT\\threedim1.cvl, a "
             "file saved with it, could not be written (Disk full). Every file is as it was "
             "before.");
         s->click(f.Command2);
         EXPECT_TRUE(f.loaded());
       },
       [](Suite& s) {
         using namespace testing;
         auto& f = openPaper(s);
         member(s, f, X(2), Y(0), X(2), Y(3), "3");
         sizeAll(s, f, "0.3", "0.45");
         s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbNo);
         s->expectMsgBox("PLEASE CLICK COMMAND :FILL TEXT BOX: AND NUMBER THE TEXT BOX");
         s->click(f.Command2);
         s->expectMsgBox("Please click command *FINISH/SAVE EDIT FILE*");
         s->click(f.Command20);
       }},
      {"3D load form, Finish", R"(C:\KVT\QUBREN\frame.CCL)",
       [](Suite& s) {
         auto& f = s.form<apmloadfrm>("apmloadfrm");
         s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.CCL)"});
         s->expectMsgBox(
             "The loads were not saved: frame.CCL could not be written (Disk full). The load "
             "files are as they were.");
         s->click(f.Command1);
         EXPECT_TRUE(f.loaded());
       },
       [](Suite& s) {
         testing::saveFrame(s, testing::fiveMembers());
         auto& f = testing::openLoadForm(s);
         testing::enterLoads(s, f, {{1, "12.5"}});
       }},
  });
}

// A save on a drive that takes no writes at all says that the drive is read-only, not only that
// the file cannot be written, and the file saved before stays: the sheet (the savers that tell a
// failed save), the 3D load form, the plane and 3D run forms' FINISH, an element program's input
// (the circular slab's, as every input form writes it) and an estimate's Finish.
TEST(FailedSaves, ASaveOnAReadOnlyDriveSaysTheDriveIsReadOnly) {
  struct Case {
    const char* editor;
    const char* kept;  // a file of the save, there before it
    std::function<void(Suite&)> prepare, save;
  };
  const auto enter = [](Suite& s, ui::TextBox& box, const std::string& text) {
    box.setText(text);
    if (box.effectivelyVisible() && box.effectivelyEnabled()) box.setFocus();
    s->pressKey(box, ui::vbKeyReturn);
  };
  const Case cases[] = {
      {"calculation sheet, Save", R"(C:\KVT\QUBREN\frame.CCL)",
       [](Suite& s) {
         s.form<excelfrm>("excelfrm").Show();
       },
       [](Suite& s) {
         auto& f = s.form<excelfrm>("excelfrm");
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.CCL)"});
         s->expectMsgBox(
              "A calculation sheet named frame is already saved (C:\\KVT\\QUBREN\\frame.CCL). "
              "Replace it with this sheet?")
             .answer(ui::vbYes);
         s->expectMsgBox("The file C:\\KVT\\QUBREN\\frame.CCL could not be saved (the drive is "
                         "read-only). The file as it was before is kept.");
         s->click(f.Savebtn);
       }},
      {"3D load form, Finish", R"(C:\KVT\QUBREN\frame.CCL)",
       [](Suite& s) {
         testing::saveFrame(s, testing::fiveMembers());
         auto& f = testing::openLoadForm(s);
         testing::enterLoads(s, f, {{1, "12.5"}});
       },
       [](Suite& s) {
         auto& f = s.form<apmloadfrm>("apmloadfrm");
         s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.CCL)"});
         s->expectMsgBox(
             "The loads were not saved: C:\\KVT\\QUBREN\\frame.CCL cannot be written: the drive "
             "is read-only. The load files are as they were.");
         s->click(f.Command1);
       }},
      {"plane run form, FINISH", R"(C:\KVT\CONTI2D.CVL)",
       [&](Suite& s) {
         s.drive().write(R"(C:\KVT\CUUD.DAT)", "");
         auto& f = s.form<conti2dfrm>("conti2dfrm");
         f.Show();
         enter(s, f.Text1, "20000000");
       },
       [](Suite& s) {
         auto& f = s.form<conti2dfrm>("conti2dfrm");
         s->expectMsgBox("The file C:\\KVT\\CONTI2D.CVL could not be saved (the drive is "
                         "read-only). The file as it was before is kept.");
         s->click(f.Command1);
         EXPECT_TRUE(f.loaded());
       }},
      {"3D run form, FINISH", R"(C:\KVT\APM13.CVL)",
       [&](Suite& s) {
         s.drive().write(R"(C:\KVT\disp.cvl)", "1\r\n3,1\r\n0\r\n");
         auto& f = s.form<ANAL3DFRM>("ANAL3DFRM");
         f.Show();
         enter(s, f.Text1, "25000000");
         enter(s, f.Text2, "10000000");
         s->click(f.Option2);
       },
       [](Suite& s) {
         auto& f = s.form<ANAL3DFRM>("ANAL3DFRM");
         s->expectMsgBox("The file C:\\KVT\\APM13.CVL could not be saved (the drive is "
                         "read-only). The file as it was before is kept.");
         s->click(f.Command1);
         EXPECT_TRUE(f.loaded());
       }},
      {"circular slab input, Finish", R"(C:\KVT\csl.cvl)",
       [&](Suite& s) {
         auto& f = *static_cast<inputs::EngineInputForm*>(ui::forms().find("cslabfrm"));
         f.Show();
         enter(s, f.Text(1), "1");
         for (auto [n, text] : std::vector<std::pair<int, const char*>>{
                  {3, "4"}, {4, "12.5"}, {5, "415"}, {6, "20"}})
           enter(s, f.Text(n), text);
         s->expectMsgBox("As all member data are given now click 'Finish':");
         enter(s, f.Text(7), "1");
       },
       [](Suite& s) {
         auto& f = *static_cast<inputs::EngineInputForm*>(ui::forms().find("cslabfrm"));
         s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
         s->expectMsgBox(
             "The input could not be saved: csl.cvl could not be written (the drive is "
             "read-only). No file was changed, so the program would still read the input saved "
             "last.");
         s->click(f.Command(1));
         EXPECT_TRUE(f.loaded());
       }},
      // The working files of a calculation, records that nothing reads back: the failure is
      // told and the loads found are listed all the same.
      {"3D load form, Calculate Loads", R"(C:\KVT\SSUPPORT1.CVL)",
       [](Suite& s) {
         testing::saveFrame(s, testing::parallelogram());
         s.drive().write(R"(C:\KVT\QUBREN\frame.COR)", "4\r\n11\r\n12\r\n13\r\n14\r\n0\r\n");
         testing::openDrawing(s, testing::openLoadForm(s));
       },
       [](Suite& s) {
         auto& f = s.form<apmloadfrm>("apmloadfrm");
         testing::calculateLoads(s, f, "10",
                                 "The file C:\\KVT\\SSUPPORT1.CVL could not be saved (the drive "
                                 "is read-only). The file as it was before is kept.");
         EXPECT_TRUE(f.loaded());
         EXPECT_EQ(f.RichTextBox2.text().rfind("UDL FROM SLAB ON MEMBER NO. 14 =17.037037037037\r\n", 0),
                   0u);
       }},
      // The storey file asked for is told too, and its answers serve.
      {"3D load form, Earthquack load", R"(C:\KVT\EARTHQUACKLOAD.CVL)",
       [](Suite& s) { testing::openSeismicFrame(s, false); },
       [](Suite& s) {
         auto& f = s.form<apmloadfrm>("apmloadfrm");
         testing::answer(s, {{"WRITE NUMBER OF STOREY OF THE FRAME(WITH REFERENCE FROM GROUND LEVEL)", "3"},
                             {"WRITE TYPICAL HEIGHT OF STOREY IN Mt", "3"}});
         s->expectMsgBox("The file C:\\KVT\\QUBREN\\frame.CVL could not be saved (the drive is "
                         "read-only). The file as it was before is kept.");
         s->expectMsgBox("Nmber of storey =3  Typical height =3  open C:\\KVT\\QUBREN\\frame.CVL "
                         "which shows --no. of storey,typical height--. Want to edit?")
             .answer(ui::vbNo);
         testing::answer(
             s, {{" WRITE CLASS (1/2/3) FOR REDUCTION OF LIVE LOAD OF THE BUILDING", "2"},
                 {"WRITE THE EARTHQUACK ZONE TYPE 1/2/3/4/5", "3"},
                 {"WRITE THE IMPORTANCE FACTOR OF THE STRUCTURE i.e 1/2/3", "1"},
                 {"WRITE WIDTH OF FRAME IN Mt (i.e in direction of earth-quack load applied)", "9"},
                 {"WRITE TYPE SOIL i.e 1/2/3", "2"}});
         s->expectMsgBox("The file C:\\KVT\\EARTHQUACKLOAD.CVL could not be saved (the drive is "
                         "read-only). The file as it was before is kept.");
         s->click(f.Command16);
         EXPECT_TRUE(f.loaded());
         EXPECT_EQ(f.RichTextBox2.text().rfind("EARTHQUACK LOAD AT HEIGTH 9Mt = 42.8571428571429\r\n", 0),
                   0u);
       }},
      // The paper's record of a selection: the selection is repeated all the same.
      {"drawing paper, a selection repeated", R"(C:\KVT\SELECTCOOR.CVL)",
       [](Suite& s) {
         auto& f = testing::openPaper(s);
         s->click(f.Command6);  // Rotate
         testing::member(s, f, testing::X(0), testing::Y(1), testing::X(2), testing::Y(1), "2");
         testing::member(s, f, testing::X(2), testing::Y(1), testing::X(4), testing::Y(1), "2");
         s->click(f.Command13);
         f.userMouseDown(1, 0, testing::X(-0.5), testing::Y(1.5));
         f.userMouseMove(1, 0, testing::X(4.5), testing::Y(0.5));
       },
       [](Suite& s) {
         auto& f = s.form<EXAMPLEFRM>("EXAMPLEFRM");
         s->expectMsgBox("The file C:\\KVT\\SELECTCOOR.CVL could not be saved (the drive is "
                         "read-only). The file as it was before is kept.");
         s->expectInputBox("Write the the number of storey to be repeated").answer("1");
         s->expectInputBox("Write the typical height of storey in Mt").answer("3");
         f.userMouseUp(1, 0, testing::X(4.5), testing::Y(0.5));
         EXPECT_TRUE(f.loaded());
         EXPECT_EQ(f.paper.nextMember, 5);
       }},
      // Existing File hands the drawing's geometry to the geometry form: not written, nothing
      // is handed over.
      {"drawing paper, Existing File", R"(C:\KVT\threedim.cvl)",
       [](Suite& s) {
         auto& f = testing::openPaper(s);
         testing::member(s, f, testing::X(2), testing::Y(0), testing::X(2), testing::Y(3), "3");
         testing::sizeAll(s, f, "0.3", "0.45");
         testing::numberAndFinish(s, f, "1", R"(C:\KVT\QUBREN\col.ddg)");
         s.drive().write(R"(C:\KVT\QUBREN\col.CCC)",
                         "1\r\n1\r\n1,2,1,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
         s.drive().write(R"(C:\KVT\threedim.cvl)", "saved before\r\n");
         testing::openPaper(s, 0);
       },
       [](Suite& s) {
         auto& f = s.form<EXAMPLEFRM>("EXAMPLEFRM");
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\col.ddg)"});
         s->expectMsgBox("The file C:\\KVT\\threedim.cvl could not be saved (the drive is "
                         "read-only). The file as it was before is kept.");
         s->click(f.Command3);
         EXPECT_TRUE(f.loaded());
         EXPECT_EQ(f.paper.nextMember, 2);  // the column shown is the paper's
       }},
      // A calculator's FINISH: the check stays shown, the values not saved.
      {"rectangular shear wall, FINISH", R"(C:\KVT\shw.cvl)",
       [](Suite& s) {
         auto& f = s.form<RECTSHWALLFRM>("RECTSHWALLFRM");
         f.Show();
         for (auto [box, text] : std::vector<std::pair<ui::TextBox*, const char*>>{
                  {&f.Text1, "25"}, {&f.Text2, "415"}, {&f.Text3, "0.0025"}, {&f.Text4, "3000"},
                  {&f.Text5, "200"}, {&f.Text6, "1500"}, {&f.Text7, "2000"}, {&f.Text13, "600"}})
           box->setText(text);
       },
       [](Suite& s) {
         auto& f = s.form<RECTSHWALLFRM>("RECTSHWALLFRM");
         s->expectMsgBox("The file C:\\KVT\\shw.cvl could not be saved (the drive is read-only). "
                         "The file as it was before is kept.");
         s->click(f.Command2);
         EXPECT_TRUE(f.loaded());
         EXPECT_EQ(f.Text17.text(), "424.919675680007");
         s->expectMsgBox(kNotSavedQuestion).answerDefault();
         s->click(f.Command3);
         EXPECT_TRUE(f.loaded());
       }},
      {"excavation estimate, Finish", R"(C:\KVT\QUBREN\pit.QTY)",
       [&](Suite& s) {
         auto& f = *static_cast<quantity::EstimateForm*>(ui::forms().find("QAExcavationfrm"));
         f.Show();
         for (int k = 1; k <= 8; ++k)
           enter(s, f.entry(k), std::vector<std::string>{"10", "5", "3", "0.5", "2", "1", "2",
                                                         "4"}[static_cast<std::size_t>(k - 1)]);
       },
       [](Suite& s) {
         auto& f = *static_cast<quantity::EstimateForm*>(ui::forms().find("QAExcavationfrm"));
         s->expectMsgBox(quantity::kFinishQuestion).answer(ui::vbYes);
         s->expectMsgBox(quantity::kGiveFileName);
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\pit.QTY)"});
         s->expectMsgBox(
             "An estimate named pit is already saved (C:\\KVT\\QUBREN\\pit.QTY). Replace it "
             "with this estimate?")
             .answer(ui::vbYes);
         s->expectMsgBox(
             "The estimate could not be saved: pit.QTY could not be written (the drive is "
             "read-only). No file was changed; the rows are still held here.");
         s->click(f.Command(1));
         EXPECT_TRUE(f.loaded());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    Suite s;
    s.drive().makeFolder(R"(C:\KVT\QUBREN)");
    s.drive().write(c.kept, "saved before\r\n");
    c.prepare(s);
    {
      testing::ReadOnlyDrive readOnly({s.drive().root(), s.drive().real(R"(C:\KVT)"),
                                       s.drive().real(R"(C:\KVT\QUBREN)")});
      if (!readOnly.readOnly()) GTEST_SKIP() << "the drive could not be made read-only here";
      const std::size_t noted = ui::app().journal().size();
      c.save(s);
      // Told, never ended unseen.
      for (std::size_t i = noted; i < ui::app().journal().size(); ++i)
        EXPECT_EQ(ui::app().journal()[i].find("ended a handler"), std::string::npos)
            << ui::app().journal()[i];
    }
    EXPECT_NO_THROW(s->verifyAllShown());
    EXPECT_EQ(s.drive().read(c.kept), "saved before\r\n");
  }
}

// The suite's own records at the drive root are no user's file: a Save As onto one is refused
// with its reason and the record stays as it was.
TEST(FailedSaves, TheSuitesRecordsAreOutOfReachOfSaveAs) {
  for (const char* record : {".kvt-engines", ".kvt-attributes"}) {
    SCOPED_TRACE(record);
    Suite s;
    const auto real = s.drive().root() / record;
    {
      std::ofstream out(real, std::ios::binary);
      out << "the suite's record\n";
    }
    auto& f = showViewer(s);
    s->type(f.rtbMain.rtbBody, "new text ");
    const std::string path = std::string("C:\\") + record;
    s->expectFileDialog().answerPaths({path});
    s->expectMsgBox("The file " + path +
                    " could not be saved (the file or its folder cannot be written). The file as "
                    "it was before is kept.");
    s->click(f.mnuFile_SaveAs);
    EXPECT_NO_THROW(s->verifyAllShown());
    std::ifstream in(real, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "the suite's record\n");
  }
}

// A name outside the drive (out of it by "..", another drive, a network share) is told with
// that reason by every saver, as the 3D load and geometry forms tell it, never as a folder that
// cannot be written or a path not found.
TEST(FailedSaves, ASaveOutsideTheDriveSaysSo) {
  const std::string outside = " (it lies outside drive C:, where the suite keeps every file it "
                              "writes). The file as it was before is kept.";
  for (const char* path : {R"(C:\KVT\..\..\x)", R"(D:\x)", R"(\\server\share\x)"}) {
    SCOPED_TRACE(path);
    Suite s;
    auto& f = showViewer(s);
    s->type(f.rtbMain.rtbBody, "new text ");
    s->expectFileDialog().answerPaths({path});
    s->expectMsgBox("The file " + std::string(path) + " could not be saved" + outside);
    s->click(f.mnuFile_SaveAs);
    EXPECT_NO_THROW(s->verifyAllShown());
  }
  Suite s;
  auto& f = s.form<sketch::drawDrawing>("drawDrawing");
  f.Show();
  s->mouseDown(f.picCanvas, 1, 0, 1000, 1000);
  s->mouseDown(f.picCanvas, 1, 0, 3000, 1000);
  s->expectFileDialog().answerPaths({R"(D:\plans\house.drg)"});
  s->expectMsgBox(std::string(R"(The file D:\plans\house.drg could not be saved)") + outside);
  s->click(f.savebtn);
  EXPECT_NO_THROW(s->verifyAllShown());
}

}  // namespace
}  // namespace kvt
