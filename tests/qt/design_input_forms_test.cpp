// The element programs' input forms and the slab design aids in real (offscreen) windows: each
// group's windows show every control at its place, and a form driven through the real backend
// writes its file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "suite_windows.h"
#include "ui/controls.h"

namespace {

class DesignInputForms : public SuiteWindows {
 protected:
  void showEach(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      ui::Form& f = showAndCheck(name);
      EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
      f.Unload();
    }
  }
  // Presses Enter in the next modal window (a message box: its default button).
  static void enterInNextModal() {
    QTimer::singleShot(0, qApp, [] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(modal, &press);
    });
  }
};

TEST_F(DesignInputForms, ShellFoldedPlateAndFlatSlabInputs) {
  showEach({"DOMEFRM", "cshellfrm", "genfoldfrm", "northlitfrm", "rtfrm", "contiflatfrm"});
}

TEST_F(DesignInputForms, SlabAndTankInputs) {
  showEach({"slabfrm", "CTANKFRM", "TANKFRM", "FOOTFRM", "intzfrm", "contiintzfrm", "DEPTHFRM",
            "BASESLABREINFORCEMENTFRM", "CIRCULARISOTROPICFRM"});
}

TEST_F(DesignInputForms, SlabColumnRaftAndWallInputs) {
  showEach({"cslabfrm", "CTSLABFRM", "BEMFRM", "colfrm", "COLUMNFRM", "raftfrm", "RAFTFOOTINGFRM",
            "RTWALLFRM", "shwallfrm"});
}

TEST_F(DesignInputForms, FoldedPlateFinishWritesItsFileInARealWindow) {
  ui::Form& f = showAndCheck("genfoldfrm");
  static_cast<ui::TextBox*>(f.controlNamed("Text1"))->setText("40");
  static_cast<ui::TextBox*>(f.controlNamed("Text2"))->setText("1");
  enterInNextModal();  // Yes is the question's default answer
  f.controlNamed("Command1")->userClick();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(drive_.read("C:\\KVT\\gen1.cvl"), "40\r\n1\r\n");
}

}  // namespace
