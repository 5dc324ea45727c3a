/*
 * Paints the board's tile pictures and registers each under a "tile." name. A painter builds an
 * outline shape, passes it to the shared routine that draws shadow, side, outline and lit face,
 * and then, except for the plain tile, adds a small sign at the upper right. Painters share no
 * state and work in a 100 by 100 space with y growing downwards, so their numbers are positions in
 * that space. Later fills cover earlier ones, so the order of the calls decides what stays
 * visible.
 */
#include <cmath>
#include <numbers>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A board tile seen slightly from above: a thick base, a lit top, a light inner ring, and a
// badge with the tile's icon on its upper right, leaving the middle for the number.
void tile(Raster& r, const Shape& top, Rgba color) {
    // The layers go from back to front. For a circle at y 48 with radius 41, the face ends at 89,
    // its ink at 91.5, the side at 94 and the side's ink at 96.5, so a larger shape or a deeper
    // side soon runs out of the 100 units.
    r.shadow(top.grown(2.5f), 0.0f, 7.0f, 3.0f, 0.3f);
    Shape side = top.moved(0.0f, 5.0f);
    r.fill(side.grown(2.5f), kit::ink());
    r.fill(side, shade(color, -0.35f));
    r.fill(top.grown(2.5f), kit::ink());
    // The gradient runs between the shape's own top and bottom bounds, so outlines of different
    // heights get the full range from light to slightly dark.
    r.fill(top, Paint(shade(color, 0.3f), shade(color, -0.05f), top.y0, top.y1));
    // Subtracting the smaller copy leaves a band 3 units wide that follows any outline, from 5 to
    // 8 units inside the edge.
    r.fill(top.grown(-5.0f) - top.grown(-8.0f), Rgba{1, 1, 1, 0.35f});
    kit::sheen(r, top.grown(-6.0f), 0.22f);
}

void badge(Raster& r, Rgba color) {
    Shape b = circle(79, 19, 15);
    kit::blob(r, b, color, 2.2f);
}

void flagIcon(Raster& r, float cx, float cy, float s, Rgba cloth) {
    // All offsets and widths scale with s. At (80, 19) with s = 10, the pole stands at x 75.5 from
    // y 11 to 27.5 and the cloth's tip is at (87.5, 14.5).
    kit::stroke(r, {cx - s * 0.45f, cy - s * 0.8f}, {cx - s * 0.45f, cy + s * 0.85f}, s * 0.11f,
                kit::ink());
    Shape flag = polygon({{cx - s * 0.4f, cy - s * 0.8f},
                          {cx + s * 0.75f, cy - s * 0.45f},
                          {cx - s * 0.4f, cy - s * 0.05f}});
    r.fill(flag.grown(s * 0.1f), kit::ink());
    r.fill(flag, cloth);
}

void paintStart(Raster& r) {
    Rgba green = rgb(105, 200, 95);
    tile(r, circle(50, 48, 41), green);
    // This brighter ring, radius 28 to 33, meets the inner edge of the ring the tile already has,
    // which spans 33 to 36.
    r.fill(circle(50, 48, 33) - circle(50, 48, 28), Rgba{1, 1, 1, 0.75f});
    badge(r, rgb(255, 250, 235));
    Shape arrow = regular(80, 19, 8.5f, 3, kPi / 2).grown(1.2f);
    r.fill(arrow.grown(1.6f), kit::ink());
    r.fill(arrow, green);
}

void paintNormal(Raster& r) {
    tile(r, circle(50, 48, 41), rgb(246, 214, 150));
}

void paintCheckpoint(Raster& r) {
    // The triangle is as wide as the rectangle, x 12 to 88, and starts at y 45 inside it, so the
    // union has no gap. Only the triangle is grown by 2.
    Shape shield =
        (roundRect(50, 38, 38, 30, 10) | polygon({{12, 45}, {88, 45}, {50, 90}}).grown(2.0f));
    tile(r, shield, rgb(105, 170, 240));
    badge(r, rgb(255, 250, 235));
    flagIcon(r, 80, 19, 10.0f, rgb(235, 80, 70));
}

void paintLadder(Raster& r) {
    Rgba orange = rgb(250, 170, 70);
    tile(r, roundRect(50, 48, 39, 39, 13), orange);
    badge(r, rgb(255, 250, 235));
    Rgba wood = rgb(180, 110, 55);
    // The rungs come first so that the rails, drawn afterwards at x 74 and 86, cover their ends.
    for (float y : {13.0f, 19.0f, 25.0f}) kit::stroke(r, {75, y}, {85, y}, 1.4f, wood);
    kit::stroke(r, {74, 9}, {74, 29}, 1.8f, kit::ink());
    kit::stroke(r, {86, 9}, {86, 29}, 1.8f, kit::ink());
}

