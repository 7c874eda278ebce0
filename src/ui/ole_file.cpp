// The container's object in a file: a sheet of cells in a small format of the suite's own.
//   "KVTSHEET1", rows and columns (4-byte little-endian each), then every cell row by row as
//   its length (4 bytes) and its bytes.
// The object is written at the file's current place and read from there, so that a caller may
// keep other data around it in the same file, as with the platform's container.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/richtext.h"

namespace ui {

namespace {

constexpr std::string_view kMagic = "KVTSHEET1";

void appendLong(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

[[noreturn]] void notASheet() {
  runtime::raise(OLE::errLoadingFromFile, "Error loading from file");
}

// Reads the parts of a sheet from a buffer, refusing anything that does not add up.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::string_view take(std::size_t n) {
    if (n > bytes_.size() - pos_) notASheet();
    std::string_view r = bytes_.substr(pos_, n);
    pos_ += n;
    return r;
  }
  std::uint32_t takeLong() {
    std::string_view b = take(4);
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[i]);
    return v;
  }
  std::size_t left() const { return bytes_.size() - pos_; }
  std::size_t used() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string OLE::savedBytes() const {
  std::string out(kMagic);
  appendLong(out, static_cast<std::uint32_t>(rows_));
  appendLong(out, static_cast<std::uint32_t>(cols_));
  for (const std::string& c : cells_) {
    appendLong(out, static_cast<std::uint32_t>(c.size()));
    out += c;
  }
  return out;
}

void OLE::SaveToFile(int fileNumber) const {
  runtime::Put(fileNumber, 0, savedBytes());
}

void OLE::ReadFromFile(int fileNumber) {
  runtime::Long start = runtime::Seek(fileNumber);
  runtime::Long length = runtime::Lof(fileNumber);
  if (length < start) notASheet();
  std::string bytes(static_cast<std::size_t>(length - start + 1), '\0');
  runtime::Get(fileNumber, start, bytes);

  Reader r(bytes);
  if (r.take(kMagic.size()) != kMagic) notASheet();
  std::uint32_t rows = r.takeLong(), cols = r.takeLong();
  if ((rows == 0) != (cols == 0)) notASheet();
  // Every cell takes at least its length, so a count the file cannot hold is no sheet; this
  // also keeps rows and columns within what the grid can index.
  std::uint64_t count = std::uint64_t{rows} * cols;
  if (count > r.left() / 4) notASheet();
  std::vector<std::string> cells;
  cells.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) cells.emplace_back(r.take(r.takeLong()));

  // Only a whole sheet replaces the one shown.
  oleType_ = vbOLEEmbedded;
  rows_ = static_cast<int>(rows);
  cols_ = static_cast<int>(cols);
  cells_ = std::move(cells);
  runtime::Seek(fileNumber, start + static_cast<runtime::Long>(r.used()));
  notify(Prop::All);
}

}  // namespace ui
