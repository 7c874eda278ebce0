#include "app/class1.h"

namespace kvt {

using runtime::Integer;

Class1::Class1() {
  GenerateRandomTranslation(kCreationSeed);
}

void Class1::GenerateRandomTranslation(Integer seed) {
  for (Integer& v : table_) v = runtime::CInt(runtime::Rnd() * runtime::Single{255});
  runtime::Rnd(-1);
  runtime::Randomize(seed);

  std::array<bool, 256> used{};
  for (Integer v : table_) used[static_cast<std::size_t>(v)] = true;
  // A value drawn twice keeps its last place; the earlier places take the unused values, the
  // smallest first, so the table becomes a permutation.
  for (std::size_t i = 0; i < 256; ++i) {
    for (std::size_t j = 0; j < 256; ++j) {
      if (i == j || table_[i] != table_[j]) continue;
      Integer free = 0;
      while (used[static_cast<std::size_t>(free)]) ++free;
      table_[i] = free;
      used[static_cast<std::size_t>(free)] = true;
    }
  }
}

void Class1::Encode(const std::string& text, std::vector<Integer>& codes) const {
  codes.resize(text.size());
  for (std::size_t k = 0; k < text.size(); ++k)
    codes[k] = table_[static_cast<unsigned char>(text[k])];
}

std::string Class1::Decode(const std::vector<Integer>& codes) const {
  std::string text;
  text.reserve(codes.size());
  for (Integer code : codes) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < 256; ++i)
      if (table_[i] == code) index = i;
    text.push_back(static_cast<char>(index));
  }
  return text;
}

}  // namespace kvt