void paintSnake(Raster& r) {
    Shape scallop = circle(50, 48, 37);
    for (int i = 0; i < 12; ++i) {
        // Lobes sit every 30 degrees on the rim, clockwise from the top: i = 0 gives (50, 11) and
        // i = 3 gives (87, 48). Neighbouring centres are about 19 units apart and each lobe is 15
        // wide, so the bumps stay separate.
        float a = 2.0f * kPi * i / 12.0f;
        scallop = scallop | circle(50 + 37 * std::sin(a), 48 - 37 * std::cos(a), 7.5f);
    }
    tile(r, scallop, rgb(190, 125, 225));
    badge(r, rgb(255, 250, 235));
    Rgba green = rgb(90, 185, 80);
    // The capsules share end points and are joined before filling, so the ink surrounds the whole
    // body and leaves no lines at the bends.
    Shape body = capsule({72, 26}, {78, 20}, 2.6f) | capsule({78, 20}, {82, 24}, 2.6f) |
                 capsule({82, 24}, {87, 17}, 2.6f);
    r.fill(body.grown(1.3f), kit::ink());
    r.fill(body, green);
    Shape head = circle(87, 14, 3.8f);
    r.fill(head.grown(1.3f), kit::ink());
    r.fill(head, green);
    r.fill(circle(88, 13, 1.1f), kit::ink());
}

void paintRegroup(Raster& r) {
    Rgba teal = rgb(80, 200, 190);
    tile(r, regular(50, 48, 43, 8, kPi / 8).grown(1.5f), teal);
    badge(r, rgb(255, 250, 235));
    // Four arrows pointing in: everyone gathers here.
    for (int i = 0; i < 4; ++i) {
        // The angles are 45, 135, 225 and 315 degrees, so the arrows lie on the diagonals; i = 0
        // is the upper right.
        float a = kPi / 4 + kPi / 2 * i;
        float dx = std::sin(a), dy = -std::cos(a);
        // (dx, dy) points outwards and (dy, -dx) lies across it. The point is 3.5 units from the
        // badge's centre and the base 8 units out. The shaft starts at 7, inside the tip, and with
        // its ink ends at 13.9, within the badge's radius of 15.
        Shape tip = polygon({{79 + dx * 3.5f, 19 + dy * 3.5f},
                             {79 + dx * 8 + dy * 3.5f, 19 + dy * 8 - dx * 3.5f},
                             {79 + dx * 8 - dy * 3.5f, 19 + dy * 8 + dx * 3.5f}});
        Shape shaft = capsule({79 + dx * 7, 19 + dy * 7}, {79 + dx * 11.5f, 19 + dy * 11.5f}, 1.3f);
        r.fill((tip | shaft).grown(1.1f), kit::ink());
        r.fill(tip | shaft, rgb(40, 150, 140));
    }
}

void paintTrap(Raster& r) {
    Rgba red = rgb(238, 95, 80);
    // A triangle reaches 50 units above its centre but only 25 below, here y 8 to 83 before
    // growing, hence a centre lower than on the other tiles.
    tile(r, regular(50, 58, 50, 3).grown(5.0f), red);
    Shape warn = regular(79, 21, 15, 3).grown(1.5f);
    kit::blob(r, warn, rgb(255, 215, 70), 2.2f);
    kit::stroke(r, {79, 14}, {79, 22}, 1.9f, kit::ink());
    r.fill(circle(79, 27, 2.0f), kit::ink());
}

void paintFinish(Raster& r) {
    Rgba gold = rgb(255, 205, 60);
    tile(r, star(50, 50, 47, 36, 8).grown(3.0f), gold);
    badge(r, rgb(255, 250, 235));
    // A checkered flag.
    kit::stroke(r, {73, 9}, {73, 31}, 1.3f, kit::ink());
    Shape cloth = roundRect(80, 15, 7, 5.5f, 1.0f);
    r.fill(cloth.grown(1.2f), kit::ink());
    r.fill(cloth, rgb(255, 255, 255));
    // Cells are 4.6 by 5.5 units, equal to the steps between them, so they tile the cloth without
    // gaps. An even i + j is inked, which gives three dark cells out of six.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            if ((i + j) % 2 == 0)
                r.fill(roundRect(75.5f + i * 4.6f, 12.2f + j * 5.5f, 2.3f, 2.75f, 0), kit::ink());
        }
    }
}

void add(PictureRegistry& t, const char* name, void (*paint)(Raster&)) {
    t.add(name, 128, 128, 100, 100, paint);
}

}  // namespace

void RegisterTilePictures(PictureRegistry& t) {
    add(t, "tile.start", paintStart);
    add(t, "tile.normal", paintNormal);
    add(t, "tile.checkpoint", paintCheckpoint);
    add(t, "tile.ladder", paintLadder);
    add(t, "tile.snake", paintSnake);
    add(t, "tile.regroup", paintRegroup);
    add(t, "tile.trap", paintTrap);
    add(t, "tile.finish", paintFinish);
}

}  // namespace mt::art
