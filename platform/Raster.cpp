/*
 * Paints shapes into a float pixel buffer by asking each shape's distance function how far every
 * nearby pixel centre lies from its edge. Shape builders and operators wrap distance functions in
 * new ones and carry a box along, which the fill methods use to limit their loops. Distances are
 * in design units and are multiplied by the raster's scale to become pixels, then turned into
 * coverage. Each fill is laid over what is already there, so painting order decides what ends up
 * on top. Colours stay premultiplied in the buffer and are converted back to straight alpha when
 * read.
 */
#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mt::platform {

namespace {

float clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
float len(float x, float y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

Rgba rgb(int r, int g, int b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Both targets carry the colour's own alpha, so only the channels move: an amount of -0.25 goes a
// quarter of the way to the dark brown.
Rgba shade(Rgba c, float amount) {
    Rgba target = amount > 0 ? Rgba{1, 1, 1, c.a} : Rgba{0.12f, 0.07f, 0.05f, c.a};
    return mix(c, target, std::fabs(amount));
}

Rgba withAlpha(Rgba c, float a) {
    return {c.r, c.g, c.b, a};
}

Rgba Paint::at(float y) const {
    // A solid paint leaves y0 and y1 both 0 and ends here, which also keeps the division below
    // away from zero.
    if (y1 <= y0) return top;
    return mix(top, bottom, clamp01((y - y0) / (y1 - y0)));
}

Shape Shape::moved(float dx, float dy) const {
    // The new function holds its own copy of the old one, so the result does not depend on this
    // shape staying alive.
    Sdf f = sdf;
    return {[f, dx, dy](float x, float y) { return f(x - dx, y - dy); }, x0 + dx, y0 + dy, x1 + dx,
            y1 + dy};
}

Shape Shape::grown(float d) const {
    Sdf f = sdf;
    // Shrinking keeps the old box, which is larger than needed but still encloses the shape.
    float g = std::max(d, 0.0f);
    return {[f, d](float x, float y) { return f(x, y) - d; }, x0 - g, y0 - g, x1 + g, y1 + g};
}

Shape Shape::operator|(const Shape& o) const {
    Sdf a = sdf, b = o.sdf;
    return {[a, b](float x, float y) { return std::min(a(x, y), b(x, y)); }, std::min(x0, o.x0),
            std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// The larger of two distances is negative only where both are. For shapes that lie apart the box
// can come out inverted, which leaves the fill loops little or nothing to visit.
Shape Shape::operator&(const Shape& o) const {
    Sdf a = sdf, b = o.sdf;
    return {[a, b](float x, float y) { return std::max(a(x, y), b(x, y)); }, std::max(x0, o.x0),
            std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Shape Shape::operator-(const Shape& o) const {
    Sdf a = sdf, b = o.sdf;
    // Negating the other distance swaps its inside and outside. Cutting never enlarges a shape, so
    // this box still fits.
    return {[a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); }, x0, y0, x1, y1};
}

Shape circle(float cx, float cy, float r) {
    return {[cx, cy, r](float x, float y) { return len(x - cx, y - cy) - r; }, cx - r, cy - r,
            cx + r, cy + r};
}

// Estimates the distance from two scaled lengths. With radii 10 and 5, a point 20 to the right of
// the centre has k0 = 2 and k1 = 0.2, giving 2 * 1 / 0.2 = 10.
Shape ellipse(float cx, float cy, float rx, float ry) {
    return {[cx, cy, rx, ry](float x, float y) {
                float px = (x - cx), py = (y - cy);
                float k0 = len(px / rx, py / ry);
                float k1 = len(px / (rx * rx), py / (ry * ry));
                // At the centre k1 is 0 and the division would fail; the nearest edge is the
                // smaller radius away.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape roundRect(float cx, float cy, float hw, float hh, float r) {
    // A radius beyond either half size would make the inner box below negative.
    r = std::min({r, hw, hh});
    return {[cx, cy, hw, hh, r](float x, float y) {
                // Measures from the box left after taking the radius off each side. With half
                // sizes 10 and 5 and radius 2, a point 13 to the right has qx = 5 and qy = -3, so
                // the result is 5 - 2 = 3.
                float qx = std::fabs(x - cx) - (hw - r);
                float qy = std::fabs(y - cy) - (hh - r);
                return len(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                       std::min(std::max(qx, qy), 0.0f) - r;
            },
            cx - hw, cy - hh, cx + hw, cy + hh};
}

Shape capsule(Vec2 a, Vec2 b, float h) {
    return {[a, b, h](float x, float y) {
                float pax = x - a.x, pay = y - a.y, bax = b.x - a.x, bay = b.y - a.y;
                float dd = bax * bax + bay * bay;
                // Position of the nearest point along the line, held to its ends so that they come
                // out round. When a and b coincide it is 0 and the shape is a circle.
                float t = dd > 0 ? clamp01((pax * bax + pay * bay) / dd) : 0.0f;
                return len(pax - bax * t, pay - bay * t) - h;
            },
            std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
            std::max(a.y, b.y) + h};
}

Shape polygon(std::vector<Vec2> v) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : v) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {[v = std::move(v)](float x, float y) {
                // Too few corners to enclose anything: a huge distance means nothing gets painted.
                if (v.size() < 3) return 1e9f;
                // Stays squared through the loop, so one square root at the end is enough.
                float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
                float s = 1.0f;
                for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
                    float wx = x - v[i].x, wy = y - v[i].y;
                    float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
                    float bx = wx - ex * t, by = wy - ey * t;
                    d = std::min(d, bx * bx + by * by);
                    bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
                    // The sign flips for each edge that a sideways ray from the point crosses; an
                    // odd number of crossings means inside.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            x0, y0, x1, y1};
}

Shape regular(float cx, float cy, float r, int sides, float turn) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        float a = turn + 2.0f * std::numbers::pi_v<float> * i / sides;
        // Sine for x and minus cosine for y start at the top and go clockwise, since y grows
        // downwards.
        pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return polygon(std::move(pts));
}

Shape star(float cx, float cy, float outer, float inner, int points, float turn) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at half steps: a star with 5 points has 10 corners, 36
        // degrees apart.
        float a = turn + std::numbers::pi_v<float> * i / points;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return polygon(std::move(pts));
}

Shape heart(float cx, float cy, float size) {
    std::vector<Vec2> pts;
    const int n = 48;
    // The curve's x runs from -16 to 16, so a size of 17 reaches 16 units to each side of the
    // centre.
    float k = size / 17.0f;
    for (int i = 0; i < n; ++i) {
        float t = 2.0f * std::numbers::pi_v<float> * i / n;
        float s = std::sin(t);
        float x = 16.0f * s * s * s;
        float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve's lowest point is -17; adding 2 puts the tip 15 curve units below the centre.
        pts.push_back({cx + x * k, cy - (y + 2.0f) * k});
    }
    return polygon(std::move(pts));
}

// The smaller ratio is the scale, so the whole design box fits without distortion: 128 x 64 pixels
// for 100 x 100 units gives 0.64. The members are initialised in declaration order, which lets the
// scale and buffer use the clamped sizes. The buffer starts fully transparent.
Raster::Raster(int width, int height, float unitsW, float unitsH)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      scale_(std::min(width_ / unitsW, height_ / unitsH)),
      premul_(static_cast<std::size_t>(width_) * height_ * 4, 0.0f) {}

// Does no bounds check; the callers' loops are already clipped to the raster.
void Raster::cover(int px, int py, float coverage, Rgba c) {
    float a = c.a * coverage;
    if (a <= 0.0f) return;
    float* d = &premul_[(static_cast<std::size_t>(py) * width_ + px) * 4];
    float keep = 1.0f - a;
    d[0] = c.r * a + d[0] * keep;
    d[1] = c.g * a + d[1] * keep;
    d[2] = c.b * a + d[2] * keep;
    d[3] = a + d[3] * keep;
}

void Raster::fill(const Shape& shape, const Paint& paint, float soft) {
    // Width of the edge ramp in pixels: one for anti-aliasing, plus the requested softness. The
    // box is padded by it so the ramp is not cut off.
    float edge = 1.0f + soft * scale_;
    int px0 = std::max(0, static_cast<int>(std::floor(shape.x0 * scale_ - edge - 1)));
    int py0 = std::max(0, static_cast<int>(std::floor(shape.y0 * scale_ - edge - 1)));
    int px1 = std::min(width_, static_cast<int>(std::ceil(shape.x1 * scale_ + edge + 1)));
    int py1 = std::min(height_, static_cast<int>(std::ceil(shape.y1 * scale_ + edge + 1)));
    for (int py = py0; py < py1; ++py) {
        float v = (py + 0.5f) / scale_;
        Rgba c = paint.at(v);
        for (int px = px0; px < px1; ++px) {
            float d = shape.sdf((px + 0.5f) / scale_, v) * scale_;
            // Coverage is one half on the outline itself. With a one-pixel edge, a pixel centre a
            // quarter pixel inside has d = -0.25 and gets 0.75.
            float coverage = clamp01(0.5f - d / edge);
            if (coverage > 0.0f) cover(px, py, coverage, c);
        }
    }
}

void Raster::fillMasked(const Shape& shape, const Shape& mask, const Paint& paint) {
    // Only the box of this intersection is used; the two coverages are worked out separately and
    // multiplied below.
    Shape both = shape & mask;
    int px0 = std::max(0, static_cast<int>(std::floor(both.x0 * scale_ - 2)));
    int py0 = std::max(0, static_cast<int>(std::floor(both.y0 * scale_ - 2)));
    int px1 = std::min(width_, static_cast<int>(std::ceil(both.x1 * scale_ + 2)));
    int py1 = std::min(height_, static_cast<int>(std::ceil(both.y1 * scale_ + 2)));
    for (int py = py0; py < py1; ++py) {
        float v = (py + 0.5f) / scale_;
        Rgba c = paint.at(v);
        for (int px = px0; px < px1; ++px) {
            float u = (px + 0.5f) / scale_;
            float a = clamp01(0.5f - shape.sdf(u, v) * scale_);
            if (a <= 0.0f) continue;
            float m = clamp01(0.5f - mask.sdf(u, v) * scale_);
            if (m > 0.0f) cover(px, py, a * m, c);
        }
    }
}

void Raster::outlined(const Shape& shape, const Paint& paint, Rgba outlineColor, float outline) {
    // The grown shape goes first and the real one covers its middle, leaving a ring. A translucent
    // paint lets the outline colour show through.
    fill(shape.grown(outline), outlineColor);
    fill(shape, paint);
}

// Has to be painted before the shape that casts it, or it would darken that shape.
void Raster::shadow(const Shape& shape, float dx, float dy, float blur, float alpha) {
    fill(shape.moved(dx, dy), Rgba{0.1f, 0.05f, 0.02f, alpha}, blur);
}

platform::Color Raster::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const float* p = &premul_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    auto to8 = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    // Must come before the divisions by alpha that undo the premultiplication.
    if (p[3] <= 0.0f) return {0, 0, 0, 0};
    return {to8(p[0] / p[3]), to8(p[1] / p[3]), to8(p[2] / p[3]), to8(p[3])};
}

std::vector<std::uint32_t> Raster::argb() const {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            platform::Color c = pixel(x, y);
            out[static_cast<std::size_t>(y) * width_ + x] =
                (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) |
                (std::uint32_t(c.g) << 8) | std::uint32_t(c.b);
        }
    }
    return out;
}

}  // namespace mt::platform
