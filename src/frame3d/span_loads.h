// The pictures of a space frame's loads on the load drawing: fixed-size symbols laid over each
// member as it lies on the screen, showing where each load acts and its sense, never its size.
#pragma once

#include "ui/surface.h"

namespace kvt {

struct LoadFormState;

enum class LoadPicture {
  Udl,          // uniform loads, vertical and lateral
  PointLoads,   // vertical and lateral point loads, then the axial loads
  Vdl,          // linearly varying loads, vertical and lateral
  MomentForce,  // joint loads as arrows, joint moments as ringed arrows
};

// Draws the symbols of every member 1 to drawingMemberCount over what `picture` shows, from the
// form's per-member loads and screen ends; the scratch points of the state are the symbol's
// points. A load that cannot be placed (a member of no length, for a load given at a distance)
// is left out; any other failure ends the picture where it stands.
void drawLoadPicture(ui::Surface& picture, LoadFormState& state, LoadPicture which);

}  // namespace kvt
