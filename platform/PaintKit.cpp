/*
 * Builds small cartoon parts and symbols from simple shapes. The drawing functions paint straight
 * into the raster in layers, so the order of the fills matters: ink outline first, then the body,
 * then details on top. The symbol functions paint nothing; they return a shape scaled by `s`
 * around (cx, cy) for the caller to fill.
 */
#include "platform/PaintKit.h"

#include <numbers>

namespace mt::platform::kit {

using platform::Vec2;

// The outline is what stays visible of the larger ink shape once the body is painted over it, so
// the ink must come before the body.
void blob(Raster& r, const Shape& s, Rgba base, float outline, bool withShadow) {
    if (withShadow) r.shadow(s.grown(outline), 0.0f, 2.5f, 2.5f, 0.28f);
    r.fill(s.grown(outline), ink());
    r.fill(s, Paint(shade(base, 0.28f), shade(base, -0.18f), s.y0, s.y1));
}

void patch(Raster& r, const Shape& s, Rgba base) {
    r.fill(s, Paint(shade(base, 0.2f), shade(base, -0.12f), s.y0, s.y1));
}

// The mask is pulled in by one unit, which keeps the highlight off the shape's edge. For a shape
// 100 wide and 50 high the spot is centred 38 across and 11 down from (x0, y0).
void sheen(Raster& r, const Shape& s, float alpha) {
    float h = s.y1 - s.y0;
    float w = s.x1 - s.x0;
    Shape spot = ellipse(s.x0 + w * 0.38f, s.y0 + h * 0.22f, w * 0.22f, h * 0.1f);
    r.fillMasked(spot, s.grown(-1.0f), Rgba{1, 1, 1, alpha});
}

void eye(Raster& r, float cx, float cy, float size) {
    r.fill(ellipse(cx, cy, size * 0.82f, size).grown(0.9f), ink());
    r.fill(ellipse(cx, cy, size * 0.82f, size), rgb(255, 255, 255));
    r.fill(ellipse(cx + size * 0.08f, cy + size * 0.12f, size * 0.52f, size * 0.62f),
           rgb(45, 30, 35));
    r.fill(circle(cx + size * 0.28f, cy - size * 0.18f, size * 0.22f), rgb(255, 255, 255));
}

// With size 10 and tilt 0.4 the ends lie at cy - 2 and cy + 2; a mirrored pair of brows needs
// opposite signs.
void brow(Raster& r, float cx, float cy, float size, float tilt) {
    stroke(r, {cx - size, cy - tilt * size * 0.5f}, {cx + size, cy + tilt * size * 0.5f},
           size * 0.22f, ink());
}

// A ring cut down to its lower arc: with width 10 and thickness 2, circles of radius 10 and 8
// around cy - 5 leave a band that runs from cy + 3 to cy + 5 in the middle.
void smile(Raster& r, float cx, float cy, float width, float thickness) {
    Shape ring =
        circle(cx, cy - width * 0.5f, width) - circle(cx, cy - width * 0.5f, width - thickness);
    Shape lower = roundRect(cx, cy + width * 0.25f, width * 1.2f, width * 0.55f, 0.0f);
    r.fill(ring & lower, ink());
}

void grin(Raster& r, float cx, float cy, float width) {
    Shape mouth = circle(cx, cy - width * 0.35f, width) &
                  roundRect(cx, cy + width * 0.3f, width * 1.2f, width * 0.7f, 0.0f);
    r.fill(mouth.grown(1.0f), ink());
    r.fill(mouth, rgb(150, 40, 50));
    // The tongue's circle reaches cy + 1.05 width but the mouth ends at cy + 0.65 width, so the
    // mask is needed to keep it inside.
    r.fillMasked(circle(cx, cy + width * 0.55f, width * 0.5f), mouth, rgb(240, 110, 120));
}

// Partly transparent, so it must be painted after the face it tints.
void blush(Raster& r, float cx, float cy, float size) {
    r.fill(ellipse(cx, cy, size, size * 0.6f), rgb(255, 120, 130, 0.45f), 1.0f);
}

void stroke(Raster& r, Vec2 a, Vec2 b, float halfWidth, Rgba c) {
    r.fill(capsule(a, b, halfWidth), c);
}

Shape symbolCircle(float cx, float cy, float s) {
    return circle(cx, cy, s * 0.8f);
}

Shape symbolTriangle(float cx, float cy, float s) {
    return regular(cx, cy + s * 0.12f, s * 0.92f, 3).grown(s * 0.08f);
}

Shape symbolSquare(float cx, float cy, float s) {
    return roundRect(cx, cy, s * 0.72f, s * 0.72f, s * 0.14f);
}

Shape symbolStar(float cx, float cy, float s) {
    return star(cx, cy + s * 0.05f, s, s * 0.45f, 5).grown(s * 0.06f);
}

Shape symbolLeaf(float cx, float cy, float s) {
    Shape a = circle(cx - s * 0.45f, cy + s * 0.45f, s * 1.05f);
    Shape b = circle(cx + s * 0.45f, cy - s * 0.45f, s * 1.05f);
    // The circle centres are about 1.27 s apart, less than the two radii together, so they overlap
    // in a lens. The stem starts inside that lens, which leaves no gap.
    return (a & b) |
           capsule({cx - s * 0.2f, cy + s * 0.2f}, {cx - s * 0.8f, cy + s * 0.8f}, s * 0.1f);
}

Shape symbolDrop(float cx, float cy, float s) {
    Shape round = circle(cx, cy + s * 0.3f, s * 0.62f);
    // At the triangle's base the circle is about 0.6 s wide to each side, so the corners at 0.58 s
    // stay inside it and no step shows.
    Shape tip = polygon(
        {{cx, cy - s * 0.95f}, {cx + s * 0.58f, cy + s * 0.15f}, {cx - s * 0.58f, cy + s * 0.15f}});
    return round | tip;
}

Shape symbolMoon(float cx, float cy, float s) {
    // The cutting circle reaches past the rim on its own side, which opens the disc into a
    // crescent.
    return circle(cx, cy, s * 0.85f) - circle(cx + s * 0.42f, cy - s * 0.25f, s * 0.7f);
}

Shape symbolFlame(float cx, float cy, float s) {
    Shape body = circle(cx, cy + s * 0.35f, s * 0.58f);
    // The fourth point lies outside the straight line from tip to base, so the left side bulges
    // and the flame leans.
    Shape tip = polygon({{cx + s * 0.1f, cy - s * 1.0f},
                         {cx + s * 0.58f, cy + s * 0.3f},
                         {cx - s * 0.58f, cy + s * 0.3f},
                         {cx - s * 0.35f, cy - s * 0.3f}});
    return body | tip;
}

}  // namespace mt::platform::kit
