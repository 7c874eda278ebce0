// Basic types of the forms layer: colours as the platform stores them, fonts, key and mouse
// constants, pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// A colour as the platform stores it: 0x00BBGGRR, or 0x800000nn for system colour nn.
using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Color c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
constexpr bool isSystemColor(Color c) {
  return (c & 0xFF000000u) == 0x80000000u;
}

// The sixteen colours of QBColor(0..15).
Color QBColor(int index);
// A system colour turned into the RGB value this suite shows it as.
Color resolveColor(Color c);

constexpr Color vbBlack = 0x000000, vbRed = 0x0000FF, vbGreen = 0x00FF00, vbYellow = 0x00FFFF,
                vbBlue = 0xFF0000, vbMagenta = 0xFF00FF, vbCyan = 0xFFFF00, vbWhite = 0xFFFFFF;

constexpr Color vbScrollBars = 0x80000000, vbDesktop = 0x80000001, vbActiveTitleBar = 0x80000002,
                vbInactiveTitleBar = 0x80000003, vbMenuBar = 0x80000004,
                vbWindowBackground = 0x80000005, vbWindowFrame = 0x80000006,
                vbMenuText = 0x80000007, vbWindowText = 0x80000008, vbTitleBarText = 0x80000009,
                vbActiveBorder = 0x8000000A, vbInactiveBorder = 0x8000000B,
                vbApplicationWorkspace = 0x8000000C, vbHighlight = 0x8000000D,
                vbHighlightText = 0x8000000E, vbButtonFace = 0x8000000F,
                vbButtonShadow = 0x80000010, vbGrayText = 0x80000011, vbButtonText = 0x80000012,
                vbInactiveCaptionText = 0x80000013, vb3DHighlight = 0x80000014,
                vb3DDKShadow = 0x80000015, vb3DLight = 0x80000016, vbInfoText = 0x80000017,
                vbInfoBackground = 0x80000018;

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const Font&) const = default;
};

// Twips: 1440 to the inch; the screen has 15 twips to the pixel.
constexpr int kTwipsPerPixel = 15;

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
  bool contains(double x, double y) const {
    return x >= left && y >= top && x < left + width && y < top + height;
  }
};

// Mouse buttons and shift states as the events pass them.
constexpr int vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;
constexpr int vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;

// Key codes of KeyDown/KeyUp.
constexpr int vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
              vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33,
              vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38,
              vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46, vbKeyF1 = 112,
              vbKeyCapital = 20, vbKeyNumlock = 144;
constexpr int vbKeyF(int n) {
  return vbKeyF1 + n - 1;
}

// Mouse pointers.
constexpr int vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizePointer = 5,
              vbHourglass = 11, vbNoDrop = 12;

// A picture as loaded from a file: its bytes (the backends decode them for display) and its
// size in pixels, read from the file's header.
struct Picture {
  int width = 0;
  int height = 0;
  std::string format;  // "ico", "png", "jpeg", "bmp", "gif"
  std::vector<std::uint8_t> bytes;
  std::string sourcePath;
  bool empty() const { return bytes.empty(); }
};
using PicturePtr = std::shared_ptr<const Picture>;

// LoadPicture: raises 53 when the file is missing and 481 when it is no picture we can read.
// An empty path gives no picture.
PicturePtr LoadPicture(const std::string& realPath);
// A picture stored with a form (compiled into the program).
PicturePtr pictureFromMemory(const unsigned char* bytes, std::size_t size, const std::string& name);

}  // namespace ui

namespace ui {
// Error numbers the forms layer raises beyond the language's own.
constexpr int errInvalidPropertyValue = 380;
constexpr int errInvalidPicture = 481;
constexpr int errControlArrayElementExists = 360;
constexpr int errControlArrayElementMissing = 340;
constexpr int errCantUnloadDesignedElement = 362;
}  // namespace ui
