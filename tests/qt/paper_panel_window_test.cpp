// The drawing paper's property panel in a real (offscreen) window: the hint that names the
// member under the pointer shows over the panel, whole, not beneath it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "frame3d/drawing_paper.h"
#include "frame3d/paper_geometry.h"
#include "suite_windows.h"

namespace {

// Message boxes answered with Yes (else OK), input boxes with the length of the member drawn.
class Answers {
 public:
  Answers() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->buttons().front())->click();
      } else if (auto* in = qobject_cast<QInputDialog*>(w)) {
        in->setTextValue("4");
        in->accept();
      }
    });
    timer_.start(5);
  }

 private:
  QTimer timer_;
};

class PaperPanelWindow : public SuiteWindows {};

TEST_F(PaperPanelWindow, ThePointersHintShowsWholeOverThePanel) {
  drive_.makeFolder(R"(C:\KVT\QUBREN)");
  Answers answers;
  auto& f = static_cast<kvt::EXAMPLEFRM&>(*ui::forms().find("EXAMPLEFRM"));
  f.Show();
  backend().flush();
  QCoreApplication::processEvents();
  f.Option1.userClick();
  const double x1 = kvt::paper::kOriginX, x2 = x1 + 4 * 960, y = kvt::paper::kOriginY - 2400;
  for (double x : {x1, x2}) {
    f.userMouseDown(ui::vbLeftButton, 0, x, y);
    f.userMouseUp(ui::vbLeftButton, 0, x, y);
  }
  ASSERT_EQ(f.paper.nextMember, 2);
  f.Command23.userClick();  // Fill Property
  f.Picture2.userMouseMove(0, 0, (x1 + x2) / 2, y);
  backend().flush();
  QCoreApplication::processEvents();
  ASSERT_EQ(f.Text36.text(), "click M1");
  QWidget* hint = backend().widgetOf(f.Text36);
  QWidget* panel = backend().widgetOf(f.Picture2);
  ASSERT_TRUE(hint && panel && hint->parentWidget() == panel->parentWidget());
  EXPECT_TRUE(hint->isVisible());
  const QObjectList& stack = hint->parentWidget()->children();
  EXPECT_GT(stack.indexOf(hint), stack.indexOf(panel));  // drawn over the panel
  const QFontMetrics metrics(hint->font());
  EXPECT_GE(hint->height(), metrics.height());
  EXPECT_GE(hint->width(), metrics.horizontalAdvance("click M1500"));
  f.Unload();
}

}  // namespace
