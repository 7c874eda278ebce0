#include "viewer/toolbar_icons.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace kvt {

namespace {

using Art = std::array<const char*, 16>;

// '.' is transparent; the letters are the colours of the palette below.
const std::map<std::string, Art>& drawings() {
  static const std::map<std::string, Art> art = {
      {"file_new", {"                ", "  kkkkkkkk      ", "  kwwwwwwkk     ", "  kwwwwwwkwk    ",
                    "  kwwwwwwkkkk   ", "  kwwwwwwwwwk   ", "  kwwwwwwwwwk   ", "  kwwwwwwwwwk   ",
                    "  kwwwwwwwwwk   ", "  kwwwwwwwwwk   ", "  kwwwwwwwwwk   ", "  kwwwwwwwwwk   ",
                    "  kwwwwwwwwwk   ", "  kwwwwwwwwwk   ", "  kkkkkkkkkkk   ", "                "}},
      {"file_open", {"                ", "                ", "  kkkk          ", " kyyyyk         ",
                     " kyyyykkkkkkk   ", " kyyyyyyyyyyk   ", " kyykkkkkkkkkkk ", " kyky........k ",
                     " kyky.......k   ", " kkyy......k    ", " kky......k     ", " kkkkkkkkkk     ",
                     "                ", "                ", "                ", "                "}},
      {"file_save", {"                ", " kkkkkkkkkkkkkk ", " kbbwwwwwwwwbbk ", " kbbwwwwwwwwbbk ",
                     " kbbwwwwwwwwbbk ", " kbbwwwwwwwwbbk ", " kbbbbbbbbbbbbk ", " kbbbbbbbbbbbbk ",
                     " kbbggggggggbbk ", " kbbggkkggggbbk ", " kbbggkkggggbbk ", " kbbggkkggggbbk ",
                     " kkkkkkkkkkkkkk ", "                ", "                ", "                "}},
      {"file_print", {"                ", "    kkkkkkkk    ", "    kwwwwwwk    ", "    kwkkkkwk    ",
                      "    kwwwwwwk    ", "  kkkkkkkkkkkk  ", " kggggggggggggk ", " kggggggggggrgk ",
                      " kggggggggggggk ", " kkkkkkkkkkkkkk ", " kgkwwwwwwwwkgk ", "  kkwkkkkkkwkk  ",
                      "    kwwwwwwk    ", "    kkkkkkkk    ", "                ", "                "}},
      {"edit_cut", {"                ", "   k      k     ", "   k      k     ", "   k      k     ",
                    "    k    k      ", "    k    k      ", "     k  k       ", "      kk        ",
                    "      kk        ", "    rrr rrr     ", "   r  r r  r    ", "   r  r r  r    ",
                    "   r  r r  r    ", "    rr   rr     ", "                ", "                "}},
      {"edit_copy", {"                ", " kkkkkk         ", " kwwwwkk        ", " kwkkwkwk       ",
                     " kwwwwkkkkkkk   ", " kwkkkkwwwwkkk  ", " kwwwkwkkwwkwk  ", " kwkkkwwwwwkkkk ",
                     " kwwwkwkkkkwwwk ", " kkkkkwwwwwwwwk ", "     kwkkkkkkwk ", "     kwwwwwwwwk ",
                     "     kkkkkkkkkk ", "                ", "                ", "                "}},
      {"edit_paste", {"                ", "     kkkk       ", " kkkkyyyykkkk   ", " kyykkkkkkyyk   ",
                      " kyyyyyyyyyyk   ", " kyyyykkkkkkk   ", " kyyyykwwwwkwk  ", " kyyyykwkkwkkwk ",
                      " kyyyykwwwwwwwk ", " kyyyykwkkkkkwk ", " kyyyykwwwwwwwk ", " kkkkkkwkkkkkwk ",
                      "      kwwwwwwwk ", "      kkkkkkkkk ", "                ", "                "}},
      {"edit_undo", {"                ", "                ", "    b           ", "   bb           ",
                     "  bbbbbbbbb     ", " bbbbbbbbbbb    ", "  bbbbbbbbbbb   ", "   bb      bb   ",
                     "    b       bb  ", "            bb  ", "            bb  ", "           bb   ",
                     "         bbb    ", "                ", "                ", "                "}},
      {"edit_redo", {"                ", "                ", "           b    ", "           bb   ",
                     "     bbbbbbbbb  ", "    bbbbbbbbbbb ", "   bbbbbbbbbbb  ", "   bb      bb   ",
                     "  bb       b    ", "  bb            ", "  bb            ", "   bb           ",
                     "    bbb         ", "                ", "                ", "                "}},
      {"edit_colorize", {"                ", "                ", " rrrr  gggg bbbb", "                ",
                         " kkkkkk rrrrr   ", "                ", " bbb gggggggg   ", "                ",
                         " rrrrrrr kkkk   ", "                ", " gggg bbbbbbb   ", "                ",
                         " kkk rrrr gggg  ", "                ", "                ", "                "}},
  };
  return art;
}

std::uint32_t argb(char c) {
  switch (c) {
    case 'k': return 0xFF202020;  // outline
    case 'w': return 0xFFFFFFFF;
    case 'y': return 0xFFF0C040;  // folder and clipboard
    case 'b': return 0xFF2050C0;
    case 'g': return 0xFF909090;
    case 'r': return 0xFFD02020;
    default: return 0x00000000;  // transparent
  }
}

void put16(std::vector<std::uint8_t>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A 32-bit bitmap with an alpha channel (BITMAPV4HEADER with bit-field masks), rows bottom up.
std::vector<std::uint8_t> bitmap(const Art& art) {
  constexpr int kSize = 16, kHeader = 14 + 108;
  std::vector<std::uint8_t> b{'B', 'M'};
  put32(b, kHeader + kSize * kSize * 4);
  put32(b, 0);
  put32(b, kHeader);
  put32(b, 108);
  put32(b, kSize);
  put32(b, kSize);
  put16(b, 1);
  put16(b, 32);
  put32(b, 3);  // bit fields
  put32(b, kSize * kSize * 4);
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  put32(b, 0x00FF0000);
  put32(b, 0x0000FF00);
  put32(b, 0x000000FF);
  put32(b, 0xFF000000);
  put32(b, 0x73524742);  // sRGB
  for (int i = 0; i < 12; ++i) put32(b, 0);  // end points and gammas
  for (int y = kSize - 1; y >= 0; --y)
    for (int x = 0; x < kSize; ++x) put32(b, argb(art[static_cast<std::size_t>(y)][x]));
  return b;
}

}  // namespace

ui::PicturePtr toolbarIcon(const std::string& key) {
  // Rows shorter than 16 characters are padded with transparent pixels.
  std::array<std::string, 16> rows;
  Art full{};
  auto it = drawings().find(key);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = it == drawings().end() ? "" : it->second[i];
    rows[i].resize(16, ' ');
    full[i] = rows[i].c_str();
  }
  std::vector<std::uint8_t> bytes = bitmap(full);
  return ui::pictureFromMemory(bytes.data(), bytes.size(), key + ".bmp");
}

}  // namespace kvt
