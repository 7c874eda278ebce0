// The space-frame paper and its pages in real (offscreen) windows: every control at its place,
// and a member drawn on the paper showing its line, boxes and label. With
// KVT_SCREENSHOTS=<folder> each window is also written there as a PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/shared_state.h"
#include "frame3d/drawing_paper.h"
#include "suite_windows.h"

namespace {

// Answers every message box with its first button and every input box with `answer`.
class AnswerAll {
 public:
  explicit AnswerAll(std::string answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        shown.push_back(box->text().toStdString());
        QMessageBox::StandardButton first =
            box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
        box->button(first)->click();
      } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
        shown.push_back(input->labelText().toStdString());
        input->setTextValue(QString::fromStdString(answer_));
        input->accept();
      }
    });
    timer_.start(10);
  }
  std::vector<std::string> shown;

 private:
  QTimer timer_;
  std::string answer_;
};

class Frame3dWindows : public SuiteWindows {};

TEST_F(Frame3dWindows, PagesShowEveryControlAtItsPlace) {
  for (const char* name : {"ldfrm", "ANAL3DFRM", "LOADPREVIEWFRM", "explianationfrm",
                           "ROTATIONFRM"})
    showAndCheck(name);
}

TEST_F(Frame3dWindows, TheResultWindowsShowTheAnalysedFrame) {
  AnswerAll answers("");
  drive_.makeFolder(R"(C:\KVT\QUBREN)");
  drive_.write(R"(C:\KVT\QUBREN\frame.ddg)",
               "1\r\n1,3000,6000,3000,3600,3,1,2.5\r\n2,3000,3600,5000,3600,1,2,2\r\n"
               "0,0,0,0,0,0,0,0\r\n");
  kvt::spaceFrameProject().frameDrawingPath = R"(C:\KVT\QUBREN\frame.ddg)";
  for (const char* name : {"HIFRM", "SWAYFRM"}) {
    ui::Form& f = showAndCheck(name);
    int drawn = 0;
    for (const ui::DrawOp& op : f.displayList()) drawn += op.kind == ui::DrawOp::Kind::Line;
    EXPECT_EQ(drawn, 2) << name;
  }
  EXPECT_TRUE(answers.shown.empty());
}

TEST_F(Frame3dWindows, ThePaperOpensAndAMemberDrawnShowsItsMarks) {
  AnswerAll answers("2");
  auto& f = static_cast<kvt::EXAMPLEFRM&>(showAndCheck("EXAMPLEFRM"));
  ASSERT_FALSE(answers.shown.empty());
  f.Option1.setValue(true);
  f.userMouseDown(1, 0, 4920, 8160);
  f.userMouseDown(1, 0, 6840, 8160);
  backend().flush();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.paper.nextMember, 2);
  for (ui::Control* c : {static_cast<ui::Control*>(&f.POSITXT(0)),
                         static_cast<ui::Control*>(&f.POSITXT(1)),
                         static_cast<ui::Control*>(&f.SDLBL(0))}) {
    QWidget* w = backend().widgetOf(*c);
    ASSERT_NE(w, nullptr) << c->fullName();
    EXPECT_TRUE(w->isVisible()) << c->fullName();
    EXPECT_EQ(w->x(), static_cast<int>(c->left() / ui::kTwipsPerPixel + 0.5)) << c->fullName();
  }
  if (const char* dir = std::getenv("KVT_SCREENSHOTS"))
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/EXAMPLEFRM-member.png"));
}

}  // namespace
