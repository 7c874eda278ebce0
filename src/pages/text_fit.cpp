#include "pages/text_fit.h"

#include <algorithm>
#include <cmath>

#include "runtime/text.h"

namespace kvt::pages {

namespace {

// Advance widths of the printable ASCII characters in thousandths of an em, of the Arial-like
// face that the suite's sans-serif fonts are drawn with.
constexpr int kAdvance[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0-9
    278, 278, 584, 584, 584, 556, 1015,                                              // :;<=>?@
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A-M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N-Z
    278, 278, 278, 469, 556, 333,                                                    // [\]^_`
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a-m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n-z
    334, 260, 334, 584};                                                             // {|}~

// What a face adds over the widths above: bold faces are wider; and a little room for hinting.
constexpr double kBoldFactor = 1.1;
constexpr double kSpare = 1.05;

std::vector<std::string> splitAt(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    auto at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

bool isNarrowDialogFace(const std::string& name) {
  std::string key = runtime::LCase(name);
  return key.empty() || key == "ms sans serif" || key == "microsoft sans serif" ||
         key == "ms shell dlg" || key == "ms shell dlg 2" || key == "system";
}

double advanceOf(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if (c >= 32 && c < 127) return kAdvance[c - 32];
  return 1000;  // anything else: as wide as an em, to be safe
}

}  // namespace

int pixelSize(const ui::Font& font) {
  double scale = isNarrowDialogFace(font.name) ? 0.91 : 1.0;
  return std::max(1, static_cast<int>(std::lround(font.size * scale * 96.0 / 72.0)));
}

double textWidth(const ui::Font& font, const std::string& text) {
  double units = 0;
  for (char ch : text) units += advanceOf(ch);
  double px = units / 1000.0 * pixelSize(font) * (font.bold ? kBoldFactor : 1.0) * kSpare;
  return std::ceil(px) * ui::kTwipsPerPixel;
}

double lineHeight(const ui::Font& font) {
  return (std::ceil(pixelSize(font) * 1.2) + 1) * ui::kTwipsPerPixel;
}

double drawnLineHeight(const ui::Font& font) {
  return std::ceil(pixelSize(font) * 1.15) * ui::kTwipsPerPixel;
}

std::vector<std::string> wrapText(const ui::Font& font, const std::string& text, double width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : splitAt(text, '\n')) {
    std::string line;
    for (const std::string& word : splitAt(paragraph, ' ')) {
      std::string tried = line.empty() ? word : line + " " + word;
      if (!line.empty() && textWidth(font, tried) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = tried;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace kvt::pages
