// The quantity menu: its buttons open the estimate forms, the project file is made, opened in
// the viewer and deleted, and closing the menu gives the main menu back.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "quantity/excavation_form.h"
#include "quantity/project_file.h"
#include "quantity/quantity_menu.h"
#include "quantity_fixture.h"
#include "viewer/main_form.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;
using kvt::testing::textLines;

TEST(QuantityMenu, ButtonsOpenTheirFormsAndKeepThemWithTheirRows) {
  QuantitySuite s;
  auto& m = s.show<QUANTITYANALYSISFRM>("QUANTITYANALYSISFRM");
  EXPECT_FALSE(m.Command2.enabled());
  const std::pair<int, const char*> opened[] = {
      {1, "QAExcavationfrm"}, {2, "QAFoundationfrm"}, {10, "excelfrm"}};
  for (auto [n, name] : opened) {
    s->click(m.QACommand(n));
    EXPECT_TRUE(ui::forms().isLoaded(name)) << name;
  }
  auto& e = s.form<QAExcavationfrm>("QAExcavationfrm");
  s.row(e, {"10", "5", "3", "0.5", "2", "1", "2", "4"});
  s->click(m.QACommand(1));
  EXPECT_EQ(e.serialNo, 2);  // brought forward, rows intact
  // Tile work and dado set the flag the tile form reads.
  s->allowUnscriptedMsgBoxes(true);
  s->click(m.QACommand(8));
  EXPECT_EQ(quantityRequest().tileWork, -1);
  s->click(m.QACommand(9));
  EXPECT_EQ(quantityRequest().tileWork, 0);
  s->allowUnscriptedMsgBoxes(false);
  // Closing the menu brings back the main menu and leaves the estimate forms open.
  s->closeBox(m);
  EXPECT_TRUE(ui::forms().isLoaded("mainfrm"));
  EXPECT_TRUE(ui::forms().isLoaded("QAExcavationfrm"));
}

TEST(QuantityMenu, ProjectFileIsMadeShownAndDeleted) {
  QuantitySuite s;
  auto& m = s.show<QUANTITYANALYSISFRM>("QUANTITYANALYSISFRM");
  const std::string kMessage =
      "COPY / PASTE THE REQUIRED DATA FROM DETAIL CALCULATION AND SAVE IT IN REQUIRED FILE.";
  s->expectMsgBox(kMessage);
  s->expectFileDialog().cancel();
  s->click(m.Command1);
  EXPECT_FALSE(m.Command2.enabled());

  const std::string prj = "C:\\KVT\\QUBREN\\tower.PRJ";
  s->expectMsgBox(kMessage);
  s->expectFileDialog().answerPaths({prj});
  s->click(m.Command1);
  EXPECT_EQ(m.CommonDialog2.Filter, "qubren files(*.PRJ)|*.PRJ");
  EXPECT_EQ(m.CommonDialog2.DialogTitle, "project quantity");
  EXPECT_EQ(s.drive().read(prj), "");
  EXPECT_EQ(outputRequest().projectQuantityPath, prj);
  EXPECT_TRUE(ui::forms().isLoaded("frmMain"));
  EXPECT_TRUE(m.Command2.enabled());

  // An estimate form's own project file: an existing file is opened as it is.
  ui::forms().find("frmMain")->Unload();
  s.drive().write("C:\\KVT\\QUBREN\\site.PRJ", "pasted lines\r\n");
  auto& e = s.show<QAExcavationfrm>("QAExcavationfrm");
  s->expectMsgBox(kMessage);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\site.PRJ"});
  s->click(e.Command(6));
  EXPECT_EQ(s.form<frmMain>("frmMain").rtbMain.Text().substr(0, 12), "pasted lines");
  EXPECT_TRUE(e.Command(7).enabled());

  // The menu's delete button deletes the menu's own choice.
  s->expectMsgBox(kDeleteQuestion).answerDefault();  // Enter: No
  s->click(m.Command2);
  EXPECT_TRUE(s.drive().exists(prj));
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->click(m.Command2);
  EXPECT_FALSE(s.drive().exists(prj));
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\site.PRJ"));
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->expectMsgBox(kFileNotFound);
  s->click(m.Command2);
}

TEST(SideFiles, OnlyTheExtensionOfTheFileNameIsReplaced) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\QTY\\COL1.CBS", "C:\\QTY\\COL1.CRT"},
      {"C:\\QTY.2\\COL1.CBS", "C:\\QTY.2\\COL1.CRT"},
      {"D:\\work\\block.b\\tower.CBS", "D:\\work\\block.b\\tower.CRT"},
      {"C:\\QTY.2\\COL1", "C:\\QTY.2\\COL1.CRT"},
  };
  for (auto [data, side] : cases) EXPECT_EQ(sideFileOf(data, ".CRT"), side) << data;
}

}  // namespace
}  // namespace kvt::quantity
