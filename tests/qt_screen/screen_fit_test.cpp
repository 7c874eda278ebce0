// Every registered form in real windows on a laptop's screen (the screen's size comes from the
// offscreen platform's configuration that CTest gives this program): a window never reaches
// past the screen, and whatever of a form does not fit scrolls, so that each visible control
// can be reached.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTimer>
#include <string>
#include <vector>

#include "../qt/qt_suite.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace {

// Answers whatever modal window a form raises while it loads, shows or unloads: a message box
// with its escape (else default) button, another dialog with Cancel, a modal form by its close
// box.
void answerModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* b = box->escapeButton();
    if (!b) b = box->defaultButton();
    if (b)
      b->click();
    else
      box->reject();
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

bool reachable(const ui::Control& c) {
  switch (c.kind()) {
    case ui::ControlKind::Timer:
    case ui::ControlKind::Menu:
    case ui::ControlKind::Line:
    case ui::ControlKind::Shape:
    case ui::ControlKind::CommonDialog:
    case ui::ControlKind::ImageList:
      return false;  // nothing a person clicks or reads as a box of its own
    default:
      return c.effectivelyVisible();
  }
}

TEST(ScreenFit, EveryFormCanBeUsedWholeOnTheScreen) {
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_LE(screen.width(), 1366) << "the screen's configuration did not reach the test";
  QTimer watchdog;
  watchdog.setInterval(10);
  QObject::connect(&watchdog, &QTimer::timeout, &answerModal);
  watchdog.start();

  std::vector<std::string> faults;
  int walked = 0;
  for (const std::string& name : ui::forms().names()) {
    ui::Form* f = ui::forms().find(name);
    if (!f) continue;
    f->Show();
    backend().flush();
    QCoreApplication::processEvents();
    if (!f->loaded() || !f->visible()) continue;
    ++walked;
    QWidget* window = backend().windowOf(*f);
    QWidget* client = backend().clientOf(*f);
    if (!window || !client) continue;
    const QRect frame = window->frameGeometry();
    if (frame.width() > screen.width() || frame.height() > screen.height())
      faults.push_back(name + ": the window is " + std::to_string(frame.width()) + " x " +
                       std::to_string(frame.height()) + " with its frame, on a screen of " +
                       std::to_string(screen.width()) + " x " + std::to_string(screen.height()) +
                       " (inside " + std::to_string(window->width()) + " x " +
                       std::to_string(window->height()) + ")");
    const QRect area(QPoint(0, 0), client->size());
    for (ui::Control* c : f->controls()) {
      if (!reachable(*c)) continue;
      QWidget* w = backend().widgetOf(*c);
      if (!w || !w->isVisible() || !client->isAncestorOf(w)) continue;
      const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
      if (!area.contains(r))
        faults.push_back(name + "." + c->fullName() + " lies at " + std::to_string(r.x()) + "," +
                         std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                         std::to_string(r.height()) + " beyond the form's " +
                         std::to_string(area.width()) + "x" + std::to_string(area.height()) +
                         " in a window of " + std::to_string(window->width()) + "x" +
                         std::to_string(window->height()) +
                         (f->windowState() == ui::WindowState::Maximized ? ", maximised" : ""));
    }
    f->Unload();
    QCoreApplication::processEvents();
  }
  watchdog.stop();
  EXPECT_GT(walked, 250);
  std::string list;
  for (const std::string& s : faults) list += "\n  " + s;
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << list;
}

// The 3D load form is taller than the screen: the wheel over one of its labels scrolls it, and
// a box out of sight that takes the focus (Enter leads from box to box) comes into view.
TEST(ScreenFit, ATallFormScrollsByTheWheelAndFollowsTheFocus) {
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT");
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, &answerModal);
  watchdog.start(10);
  ui::Form& f = *ui::forms().find("apmloadfrm");
  f.Show();
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* client = backend().clientOf(f);
  ASSERT_NE(client, nullptr);
  auto* area = qobject_cast<QScrollArea*>(client->parentWidget()->parentWidget());
  ASSERT_NE(area, nullptr);
  QScrollBar* bar = area->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible()) << "the form fits: nothing to scroll";
  ui::Control *label = nullptr, *first = nullptr;
  for (ui::Control* c : f.controls()) {
    if (!c->effectivelyVisible() || !backend().widgetOf(*c)) continue;
    if (!label && c->kind() == ui::ControlKind::Label && c->top() < 1500) label = c;
    if (c->kind() == ui::ControlKind::TextBox && c->effectivelyEnabled() &&
        (!first || c->top() < first->top()))
      first = c;
  }
  ASSERT_TRUE(label && first);

  QWidget* over = backend().widgetOf(*label);
  const QPointF at(over->width() / 2.0, over->height() / 2.0);
  QWheelEvent down(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(over, &down);
  EXPECT_GT(bar->value(), 0);

  bar->setValue(bar->maximum());
  first->setFocus();
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* box = backend().widgetOf(*first);
  const QRect seen(client->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
  EXPECT_TRUE(seen.contains(QRect(box->mapTo(client, QPoint(0, 0)), box->size())))
      << first->fullName() << " is out of sight";
  f.Unload();
}

}  // namespace
