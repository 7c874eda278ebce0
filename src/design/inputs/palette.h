// The colours the input forms draw their labels, notes and sketches in.
#pragma once

#include "ui/types.h"

namespace kvt::inputs::palette {

constexpr ui::Color kLabel = ui::RGB(0, 0, 128);
constexpr ui::Color kHint = ui::RGB(255, 0, 0);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kFigure = ui::RGB(0, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);

}  // namespace kvt::inputs::palette
