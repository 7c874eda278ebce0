// An estimate saved again by another editor as "Unicode" (UTF-16 with its mark, either byte
// order) opens with the same rows and side lists as the file it was.
#include <gtest/gtest.h>

#include <string>

#include "quantity/member_form.h"
#include "quantity/steel_form.h"
#include "quantity_fixture.h"
#include "../support/utf16.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;

TEST(QuantityOpen, AUnicodeEstimateOpensAsTheFileItWas) {
  const std::string row =
      "1,1,10,1,2,4,2,6,0,0,8,0,0,10,20,1,12,0,0,16,0,0,20,0,0,25,0,0,32,0,0,40,0,0,50,0,0\r\n";
  const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                            "0,0,0,0,0\r\n";
  const std::string cbs = row + row + zeros;
  const std::string crt = "1,12,3,10\r\n1,8,2,5\r\n2,16,4,12\r\n0,0,0,0\r\n";
  const std::string sss =
      "1,3,4,1,2,5,.005626,44.2,ISMB300\r\n0,0,0,0,0,0,0,0,0\r\n";
  for (const int variant : {0, 1, 2}) {
    SCOPED_TRACE(variant == 0 ? "plain" : variant == 1 ? "UTF-16 LE" : "UTF-16 BE");
    auto as = [&](const std::string& t) {
      return variant == 0 ? t : kvt::testing::utf16(t, variant == 1);
    };
    QuantitySuite s;
    s.drive().write("C:\\KVT\\QUBREN\\a.CBS", as(cbs));
    s.drive().write("C:\\KVT\\QUBREN\\a.CRT", as(crt));
    auto& m = s.show<QACOLUMNFRM>("QACOLUMNFRM");
    s.open(m, 3, "C:\\KVT\\QUBREN\\a.CBS");
    EXPECT_EQ(m.serialNo, 3);
    EXPECT_EQ(m.bars.count[1], 2);
    EXPECT_EQ(m.bars.count[2], 1);
    EXPECT_EQ(m.bars.at(2, 1).dia, 16);

    s.drive().write("C:\\KVT\\QUBREN\\shed.SSS", as(sss));
    auto& st = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
    s.open(st, 3, "C:\\KVT\\QUBREN\\shed.SSS");
    EXPECT_EQ(st.currentSerial, 2);
    EXPECT_EQ(st.RichTextBox1.text(), "1),3,4,1,2,5,0.005626,44.2,ISMB300\r\n");
  }
}

}  // namespace
}  // namespace kvt::quantity
