// The figure pages that only this family's calculators open: a caption, a figure drawn with
// lines, shapes and texts, and the suite's name. They have no behaviour of their own.
#pragma once

namespace kvt::members {

void registerFigurePages();

}  // namespace kvt::members
