// The analysis layer and its forms use what lies beneath them (runtime, host, ui), never the
// design library above: the design library is the one that takes the analysis' results.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(Layers, TheAnalysisIncludesNothingOfTheDesignLibrary) {
  const std::filesystem::path analysis =
      std::filesystem::path(KVT_ASSETS_DIR).parent_path() / "src" / "analysis";
  ASSERT_TRUE(std::filesystem::is_directory(analysis)) << analysis;
  int sources = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(analysis)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++sources;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      if (line.rfind("#include \"design/", 0) == 0)
        ADD_FAILURE() << entry.path().string() << ":" << number << ": " << line;
  }
  EXPECT_GT(sources, 20);
}

}  // namespace
