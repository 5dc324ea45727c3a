#pragma once
// Strokes the picture painters share: the ink, soft bodies, faces and symbols.

#include "platform/Raster.h"

namespace mt::platform::kit {

// The dark outline colour every picture uses.
inline Rgba ink() {
    return rgb(58, 36, 30);
}

// A shape with a soft shadow, a dark outline and a top-lit gradient of `base`.
void blob(Raster& r, const Shape& s, Rgba base, float outline = 2.6f, bool withShadow = true);
// The same gradient without outline or shadow (markings on a body).
void patch(Raster& r, const Shape& s, Rgba base);
// A soft white sheen near the top of a shape.
void sheen(Raster& r, const Shape& s, float alpha = 0.35f);
// A friendly eye looking slightly up, `size` is its radius.
void eye(Raster& r, float cx, float cy, float size);
// A determined brow over an eye; `tilt` > 0 slopes down towards the nose.
void brow(Raster& r, float cx, float cy, float size, float tilt);
// A smile: the lower part of a ring.
void smile(Raster& r, float cx, float cy, float width, float thickness = 1.6f);
// An open happy mouth.
void grin(Raster& r, float cx, float cy, float width);
// Rosy cheeks.
void blush(Raster& r, float cx, float cy, float size);
// A tapering line (whiskers, horns, stripes).
void stroke(Raster& r, platform::Vec2 a, platform::Vec2 b, float halfWidth, Rgba c);

// Simple symbols to mark things apart by shape, centred on (cx, cy) with radius `s`.
Shape symbolCircle(float cx, float cy, float s);
Shape symbolTriangle(float cx, float cy, float s);
Shape symbolSquare(float cx, float cy, float s);
Shape symbolStar(float cx, float cy, float s);
Shape symbolLeaf(float cx, float cy, float s);
Shape symbolDrop(float cx, float cy, float s);
Shape symbolMoon(float cx, float cy, float s);
Shape symbolFlame(float cx, float cy, float s);

}  // namespace mt::platform::kit
