// Opening a name that names no file, on every estimate form with a side list: the rows, the side
// lists and the file in hand stay as they were, and the user is told why.
#include <gtest/gtest.h>

#include <functional>

#include "quantity/member_form.h"
#include "quantity/wall_forms.h"
#include "quantity_fixture.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;

TEST(QuantityOpen, ANameThatNamesNoFileChangesNothingAndSaysSo) {
  struct Case {
    const char* form;
    const char* missing;
    std::function<int&(EstimateForm&)> sideCount;  // the side list of row 1
  };
  const auto openings = [](EstimateForm& f) -> int& {
    return static_cast<OpeningListForm&>(f).lastLine[1];
  };
  const Case cases[] = {
      {"QACOLUMNFRM", "C:\\KVT\\QUBREN\\none.CBS",
       [](EstimateForm& f) -> int& { return static_cast<QACOLUMNFRM&>(f).bars.count[1]; }},
      {"QTYMASONARYFRM", "C:\\KVT\\QUBREN\\none.mas", openings},
      {"QAPLASTERFRM", "C:\\KVT\\QUBREN\\none.QPL", openings},
      {"QAOUTERPLASTERFRM", "C:\\KVT\\QUBREN\\none.QPO", openings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show<EstimateForm>(c.form);
    f.dataFilePath = "C:\\KVT\\QUBREN\\held.dat";
    f.serialNo = 2;
    c.sideCount(f) = 2;
    // The rows held are not those of a file there: asked about, and let go on.
    s->expectMsgBox(testing::kOpenNotSaved).answer(ui::vbOK);
    s->expectMsgBox(kGiveFileName);
    s->expectFileDialog().answerPaths({c.missing});
    s->expectMsgBox("The file " + std::string(c.missing) +
                    " cannot be opened: it does not exist. The rows held were kept as they were.");
    s->click(f.Command(3));
    EXPECT_EQ(f.serialNo, 2);
    EXPECT_EQ(c.sideCount(f), 2);
    EXPECT_EQ(f.dataFilePath, "C:\\KVT\\QUBREN\\held.dat");
  }
}

}  // namespace
}  // namespace kvt::quantity
