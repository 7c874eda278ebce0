// The continuous beam editor and its run panel in real (offscreen) windows: every control at its
// place, and a beam drawn, finished, given its tables and saved through the editor's handlers
// with the real message, input and file dialogs, each answered as it comes up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "frame2d/beam/beam_editor.h"
#include "frame2d/property_table.h"
#include "suite_windows.h"

namespace {

// Answers the modal windows in the order they come: a message by its text (with a button), an
// input box with its answer, the file dialog with a path, a modal form of the suite by a driver.
// A window that nothing answers for two seconds is noted and closed, so that a run always ends.
class Answers {
 public:
  Answers() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start(10);
  }
  void message(std::string text, QMessageBox::StandardButton b = QMessageBox::Ok) {
    steps_.push_back({std::move(text), {}, b, {}});
  }
  void input(std::string prompt, std::string answer) {
    steps_.push_back({std::move(prompt), std::move(answer), QMessageBox::Ok, {}});
  }
  void file(std::string realPath) { steps_.push_back({"", std::move(realPath), {}, {}}); }
  void form(std::string name, std::function<void(ui::Form&)> driver) {
    steps_.push_back({std::move(name), {}, {}, std::move(driver)});
  }
  bool done() const { return steps_.empty(); }
  std::string report() const {
    std::string r;
    for (const std::string& w : wrong) r += w + "\n";
    return r;
  }
  std::vector<std::string> wrong;

 private:
  struct Step {
    std::string text, answer;
    QMessageBox::StandardButton button = QMessageBox::Ok;
    std::function<void(ui::Form&)> form;
  };
  bool answer(QWidget* w) {
    if (steps_.empty()) return false;
    const Step step = steps_.front();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      if (step.form || box->text().toStdString() != step.text || !box->button(step.button))
        return false;
      steps_.pop_front();
      box->button(step.button)->click();
    } else if (auto* in = qobject_cast<QInputDialog*>(w)) {
      if (in->labelText().toStdString() != step.text) return false;
      steps_.pop_front();
      in->setTextValue(QString::fromStdString(step.answer));
      in->accept();
    } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
      steps_.pop_front();
      d->selectFile(QString::fromStdString(step.answer));
      // selectFile leaves the name box alone once it has the focus (a window manager or a
      // busy machine gives it before this tick): type the name into it as a user would.
      if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(QString::fromStdString(step.answer)).fileName());
      static_cast<QDialog*>(d)->accept();  // past the dialog's own check of the name
    } else if (step.form) {
      ui::Form* f = ui::forms().loadedForm(step.text);
      if (!f || !f->visible()) return false;
      steps_.pop_front();
      step.form(*f);
    } else {
      return false;
    }
    return true;
  }
  void tick() {
    if (busy_) return;
    busy_ = true;
    QWidget* w = QApplication::activeModalWidget();
    if (answer(w) || !w) {
      waited_ = 0;
    } else if (++waited_ > 200) {
      waited_ = 0;
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        wrong.push_back("unanswered: " + box->text().toStdString());
        box->buttons().front()->click();
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        wrong.push_back("unanswered dialog");
        d->reject();
      } else {
        wrong.push_back("unanswered window " + w->windowTitle().toStdString());
        w->close();
      }
    }
    busy_ = false;
  }
  QTimer timer_;
  std::deque<Step> steps_;
  bool busy_ = false;
  int waited_ = 0;
};

void click(ui::Control& c) {
  c.userMouseDown(ui::vbLeftButton, 0, 1, 1);
  c.userMouseUp(ui::vbLeftButton, 0, 1, 1);
}

void enter(ui::TextBox& box, const std::string& text) {
  box.setText(text);
  box.userKey(ui::vbKeyReturn, 0, '\r');
}

class BeamWindows : public SuiteWindows {};

// What a user does with the mouse and the keyboard: a press and release on a control's widget,
// keys typed into a box's widget (Enter after them when asked).
void press(ui::Control& c) {
  QWidget* w = backend().widgetOf(c);
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
}

void typeKeys(ui::TextBox& box, const std::string& text, bool enterAfter) {
  QWidget* w = backend().widgetOf(box);
  w->setFocus();
  for (char ch : text) {
    const int key = ch == '.' ? Qt::Key_Period : Qt::Key_0 + (ch - '0');
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(ch)));
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(ch)));
    QApplication::sendEvent(w, &up);
  }
  if (!enterAfter) return;
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(w, &up);
}

TEST_F(BeamWindows, TheEditorAndItsRunPanelShowEveryControlAtItsPlace) {
  showAndCheck("frmCbeamframe");
  auto& f = static_cast<kvt::Analisisfrmbeam&>(showAndCheck("Analisisfrmbeam"));
  Answers a;
  a.message("Please Open *Program list* on *design form* to design elements of this frame");
  f.Unload();
  EXPECT_TRUE(a.done());
}

