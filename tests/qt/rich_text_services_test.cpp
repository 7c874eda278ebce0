// The rich text box's services in a real (offscreen) text widget: display lines from Qt's own
// layout, scrolling both ways, colours and highlights, the caret; and the editor control on it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "host/temp_drive.h"
#include "qt_fixture.h"
#include "ui/application.h"
#include "ui/richtext.h"
#include "viewer/editor_control.h"

namespace {

class RichServicesForm : public ui::Form {
 public:
  RichServicesForm() : Form("richservicesfrm"), rtbMain(*this, "rtbMain", {0, 0, 6000, 3315}) {
    setClientSize(6000, 3315);
  }
  void Form_Load() override {
    rtbMain.UserControl_Initialize();
    rtbMain.hwnd().MessageHook = [this](int msg) {
      messages.push_back(msg);
      rtbMain.MessageHandle(msg);
    };
  }
  kvt::uctMyRichTextBox rtbMain;
  std::vector<int> messages;
};

class RichServices : public ::testing::Test {
 protected:
  void SetUp() override {
    backend();
    ui::app().reset();
    ui::app().setBackend(&backend());
    ui::app().info().path = drive_.programFolder().string();
    if (!ui::forms().isBuilt("richservicesfrm"))
      ui::forms().add<RichServicesForm>("richservicesfrm");
    f = static_cast<RichServicesForm*>(ui::forms().find("richservicesfrm"));
    f->Show();
    settle();
  }
  void TearDown() override {
    ui::app().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void settle() {
    backend().flush();
    QCoreApplication::processEvents();
  }
  QTextEdit* edit() { return dynamic_cast<QTextEdit*>(backend().widgetOf(f->rtbMain.rtbBody)); }

  host::TempDrive drive_;
  RichServicesForm* f = nullptr;
};

TEST_F(RichServices, LinesComeFromTheWidgetsLayoutAndWrapAtTheRightMargin) {
  auto& e = f->rtbMain;
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word ";
  e.setText("first\r\n" + words + "\r\nlast");
  settle();
  EXPECT_EQ(e.getLineCount(), 3);
  EXPECT_EQ(e.getLineIndex(3), static_cast<long>(e.Text().find("last")));
  e.setIsWordWrapEnabled(true);
  settle();
  long wrapped = e.getLineCount();
  EXPECT_GT(wrapped, 4);
  // Each wrapped line starts at a word.
  for (long n = 3; n < wrapped; ++n) EXPECT_EQ(e.Text()[static_cast<size_t>(e.getLineIndex(n))], 'w');
  e.setIsWordWrapEnabled(false);
  settle();
  EXPECT_EQ(e.getLineCount(), 3);
}

TEST_F(RichServices, ScrollingFollowsTheBoxAndTheUserScrollIsTold) {
  auto& e = f->rtbMain;
  std::string t;
  for (int i = 1; i <= 100; ++i) t += "line " + std::to_string(i) + "\r\n";
  e.setText(t);
  settle();
  e.setFirstVisibleLine(40);
  settle();
  QTextEdit* w = edit();
  ASSERT_NE(w, nullptr);
  int top = w->cursorForPosition(QPoint(0, 1)).block().blockNumber();
  EXPECT_EQ(top, 39);
  f->messages.clear();
  w->verticalScrollBar()->setValue(0);
  settle();
  EXPECT_EQ(e.getFirstVisibleLine(), 1);
  EXPECT_NE(std::find(f->messages.begin(), f->messages.end(), ui::WM_VSCROLL), f->messages.end());
}

TEST_F(RichServices, ColouredTextShowsItsColoursAndGroundsAndTheCaretItsShape) {
  auto& e = f->rtbMain;
  e.setText("<?php $x = 1; ?>");
  e.Colorize();
  settle();
  QTextEdit* w = edit();
  ASSERT_NE(w, nullptr);
  QTextCursor c(w->document());
  c.setPosition(7);  // inside "$x"
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(c.charFormat().background().color(), QColor(255, 255, 255));
  EXPECT_EQ(w->toPlainText(), QString("<?php $x = 1; ?>"));
  e.Overwrite = true;
  e.rtbBody.createCaret(8, 16);
  settle();
  EXPECT_EQ(w->cursorWidth(), 8);
}

}  // namespace
