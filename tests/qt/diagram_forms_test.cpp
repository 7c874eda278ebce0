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

#include "frame2d/diagrams/member_viewer.h"
#include "frame2d/plane_editor.h"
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
    if (const char* dir = std::getenv("KVT_SCREENSHOTS"))
      EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/" + name + ".png"));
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

}  // namespace
