// The member diagram viewer, the sign convention and the single member in real (offscreen)
// windows, and the diagrams drawn on their panels there: each control at its place, each panel
// painting what its display list holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <filesystem>

#include "analysis/forms/plane_frame_forms.h"
#include "app/run_panel.h"
#include "frame2d/diagrams/member_viewer.h"
#include "frame2d/plane_editor.h"
#include "host/process.h"
#include "suite_windows.h"

namespace {

class DiagramForms : public SuiteWindows {
 protected:
  // A 6 m member under 10 kN/m, fixed at both ends, as the analysis leaves it.
  void writeResults() {
    drive_.write("C:\\KVT\\ELE.DAT", "1,0,-30,30\r\n.135,6,20000000,0\r\n0,0,0,0\r\n0,0,0,0\r\n");
    drive_.write("C:\\KVT\\ELE1.DAT", "10,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,300\r\n");
    drive_.write("C:\\KVT\\TRI.CVL", "0,0\r\n");
    drive_.write("C:\\KVT\\LOAD.FAC", "1,1.5\r\n");
    drive_.write("C:\\KVT\\TINPUT2.DAT", "0\r\n1,1,2,6,0,.3,.45\r\n0,0,0,0,0,0,0\r\n");
  }
  // Unloads a form whose closing message is answered with OK as it shows.
  static void closeWithItsMessage(ui::Form& f) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    f.Unload();
  }
  // With KVT_SCREENSHOTS=<folder> the window as drawn is written there for a person to see.
  static void screenshot(ui::Form& f, const std::string& name) {
    if (const char* dir = std::getenv("KVT_SCREENSHOTS")) {
      EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/" + name + ".png"));
    }
  }
  // Pixels of the widget that are not its background colour.
  static int inkedPixels(QWidget* w) {
    const QImage image = w->grab().toImage();
    const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != background;
    return inked;
  }
};

TEST_F(DiagramForms, EachFormShowsItsControlsAtTheirPlaces) {
  for (const char* name : {"HIHFRM", "signconventionfrm", "SINGLESTATICMEMBERFRM"}) {
    ui::Form& f = showAndCheck(name);
    EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
    closeWithItsMessage(f);
  }
}

TEST_F(DiagramForms, TheViewerPaintsItsBendingMomentDiagram) {
  writeResults();
  auto& v = ui::forms().get<kvt::HIHFRM>();
  v.Show();
  v.Text1.setText("1");
  v.Text1.userKey(ui::vbKeyReturn, 0, '\r');
  v.Command2.userClick();
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* pane = backend().widgetOf(v.Picture1);
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->isVisible());
  EXPECT_GT(inkedPixels(pane), 300);  // the base line and the curve
  EXPECT_EQ(v.Label8.caption(), "J1");
  screenshot(v, "HIHFRM-bending-moment");
  v.Unload();
}

TEST_F(DiagramForms, TheEditorsPanelsPaintTheFrameAndItsLoads) {
  kvt::FrameModel2D& m = kvt::frameModel2D();
  auto& f = ui::forms().get<kvt::Analisisfrm>();
  f.Show();
  m.memberX1(0) = 0, m.memberY1(0) = 0, m.memberX2(0) = 60000, m.memberY2(0) = 0;
  m.setProjections(0);
  m.memberIp(0) = 1, m.memberTp(0) = 2;
  m.memberUdl(0) = 10;
  m.memberCount = 1;
  f.noofjointstxt.setText("1");
  f.Command16.userClick();  // "SHOW LOAD"
  f.Option3.userClick();    // "udl"
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* view = backend().widgetOf(f.Picture2);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_GT(inkedPixels(view), 200);
  screenshot(f, "Analisisfrm-load-view");
  writeResults();
  f.membernotxt.setText("0");
  f.Command6.setVisible(true);
  f.Command6.userClick();    // "SWAY"
  f.Command105.userClick();  // "BM Frame"
  backend().flush();
  QCoreApplication::processEvents();
  EXPECT_TRUE(backend().widgetOf(f.Picture1)->isVisible());
  EXPECT_GT(f.Picture1.displayList().size(), 300u);
  screenshot(f, "Analisisfrm-bending-moments");
  closeWithItsMessage(f);
}

