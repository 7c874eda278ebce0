#include "viewer/output_codes.h"

#include <array>
#include <utility>

namespace kvt {

namespace {

// Engine reports in the working folder, by output code (0: no report of this stage).
constexpr std::array<const char*, 36> kEngineReports = {
    nullptr,
    R"(c:\KVT\MINERT.DOC)",   R"(c:\KVT\Input.DOC)",  R"(c:\KVT\Input.DOC)",
    R"(c:\KVT\Input.DOC)",    R"(c:\KVT\input3.DOC)", R"(c:\KVT\APK12.DOC)",
    R"(c:\KVT\windload.DOC)", R"(c:\KVT\earthld.DOC)", R"(c:\KVT\APM1.DOC)",
    R"(c:\KVT\Slab.DOC)",     R"(c:\KVT\Slabc.DOC)",  R"(c:\KVT\Flat.DOC)",
    R"(c:\KVT\CTslab.DOC)",   R"(c:\KVT\Load.DOC)",   R"(c:\KVT\Desbm.DOC)",
    R"(c:\KVT\Cbeam.DOC)",    R"(c:\KVT\SHWall.DOC)", R"(c:\KVT\Dome.DOC)",
    R"(c:\KVT\Colunm.DOC)",   R"(c:\KVT\Descol.DOC)", R"(c:\KVT\Spread.DOC)",
    R"(c:\KVT\Comfot.DOC)",   R"(c:\KVT\Dspile.DOC)", R"(c:\KVT\Raft.DOC)",
    R"(c:\KVT\CTank.DOC)",    R"(c:\KVT\CFTank.DOC)", R"(c:\KVT\OHTank.DOC)",
    R"(c:\KVT\UGtank.DOC)",   R"(c:\KVT\Intz.DOC)",   R"(c:\KVT\cshell.DOC)",
    R"(c:\KVT\GenFold.DOC)",  R"(c:\KVT\Foldct.DOC)", R"(c:\KVT\NorthLit.DOC)",
    R"(c:\KVT\RTWall.DOC)",   R"(c:\KVT\Truss.DOC)",
};

// The three codes whose chart report replaces the report when a chart is asked for.
constexpr std::array<std::pair<int, const char*>, 3> kChartReports = {{
    {10, R"(c:\KVT\CHARTS.DOC)"},
    {15, R"(c:\KVT\CHART.DOC)"},
    {21, R"(c:\KVT\CHARTF.DOC)"},
}};

// Run-panel requests carry the code twice; the request is used up once read.
constexpr std::array<std::pair<int, const char*>, 5> kRunPanelReports = {{
    {2, R"(c:\KVT\INPUT.DOC)"},
    {1, R"(c:\KVT\MINERT.DOC)"},
    {6, R"(c:\KVT\APK12.DOC)"},
    {8, R"(c:\KVT\earthld.DOC)"},
    {7, R"(c:\KVT\WINDLOAD.DOC)"},
}};

// Quantity reports and lists (59 is the project's own quantity file).
constexpr std::array<std::pair<int, const char*>, 12> kQuantityReports = {{
    {51, R"(c:\kvt\qaexcavation.doc)"},
    {52, R"(C:\KVT\FOUNDATION.DOC)"},
    {53, R"(C:\KVT\COLUMN.DOC)"},
    {54, R"(c:\kvt\masnory.doc)"},
    {55, R"(C:\KVT\OUTERPLASTER.DOC)"},
    {56, R"(c:\kvt\tile.doc)"},
    {57, R"(c:\kvt\waterproof.doc)"},
    {58, R"(c:\kvt\plaster.doc)"},
    {59, nullptr},
    {60, R"(c:\kvt\qubren\barchart.crt)"},
    {61, R"(C:\KVT\QUBREN\QTYSTEEL.STL)"},
    {62, R"(c:\KVT\CTslab.DOC)"},
}};

bool isChartCode(int code) {
  return code == 10 || code == 15 || code == 21;
}

}  // namespace

OutputChoice applyOutputCodeTable(OutputRequest& request, std::string& reportPath) {
  OutputChoice choice;
  const bool chart = request.showChart != 0;

  // Stage 1: the engine reports (the three chart codes only without a chart request).
  int code = request.outputSelector;
  if (code >= 1 && code < static_cast<int>(kEngineReports.size()) &&
      !(isChartCode(code) && chart)) {
    reportPath = kEngineReports[static_cast<std::size_t>(code)];
    choice.picked = true;
    if (code == 9) choice.showDrawings = true;
  }

  // Stage 2: the chart reports.
  for (const auto& [c, path] : kChartReports)
    if (request.outputSelector == c && request.showChart == -1) {
      reportPath = path;
      choice.picked = true;
    }

  // Stage 3: the run panel's requests, cleared once read.
  for (const auto& [c, path] : kRunPanelReports) {
    if (request.outputSelector != c || request.outputSubCode != c) continue;
    reportPath = path;
    choice.picked = true;
    request.outputSubCode = 0;
    request.outputSelector = 0;
    break;
  }

  // Stage 4: the quantity reports, cleared once read.
  for (const auto& [c, path] : kQuantityReports)
    if (request.outputSelector == c) {
      reportPath = path ? std::string(path) : request.projectQuantityPath;
      choice.picked = true;
      request.outputSelector = 0;
    }
  return choice;
}

}  // namespace kvt
