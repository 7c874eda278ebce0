// The tile and dado estimate (the mode read at each Finish) and the waterproofing estimate.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "quantity/finish_forms.h"
#include "quantity_fixture.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;
using kvt::testing::textLines;

TEST(TileQuantities, FloorDeductsTheSkirtingOnlyAndDadoTheWallArea) {
  const std::vector<double> row = {12, 10, 3, 1, 4, 1, 1, 2};
  const TileQuantities floor = tileQuantities(row, true);
  EXPECT_DOUBLE_EQ(floor.net, 240);  // the 3 rft of openings do not come off the floor
  EXPECT_DOUBLE_EQ(floor.skirting, 82);
  EXPECT_NEAR(floor.cement, 240 * 0.16666 * 25 / 100 + 0.00696, 1e-12);
  EXPECT_DOUBLE_EQ(floor.sand, floor.cement * 4);
  EXPECT_DOUBLE_EQ(floor.tiles, 240);
  const TileQuantities dado = tileQuantities(row, false);
  EXPECT_DOUBLE_EQ(dado.net, 234);
  EXPECT_DOUBLE_EQ(dado.skirting, 0);
  EXPECT_NEAR(dado.cement, 2.43749961, 1e-9);
  EXPECT_NEAR(dado.joints * 50 / 1.25, 4.077216, 1e-9);
  // Tiles are not rounded: 10 x 10 ft in 1.5 ft tiles.
  EXPECT_NEAR(tileQuantities({10, 10, 0, 1, 4, 1.5, 1.5, 1}, true).tiles, 44.444444, 1e-6);
}

TEST(TileForm, EachFinishReadsTheModeOfTheMenu) {
  QuantitySuite s;
  auto& f = s.show<QATILEFRM>("QATILEFRM");
  EXPECT_EQ(outputRequest().outputSelector, 56);
  s.row(f, {"12", "10", "3", "1", "4", "1", "1", "2"});
  EXPECT_EQ(f.RichTextBox1.text(), "1),12,10,3,1,4,1,1,2\r\n");
  quantityRequest().tileWork = -1;
  s.finish(f, 1, "C:\\KVT\\QUBREN\\bath.QTT");
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\bath.QTT"), "12,10,3,1,4,1,1,2\r\n0,0,0,0,0,0,0,0\r\n");
  auto report = s.lines("C:\\KVT\\tile.doc");
  ASSERT_EQ(report.size(), 12u);
  EXPECT_EQ(report[0], "\"            Estimation Of Tile Quantity              \"");
  EXPECT_EQ(report[4], "\"       1        240.00          82.00        10.01       40.03  MIX:-1:4\"");
  EXPECT_EQ(report[7], "\"  Cement In  Cft :-     10.01  (i.e in Kg:-    397.09)\"");
  EXPECT_EQ(f.Text(14).text(), "82");

  quantityRequest().tileWork = 0;
  s.finish(f, 1, "C:\\KVT\\QUBREN\\bath.QTT");
  report = s.lines("C:\\KVT\\tile.doc");
  EXPECT_EQ(report[4], "\"       1        234.00            .00         2.44        9.75  MIX:-1:4\"");
  EXPECT_EQ(report[6], "\"  Rft Of Skirting:-       .00\"");
  EXPECT_EQ(f.Text(14).text(), "0");
  EXPECT_EQ(f.Text(13).text().substr(0, 8), "4.077216");

  // A tile size of 0 would divide by zero: it is refused in its box, and no row takes it.
  s.row(f, {"12", "10", "3", "1", "4"});
  s->expectMsgBox("\"Length of Tile in F.T\" must be greater than 0.");
  s.enter(f.entry(6), "0");
  EXPECT_TRUE(f.entry(6).hasFocus());
  EXPECT_EQ(f.serialNo, 2);
}

TEST(WaterproofForm, OneBoxRowsAndTheWorkedArea) {
  QuantitySuite s;
  auto& f = s.show<QTWATERPROOFFRM>("QTWATERPROOFFRM");
  EXPECT_EQ(outputRequest().outputSelector, 57);
  s.enter(f.Text(1), "100");
  EXPECT_EQ(f.RichTextBox1.text(), "1),100\r\n");
  EXPECT_EQ(f.Text(2).text(), "2");
  EXPECT_TRUE(f.Text(1).hasFocus());
  s.finish(f, 1, "C:\\KVT\\QUBREN\\roof.QTW");
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\roof.QTW"), "100\r\n0\r\n");
  const auto report = s.lines("C:\\KVT\\waterproof.doc");
  ASSERT_EQ(report.size(), 14u);
  EXPECT_EQ(report[1], "\"" + std::string(91, '-') + "\"");
  EXPECT_EQ(report[4],
            "\"       1               100.00         8.26       33.02          30.00         5.50"
            "              1.32  MIX:- 1:4\"");
  EXPECT_EQ(report[7], "\"  Cement In  Cft :-      8.26  (i.e in Kg:-    327.58)\"");
  EXPECT_EQ(report[8], "\"  Sand   In  Cft :-     33.02  (i.e in Kg:-   1684.69)\"");
  EXPECT_EQ(report[10], "\"  Gravel In  Cft :-      5.50  (i.e in Kg:-    280.78)\"");
  EXPECT_EQ(f.Text(4).text(), "8.255");
  EXPECT_EQ(f.Text(7).text(), "1.3208");
  // A negative area has no root: refused in its box, and no row takes it.
  s->expectMsgBox("\"Sqaure feet of waterproofing area\" must be greater than 0.");
  s.enter(f.Text(1), "-4");
  EXPECT_EQ(f.RichTextBox1.text(), "1),100\r\n");
  EXPECT_EQ(f.serialNo, 2);
}

}  // namespace
}  // namespace kvt::quantity
