// The truss editor, its run panel and the explanation pages in real (offscreen) windows: each
// control at its place, and a truss drawn through the editor's own handlers painting its members
// and joint boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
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

// The roof truss of 8 m span and 2 m rise, 13 members, saved in a real window: every member's
// label "M<n>" is painted beside it without hiding a part of any line.
TEST_F(TrussForms, TheSavedRoofTrussShowsOneLabelAMember) {
  auto& f = static_cast<kvt::Analisisfrmtruss&>(showAndCheck("Analisisfrmtruss"));
  const double members[13][4] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {4, 0, 6, 0}, {6, 0, 8, 0},
                                 {0, 0, 2, 1}, {2, 1, 4, 2}, {4, 2, 6, 1}, {6, 1, 8, 0},
                                 {2, 0, 2, 1}, {4, 0, 4, 2}, {6, 0, 6, 1}, {2, 1, 4, 0},
                                 {4, 0, 6, 1}};
  for (const auto& m : members) {
    ui::TextBox* boxes[4] = {&f.x1txt, &f.y1txt, &f.x2txt, &f.y2txt};
    for (int i = 0; i < 4; ++i) {
      boxes[i]->setText(runtime::CStr(m[i]));
      int key = ui::vbKeyReturn;
      f.coordinate_KeyPress(i, key);
    }
    f.drawlinecmd_Click();
  }
  for (int box : {1, 3, 5, 9, 11, 13, 0, 7}) f.positiontxt_Click(box);
  f.membernotxt.setText("6");
  f.Option1_Click();  // By Mouse: the members taken over with their joints
  drive_.makeFolder(R"(C:\truss)");
  const std::string path = drive_.real(R"(C:\truss\roof.dat)").string();
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      box->button(QMessageBox::Ok)->click();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
      dialog->selectFile(QString::fromStdString(path));
      // selectFile leaves the name box alone once it has the focus (a busy machine gives it
      // before this tick): type the name into it as a user would.
      if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(QString::fromStdString(path)).fileName());
      static_cast<QDialog*>(dialog)->accept();
    }
  });
  answer.start(10);
  f.Command2_Click();  // Save
  answer.stop();
  backend().flush();
  QCoreApplication::processEvents();
  ASSERT_TRUE(drive_.exists(R"(C:\truss\roof.dat)"));
  QWidget* client = backend().clientOf(f);
  if (auto* area = qobject_cast<QScrollArea*>(client->parentWidget()->parentWidget())) {
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
  }
  QCoreApplication::processEvents();
  const QImage image = backend().windowOf(f)->grab().toImage();
  for (int m = 0; m < 13; ++m) {
    SCOPED_TRACE(m + 1);
    QWidget* label = backend().widgetOf(f.lblShow(m));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(f.lblShow(m).caption(), "M" + std::to_string(m + 1));
  }
  // Each member's line is painted along its length wherever no joint box stands over it: no
  // label hides a part of it.
  auto underABox = [&](QPoint p) {
    for (auto& [i, box] : f.positiontxt) {
      QWidget* w = backend().widgetOf(*box);
      if (w && w->isVisible() && QRect(w->mapTo(backend().windowOf(f), QPoint(0, 0)), w->size())
                                     .adjusted(-1, -1, 1, 1)
                                     .contains(p))
        return true;
    }
    return false;
  };
  for (const auto& m : members) {
    for (double t = 0.1; t < 0.95; t += 0.1) {
      const double x = m[0] + t * (m[2] - m[0]), y = m[1] + t * (m[3] - m[1]);
      const QPoint at = client->mapTo(backend().windowOf(f),
                                      QPoint(static_cast<int>((x * 400 + 360) / 15),
                                             static_cast<int>((9480 - y * 400) / 15)));
      if (underABox(at)) continue;
      bool painted = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const QColor c = image.pixelColor(at + QPoint(dx, dy));
          painted = painted || c == QColor(255, 0, 0) || c == QColor(0, 255, 0);
        }
      EXPECT_TRUE(painted) << "a gap in the line from (" << m[0] << ", " << m[1] << ") at " << t;
    }
  }
  if (const char* dir = std::getenv("KVT_SCREENSHOTS")) {
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/Analisisfrmtruss-roof.png"));
  }
  closeWithItsMessage(f);
}

}  // namespace
