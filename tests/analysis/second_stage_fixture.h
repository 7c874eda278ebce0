// The folded plate's second stage over first-stage files whose last line lost its line end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "analysis/folded_plate.h"
#include "host/temp_drive.h"

namespace kvt::testing {

// Runs `firstStage` on a fresh drive, then the second stage, twice: on the files as written and
// with the last line end cut from each record file. The second stage must start its records on
// lines of their own, so that both runs leave the same files.
inline void expectSecondStageReadsCutFilesTheSame(
    const std::function<void(const host::TempDrive&)>& firstStage) {
  const char* kept[] = {"FOLDCT.DOC", "FOLDED.DT1", "FOLDED.DT6", "FOLDED.DT7"};
  std::map<std::string, std::string> asWritten;
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "last line ends cut" : "as written");
    host::TempDrive d;
    firstStage(d);
    if (::testing::Test::HasFatalFailure()) return;
    if (cut)
      for (const char* name : kept) {
        std::string text = d.read(std::string("C:\\KVT\\") + name);
        ASSERT_EQ(text.substr(text.size() - 2), "\r\n") << name;
        d.write(std::string("C:\\KVT\\") + name, text.substr(0, text.size() - 2));
      }
    ASSERT_TRUE(analysis::runFoldedPlateSecondStage().completed());
    for (const char* name : kept) {
      const std::string text = d.read(std::string("C:\\KVT\\") + name);
      if (cut)
        EXPECT_EQ(text, asWritten[name]) << name;
      else
        asWritten[name] = text;
    }
  }
}

}  // namespace kvt::testing
