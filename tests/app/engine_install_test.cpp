// The stand-in engines: installed into the working folder under every engine name, each writes
// its own report when started there.
#include "app/engine_install.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/engine_launch.h"
#include "host/process.h"
#include "host/run_lock.h"
#include "suite.h"

namespace kvt {
namespace {

namespace fs = std::filesystem;

void provideStandIn(testing::Suite& s) {
  fs::create_directories(s.drive().programFolder() / "engines");
  fs::copy_file(KVT_ENGINE_STANDIN, s.drive().programFolder() / "engines" / "kvt_engine_standin");
}

// The report the started stand-in writes for DOMEROOF.EXE, once it has written it.
std::string domeReport(testing::Suite& s) {
  std::string report;
  for (int i = 0; i < 200 && report.rfind("KVT", 0) != 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    report = s.drive().read("C:\\KVT\\DOME.DOC");
  }
  return report;
}

TEST(EngineInstall, PutsEveryEngineIntoTheWorkingFolderOnce) {
  testing::Suite s;
  provideStandIn(s);
  EXPECT_EQ(installEngines(), 0);  // no working folder yet
  s.drive().makeFolder("C:\\KVT");
  EXPECT_EQ(installEngines(), static_cast<int>(engineNames().size()));
  for (const std::string& name : engineNames())
    EXPECT_TRUE(s.drive().exists("C:\\KVT\\" + name)) << name;
  EXPECT_EQ(installEngines(), 0);
}

TEST(EngineInstall, ReplacesOnlyWhatItInstalledItself) {
  testing::Suite s;
  provideStandIn(s);
  s.drive().makeFolder("C:\\KVT");
  s.drive().write("C:\\KVT\\FRAME2D.EXE", "the user's own FRAME2D");
  // A stand-in an earlier build installed before it kept a record is known by its report line.
  s.drive().write("C:\\KVT\\FRAME3D.EXE",
                  "...KVT engine  ran; its calculation is not available yet.");
  installEngines();
  EXPECT_EQ(s.drive().read("C:\\KVT\\FRAME2D.EXE"), "the user's own FRAME2D");
  EXPECT_EQ(s.drive().read("C:\\KVT\\FRAME3D.EXE"), s.drive().read("C:\\KVT\\SLABRECT.EXE"));

  // A rebuilt stand-in replaces the copies the suite made, and still not the user's file.
  fs::path standin = s.drive().programFolder() / "engines" / "kvt_engine_standin";
  fs::remove(standin);
  std::ofstream(standin, std::ios::binary) << "a rebuilt stand-in";
  EXPECT_EQ(installEngines(), static_cast<int>(engineNames().size()) - 1);
  EXPECT_EQ(s.drive().read("C:\\KVT\\SLABRECT.EXE"), "a rebuilt stand-in");
  EXPECT_EQ(s.drive().read("C:\\KVT\\FRAME2D.EXE"), "the user's own FRAME2D");

  // Nor a copy of ours that the user has since changed.
  s.drive().write("C:\\KVT\\SLABRECT.EXE", "patched by the user");
  fs::remove(standin);
  std::ofstream(standin, std::ios::binary) << "built once more";
  installEngines();
  EXPECT_EQ(s.drive().read("C:\\KVT\\SLABRECT.EXE"), "patched by the user");
  EXPECT_EQ(s.drive().read("C:\\KVT\\TANKFIX.EXE"), "built once more");
}

// Two copies of the suite on one drive install the engines at their starts: a copy that is
// starting or reading an engine while the other puts a newer build in place never sees it half
// written. Each engine goes in whole, beside the old one and then in its place; the old file stays
// whole for whoever has it open, and no temporary is left.
TEST(EngineInstall, AnEngineIsPutInPlaceWholeNeverWrittenOverWhereItStands) {
  testing::Suite s;
  provideStandIn(s);
  s.drive().makeFolder("C:\\KVT");
  fs::path standin = s.drive().programFolder() / "engines" / "kvt_engine_standin";
  fs::remove(standin);
  std::ofstream(standin, std::ios::binary) << "the first build";
  installEngines();
  std::ifstream running(s.drive().real("C:\\KVT\\SLABRECT.EXE"), std::ios::binary);
  fs::remove(standin);
  std::ofstream(standin, std::ios::binary) << "the second build, a little longer";
  installEngines();
  EXPECT_EQ(s.drive().read("C:\\KVT\\SLABRECT.EXE"), "the second build, a little longer");
  std::string seen((std::istreambuf_iterator<char>(running)), std::istreambuf_iterator<char>());
  EXPECT_EQ(seen, "the first build");
  for (const auto& e : fs::directory_iterator(s.drive().real("C:\\KVT")))
    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
}

// The record an earlier build kept: a byte-wise FNV-1a checksum of each engine it installed.
TEST(EngineInstall, ARecordOfAnEarlierBuildStillTellsItsCopiesFromTheUsers) {
  testing::Suite s;
  provideStandIn(s);
  s.drive().makeFolder("C:\\KVT");
  installEngines();
  std::uint64_t sum = 1469598103934665603ull;
  for (unsigned char c : s.drive().read("C:\\KVT\\SLABRECT.EXE"))
    sum = (sum ^ c) * 1099511628211ull;
  {
    std::ofstream record(s.drive().root() / ".kvt-engines", std::ios::trunc);
    for (const std::string& name : engineNames()) record << name << ' ' << std::hex << sum << '\n';
  }
  s.drive().write("C:\\KVT\\TANKFIX.EXE", "patched by the user");
  fs::path standin = s.drive().programFolder() / "engines" / "kvt_engine_standin";
  fs::remove(standin);
  std::ofstream(standin, std::ios::binary) << "a rebuilt stand-in";
  EXPECT_EQ(installEngines(), static_cast<int>(engineNames().size()) - 1);
  EXPECT_EQ(s.drive().read("C:\\KVT\\SLABRECT.EXE"), "a rebuilt stand-in");
  EXPECT_EQ(s.drive().read("C:\\KVT\\TANKFIX.EXE"), "patched by the user");
  EXPECT_EQ(installEngines(), 0);
}

TEST(EngineInstall, AnInstalledEngineWritesItsReportInTheWorkingFolder) {
  testing::Suite s;
  provideStandIn(s);
  s.drive().write("C:\\KVT\\Dome.doc", "old report");
  installEngines();
  ASSERT_TRUE(startEngine("DOMEROOF.EXE"));
  EXPECT_EQ(domeReport(s),
            "KVT engine DOMEROOF.EXE ran; its calculation is not available yet.\r\n");
}

// The suite installs the engines after its first window is painted; an engine started sooner
// installs them itself, and still leaves the user's own file alone.
TEST(EngineInstall, AnEngineStartedBeforeTheInstallFindsItselfInPlace) {
  testing::Suite s;
  provideStandIn(s);
  s.drive().makeFolder("C:\\KVT");
  s.drive().write("C:\\KVT\\FRAME2D.EXE", "the user's own FRAME2D");
  ASSERT_TRUE(startEngine("DOMEROOF.EXE"));
  EXPECT_EQ(domeReport(s),
            "KVT engine DOMEROOF.EXE ran; its calculation is not available yet.\r\n");
  EXPECT_EQ(s.drive().read("C:\\KVT\\FRAME2D.EXE"), "the user's own FRAME2D");
  EXPECT_EQ(installEngines(), 0);  // nothing left to do
}

// A preparer writes the input its analysis reads: the drive stays held from the preparer's start
// to the analysis' end, so that no other copy of the suite on the drive runs anything between.
TEST(EngineInstall, APreparerHoldsTheDriveUntilItsAnalysisHasEnded) {
  testing::Suite s;
  provideStandIn(s);
  s.drive().makeFolder("C:\\KVT");
  installEngines();
  ASSERT_EQ(host::runLockHolds(), 0);
  ASSERT_TRUE(startEngine("PREP2DF.EXE"));
  host::finishStartedPrograms();
  EXPECT_EQ(host::runLockHolds(), 1);  // between the two runs
  ASSERT_TRUE(startEngine("FRAME2D.EXE"));
  host::finishStartedPrograms();
  EXPECT_EQ(host::runLockHolds(), 0);
}

TEST(EngineInstall, AMissingEngineIsNamedToTheUser) {
  testing::Suite s;
  s.drive().makeFolder("C:\\KVT");
  s->expectMsgBox(
      "The calculation program FRAME2D.EXE is missing from the working folder C:\\KVT\\, so it "
      "was not started. Please install the KVT programs again.");
  EXPECT_FALSE(startEngine("FRAME2D.EXE"));
}

// A run lock that cannot be had (something planted in its place) keeps the engine from starting,
// and the user is told why: running unguarded could mix two copies' results.
TEST(EngineInstall, ARunLockThatCannotBeHadIsToldAndTheEngineNotStarted) {
  testing::Suite s;
  provideStandIn(s);
  s.drive().makeFolder("C:\\KVT");
  installEngines();
  std::filesystem::create_directory(s.drive().root() / ".kvt-run");
  s->expectMsgBox(
      "The calculation program DOMEROOF.EXE was not started: the run lock C:\\.kvt-run is a "
      "folder or a device, not a file, so KVT cannot make sure that no other copy of KVT on this "
      "drive runs a calculation in C:\\KVT\\ at the same time. Please remove it and start the "
      "calculation again.");
  EXPECT_FALSE(startEngine("DOMEROOF.EXE"));
  EXPECT_EQ(host::runLockHolds(), 0);
}

}  // namespace
}  // namespace kvt
