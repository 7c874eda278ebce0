// The continuous beam editor and its run panel in real (offscreen) windows: every control at its
// place, the editor's closing message answered as it comes up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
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
  std::vector<std::string> wrong;

 private:
  struct Step {
    std::string text, answer;
    QMessageBox::StandardButton button = QMessageBox::Ok;
    std::function<void(ui::Form&)> form;
  };
  void tick() {
    if (busy_ || steps_.empty()) return;
    busy_ = true;
    const Step step = steps_.front();
    QWidget* w = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      steps_.pop_front();
      if (box->text().toStdString() != step.text) wrong.push_back(box->text().toStdString());
      box->button(step.button)->click();
    } else if (auto* in = qobject_cast<QInputDialog*>(w)) {
      steps_.pop_front();
      if (in->labelText().toStdString() != step.text) wrong.push_back(in->labelText().toStdString());
      in->setTextValue(QString::fromStdString(step.answer));
      in->accept();
    } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
      steps_.pop_front();
      d->selectFile(QString::fromStdString(step.answer));
      static_cast<QDialog*>(d)->accept();  // past the dialog's own check of the name
    } else if (step.form) {
      if (ui::Form* f = ui::forms().loadedForm(step.text); f && f->visible()) {
        steps_.pop_front();
        step.form(*f);
      }
    }
    busy_ = false;
  }
  QTimer timer_;
  std::deque<Step> steps_;
  bool busy_ = false;
};

class BeamWindows : public SuiteWindows {};

TEST_F(BeamWindows, TheEditorAndItsRunPanelShowEveryControlAtItsPlace) {
  showAndCheck("frmCbeamframe");
  auto& f = static_cast<kvt::Analisisfrmbeam&>(showAndCheck("Analisisfrmbeam"));
  Answers a;
  a.message("Please Open *Program list* on *design form* to design elements of this frame");
  f.Unload();
  EXPECT_TRUE(a.done());
}

}  // namespace
