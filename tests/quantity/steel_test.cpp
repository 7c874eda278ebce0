// The structural steel estimate: the section lists, the member list, rows of free sections
// and of another section by its area, the data file read back and the member chart.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "quantity/project_file.h"
#include "quantity/section_tables.h"
#include "quantity/steel_form.h"
#include "quantity_fixture.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;
using kvt::testing::textLines;

constexpr const char* kSelect = "PLEASE SELECT THE SECTION";

TEST(SectionTables, EveryListIsCompleteAndCarriesItsValues) {
  EXPECT_EQ(kISections.size(), 65u);
  EXPECT_EQ(kChannels.size(), 27u);
  EXPECT_EQ(kAngles.size(), 156u);
  EXPECT_EQ(kTees.size(), 23u);
  EXPECT_EQ(kDoubleAngles.size(), 99u);
  EXPECT_STREQ(kISections[28].name, "ISMB300");
  EXPECT_DOUBLE_EQ(kISections[28].kgPerMetre, 44.2);
  EXPECT_STREQ(kISections[64].name, "ISHB450(11.3)");
  EXPECT_STREQ(kAngles[155].name, "ISBA300(T-15)");
  EXPECT_DOUBLE_EQ(kAngles[155].areaCm2, 66.96);
  // A pair of angles weighs twice the single angle of the same name.
  for (const RolledSection& pair : kDoubleAngles) {
    bool found = false;
    for (const RolledSection& one : kAngles)
      if (std::string(one.name) == pair.name) {
        found = true;
        EXPECT_NEAR(pair.kgPerMetre, 2 * one.kgPerMetre, 0.11) << pair.name;
        EXPECT_DOUBLE_EQ(pair.areaCm2, one.areaCm2) << pair.name;
      }
    EXPECT_TRUE(found) << pair.name;
  }
}

TEST(SteelForm, FreeRowsOtherSectionsChartAndFileReadBack) {
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  EXPECT_EQ(f.Combo(1).text(), "TYPE OF SECTION :-1");
  // Row 1: 3 m by 4 m, an ISMB300, twice.
  s.enter(f.Text(1), "3");
  s.enter(f.Text(2), "4");
  EXPECT_DOUBLE_EQ(f.memberLength[1], 5);
  s->expectMsgBox("Please Enter the Correct  Option Number");
  s.enter(f.Text(3), "7");
  s->expectMsgBox(kSelect);
  s.enter(f.Text(3), "1");
  EXPECT_FALSE(f.Combo(2).enabled());
  s->select(f.Combo(1), 28);
  EXPECT_EQ(f.sectionName[1], "ISMB300");
  EXPECT_DOUBLE_EQ(f.sectionArea[1], 0.005626);
  EXPECT_TRUE(f.Combo(2).enabled());
  EXPECT_TRUE(f.Text(4).hasFocus());
  s.enter(f.Text(4), "2");
  EXPECT_EQ(f.RichTextBox1.text(), "1),3,4,1,2,5,0.005626,44.2,ISMB300\r\n");
  // Row 2: another section of 0.01 m2, 5 m long, twice.
  s.enter(f.Text(1), "0");
  s.enter(f.Text(2), "5");
  s->expectMsgBox(kSelect);
  s->expectInputBox("PLEASE GIVE AREA OF COMPOSITE SECTION IN Mt2 =").answer("0.01");
  s.enter(f.Text(3), "6");
  EXPECT_DOUBLE_EQ(f.sectionWeight[2], 78.61);
  EXPECT_EQ(f.sectionName[2], "OTHER SECTION");
  s.enter(f.Text(4), "2");
  // Row 3: two angles back to back, repeated from nothing but its own pick.
  s.enter(f.Text(1), "1");
  s.enter(f.Text(2), "0");
  s->expectMsgBox(kSelect);
  s.enter(f.Text(3), "5");
  s->select(f.Combo(5), 0);
  EXPECT_DOUBLE_EQ(f.sectionArea[3], 2 * 2.95 / 10000);
  s.enter(f.Text(4), "1");

  s.finish(f, 1, "C:\\KVT\\QUBREN\\shed.SSS");
  const auto data = s.lines("C:\\KVT\\QUBREN\\shed.SSS");
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[1], "2,0,5,6,2,5,0.01,78.61,OTHER SECTION");
  EXPECT_EQ(data[3], "0,0,0,0,0,0,0,0,0");
  const auto chart = s.lines("C:\\KVT\\QUBREN\\QTYSTEEL.STL");
  ASSERT_EQ(chart.size(), 8u);
  EXPECT_EQ(chart[2], "\"\"");
  EXPECT_EQ(chart[5], "\"" + std::string(11, ' ') + "2" + std::string(14, ' ') + "2" +
                          std::string(11, ' ') + "5.0000  .0100000000000" + std::string(11, ' ') +
                          "786.10  OTHER SECTION\"");
  EXPECT_EQ(chart[7], "\"  TOTAL WEIGHT IN Kg =     1232.70\"");
  EXPECT_EQ(f.Text(7).text(), "1232.70");
  EXPECT_FALSE(f.Command(2).enabled());
  EXPECT_TRUE(f.Command(5).enabled());

  // Read back into a fresh form.
  f.Unload();
  auto& g = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  s.open(g, 3, "C:\\KVT\\QUBREN\\shed.SSS");
  EXPECT_EQ(g.currentSerial, 4);
  EXPECT_EQ(g.Text(8).text(), "3");
  EXPECT_EQ(textLines(g.RichTextBox1.text())[2], "3),1,0,5,1,1,0.00059,4.6,ISA5050(T-3)");
}

