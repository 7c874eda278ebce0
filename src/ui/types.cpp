#include "ui/types.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "runtime/error.h"

namespace ui {

Color QBColor(int index) {
  static constexpr Color table[16] = {
      RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
      RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
  if (index < 0 || index > 15) runtime::raise(runtime::errInvalidCall);
  // QBColor's table is in red-green-blue order; the platform stores blue in the high byte.
  Color c = table[index];
  return RGB(blueOf(c), greenOf(c), redOf(c));
}

Color resolveColor(Color c) {
  if (!isSystemColor(c)) return c & 0xFFFFFF;
  // The system colours of a standard desktop of the platform's later versions.
  switch (c & 0xFF) {
    case 0x00:
      return RGB(200, 200, 200);  // scroll bars
    case 0x01:
      return RGB(0, 0, 0);  // desktop
    case 0x02:
      return RGB(153, 180, 209);  // active title bar
    case 0x03:
      return RGB(191, 205, 219);  // inactive title bar
    case 0x04:
      return RGB(240, 240, 240);  // menu bar
    case 0x05:
      return RGB(255, 255, 255);  // window background
    case 0x06:
      return RGB(100, 100, 100);  // window frame
    case 0x07:
      return RGB(0, 0, 0);  // menu text
    case 0x08:
      return RGB(0, 0, 0);  // window text
    case 0x09:
      return RGB(0, 0, 0);  // title bar text
    case 0x0A:
      return RGB(180, 180, 180);  // active border
    case 0x0B:
      return RGB(244, 247, 252);  // inactive border
    case 0x0C:
      return RGB(171, 171, 171);  // application workspace
    case 0x0D:
      return RGB(51, 153, 255);  // highlight
    case 0x0E:
      return RGB(255, 255, 255);  // highlight text
    case 0x0F:
      return RGB(240, 240, 240);  // button face
    case 0x10:
      return RGB(160, 160, 160);  // button shadow
    case 0x11:
      return RGB(109, 109, 109);  // grey text
    case 0x12:
      return RGB(0, 0, 0);  // button text
    case 0x13:
      return RGB(67, 78, 84);  // inactive caption text
    case 0x14:
      return RGB(255, 255, 255);  // 3D highlight
    case 0x15:
      return RGB(105, 105, 105);  // 3D dark shadow
    case 0x16:
      return RGB(227, 227, 227);  // 3D light
    case 0x17:
      return RGB(0, 0, 0);  // tool-tip text
    case 0x18:
      return RGB(255, 255, 225);  // tool-tip background
    default:
      return RGB(0, 0, 0);
  }
}

namespace {
unsigned be16(const std::vector<std::uint8_t>& b, size_t i) {
  return (unsigned(b[i]) << 8) | b[i + 1];
}
unsigned le16(const std::vector<std::uint8_t>& b, size_t i) {
  return b[i] | (unsigned(b[i + 1]) << 8);
}
unsigned be32(const std::vector<std::uint8_t>& b, size_t i) {
  return (be16(b, i) << 16) | be16(b, i + 2);
}
int le32s(const std::vector<std::uint8_t>& b, size_t i) {
  return static_cast<int>(le16(b, i) | (le16(b, i + 2) << 16));
}

// Reads the format and size from the header; false when the bytes are no picture we know.
bool readHeader(Picture& p) {
  const auto& b = p.bytes;
  if (b.size() >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
    p.format = "png";
    p.width = static_cast<int>(be32(b, 16));
    p.height = static_cast<int>(be32(b, 20));
    return true;
  }
  if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
    p.format = "bmp";
    p.width = le32s(b, 18);
    p.height = std::abs(le32s(b, 22));
    return true;
  }
  if (b.size() >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
    p.format = "gif";
    p.width = static_cast<int>(le16(b, 6));
    p.height = static_cast<int>(le16(b, 8));
    return true;
  }
  if (b.size() >= 22 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0 &&
      le16(b, 4) > 0) {
    p.format = "ico";
    p.width = b[6] == 0 ? 256 : b[6];
    p.height = b[7] == 0 ? 256 : b[7];
    return true;
  }
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    p.format = "jpeg";
    // Walk the segments to the first start-of-frame marker for the size.
    size_t i = 2;
    while (i + 9 < b.size()) {
      if (b[i] != 0xFF) return false;
      unsigned marker = b[i + 1];
      if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
        i += 2;
        continue;
      }
      unsigned len = be16(b, i + 2);
      if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 &&
          marker != 0xCC) {
        p.height = static_cast<int>(be16(b, i + 5));
        p.width = static_cast<int>(be16(b, i + 7));
        return true;
      }
      if (len < 2) return false;
      i += 2 + len;
    }
    return true;  // a JPEG whose size we could not find still shows
  }
  return false;
}
}  // namespace

PicturePtr LoadPicture(const std::string& realPath) {
  if (realPath.empty()) return nullptr;
  std::ifstream in(realPath, std::ios::binary);
  if (!in) runtime::raise(runtime::errFileNotFound);
  auto pic = std::make_shared<Picture>();
  pic->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  pic->sourcePath = realPath;
  if (!readHeader(*pic)) runtime::raise(errInvalidPicture, "Invalid picture");
  return pic;
}

PicturePtr pictureFromMemory(const unsigned char* bytes, std::size_t size,
                             const std::string& name) {
  auto pic = std::make_shared<Picture>();
  pic->bytes.assign(bytes, bytes + size);
  pic->sourcePath = name;
  if (!readHeader(*pic)) runtime::raise(errInvalidPicture, "Invalid picture");
  return pic;
}

}  // namespace ui