// A portal as the editor leaves it, analysed by the real engines through the run panel, then
// its sway, bending moments, shear forces and loads on the editor's panels and a member in the
// viewer, all in real windows.
TEST_F(DiagramForms, AnAnalysedPortalShowsItsResultsAndLoads) {
  drive_.write("C:\\KVT\\TINPUT2.DAT",
               "2\r\n1,3,1,0,3,.3,.45\r\n2,4,2,0,3,.3,.45\r\n3,1,2,5,0,.3,.45\r\n"
               "0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  drive_.write("C:\\KVT\\COOD.DAT", "3,0,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n");
  drive_.write("C:\\KVT\\TINPUT2.LOD", "3,-5\r\n11,1.5\r\n0,0\r\n0,0\r\n1,10\r\n0,0\r\n0,0\r\n");
  drive_.write("C:\\KVT\\CUUD.DAT", "");
  for (const char* engine : {"PREP2DF.EXE", "FRAME2D.EXE"})
    std::filesystem::copy_file(std::filesystem::path(KVT_ENGINES_DIR) / engine,
                               drive_.real(std::string("C:\\KVT\\") + engine));
  auto& run = ui::forms().get<kvt::frm2Dframe>();
  run.Show();
  run.runinputcmd.userClick();
  host::waitForStartedPrograms();
  QTimer::singleShot(0, [] {
    auto& p = ui::forms().get<kvt::conti2dfrm>();
    p.Text1.setText("20000000");
    p.Text1.userKey(ui::vbKeyReturn, 0, '\r');
    p.Option1.userClick();
    p.Command1.userClick();
  });
  QTimer answer;  // the parameter form's reminder
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Ok)->click();
  });
  answer.start(10);
  run.runappcmd.userClick();
  host::waitForStartedPrograms();
  answer.stop();
  ASSERT_NE(drive_.read("C:\\KVT\\APK12.DOC").find("FINAL RESULTS"), std::string::npos);

  // The editor holding the portal: columns 3-1 and 4-2, the beam 1-2 under 10 kN/m.
  kvt::FrameModel2D& m = kvt::frameModel2D();
  auto& f = ui::forms().get<kvt::Analisisfrm>();
  f.Show();
  const double ends[3][6] = {{0, 0, 0, 3, 3, 1}, {5, 0, 5, 3, 4, 2}, {0, 3, 5, 3, 1, 2}};
  for (int i = 0; i < 3; ++i) {
    m.memberX1(i) = ends[i][0] * 10000, m.memberY1(i) = ends[i][1] * 10000;
    m.memberX2(i) = ends[i][2] * 10000, m.memberY2(i) = ends[i][3] * 10000;
    m.memberIp(i) = ends[i][4], m.memberTp(i) = ends[i][5];
    m.setProjections(i);
  }
  m.memberP1(0) = -5, m.memberP1Dist(0) = 1.5, m.memberUdl(2) = 10;
  m.memberCount = 3;
  f.noofjointstxt.setText("3");
  f.membernotxt.setText("2");
  f.Command5.setVisible(true);
  f.Command6.setVisible(true);
  f.Command6.userClick();  // "SWAY"
  EXPECT_EQ(f.Picture1.displayList().size(), 6u);
  f.Command105.userClick();  // "BM Frame"
  backend().flush();
  QCoreApplication::processEvents();
  EXPECT_GT(inkedPixels(backend().widgetOf(f.Picture1)), 500);
  screenshot(f, "portal-bending-moments");
  f.Command107.userClick();  // "SF Frame"
  EXPECT_GT(f.Picture1.displayList().size(), 3 * 300u);
  screenshot(f, "portal-shear-forces");
  f.Command7.userClick();
  f.Command16.userClick();  // "SHOW LOAD"
  f.Option4.userClick();    // "pl"
  f.Option3.userClick();    // "udl"
  backend().flush();
  QCoreApplication::processEvents();
  screenshot(f, "portal-loads");
  EXPECT_EQ(f.Picture2.displayList().size(), 3u + 3 + (3 * 9 + 1));  // members, P1, the beam's row

  std::string joints;
  QTimer::singleShot(0, [this, &joints] {
    auto& v = ui::forms().get<kvt::HIHFRM>();
    v.Text1.setText("3");
    v.Text1.userKey(ui::vbKeyReturn, 0, '\r');
    v.Command2.userClick();
    backend().flush();
    QCoreApplication::processEvents();
    joints = v.Label8.caption() + "-" + v.Label9.caption();
    screenshot(v, "portal-beam-in-viewer");
    v.Unload();
  });
  f.Command5.userClick();  // "BM/SF DIA."
  EXPECT_EQ(joints, "J1-J2");
  closeWithItsMessage(f);
}

}  // namespace