// A data file edited by hand (a tab before the section name, blanks after it) reads back the
// name alone, which the chart and the next save then carry; the total box shows the weight to
// the two places the chart gives it.
TEST(SteelForm, ASectionNameIsReadTrimmedAndTheTotalShowsTwoPlaces) {
  QuantitySuite s;
  s.drive().write("C:\\KVT\\QUBREN\\hand.SSS",
                  "1,3,4,1,2,5,0.005626,44.2,\tISMB300  \r\n"
                  "2,0,3.3,6,1,3.3,0.0123457,97.04,OTHER SECTION\t\r\n0,0,0,0,0,0,0,0,0\r\n");
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  s.open(f, 3, "C:\\KVT\\QUBREN\\hand.SSS");
  EXPECT_EQ(f.sectionName[1], "ISMB300");
  EXPECT_EQ(f.sectionName[2], "OTHER SECTION");
  s.finish(f, 1, "C:\\KVT\\QUBREN\\hand.SSS");
  const auto data = s.lines("C:\\KVT\\QUBREN\\hand.SSS");
  ASSERT_EQ(data.size(), 3u);
  EXPECT_EQ(data[0], "1,3,4,1,2,5,0.005626,44.2,ISMB300");
  // 44.2 x 5 x 2 + 97.04 x 3.3 x 1 = 442 + 320.232 kg.
  EXPECT_EQ(f.Text(7).text(), "762.23");
}

TEST(SteelForm, AnIdenticalNumberThatIsNoNumberIsRefusedAndNoRowIsListed) {
  // Read by its leading digits "2,5" counted the member twice and "1O" once, without a word.
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  s.enter(f.Text(1), "3");
  s.enter(f.Text(2), "4");
  s->expectMsgBox(kSelect);
  s.enter(f.Text(3), "1");
  s->select(f.Combo(1), 28);
  for (const char* typed : {"2,5", "1O"}) {
    s->expectMsgBox(std::string("\"IDENTICAL NUMBER\" holds \"") + typed +
                    "\", which is no number: please write a value" +
                    (std::string(typed) == "2,5" ? ", with a point for the decimals" : "") + ".");
    s.enter(f.Text(4), typed);
    s->verifyAllShown();
    EXPECT_EQ(f.RichTextBox1.text(), "") << typed;
    EXPECT_DOUBLE_EQ(f.currentSerial, 1) << typed;
  }
  s.enter(f.Text(4), "2");
  EXPECT_EQ(f.RichTextBox1.text(), "1),3,4,1,2,5,0.005626,44.2,ISMB300\r\n");
}

TEST(SteelForm, MemberListGivesMembersTheirSectionsBeforeTheRows) {
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  s->expectAnyMsgBox();
  s.enter(f.Text(8), "3");
  EXPECT_EQ(f.List1.ListCount(), 3);
  EXPECT_EQ(f.Combo(6).List(0), "Member1");
  EXPECT_FALSE(f.Text(1).enabled());
  s->select(f.Combo(4), 0);  // ISNT20 into the row in hand
  s->select(f.List1, 0);
  s->select(f.List1, 2);
  EXPECT_EQ(f.Text(9).text(), "4");
  EXPECT_EQ(f.RichTextBox2.text(), "1)   ISNT20 Type:-4\r\n2)    Type:-6\r\n3)   ISNT20 Type:-4\r\n");
  s->dblClick(f.List1);  // takes member 3's section away
  EXPECT_EQ(f.sectionType[3], 6);
  s->click(f.Command(9));  // DONE
  EXPECT_EQ(f.sectionName[1], "ISNT20");
  EXPECT_DOUBLE_EQ(f.sectionArea[1], 0.000113);
  EXPECT_TRUE(f.Text(1).enabled());
  s.enter(f.Text(1), "2");
  EXPECT_EQ(f.Text(3).text(), "4");  // a listed row shows its member's type
}

TEST(SteelForm, EditOnlyAnExistingRowAndDeleteNoKeepsTheRows) {
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  s.enter(f.Text(1), "3");
  s.enter(f.Text(2), "4");
  s->expectMsgBox(kSelect);
  s.enter(f.Text(3), "2");
  s->select(f.Combo(2), 6);
  s.enter(f.Text(4), "1");
  s->expectInputBox("write serialno i.e to be edited:").cancel();
  s->click(f.Command(2));
  EXPECT_EQ(f.editMode, 0);
  s->expectInputBox("write serialno i.e to be edited:").answer("5");
  s->expectAnyMsgBox();
  s->click(f.Command(2));
  EXPECT_EQ(f.editMode, 0);
  s->expectMsgBox(kDeleteQuestion).answerDefault();  // Enter: No
  s->click(f.Command(4));
  EXPECT_EQ(f.currentSerial, 2);
  EXPECT_FALSE(f.RichTextBox1.text().empty());
}

}  // namespace
}  // namespace kvt::quantity
