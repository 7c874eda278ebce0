// The small plane-frame forms in real (offscreen) windows: each shows its controls at their
// places, and the load preview paints its drawing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <filesystem>

#include "suite_windows.h"

namespace {

class AnalysisAidForms : public SuiteWindows {};

TEST_F(AnalysisAidForms, EachFormShowsItsControlsAtTheirPlaces) {
  kvt::FrameModel2D& m = kvt::frameModel2D();
  m.memberDx(0) = 6;
  m.memberUdl(0) = 5;
  m.memberP1(0) = 10;
  m.memberP1Dist(0) = 3;
  m.memberMomentIp(0) = 2;
  for (const char* name : {"cfrm", "readfrm", "CANTIDEMOFRM", "Demofrm", "Demo1frm", "linkfrm"}) {
    ui::Form& f = showAndCheck(name);
    EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
    f.Unload();
  }
}

TEST_F(AnalysisAidForms, ThePreviewPaintsTheMemberInGreen) {
  kvt::frameModel2D().memberDx(0) = 6;
  ui::Form& f = showAndCheck("cfrm");
  auto png = std::filesystem::path(drive_.programFolder()) / "cfrm.png";
  ASSERT_TRUE(ui::qt::renderFormToPng(f, png.string()));
  QImage img(QString::fromStdString(png.string()));
  ASSERT_FALSE(img.isNull());
  // Mid-span of the member line, (2280, 2160) twips.
  EXPECT_EQ(img.pixelColor(2280 / 15, 2160 / 15), QColor(0, 192, 0));
}

}  // namespace
