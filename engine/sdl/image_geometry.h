// ImageGeometry: the pure arithmetic of drawing a picture into a pixel rectangle — the part of a
// horizontal or vertical fill that shows, the nine patches of a sliced picture, the outline of a
// radial fill and of a rounded rectangle. No SDL here, so the shapes can be checked directly.
#pragma once
#include <cstddef>

#include "engine/math.h"
#include "engine/sdl/letterbox.h"
#include "engine/widgets.h"

namespace eng::sdl {

// A source rectangle in texture pixels and where it lands on screen.
struct Patch {
  PixelRect src;
  PixelRect dst;
};

// Horizontal or vertical fill: the shown part of a tex_w × tex_h picture drawn into dst. Not
// reversed, a horizontal fill grows from the left and a vertical one from the bottom.
Patch linear_fill(const PixelRect& dst, int tex_w, int tex_h, Image::Fill method, float amount, bool reverse);

// Nine-slice: borders (left, bottom, right, top) in picture pixels keep their size — border_scale
// screen pixels per picture pixel on each axis — while the middle stretches; when dst is smaller
// than two borders they shrink together. Returns how many patches of out are non-empty (<= 9).
std::size_t nine_slice(const PixelRect& dst, int tex_w, int tex_h, const float slice[4], Vec2 border_scale,
                       Patch out[9]);

// Radial fill, clockwise from the top (anticlockwise when reversed): the centre of r, then the
// outline of the shown wedge along r's edges. Returns the number of points written (0 when
// nothing shows, at most 8).
std::size_t radial_fan(const PixelRect& r, float amount, bool anticlockwise, Vec2 out[8]);

// Points of one rounded corner's arc: enough that a segment is never longer than about 3 px.
int corner_segments(float radius_px);

}  // namespace eng::sdl
