#include "host/attributes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/drive.h"
#include "host/fileops.h"
#include "host/temp_drive.h"
#include "test_util.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace host;

namespace {

// Reads the attributes of some entries in a fresh process (this test binary, started as the child
// below), so that nothing this process holds can stand in for what was stored.
std::string attributesInChild(const fs::path& root, const std::string& paths, bool sideFile) {
  fs::path out = root.parent_path() / "child.txt";
  std::string exe = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> env = {"KVT_TEST_CHILD_ROOT=" + root.string(),
                                  "KVT_TEST_CHILD_PATHS=" + paths,
                                  "KVT_TEST_CHILD_OUT=" + out.string(),
                                  std::string("KVT_TEST_CHILD_SIDE=") + (sideFile ? "1" : "0")};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp, argv = {exe.data(), nullptr};
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int rc = posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) return "?";
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(out);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// Started as the child of the tests below, this binary reports the attributes asked for and ends
// before any test runs.
const bool kChildReported = [] {
  const char* root = std::getenv("KVT_TEST_CHILD_ROOT");
  if (!root) return false;
  if (std::string(std::getenv("KVT_TEST_CHILD_SIDE")) == "1")
    setAttributeStore(AttributeStore::SideFile);
  Drive::setRoot(root);
  {
    std::ofstream out(std::getenv("KVT_TEST_CHILD_OUT"));
    std::stringstream paths(std::getenv("KVT_TEST_CHILD_PATHS"));
    for (std::string p; std::getline(paths, p, ';');) out << GetAttr(p) << ' ';
  }
  std::_Exit(0);
}();

class Attributes : public ::testing::TestWithParam<AttributeStore> {
 protected:
  void SetUp() override { setAttributeStore(GetParam()); }
  void TearDown() override { setAttributeStore(AttributeStore::Automatic); }
  bool sideFile() const { return GetParam() == AttributeStore::SideFile; }
  TempDrive drive;
};

TEST_P(Attributes, UnsetFilesReadArchiveAndFoldersDirectory) {
  drive.write(R"(C:\KVT\A.DAT)", "x");
  EXPECT_EQ(GetAttr(R"(C:\kvt\a.dat)"), vbArchive);
  EXPECT_EQ(GetAttr(R"(C:\KVT)"), vbDirectory);
  EXPECT_EQ(GetAttr(R"(C:\)"), vbDirectory);
  EXPECT_EQ(errorOf([] { GetAttr(R"(C:\KVT\MISSING.DAT)"); }), 53);
  EXPECT_EQ(errorOf([] { GetAttr(R"(C:\MISSING\A.DAT)"); }), 76);
  EXPECT_EQ(errorOf([] { SetAttr(R"(C:\KVT\MISSING.DAT)", vbHidden); }), 53);
  EXPECT_EQ(errorOf([] { SetAttr(R"(C:\KVT)", vbDirectory); }), 5);
}

TEST_P(Attributes, SetAttrStoresExactlyTheGivenBitsAndTheySurviveTheProcess) {
  drive.write(R"(C:\KVT\A.DAT)", "x");
  drive.write(R"(C:\KVT\B.DAT)", "x");
  drive.write(R"(C:\KVT\C.DAT)", "x");
  SetAttr(R"(C:\KVT)", vbReadOnly | vbSystem | vbArchive);
  SetAttr(R"(C:\KVT)", vbHidden);  // hidden alone: the others are cleared
  SetAttr(R"(C:\KVT\A.DAT)", vbReadOnly | vbArchive);
  SetAttr(R"(C:\KVT\B.DAT)", vbNormal);
  SetAttr(R"(C:\KVT\C.DAT)", vbHidden | vbSystem);

  EXPECT_EQ(GetAttr(R"(C:\KVT)"), vbDirectory | vbHidden);
  EXPECT_EQ(GetAttr(R"(C:\KVT\A.DAT)"), vbReadOnly | vbArchive);
  EXPECT_EQ(GetAttr(R"(C:\KVT\B.DAT)"), vbNormal);
  EXPECT_EQ(GetAttr(R"(C:\KVT\C.DAT)"), vbHidden | vbSystem);
  // Read-only is the write bit, where other Linux tools see it.
  auto perms = fs::status(drive.root() / "KVT" / "A.DAT").permissions();
  EXPECT_EQ(perms & fs::perms::owner_write, fs::perms::none);
  // A read-only folder still takes new files, as on the platform.
  SetAttr(R"(C:\KVT)", vbReadOnly);
  EXPECT_NE(fs::status(drive.root() / "KVT").permissions() & fs::perms::owner_write,
            fs::perms::none);
  SetAttr(R"(C:\KVT)", vbHidden);

  EXPECT_EQ(attributesInChild(drive.root(), R"(C:\KVT;C:\KVT\A.DAT;C:\KVT\B.DAT;C:\KVT\C.DAT)",
                              sideFile()),
            "18 33 0 6 ");
  SetAttr(R"(C:\KVT\A.DAT)", vbArchive);
  EXPECT_EQ(GetAttr(R"(C:\KVT\A.DAT)"), vbArchive);
}

TEST_P(Attributes, RenameAndDeleteCarryOrDropTheAttributes) {
  drive.write(R"(C:\OLD\A.DAT)", "x");
  SetAttr(R"(C:\OLD\A.DAT)", vbHidden);
  SetAttr(R"(C:\OLD)", vbSystem);
  Name(R"(C:\OLD)", R"(C:\NEW)");
  EXPECT_EQ(GetAttr(R"(C:\NEW)"), vbDirectory | vbSystem);
  EXPECT_EQ(GetAttr(R"(C:\NEW\A.DAT)"), vbHidden);
  deleteFile(R"(C:\NEW\A.DAT)");
  drive.write(R"(C:\NEW\A.DAT)", "a new file of the old name");
  EXPECT_EQ(GetAttr(R"(C:\NEW\A.DAT)"), vbArchive);
}

INSTANTIATE_TEST_SUITE_P(Store, Attributes,
                         ::testing::Values(AttributeStore::Automatic, AttributeStore::SideFile),
                         [](const auto& info) {
                           return info.param == AttributeStore::SideFile ? "SideFile" : "Xattr";
                         });

TEST(AttributesSideFile, IsHiddenFromProgramPaths) {
  setAttributeStore(AttributeStore::SideFile);
  TempDrive drive;
  drive.write(R"(C:\A.DAT)", "x");
  SetAttr(R"(C:\A.DAT)", vbHidden);
  setAttributeStore(AttributeStore::Automatic);
  EXPECT_TRUE(fs::exists(drive.root() / ".kvt-attributes"));
  EXPECT_FALSE(fileExists(R"(C:\.kvt-attributes)"));
  EXPECT_EQ(errorOf([] { Kill(R"(C:\.KVT-ATTRIBUTES)"); }), 75);
}