TEST_F(BeamWindows, ABeamDrawnInRealWindowsIsSavedAsExactFiles) {
  auto& f = static_cast<kvt::Analisisfrmbeam&>(showAndCheck("Analisisfrmbeam"));
  drive_.makeFolder(R"(C:\beams)");
  for (int span = 0; span < 2; ++span) {
    enter(f.x1txt, std::to_string(4 * span));
    enter(f.y1txt, "0");
    enter(f.x2txt, std::to_string(4 * span + 4));
    enter(f.y2txt, "0");
    click(f.drawlinecmd);
  }
  ASSERT_EQ(f.drawnMemberCount, 2);
  for (int box : {0, 1, 3}) click(f.positiontxt(box));
  ASSERT_EQ(f.positiontxt(3).text(), "3");
  Answers a;
  a.form("Demo1frm", [](ui::Form& page) { page.Unload(); });
  a.message(
      "Is Drawing Complete? No Futher Editing is to be Done? Have u filled All Text box?.Textbox "
      "for Simplysupport are to be numbered before Textbox for Fix supports if exist",
      QMessageBox::Yes);
  a.input(
      "Write number of supports excluding fix supports and click 'OK' then press 'Enter key' to "
      "Continue..",
      "3");
  click(f.finishedbtn);
  ASSERT_TRUE(a.done()) << a.report();
  EXPECT_EQ(f.membernotxt.text(), "3");
  for (int member = 0; member < 2; ++member) {
    a.message("Do you want to select member?", QMessageBox::Yes);
    a.message("Fill the Property table and load table");
    a.form("PropertyTable", [](ui::Form& t) {
      auto& table = static_cast<kvt::PropertyTable&>(t);
      enter(table.selectedmemberwidth, "0.3");
      enter(table.SelectedMemberDepth, "0.5");
      for (int k = 0; k < kvt::PropertyTable::loadRows; ++k)
        enter(*table.loadprop[k], k == 0 ? "10" : "");
    });
  }
  a.message("Give Data File Name");
  a.file(drive_.real(R"(C:\beams\two.dat)").string());
  enter(f.membernotxt, "3");
  EXPECT_TRUE(a.done()) << a.report();
  EXPECT_TRUE(a.wrong.empty()) << a.report();
  EXPECT_EQ(drive_.read(R"(C:\KVT\TINPUT2.DAT)"),
            "3\r\n1,1,2,4,0,.3,.5\r\n2,2,3,4,0,.3,.5\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(drive_.read(R"(C:\KVT\TINPUT2.LOD)"), "1,10\r\n0,0\r\n1,10\r\n0,0\r\n0,0\r\n");
  EXPECT_EQ(drive_.read(R"(C:\beams\twoxy.txt)"),
            "3\r\n0,0,40000,0,1,2,.3,.5,25\r\n40000,0,80000,0,2,3,.3,.5,25\r\n-1\r\n");
  backend().flush();
  QCoreApplication::processEvents();
  showAndCheck("Analisisfrmbeam");
  a.message("Please Open *Program list* on *design form* to design elements of this frame");
  f.Unload();
}

// One beam of a 5 m span drawn, finished on two supports and saved as `path` in real windows,
// its member table given what `width`, `depth` and `udl` say (empty: nothing typed) and closed
// by its window's close box; then the editor closed.
void beamSession(ui::Form& editor, const std::string& width,
                 const std::string& depth, const std::string& udl, bool confirmed,
                 const std::string& realPath) {
  auto& f = static_cast<kvt::Analisisfrmbeam&>(editor);
  for (auto [box, value] : {std::pair{&f.x1txt, "0"}, {&f.y1txt, "0"}, {&f.x2txt, "5"},
                            {&f.y2txt, "0"}})
    typeKeys(*box, value, true);
  press(f.drawlinecmd);
  ASSERT_EQ(f.drawnMemberCount, 1);
  press(f.positiontxt(0));
  press(f.positiontxt(1));
  ASSERT_EQ(f.positiontxt(1).text(), "2");
  Answers a;
  a.form("Demo1frm", [](ui::Form& page) { backend().windowOf(page)->close(); });
  a.message(
      "Is Drawing Complete? No Futher Editing is to be Done? Have u filled All Text box?.Textbox "
      "for Simplysupport are to be numbered before Textbox for Fix supports if exist",
      QMessageBox::Yes);
  a.input(
      "Write number of supports excluding fix supports and click 'OK' then press 'Enter key' to "
      "Continue..",
      "2");
  press(f.finishedbtn);
  ASSERT_TRUE(a.done()) << a.report();
  a.message("Do you want to select member?", QMessageBox::Yes);
  a.message("Fill the Property table and load table");
  a.form("PropertyTable", [&](ui::Form& form) {
    auto& table = static_cast<kvt::PropertyTable&>(form);
    typeKeys(table.selectedmemberwidth, width, confirmed);
    typeKeys(table.SelectedMemberDepth, depth, confirmed);
    typeKeys(*table.loadprop[0], udl, confirmed);
    backend().windowOf(table)->close();
  });
  a.message("Give Data File Name");
  a.file(realPath);
  typeKeys(f.membernotxt, "", true);
  EXPECT_TRUE(a.done()) << a.report();
  EXPECT_TRUE(a.wrong.empty()) << a.report();
  a.message("Please Open *Program list* on *design form* to design elements of this frame");
  backend().windowOf(f)->close();
  EXPECT_TRUE(a.done()) << a.report();
  EXPECT_FALSE(f.loaded());
}

// The editor closed and opened again: the second beam's table, given no width or depth, saves
// none, and the UDL typed without Enter is saved as the box shows it.
TEST_F(BeamWindows, ASecondBeamOfTheSessionTakesNoSizeOfTheFirst) {
  drive_.makeFolder(R"(C:\beams)");
  beamSession(showAndCheck("Analisisfrmbeam"), "0.5", "0.6", "20", true,
              drive_.real(R"(C:\beams\s1.dat)").string());
  EXPECT_EQ(drive_.read(R"(C:\beams\s1.dat)").substr(0, 16), "1,1,2,5,0,.5,.6\r");
  beamSession(showAndCheck("Analisisfrmbeam"), "", "", "30", false,
              drive_.real(R"(C:\beams\s2.dat)").string());
  EXPECT_EQ(drive_.read(R"(C:\beams\s2.dat)"),
            "1,1,2,5,0,0,0\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(drive_.read(R"(C:\KVT\TINPUT2.DAT)"),
            "2\r\n1,1,2,5,0,0,0\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(drive_.read(R"(C:\beams\s2prop.txt)").substr(0, 6), "1,30\r\n");
}

}  // namespace
