// The launcher's flat slab and cylindrical shell buttons with the real engines installed: the
// input pages (closed here, their files written beforehand), the engine, and its report in the
// output viewer by the button's output code.
#include <gtest/gtest.h>

#include <filesystem>

#include "../app/suite.h"
#include "host/process.h"
#include "plane_fixture.h"
#include "viewer/main_form.h"

namespace kvt {
namespace {

using testing::crlf;
using testing::Suite;

void installEngine(Suite& s, const std::string& name) {
  s.drive().makeFolder("C:\\KVT");
  std::filesystem::copy_file(std::filesystem::path(KVT_ENGINES_DIR) / name,
                             s.drive().real("C:\\KVT\\" + name),
                             std::filesystem::copy_options::overwrite_existing);
}

// Runs the launcher button with its pages left to their close box, then "Output".
frmMain& runAndShow(Suite& s, const char* button, const std::vector<std::string>& pages) {
  for (const std::string& page : pages) s->onModal(page, [](ui::Form&) {});
  ui::Form& launcher = *ui::forms().find("ProgramList");
  launcher.Show();
  s->click(*launcher.controlNamed(button));
  host::waitForStartedPrograms();
  s->click(*launcher.controlNamed("outputbtn"));
  return s.form<frmMain>("frmMain");
}

TEST(EngineRoads, TheFlatSlabAndTheShellGiveTheirRealReports) {
  {
    Suite s;
    installEngine(s, "EQFRAME.EXE");
    // A one-bay slab-beam on two 4 m columns, the parameters as the flat slab pages write them.
    s.drive().write("C:\\KVT\\INP.DOC",
                    crlf({"1,1,2,3,4,5,6,6,0,1.25,.0065104166666667",
                          "2,7,7,7,1,2,3,0,4,.25,.005208333333333", "3,7,7,7,4,5,6,0,4,.25,.005208333333333",
                          "0,0,0,0,0,0,0,0,0,0,0", "1,1,2,3,4,5,6,6,0,1.25,.0065104166666667",
                          "10,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0", "0,5000",
                          "2,7,7,7,1,2,3,0,4,.25,.005208333333333", "0,0,0,0", "0,0,0,0",
                          "0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0",
                          "3,7,7,7,4,5,6,0,4,.25,.005208333333333", "0,0,0,0", "0,0,0,0",
                          "0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0", "0,0,0,0,0,0,0,0,0,0,0"}));
    s.drive().write("C:\\KVT\\P.CVL", crlf({"1,2", "3,1", "4,2"}));
    s.drive().write("C:\\KVT\\SELCT.CVL", crlf({"0", "1", "1"}));
    s.drive().write("C:\\KVT\\DISP.CVL", crlf({"6,3,1"}));
    s.drive().write("C:\\KVT\\CFF.CVL", crlf({"3.7,3.3", "20000000", "1", "0", "415,25"}));
    s.drive().write("C:\\KVT\\SHEAR.CVL", "");
    auto& viewer = runAndShow(s, "Flatcmd", {"rtfrm"});
    ASSERT_TRUE(viewer.visible());
    EXPECT_NE(viewer.rtbMain.Text().find("THE DISPLACEMENT MATRIX IN MT"), std::string::npos);
    EXPECT_NE(viewer.rtbMain.Text().find("MEMBER NUMBER =  1"), std::string::npos);
  }
  {
    Suite s;
    installEngine(s, "CYLSHELL.EXE");
    s.drive().write("C:\\KVT\\shell1.cvl", crlf({"100", "30", "50,30", "40", ".25"}));
    s->expectAnyMsgBox().answer(ui::vbYes);  // analyse the shell saved before
    auto& viewer = runAndShow(s, "ashellcmd", {"cshellfrm"});
    ASSERT_TRUE(viewer.visible());
    EXPECT_NE(viewer.rtbMain.Text().find("CALCULATION OF FORCES FOR ARCH ACTION OF SHELL"),
              std::string::npos);
    EXPECT_NE(viewer.rtbMain.Text().find("757.35"), std::string::npos);
  }
}

}  // namespace
}  // namespace kvt
