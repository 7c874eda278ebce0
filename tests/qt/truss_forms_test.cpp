// The truss editor, its run panel and the explanation pages in real (offscreen) windows: each
// control at its place, and a truss drawn through the editor's own handlers painting its members
// and joint boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "frame2d/truss/truss_editor.h"
#include "suite_windows.h"

namespace {

class TrussForms : public SuiteWindows {
 protected:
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
};

TEST_F(TrussForms, EachFormShowsItsControlsAtTheirPlaces) {
  for (const char* name :
       {"frmtrussprop", "explainfrm", "exp2dframe", "expforload", "exptrussfrm"}) {
    ui::Form& f = showAndCheck(name);
    EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
    f.Unload();
  }
}

TEST_F(TrussForms, ATrussDrawnInTheEditorIsPainted) {
  auto& f = static_cast<kvt::Analisisfrmtruss&>(showAndCheck("Analisisfrmtruss"));
  // A triangle: the chord, the left rafter and the right rafter.
  const double members[3][4] = {{0, 0, 6, 0}, {0, 0, 3, 2}, {3, 2, 6, 0}};
  for (const auto& m : members) {
    ui::TextBox* boxes[4] = {&f.x1txt, &f.y1txt, &f.x2txt, &f.y2txt};
    for (int i = 0; i < 4; ++i) {
      boxes[i]->setText(runtime::CStr(m[i]));
      int key = ui::vbKeyReturn;
      f.coordinate_KeyPress(i, key);
    }
    f.drawlinecmd_Click();
  }
  for (int box : {3, 5, 0, 1}) f.positiontxt_Click(box);
  backend().flush();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.noofjointstxt.text(), "3");
  EXPECT_EQ(f.positiontxt(5).text(), "2");
  QWidget* window = backend().windowOf(f);
  ASSERT_NE(window, nullptr);
  QWidget* box = backend().widgetOf(f.positiontxt(3));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  const QImage image = window->grab().toImage();
  // The chord's red line at 1 m from its start: x = (10000 / 25 + 360) / 15, y = 9480 / 15.
  bool red = false;
  for (int y = 629; y <= 635; ++y) red = red || image.pixelColor(50, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
  if (const char* dir = std::getenv("KVT_SCREENSHOTS")) {
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/Analisisfrmtruss-drawn.png"));
  }
  closeWithItsMessage(f);
}

}  // namespace
