#pragma once
// A small anti-aliased painter on an RGBA pixel buffer, used to draw pictures once at start-up
// instead of loading image files. Shapes are signed distance functions in design units (the
// raster maps its design box onto its pixels), so one painter draws at any texture size.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"

namespace mt::platform {

// A colour with float channels 0-1, straight alpha.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// Makes an Rgba from 0-255 channels.
Rgba rgb(int r, int g, int b, float a = 1.0f);
// Mixes two colours; t = 0 gives `a`.
Rgba mix(Rgba a, Rgba b, float t);
// Lighter (amount > 0) or darker (amount < 0) version of a colour.
Rgba shade(Rgba c, float amount);
// The same colour with another alpha.
Rgba withAlpha(Rgba c, float a);

// A signed distance: negative inside the shape, in design units.
using Sdf = std::function<float(float x, float y)>;

// A shape: its distance function and a box (design units) outside which it is empty.
struct Shape {
    Sdf sdf;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // The shape moved by (dx, dy).
    Shape moved(float dx, float dy) const;
    // The shape grown outwards by `d` (shrunk for negative d).
    Shape grown(float d) const;
    // Both shapes.
    Shape operator|(const Shape& other) const;
    // Where both shapes overlap.
    Shape operator&(const Shape& other) const;
    // This shape with `other` cut away.
    Shape operator-(const Shape& other) const;
};

// The basic shapes, centred on (cx, cy), in design units.
Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundRect(float cx, float cy, float halfW, float halfH, float radius);
// A line from a to b with round ends and the given half thickness.
Shape capsule(platform::Vec2 a, platform::Vec2 b, float halfThickness);
// A closed polygon; corners may be rounded by growing it afterwards.
Shape polygon(std::vector<platform::Vec2> points);
// A regular polygon with `sides` corners, the first one straight up, rotated by `turn` radians.
Shape regular(float cx, float cy, float r, int sides, float turn = 0.0f);
// A star with `points` tips.
Shape star(float cx, float cy, float outer, float inner, int points, float turn = 0.0f);
// A heart filling about `size` across.
Shape heart(float cx, float cy, float size);

// How a shape is filled: a vertical gradient from `top` at y0 to `bottom` at y1.
struct Paint {
    Rgba top;
    Rgba bottom;
    float y0 = 0, y1 = 0;
    Paint(Rgba solid) : top(solid), bottom(solid) {}  // NOLINT: a colour is a paint
    Paint(Rgba t, Rgba b, float from, float to) : top(t), bottom(b), y0(from), y1(to) {}
    // The colour at height y.
    Rgba at(float y) const;
};

class Raster {
public:
    // A raster of `width` x `height` pixels showing the design box 0..unitsW x 0..unitsH.
    Raster(int width, int height, float unitsW, float unitsH);

    // Size in pixels, and pixels per design unit.
    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return scale_; }

    // Paints a shape; `soft` widens the edge (in design units) for shadows and glows.
    void fill(const Shape& shape, const Paint& paint, float soft = 0.0f);
    // Paints the shape in `paint` with a dark outline of `outline` units around it.
    void outlined(const Shape& shape, const Paint& paint, Rgba outlineColor, float outline);
    // A soft shadow of the shape, offset downwards.
    void shadow(const Shape& shape, float dx, float dy, float blur, float alpha = 0.3f);
    // Paints the shape, but only where `mask` is.
    void fillMasked(const Shape& shape, const Shape& mask, const Paint& paint);

    // The pixel at (x, y), straight alpha, 0-255.
    platform::Color pixel(int x, int y) const;
    // Pixels as 0xAARRGGBB, straight alpha, row after row.
    std::vector<std::uint32_t> argb() const;

private:
    // Lays a colour over one pixel with the given coverage.
    void cover(int px, int py, float coverage, Rgba c);

    int width_;
    int height_;
    float scale_;
    std::vector<float> premul_;  // premultiplied rgba per pixel
};

}  // namespace mt::platform
