/*
 * Paints a ladder or a snake lying along the x axis, for a given length, width and colour. The
 * link's end points are at x = width / 2 and width / 2 + length, and most sizes are fractions of
 * width, while outlines and shadows keep fixed sizes. Each function paints back to front and keeps
 * no state.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

void PaintLadder(Raster& r, float length, float width, Rgba color) {
    const float pad = width * 0.5f;
    const float railY0 = width * 0.2f, railY1 = width * 0.8f, half = width * 0.085f;
    const float x0 = pad - width * 0.15f, x1 = pad + length + width * 0.15f;
    Rgba rung = shade(color, 0.1f);
    // Rungs first, so the rails sit over their ends.
    const float step = std::max(width * 0.55f, 0.1f);
    // Truncating makes the gaps at least one step wide, and the minimum of 1 gives a short ladder
    // a rung. With width 40 and length 200, 212 / 22 truncates to 9, so 8 rungs stand 23.6 apart.
    int count = std::max(1, int((x1 - x0) / step) - 1);
    float spacing = (x1 - x0) / (count + 1);
    for (int i = 1; i <= count; ++i) {
        float x = x0 + spacing * i;
        Shape s = capsule({x, railY0}, {x, railY1}, half * 0.8f);
        r.shadow(s, 1.2f, 1.5f, 1.5f, 0.25f);
        kit::blob(r, s, rung, 1.4f, false);
    }
    for (float y : {railY0, railY1}) {
        Shape rail = capsule({x0, y}, {x1, y}, half);
        r.shadow(rail, 1.2f, 1.8f, 1.5f, 0.25f);
        kit::blob(r, rail, color, 1.6f, false);
        r.fill(capsule({x0 + half, y - half * 0.35f}, {x1 - half, y - half * 0.35f}, half * 0.25f),
               Rgba{1, 1, 1, 0.35f});
    }
}

void PaintSnake(Raster& r, float length, float width, Rgba color) {
    const float mid = width * 0.5f;
    const float amp = width * 0.16f;
    const float headX = width * 0.5f;
    const float tailX = headX + length;
    const float thick = width * 0.25f;
    // A whole number of waves brings the sine back to zero at both ends, so the body meets the
    // head at mid height.
    const float waves = std::max(1.0f, std::round(length / (width * 2.2f)));
    auto pathY = [&](float x) {
        float t = (x - headX) / (tailX - headX);
        return mid + amp * std::sin(t * waves * 2.0f * std::numbers::pi_v<float>);
    };
    auto radius = [&](float x) {
        float t = std::clamp((x - headX) / (tailX - headX), 0.0f, 1.0f);
        // Squaring t keeps the body thick until late: with width 40 the radius is 10 at the head,
        // 8.1 halfway and 2.5 at the tail.
        return thick * (1.0f - 0.75f * t * t);
    };
    std::vector<Vec2> spine;
    // The step stays well below the tail's radius so the discs merge into a tube; the 0.05 floor
    // keeps the loop advancing when width is tiny.
    for (float x = headX; x <= tailX; x += std::max(width * 0.04f, 0.05f)) {
        spine.push_back({x, pathY(x)});
    }
    // Outline pass, then body pass: the body reads as one tube, not a string of beads.
    for (Vec2 p : spine) {
        // Overlapping faint discs add up, so the spine's step also sets how dark the shadow gets.
        r.fill(circle(p.x + 1.0f, p.y + 2.0f, radius(p.x) + 1.5f), Rgba{0.1f, 0.05f, 0.02f, 0.06f},
               1.5f);
    }
    for (Vec2 p : spine) r.fill(circle(p.x, p.y, radius(p.x) + 1.6f), kit::ink());
    for (Vec2 p : spine) r.fill(circle(p.x, p.y, radius(p.x)), color);
    // A lighter stripe and bands of a darker tone along the back.
    for (Vec2 p : spine) {
        r.fill(circle(p.x, p.y - radius(p.x) * 0.35f, radius(p.x) * 0.35f), shade(color, 0.35f));
    }
    Rgba band = shade(color, -0.3f);
    for (float x = headX + width * 0.5f; x < tailX - width * 0.2f; x += width * 0.45f) {
        float rad = radius(x);
        r.fill(ellipse(x, pathY(x), rad * 0.35f, rad * 0.9f), band);
    }
    // The head, with its tongue pointing away from the body.
    Shape head = ellipse(headX, mid, thick * 1.6f, thick * 1.3f);
    Rgba tongue = rgb(220, 50, 60);
    // The tongue starts at 1.5 thick, within the head's 1.6, so the head painted next hides its
    // root.
    r.fill(capsule({headX - thick * 1.5f, mid}, {headX - thick * 1.8f, mid}, width * 0.025f),
           tongue);
    r.fill(capsule({headX - thick * 1.8f, mid}, {headX - thick * 1.95f, mid - thick * 0.3f},
                   width * 0.022f),
           tongue);
    r.fill(capsule({headX - thick * 1.8f, mid}, {headX - thick * 1.95f, mid + thick * 0.3f},
                   width * 0.022f),
           tongue);
    kit::blob(r, head, color, 1.6f, false);
    kit::sheen(r, head, 0.3f);
    kit::eye(r, headX - thick * 0.4f, mid - thick * 0.6f, thick * 0.46f);
    kit::eye(r, headX - thick * 0.4f, mid + thick * 0.6f, thick * 0.46f);
}

}  // namespace mt::art
