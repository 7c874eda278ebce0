// The output viewer opened from the Program List, in real windows under a window manager: its
// Find & Replace window comes in front of the viewer and of the Program List, and takes the keys,
// so that what is typed as the text to find never goes into the report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/program_list.h"
#include "app/shared_state.h"
#include "qt/qt_suite.h"
#include "qt_wm/wm_display.h"
#include "ui/form.h"
#include "viewer/find_form.h"
#include "viewer/main_form.h"

namespace {

using namespace wm;

xcb_window_t xid(QWidget* w) { return static_cast<xcb_window_t>(w->window()->winId()); }

class ViewerFindWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!noWindowManager().empty()) GTEST_SKIP() << noWindowManager();
    suite_.emplace();
    suite_->drive().makeFolder("C:\\KVT");
    suite_->drive().write("C:\\KVT\\APM1.DOC", "MEMBER  1   12.50   3.25\r\nMEMBER  2   8.00   1.10\r\n");
  }
  void TearDown() override {
    suite_.reset();
    QApplication::processEvents();
  }
  QWidget* windowOf(const std::string& form) {
    backend().flush();
    ui::Form* f = ui::forms().loadedForm(form);
    return f ? backend().windowOf(*f) : nullptr;
  }
  void screenshot(const std::string& name) {
    if (const char* dir = std::getenv("KVT_SCREENSHOTS"))
      QGuiApplication::primaryScreen()->grabWindow(0).save(
          QString::fromStdString(std::string(dir) + "/" + name + ".png"));
  }
  std::optional<QtSuite> suite_;
};

TEST_F(ViewerFindWindow, FindAndReplaceComesInFrontOfTheViewerAndTheProgramList) {
  ui::forms().show("Designfrm", ui::vbModeless);
  ASSERT_TRUE(waitFor([&] { QWidget* w = windowOf("Designfrm"); return w && w->isActiveWindow(); }));
  ui::forms().show("ProgramList", ui::vbModeless);
  QWidget* list = nullptr;
  ASSERT_TRUE(waitFor([&] { list = windowOf("ProgramList"); return list && list->isActiveWindow(); }));
  // "Output" of the 3D analysis: the viewer with APM1.DOC. The run minimised the Program List,
  // which comes back as the viewer opens.
  kvt::outputRequest().outputSelector = 9;
  auto& programList = static_cast<kvt::ProgramList&>(*ui::forms().loadedForm("ProgramList"));
  programList.setWindowState(ui::WindowState::Minimized);
  backend().flush();
  waitFor([] { return false; }, 500);
  programList.outputbtn.userClick();
  QWidget* viewer = nullptr;
  ASSERT_TRUE(waitFor([&] { viewer = windowOf("frmMain"); return viewer && viewer->isActiveWindow(); }));
  waitFor([] { return false; }, 300);
  auto& main = static_cast<kvt::frmMain&>(*ui::forms().loadedForm("frmMain"));
  main.mnuEdit_Find.userClick();
  QWidget* find = nullptr;
  ASSERT_TRUE(waitFor([&] { find = windowOf("frmFind"); return find && find->isVisible(); }));
  waitFor([&] { return find->isActiveWindow(); }, 3000);
  waitFor([] { return false; }, 500);  // the window manager's stacking settles
  screenshot("viewer-find");
  const auto order = stacking();
  const auto at = [&](QWidget* w) { return std::find(order.begin(), order.end(), xid(w)); };
  ASSERT_NE(at(find), order.end()) << "Find & Replace is not mapped";
  EXPECT_GT(at(find), at(list)) << "Find & Replace stands behind the Program List";
  EXPECT_GT(at(find), at(viewer)) << "Find & Replace stands behind the viewer";
  EXPECT_TRUE(find->isActiveWindow()) << "the keys go elsewhere";

  // The Program List brought in front by a click while Find & Replace is open, then Find once
  // more from the viewer.
  list->activateWindow();
  list->raise();
  waitFor([&] { return list->isActiveWindow(); }, 3000);
  waitFor([] { return false; }, 300);
  main.mnuEdit_Find.userClick();
  waitFor([&] { return find->isActiveWindow(); }, 3000);
  waitFor([] { return false; }, 500);
  screenshot("viewer-find-again");
  const auto again = stacking();
  const auto at2 = [&](QWidget* w) { return std::find(again.begin(), again.end(), xid(w)); };
  EXPECT_GT(at2(find), at2(list)) << "the second time, Find & Replace stands behind the Program List";
  EXPECT_GT(at2(find), at2(viewer));
  EXPECT_TRUE(find->isActiveWindow()) << "the second time, the keys go elsewhere";
}

// The viewer opened on its own (no form active as it showed), the Program List then brought over
// it: Find & Replace from the viewer still comes in front of both and takes the keys.
TEST_F(ViewerFindWindow, FindAndReplaceOfAViewerBehindTheProgramListComesInFront) {
  ui::forms().show("Designfrm", ui::vbModeless);
  ASSERT_TRUE(waitFor([&] { QWidget* w = windowOf("Designfrm"); return w && w->isActiveWindow(); }));
  ui::forms().show("ProgramList", ui::vbModeless);
  QWidget* list = nullptr;
  ASSERT_TRUE(waitFor([&] { list = windowOf("ProgramList"); return list && list->isActiveWindow(); }));
  kvt::outputRequest().outputSelector = 9;
  ui::app().setActiveForm(nullptr);
  ui::forms().show("frmMain", ui::vbModeless);
  QWidget* viewer = nullptr;
  ASSERT_TRUE(waitFor([&] { viewer = windowOf("frmMain"); return viewer && viewer->isVisible(); }));
  waitFor([] { return false; }, 500);
  list->activateWindow();
  list->raise();
  waitFor([&] { return list->isActiveWindow(); }, 3000);
  waitFor([] { return false; }, 500);
  auto& main = static_cast<kvt::frmMain&>(*ui::forms().loadedForm("frmMain"));
  main.mnuEdit_Find.userClick();
  QWidget* find = nullptr;
  ASSERT_TRUE(waitFor([&] { find = windowOf("frmFind"); return find && find->isVisible(); }));
  waitFor([&] { return find->isActiveWindow(); }, 3000);
  waitFor([] { return false; }, 500);
  screenshot("viewer-find-behind");
  const auto order = stacking();
  const auto at = [&](QWidget* w) { return std::find(order.begin(), order.end(), xid(w)); };
  EXPECT_GT(at(find), at(list)) << "Find & Replace stands behind the Program List";
  EXPECT_TRUE(find->isActiveWindow()) << "the keys go elsewhere";
}

}  // namespace
