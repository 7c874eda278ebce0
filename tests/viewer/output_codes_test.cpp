// Which report each output request opens, and what of the request is used up.
#include <gtest/gtest.h>

#include "viewer/output_codes.h"

namespace kvt {
namespace {

// One row of the table. The last three members state what the request must look like after the
// call, because the call changes the request it is given. The marker "(kept)" is needed beside the
// empty string, since code 59 with no quantity path picks a report and still leaves the path
// empty.
struct Case {
  int code, subCode, chart;
  std::string projectQuantity;
  std::string expectedPath;  // "(kept)": the path stays as it was
  int codeAfter, subCodeAfter;
  // Defaulted so that a row only names it when drawings are expected, as the row for code 9 does.
  bool drawings = false;
};

TEST(OutputCodeTable, PicksTheReportAndClearsWhatItUsed) {
  const std::string kept = R"(c:\KVT\previous.DOC)";
  const Case cases[] = {
      {1, 0, 0, "", R"(c:\KVT\MINERT.DOC)", 1, 0},
      {2, 0, 0, "", R"(c:\KVT\Input.DOC)", 2, 0},
      {2, 2, 0, "", R"(c:\KVT\INPUT.DOC)", 0, 0},
      {3, 3, 0, "", R"(c:\KVT\Input.DOC)", 3, 3},  // no run-panel row for 3
      {7, 7, 0, "", R"(c:\KVT\WINDLOAD.DOC)", 0, 0},
      {8, 8, 0, "", R"(c:\KVT\earthld.DOC)", 0, 0},
      {9, 0, 0, "", R"(c:\KVT\APM1.DOC)", 9, 0, true},
      {10, 0, 0, "", R"(c:\KVT\Slab.DOC)", 10, 0},
      {10, 0, -1, "", R"(c:\KVT\CHARTS.DOC)", 10, 0},
      {15, 0, -1, "", R"(c:\KVT\CHART.DOC)", 15, 0},
      {21, 0, -1, "", R"(c:\KVT\CHARTF.DOC)", 21, 0},
      {21, 0, 0, "", R"(c:\KVT\Spread.DOC)", 21, 0},
      {35, 0, 0, "", R"(c:\KVT\Truss.DOC)", 35, 0},
      {58, 0, 0, "", R"(c:\kvt\plaster.doc)", 0, 0},
      {59, 0, 0, R"(C:\KVT\QUBREN\HOUSE.QTY)", R"(C:\KVT\QUBREN\HOUSE.QTY)", 0, 0},
      {59, 0, 0, "", "", 0, 0},
      {61, 0, 0, "", R"(C:\KVT\QUBREN\QTYSTEEL.STL)", 0, 0},
      {62, 0, 0, "", R"(c:\KVT\CTslab.DOC)", 0, 0},
      {0, 0, 0, "", "(kept)", 0, 0},
      {36, 0, 0, "", "(kept)", 36, 0},
      {50, 0, 0, "", "(kept)", 50, 0},
      {63, 0, 0, "", "(kept)", 63, 0},
      {-1, 0, 0, "", "(kept)", -1, 0},
  };
  for (const Case& c : cases) {
    OutputRequest r;
    r.outputSelector = static_cast<Integer>(c.code);
    r.outputSubCode = static_cast<Integer>(c.subCode);
    r.showChart = static_cast<Integer>(c.chart);
    r.projectQuantityPath = c.projectQuantity;
    // Each row starts from the same earlier path, so a leftover from the row before cannot pass as
    // a result.
    std::string path = kept;
    OutputChoice choice = applyOutputCodeTable(r, path);
    // The trace is built from the row and not from the request, whose codes may already be
    // cleared: the row 7, 7 leaves 0, 0 behind.
    SCOPED_TRACE("code " + std::to_string(c.code) + " sub " + std::to_string(c.subCode) +
                 " chart " + std::to_string(c.chart));
    EXPECT_EQ(path, c.expectedPath == "(kept)" ? kept : c.expectedPath);
    EXPECT_EQ(choice.picked, c.expectedPath != "(kept)");
    EXPECT_EQ(r.outputSelector, c.codeAfter);
    EXPECT_EQ(r.outputSubCode, c.subCodeAfter);
    // The chart switch steers the choice but is not used up: code 10 opens Slab.DOC with 0 and
    // CHARTS.DOC with -1, and the switch keeps its value.
    EXPECT_EQ(r.showChart, c.chart);
    EXPECT_EQ(choice.showDrawings, c.drawings);
  }
}

}  // namespace
}  // namespace kvt
