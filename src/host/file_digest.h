// A 64-bit FNV-1a digest of a file's bytes: what a note kept beside files compares, to tell
// whether a file is still the one it was when the note was written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace host {

// Nothing when the file cannot be opened for reading.
inline std::optional<std::uint64_t> fnv1aOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::uint64_t hash = 1469598103934665603ull;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      hash ^= static_cast<unsigned char>(buffer[i]);
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

}  // namespace host
