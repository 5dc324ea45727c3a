/*
 * Paints the dice faces and the forest decorations, and registers them by name. Each painter
 * builds shapes in its own design box and stacks them from back to front: ground shadow, inked
 * body, then highlights masked to that body so they can't spill past it. The die is the one
 * painter with a parameter, and RegisterPropPictures binds its face in a lambda. The decorations
 * are plain functions passed by pointer together with their picture size and design box.
 */
#include <cmath>
#include <numbers>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void die(Raster& r, int face) {
    Shape body = roundRect(50, 48, 40, 40, 14);
    kit::blob(r, body, rgb(255, 252, 245), 3.0f);
    // Subtracting the body shrunk by 7 from the body shrunk by 4 leaves a thin light band just
    // inside the edge.
    r.fill(body.grown(-4) - body.grown(-7), Rgba{1, 1, 1, 0.6f});
    // Pip positions in steps of 20 units from the centre (50, 48), indexed by face. Rows are
    // padded with zeros, so only the first `face` entries count. Face 2 gives (30, 28) and (70,
    // 68). The face must lie in 0 to 6, or the lookup leaves the table.
    static const int pips[7][6][2] = {{},
                                      {{0, 0}},
                                      {{-1, -1}, {1, 1}},
                                      {{-1, -1}, {0, 0}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
    Rgba pip = face == 1 ? rgb(225, 60, 60) : rgb(60, 45, 50);
    float size = face == 1 ? 10.0f : 7.0f;
    for (int i = 0; i < face; ++i) {
        float x = 50 + pips[face][i][0] * 20.0f, y = 48 + pips[face][i][1] * 20.0f;
        // The light disc sits one unit lower than the pip that then covers it, so a bright sliver
        // shows underneath.
        r.fill(circle(x, y + 1.0f, size), Rgba{1, 1, 1, 0.8f});
        r.fill(circle(x, y, size), Paint(shade(pip, -0.2f), pip, y - size, y + size));
    }
}

// Design box 100 x 125, foot of the trunk at the bottom centre.
void tree(Raster& r) {
    r.fill(ellipse(50, 120, 26, 4.5f), Rgba{0.1f, 0.05f, 0.02f, 0.25f}, 2.0f);
    // The trunk is painted before the crown, whose lowest circle reaches y 92 and hides the
    // trunk's top at 70.
    Shape trunk = polygon({{42, 120}, {58, 120}, {55, 70}, {45, 70}}).grown(2.0f);
    kit::blob(r, trunk, rgb(150, 95, 60), 2.6f, false);
    Rgba leaf = rgb(90, 175, 75);
    Shape crown = circle(50, 44, 30) | circle(28, 62, 20) | circle(72, 62, 20) | circle(50, 70, 22);
    kit::blob(r, crown, leaf, 3.0f, false);
    r.fillMasked(circle(40, 36, 16) | circle(62, 44, 12), crown, shade(leaf, 0.25f));
    // Only the first entry spells out std::pair. It fixes the list's element type, and the bare
    // braces after it convert to that type.
    for (auto [x, y] : {std::pair{34.0f, 60.0f}, {62.0f, 30.0f}, {70.0f, 66.0f}, {48.0f, 52.0f}}) {
        r.fill(circle(x, y, 3.2f).grown(1.0f), kit::ink());
        r.fill(circle(x, y, 3.2f), rgb(235, 80, 70));
    }
}

void palm(Raster& r) {
    r.fill(ellipse(50, 120, 22, 4.0f), Rgba{0.1f, 0.05f, 0.02f, 0.25f}, 2.0f);
    std::vector<platform::Vec2> spine;
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.0f;
        // Eleven points climb from (50, 120) to about (58, 38), swaying to the right on the way.
        spine.push_back({50 + 10 * std::sin(t * 2.2f), 120 - 82 * t});
    }
    for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
        // The ten segments thin from 5.5 to about 3.9. Each is its own inked blob in alternating
        // colours, so the outlines show as rings on the trunk.
        float w = 5.5f - 1.8f * i / 10.0f;
        kit::blob(r, capsule(spine[i], spine[i + 1], w),
                  i % 2 ? rgb(180, 125, 75) : rgb(160, 110, 65), 2.2f, false);
    }
    platform::Vec2 top = spine.back();
    Rgba frond = rgb(95, 185, 80);
    // Drooping leaves: a curved centre line with a width that swells and tapers.
    auto leaf = [&](float angle, float length, float droop, float width) {
        std::vector<platform::Vec2> left, right;
        float dx = std::cos(angle), dy = std::sin(angle);
        for (int i = 0; i <= 12; ++i) {
            float t = i / 12.0f;
            platform::Vec2 c{top.x + dx * length * t, top.y + dy * length * t + droop * t * t};
            // Direction of the curve at t, divided by length, which must therefore not be zero.
            // The edge points are set off at right angles to it.
            float tx = dx, ty = dy + 2.0f * droop * t / length;
            float n = std::sqrt(tx * tx + ty * ty);
            // The half width peaks near t = 0.45 and falls to 0.4 by the last two samples. The
            // clamp stops the sine from going negative beyond t = 0.91.
            float w = width * std::sin(kPi * std::min(1.0f, t * 1.1f)) + 0.4f;
            left.push_back({c.x - ty / n * w, c.y + tx / n * w});
            right.push_back({c.x + ty / n * w, c.y - tx / n * w});
        }
        // Up one edge and back down the other, which makes a single closed outline. Without the
        // reversal the polygon would cross itself.
        left.insert(left.end(), right.rbegin(), right.rend());
        return polygon(left);
    };
    const float angles[7] = {-2.9f, -2.3f, -1.75f, -1.4f, -0.85f, -0.3f, 0.25f};
    for (int i = 0; i < 7; ++i) {
        // The two nearly upright fronds are shorter and droop less. For i = 2 the tip ends near y
        // 13, since 38 - 27 * 0.98 + 2 is about 13.4.
        Shape f = leaf(angles[i], i == 2 || i == 3 ? 27.0f : 38.0f, i == 2 || i == 3 ? 2.0f : 18.0f,
                       8.0f);
        kit::blob(r, f, i % 2 ? frond : shade(frond, -0.12f), 2.2f, false);
    }
    for (float dx : {-4.0f, 4.0f})
        kit::blob(r, circle(top.x + dx, top.y + 6, 4.5f), rgb(140, 95, 55), 1.8f, false);
}

