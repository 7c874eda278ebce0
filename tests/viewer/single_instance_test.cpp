// A viewer started later hands its file to the one that runs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/suite.h"
#include "viewer/single_instance.h"

namespace kvt {
namespace {

using testing::Suite;

TEST(SingleInstance, HandsTheFileToTheListeningViewerOnly) {
  Suite suite;  // a drive of its own, so a socket of its own
  EXPECT_FALSE(ViewerInstance::handOver(R"(C:\KVT\a.txt)"));  // nobody listens

  ViewerInstance first;
  ASSERT_TRUE(first.listen());
  struct stat st {};
  ASSERT_EQ(::stat(ViewerInstance::socketPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);  // the user's alone

  ViewerInstance second;
  EXPECT_FALSE(second.listen());  // one listens already
  EXPECT_FALSE(first.takeHandedFile());
  EXPECT_TRUE(ViewerInstance::handOver(R"(C:\My Files\a.txt)"));
  EXPECT_FALSE(ViewerInstance::handOver("C:\\a.txt\nrm -rf /"));  // one line of text only
  EXPECT_EQ(first.takeHandedFile(), R"(C:\My Files\a.txt)");
  EXPECT_FALSE(first.takeHandedFile());

  first.close();
  EXPECT_TRUE(second.listen());  // the next viewer takes over
}

}  // namespace
}  // namespace kvt
