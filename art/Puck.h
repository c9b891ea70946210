#pragma once
#include "art/Palette.h"

namespace art {

// The playing piece all token pictures share: a thick puck seen from above and a little in
// front, in a 100 x 100 view. The face is centred on kPuckCentre with radius kPuckRadius.
inline constexpr Vec kPuckCentre{50, 46};
inline constexpr float kPuckRadius = 38;

// Shadow, side and lit face of a puck of the given outline; rim 0 draws no rim.
void DrawPuck(Canvas& c, SeatShape shape, Rgba face, Rgba rim = {0, 0, 0, 0}, float rimWidth = 4);
// A soft highlight across the top of the face, drawn last.
void DrawPuckGloss(Canvas& c, SeatShape shape);

}  // namespace art