// Design box 100 x 75.
void rock(Raster& r) {
    r.fill(ellipse(50, 68, 40, 5), Rgba{0.1f, 0.05f, 0.02f, 0.25f}, 2.0f);
    Shape big = ellipse(44, 46, 32, 24) | ellipse(70, 54, 20, 15);
    kit::blob(r, big, rgb(165, 160, 165), 3.0f, false);
    r.fillMasked(ellipse(36, 34, 16, 8), big, Rgba{1, 1, 1, 0.35f});
    r.fillMasked(ellipse(30, 56, 14, 6), big, rgb(120, 175, 90));
}

void bush(Raster& r) {
    r.fill(ellipse(50, 68, 42, 5), Rgba{0.1f, 0.05f, 0.02f, 0.25f}, 2.0f);
    // The rounded bar fills the gaps between the three circles and gives the bush a level foot.
    Shape b =
        circle(30, 46, 18) | circle(52, 36, 22) | circle(72, 46, 18) | roundRect(50, 55, 36, 12, 8);
    kit::blob(r, b, rgb(80, 165, 85), 3.0f, false);
    r.fillMasked(circle(46, 28, 12) | circle(26, 40, 8), b, rgb(130, 205, 110));
    for (auto [x, y] : {std::pair{36.0f, 50.0f}, {58.0f, 44.0f}, {70.0f, 56.0f}}) {
        r.fill(circle(x, y, 3.0f).grown(1.0f), kit::ink());
        r.fill(circle(x, y, 3.0f), rgb(240, 90, 140));
    }
}

// Design box 75 x 100.
void flower(Raster& r) {
    r.fill(ellipse(37, 96, 14, 3), Rgba{0.1f, 0.05f, 0.02f, 0.25f}, 1.5f);
    kit::stroke(r, {37, 95}, {37, 45}, 3.2f, kit::ink());
    kit::stroke(r, {37, 95}, {37, 45}, 1.8f, rgb(90, 170, 70));
    kit::blob(r, ellipse(48, 72, 10, 4.5f), rgb(100, 185, 80), 2.0f, false);
    // A small disc to start the union from. The yellow heart of radius 8 covers it later.
    Shape petals = circle(37, 40, 4);
    for (int i = 0; i < 6; ++i) {
        float a = 2 * kPi * i / 6;
        // Sine for x and minus cosine for y put petal 0 straight up, at (37, 25). Neighbouring
        // centres are 15 apart with radius 10, so the petals overlap into one outline.
        petals = petals | circle(37 + 15 * std::sin(a), 40 - 15 * std::cos(a), 10);
    }
    kit::blob(r, petals, rgb(250, 130, 170), 2.6f, false);
    Shape heartOf = circle(37, 40, 8);
    kit::blob(r, heartOf, rgb(255, 210, 60), 2.0f, false);
    kit::sheen(r, heartOf, 0.5f);
}

}  // namespace

void RegisterPropPictures(PictureRegistry& t) {
    // Face 0 is a die with no pips: the dice of a roll not made yet.
    for (int face = 0; face <= 6; ++face) {
        // The face is captured by value because the painter can run after this loop variable is
        // gone.
        t.add("dice." + std::to_string(face), 112, 112, 100, 100,
              [face](Raster& r) { die(r, face); });
    }
    auto add = [&t](const char* name, int w, int h, float uw, float uh, void (*paint)(Raster&)) {
        t.add(name, w, h, uw, uh, paint);
    };
    // In each of these rows the picture size keeps the proportions of the design box, for example
    // 160 / 100 = 200 / 125.
    add("deco.tree", 160, 200, 100, 125, tree);
    add("deco.palm", 160, 200, 100, 125, palm);
    add("deco.rock", 160, 120, 100, 75, rock);
    add("deco.bush", 160, 120, 100, 75, bush);
    add("deco.flower", 96, 128, 75, 100, flower);
}

}  // namespace mt::art
