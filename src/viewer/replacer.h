// Replaces every occurrence of one text by another with a single allocation of the result.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kvt {

class CReplacer {
 public:
  CReplacer();
  // From character `Start` (1-based; below 1 counts as 1), at most `Count` matches (below 1:
  // no limit); `Compare` 0 compares exactly, otherwise without regard to case.
  std::string FastReplace(const std::string& Text, const std::string& sOld,
                          const std::string& sNew, long Start = 1, long Count = -1,
                          long Compare = 0);

 private:
  std::array<unsigned char, 256> lower_{};  // one entry per character of the code page
  std::vector<long> positions_;             // match positions, kept between calls
};

// The one replacer of the program, made on first use.
CReplacer& replacer();

}  // namespace kvt
