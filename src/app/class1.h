// A one-to-one substitution of the 256 single-byte character codes, drawn from the random
// generator, with its way back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/numbers.h"

namespace kvt {

class Class1 {
 public:
  Class1();

  // Refills the table from the generator's next draws, then reseeds the generator with
  // `seed`: the seed shapes the draws after this call, not this table.
  void GenerateRandomTranslation(runtime::Integer seed);
  // codes[k] = the table's value for the k-th byte of text.
  void Encode(const std::string& text, std::vector<runtime::Integer>& codes) const;
  // The text whose codes these are; a code the table does not hold gives byte 0.
  std::string Decode(const std::vector<runtime::Integer>& codes) const;

  const std::array<runtime::Integer, 256>& table() const { return table_; }

  static constexpr runtime::Integer kCreationSeed = 1957;

 private:
  std::array<runtime::Integer, 256> table_{};
};

}  // namespace kvt
