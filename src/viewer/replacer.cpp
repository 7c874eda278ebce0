#include "viewer/replacer.h"

#include <cstring>

namespace kvt {

CReplacer::CReplacer() : positions_(512) {
  for (int c = 0; c < 256; ++c) lower_[static_cast<size_t>(c)] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) lower_[static_cast<size_t>(c)] = static_cast<unsigned char>(c + 32);
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) lower_[static_cast<size_t>(c)] = static_cast<unsigned char>(c + 32);
  // The capitals of the Windows code page outside the Latin-1 letters: Š, Œ, Ž, Ÿ.
  lower_[0x8A] = 0x9A;
  lower_[0x8C] = 0x9C;
  lower_[0x8E] = 0x9E;
  lower_[0x9F] = 0xFF;
}

std::string CReplacer::FastReplace(const std::string& Text, const std::string& sOld,
                                   const std::string& sNew, long Start, long Count,
                                   long Compare) {
  if (Text.empty()) return {};
  if (sOld.empty()) return Text;
  const long n = static_cast<long>(Text.size()), m = static_cast<long>(sOld.size());
  if (Start < 1) Start = 1;
  const unsigned char* t = reinterpret_cast<const unsigned char*>(Text.data());
  const unsigned char* o = reinterpret_cast<const unsigned char*>(sOld.data());
  auto same = [&](unsigned char a, unsigned char b) {
    return Compare == 0 ? a == b : lower_[a] == lower_[b];
  };
  bool sameLength = sNew.size() == sOld.size();
  std::string result;
  if (sameLength) result = Text;
  long found = 0;
  for (long i = Start - 1; i + m <= n;) {
    if (!same(t[i], o[0])) {
      ++i;
      continue;
    }
    long k = m - 1;
    while (k >= 1 && same(t[i + k], o[k])) --k;
    if (k >= 1) {
      ++i;
      continue;
    }
    if (sameLength) {
      std::memcpy(result.data() + i, sNew.data(), sNew.size());
    } else {
      if (found >= static_cast<long>(positions_.size())) positions_.resize(positions_.size() + 512);
      positions_[static_cast<size_t>(found)] = i;
    }
    ++found;
    i += m;
    if (Count >= 1 && found >= Count) break;
  }
  if (sameLength) return result;
  if (found == 0) return Text;
  result.resize(static_cast<size_t>(n + found * (static_cast<long>(sNew.size()) - m)));
  char* out = result.data();
  long from = 0;
  for (long j = 0; j < found; ++j) {
    long at = positions_[static_cast<size_t>(j)];
    std::memcpy(out, Text.data() + from, static_cast<size_t>(at - from));
    out += at - from;
    std::memcpy(out, sNew.data(), sNew.size());
    out += sNew.size();
    from = at + m;
  }
  std::memcpy(out, Text.data() + from, static_cast<size_t>(n - from));
  return result;
}

CReplacer& replacer() {
  static CReplacer instance;
  return instance;
}

}  // namespace kvt
