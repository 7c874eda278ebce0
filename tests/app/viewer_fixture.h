// The output viewer showing a report, as after an analysis.
#pragma once

#include "app/shared_state.h"
#include "app/suite.h"
#include "viewer/main_form.h"

namespace kvt::testing {

inline frmMain& showViewer(Suite& s) {
  s.drive().write(R"(C:\KVT\APK12.DOC)", "FRAME ANALYSIS\r\n");
  outputRequest().outputSelector = 6;
  outputRequest().outputSubCode = 6;
  auto& f = s.form<frmMain>("frmMain");
  f.Show();
  return f;
}

}  // namespace kvt::testing
