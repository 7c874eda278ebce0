// The small pictures of the member table and its IP/TP page: arrows and arcs in the blanks of
// the load captions, the load sketches in the gaps between rows, the beam framing into a
// column, and the frame whose joint boxes show which end is IP.
#pragma once

#include <string>
#include <vector>

#include "ui/control_array.h"
#include "ui/controls.h"

namespace kvt {

// Places and draws the load table's pictures, all in the right panel: one in the blank run of
// each caption that holds an arrow or an arc, one beside rows 1 and 2, one in the gap under
// each of rows 5 and 6 and one beside each of rows 18 and 19. `captions` are the rows' texts,
// `tops` their tops and `captionLeft` where every caption starts, in the panel's twips.
void drawLoadTableSketches(ui::ControlArray<ui::PictureBox>& pictures,
                           const std::vector<std::string>& captions,
                           const std::vector<double>& tops, double captionLeft);
// The picture indices: a caption's is its row number; the sketches follow.
enum LoadSketch { kTriangularSketch = 22, kAxialSketch5, kAxialSketch6, kVaryingSketch18,
                  kVaryingSketch19 };
void drawBeamColumnSketch(ui::PictureBox& p);
// The portal with its joints at (left, top), (right, top), (left, bottom), (right, bottom).
void drawPortalSketch(ui::PictureBox& p, double left, double right, double top, double bottom);

}  // namespace kvt
