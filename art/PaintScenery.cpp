// The scenery of every board beyond the forest's own trees and rocks: plants, buildings,
// beach and cave things, temple stones and the crater's vents. Each stands on the bottom
// centre of its design box (its feet), in the proportions the map builder sizes it by.

#include <cmath>
#include <numbers>
#include <vector>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Painters call this first so that the object covers the middle of the shadow. The centre should
// lie near the object's feet, close to the bottom of its design box.
void groundShadow(Raster& r, float cx, float cy, float rx, float ry = 4.0f) {
    r.fill(ellipse(cx, cy, rx, ry), Rgba{0.1f, 0.05f, 0.02f, 0.25f}, 2.0f);
}

// A leaf or blade along a curve from `base`: `angle` is its direction (0 right, -pi/2 up),
// `bend` pulls its tip sideways (positive: down the screen), `width` is its widest half.
Shape leaf(Vec2 base, float angle, float length, float bend, float width, float tipWidth = 0.4f) {
    // The blade is built as two edges of 15 points each, set off to either side of the curved
    // centre line and then joined into one polygon.
    std::vector<Vec2> left, right;
    const float dx = std::cos(angle), dy = std::sin(angle);
    for (int i = 0; i <= 14; ++i) {
        float t = i / 14.0f;
        Vec2 c{base.x + dx * length * t, base.y + dy * length * t + bend * t * t};
        // The derivative of the centre line at t. It is normalised through n below, so length and
        // bend must not both be zero. The perpendicular (-ty, tx) / n then gives the offset for
        // the edges.
        float tx = dx * length, ty = dy * length + 2.0f * bend * t;
        float n = std::sqrt(tx * tx + ty * ty);
        // The half width starts at about 0.16 * width + tipWidth, peaks a little before the middle
        // and ends at tipWidth. With width 8.5 and tipWidth 0.4 the base is about 1.7. The clamp
        // keeps rounding from pushing the sine past pi.
        float w = width * std::sin(kPi * std::min(1.0f, t * 0.95f + 0.05f)) + tipWidth;
        left.push_back({c.x - ty / n * w, c.y + tx / n * w});
        right.push_back({c.x + ty / n * w, c.y - tx / n * w});
    }
    // The right edge is appended backwards, so the outline runs from base to tip and back without
    // crossing itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return polygon(left);
}

// The centre line of the same curve, for a leaf's midrib.
Vec2 leafPoint(Vec2 base, float angle, float length, float bend, float t) {
    // Must stay the same formula as the centre point in leaf. The fern places its notches and
    // midrib with this function, and they would drift off the blade if the two differed.
    return {base.x + std::cos(angle) * length * t,
            base.y + std::sin(angle) * length * t + bend * t * t};
}

// A tapering branch or root drawn as a chain of capsules from `a` to `b`, bowed by `bow`.
void limb(Raster& r, Vec2 a, Vec2 b, float bow, float w0, float w1, Rgba color, float ink = 2.0f) {
    const int n = 8;
    std::vector<Vec2> pts;
    for (int i = 0; i <= n; ++i) {
        float t = float(i) / n;
        // The normal to the line from a to b. For a branch going straight up it points right, so a
        // positive bow bends such a branch to the right.
        float nx = -(b.y - a.y), ny = b.x - a.x;
        float len = std::sqrt(nx * nx + ny * ny);
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the ends stay put and the
        // middle moves by exactly `bow`. For the dead tree's trunk, (40, 97) to (40, 30) with bow
        // 3, the midpoint lands at x = 43. The length check avoids a division by zero when a
        // equals b.
        float k = len > 0 ? bow * 4.0f * t * (1.0f - t) / len : 0.0f;
        pts.push_back({a.x + (b.x - a.x) * t + nx * k, a.y + (b.y - a.y) * t + ny * k});
    }
    Shape s = capsule(pts[0], pts[1], w0);
    for (int i = 1; i < n; ++i) {
        // Width falls in steps, one per capsule. The last one has i = 7 of 8, so w1 is approached
        // but not reached: from 8 to 5 it ends at 5.375.
        float w = w0 + (w1 - w0) * float(i) / n;
        // The capsules are united before painting, so the outline runs around the whole limb and
        // no ink lines appear at the joints.
        s = s | capsule(pts[std::size_t(i)], pts[std::size_t(i) + 1], w);
    }
    kit::blob(r, s, color, ink, false);
}

void fern(Raster& r) {
    groundShadow(r, 50, 76, 36);
    Rgba green = rgb(70, 160, 75);
    const Vec2 base{50, 77};
    const float angles[7] = {-2.6f, -2.25f, -1.9f, -1.57f, -1.24f, -0.89f, -0.54f};
    const float lengths[7] = {38, 46, 54, 60, 54, 46, 38};
    const float bends[7] = {12, 9, 5, 0, 5, 9, 12};
    for (int i = 0; i < 7; ++i) {
        // The outer fronds droop the most; drawn from the back (outer) in.
        int k = i < 4 ? i : 10 - i;
        // The paint order is 0, 1, 2, 3, 6, 5, 4: the left side from the outside in, then the
        // right side likewise. Angles, lengths and bends are read through k, so the three tables
        // must stay the same length and in step.
        float a = angles[k], len = lengths[k], bend = bends[k];
        Shape f = leaf(base, a, len, bend, 8.5f);
        // Leaflets: notches along both edges.
        for (int j = 1; j < 8; ++j) {
            float t = j / 8.0f;
            Vec2 c = leafPoint(base, a, len, bend, t);
            // Each notch circle is centred 9.5 units to the side of the midrib, measured square to
            // the frond's starting direction. With radius 2.4 it bites into the edge only where
            // the blade is widest, at a half width of about 8.9. Near the base and tip the blade
            // is too narrow to be touched.
            f = f - circle(c.x + std::sin(a) * 9.5f, c.y - std::cos(a) * 9.5f + 1.0f, 2.4f);
            f = f - circle(c.x - std::sin(a) * 9.5f, c.y + std::cos(a) * 9.5f + 1.0f, 2.4f);
        }
        kit::blob(r, f, k % 2 ? green : shade(green, 0.12f), 2.2f, false);
        std::vector<Vec2> rib;
        // The rib stops at t = 6/7, short of the tip, where the blade becomes too thin to carry
        // it.
        for (int j = 0; j <= 6; ++j) rib.push_back(leafPoint(base, a, len, bend, j / 7.0f));
        for (std::size_t j = 0; j + 1 < rib.size(); ++j) {
            r.fill(capsule(rib[j], rib[j + 1], 0.9f), shade(green, -0.35f));
        }
    }
}

void pine(Raster& r) {
    groundShadow(r, 30, 96, 22);
    Shape trunk = roundRect(30, 88, 5.5f, 9, 2);
    kit::blob(r, trunk, rgb(140, 90, 55), 2.2f, false);
    Rgba green = rgb(45, 130, 85);
    // Three tiers from the bottom up, each a little narrower.
    const float tops[3] = {40, 24, 8};
    // Each tier's bottom lies below the top of the tier before it (64 against 40, 44 against 24).
    // Painted from the bottom up, the higher tier overlaps the lower and no gap shows.
    const float bottoms[3] = {84, 64, 44};
    const float halves[3] = {27, 22, 16};
    for (int i = 0; i < 3; ++i) {
        float t = tops[i], b = bottoms[i], h = halves[i];
        Shape tier = polygon({{30, t}, {30 + h, b}, {30 - h, b}}).grown(2.5f);
        // A scalloped hem.
        for (int j = -2; j <= 2; ++j) tier = tier | circle(30 + j * h * 0.38f, b, h * 0.22f);
        // The hem circles are 0.38h apart with radius 0.22h, so they overlap into a continuous
        // scalloped edge. The outermost ones reach 0.98h, almost the corner of the triangle.
        kit::blob(r, tier, green, 2.4f, false);
        r.fillMasked(polygon({{30, t}, {30 - h, b}, {30 - h * 0.2f, b}}), tier,
                     Rgba{1, 1, 1, 0.16f});
    }
    // Frost on the tips, as on a cold mountain morning.
    for (int i = 0; i < 3; ++i) {
        // The frost needs its own loop after all the tiers. Painted with its tier, the frost at y
        // 38 to 50 would be covered by the next tier, which spans 24 to 64. The triangle used as
        // mask trims the disc to a pointed cap.
        r.fillMasked(circle(30, tops[i] + 4, 6),
                     polygon({{30, tops[i] - 2}, {40, 20 + tops[i]}, {20, 20 + tops[i]}}),
                     rgb(240, 248, 250, 0.85f));
    }
}

void deadtree(Raster& r) {
    groundShadow(r, 40, 96, 26);
    Rgba bark = rgb(120, 95, 85);
    // The trunk comes first and the branches start on its line, so their thick ends merge with it.
    // All limbs share one bark colour, but each has its own outline.
    limb(r, {40, 97}, {40, 30}, 3, 8, 5, bark);
    limb(r, {40, 60}, {14, 36}, -5, 4, 2, bark);
    limb(r, {41, 50}, {66, 26}, 4, 4, 2, bark);
    limb(r, {40, 34}, {26, 10}, -3, 3.5f, 1.8f, bark);
    limb(r, {40, 34}, {54, 6}, 3, 3.5f, 1.8f, bark);
    // These two twigs start on the side branches drawn above, at roughly (22, 43) and (60, 32). If
    // a branch is moved, its twig must move with it. Their thinner ink suits their smaller width.
    limb(r, {22, 43}, {12, 24}, 2, 2, 1.3f, bark, 1.6f);
    limb(r, {60, 32}, {72, 18}, -2, 2, 1.3f, bark, 1.6f);
    // Roots and a hollow.
    limb(r, {36, 95}, {24, 98}, 2, 3, 1.5f, bark, 1.6f);
    limb(r, {44, 95}, {58, 98}, -2, 3, 1.5f, bark, 1.6f);
    Shape hollow = ellipse(41, 72, 3.2f, 5);
    r.fill(hollow.grown(1.2f), kit::ink());
    r.fill(hollow, rgb(50, 30, 30));
}

void mangrove(Raster& r) {
    // Water takes the place of the usual ground shadow. The next fill subtracts a smaller ellipse
    // from the same one, leaving a pale ripple around the rim.
    r.fill(ellipse(50, 92, 46, 7), rgb(90, 150, 160, 0.55f), 1.0f);
    r.fill(ellipse(50, 92, 46, 7) - ellipse(50, 91, 40, 5), Rgba{1, 1, 1, 0.25f});
    Rgba bark = rgb(135, 100, 70);
    // Arching stilt roots.
    for (float x : {12.0f, 26.0f, 74.0f, 88.0f}) {
        // Roots on the left leave the trunk at x 44 and those on the right at 56. The bow changes
        // sign with the side, because the normal in limb turns with the direction, so both sets
        // arch up and outwards.
        float sx = x < 50 ? 44.0f : 56.0f;
        limb(r, {sx, 58}, {x, 93}, x < 50 ? 8.0f : -8.0f, 3.2f, 2.2f, bark, 1.8f);
    }
    // Painted after the roots to cover their upper ends, and before the crown, which hides its
    // top.
    limb(r, {50, 92}, {50, 38}, 0, 6, 5, bark);
    Rgba leafGreen = rgb(60, 140, 80);
    Shape crown = circle(50, 30, 24) | circle(27, 40, 17) | circle(73, 40, 17) |
                  circle(36, 22, 15) | circle(64, 22, 15);
    kit::blob(r, crown, leafGreen, 2.8f, false);
    r.fillMasked(circle(42, 18, 12) | circle(24, 34, 7), crown, shade(leafGreen, 0.22f));
    // Long hanging seed pods.
    for (float x : {34.0f, 58.0f, 70.0f}) {
        // The pods begin at y 48, inside the crown, and are painted over it so that they seem to
        // hang out of the leaves.
        Shape pod = capsule({x, 48}, {x + 1, 60}, 1.6f);
        r.fill(pod.grown(1.1f), kit::ink());
        r.fill(pod, rgb(150, 170, 70));
    }
}

void crystal(Raster& r) {
    groundShadow(r, 37, 96, 30);
    // Draws one leaning crystal from its foot: baseY is the bottom edge, h the height of the
    // shoulders, w the half width and lean the sideways shift of the tip. The shoulders shift by
    // 0.8 of the lean. The point adds another 1.3w above them, so the big crystal with h = 52 and
    // w = 11 peaks at 95 - 52 - 14.3 = 28.7.
    auto prism = [&r](float cx, float baseY, float h, float w, float lean, Rgba c) {
        float tipX = cx + lean;
        Shape s = polygon({{cx - w, baseY},
                           {cx - w + lean * 0.8f, baseY - h},
                           {tipX, baseY - h - w * 1.3f},
                           {cx + w + lean * 0.8f, baseY - h},
                           {cx + w, baseY}});
        kit::blob(r, s, c, 2.4f, false);
        // Facets: a lit left face and a bright edge.
        Shape lit = polygon({{cx - w, baseY},
                             {cx - w + lean * 0.8f, baseY - h},
                             {tipX, baseY - h - w * 1.3f},
                             {cx + lean * 0.4f - w * 0.1f, baseY}});
        // Masked to the crystal, so the light facet can share its left edge without running over
        // the outline.
        r.fillMasked(lit, s, Rgba{1, 1, 1, 0.3f});
        r.fill(capsule({cx - w * 0.45f, baseY - 4}, {cx - w * 0.45f + lean * 0.8f, baseY - h + 2},
                       0.9f),
               Rgba{1, 1, 1, 0.7f});
    };
    prism(20, 94, 26, 8, -6, rgb(180, 140, 235));
    prism(56, 94, 30, 9, 7, rgb(120, 200, 240));
    prism(38, 95, 52, 11, 1, rgb(140, 225, 245));
    // The base comes after the three crystals and hides their flat feet, which end at y 94 and 95.
    Shape rockBase = ellipse(37, 94, 32, 6);
    kit::blob(r, rockBase, rgb(110, 105, 140), 2.2f, false);
    for (auto [x, y] : {std::pair{30.0f, 30.0f}, {52.0f, 46.0f}, {14.0f, 58.0f}}) {
        Shape glint = star(x, y, 4.5f, 1.2f, 4);
        r.fill(glint, Rgba{1, 1, 1, 0.9f});
    }
}

void stalagmite(Raster& r) {
    groundShadow(r, 25, 96, 22);
    Rgba stone = rgb(170, 155, 190);
    // One spike standing on baseY. At 60 percent of its height it has narrowed to 0.35w, a little
    // less than the 0.4w of a straight cone, which gives the sides a slight inward curve.
    auto spike = [&r, stone](float cx, float baseY, float h, float w, Rgba c) {
        Shape s = polygon({{cx - w, baseY},
                           {cx - w * 0.35f, baseY - h * 0.6f},
                           {cx, baseY - h},
                           {cx + w * 0.35f, baseY - h * 0.6f},
                           {cx + w, baseY}})
                      .grown(2.0f);
        kit::blob(r, s, c, 2.4f, false);
        for (int i = 1; i <= 3; ++i) {
            // Bands at 22, 44 and 66 percent of the height. The ellipses are as wide as the foot,
            // and the mask cuts them to the spike's actual width at that level.
            float y = baseY - h * 0.22f * i;
            r.fillMasked(ellipse(cx, y, w, 1.3f), s, shade(c, -0.2f));
        }
        r.fillMasked(polygon({{cx - w, baseY}, {cx, baseY - h}, {cx - w * 0.2f, baseY}}), s,
                     Rgba{1, 1, 1, 0.22f});
        (void)stone;
    };
    // The tall spike is painted first so the two small ones stand in front of its foot.
    spike(30, 96, 88, 13, stone);
    spike(12, 97, 40, 6.5f, shade(stone, -0.1f));
    spike(41, 97, 30, 5, shade(stone, 0.08f));
    // A drop about to fall from the tip.
    Shape drop = kit::symbolDrop(30, 12, 2.6f);
    r.fill(drop.grown(0.8f), kit::ink());
    r.fill(drop, rgb(160, 220, 245));
}

void mushroom(Raster& r) {
    groundShadow(r, 50, 96, 38);
    // Draws one mushroom from its foot, with all its parts scaled from the height h and the cap's
    // half width capW.
    auto shroom = [&r](float cx, float baseY, float h, float capW, Rgba cap) {
        Shape stem = roundRect(cx, baseY - h * 0.3f, capW * 0.22f, h * 0.3f, capW * 0.12f);
        kit::blob(r, stem, rgb(245, 235, 215), 2.2f, false);
        // The cap is an ellipse cut off at 0.5h above the ground, plus a flat ellipse that rounds
        // its underside. For h = 80 on baseY 96 the dome tops out at y 13.6, the cut lies at 56
        // and the underside reaches 61.6. The stem ends at 0.6h, inside the cap, which is painted
        // over it.
        Shape top = (ellipse(cx, baseY - h * 0.55f, capW, h * 0.48f) &
                     roundRect(cx, baseY - h * 0.8f, capW + 1, h * 0.3f, 0)) |
                    ellipse(cx, baseY - h * 0.55f, capW, h * 0.12f);
        kit::blob(r, top, cap, 2.6f, false);
        kit::sheen(r, top, 0.35f);
        for (int i = -1; i <= 1; ++i) {
            // The outer two spots sit 3 units lower than the middle one, following the curve of
            // the dome. The mask trims whatever crosses its edge.
            Shape spot =
                circle(cx + i * capW * 0.45f, baseY - h * 0.72f + std::abs(i) * 3.0f, capW * 0.13f);
            r.fillMasked(spot, top, Rgba{1, 1, 1, 0.85f});
        }
        // The cave's mushrooms glow softly under their caps.
        r.fill(ellipse(cx, baseY - h * 0.5f, capW * 0.8f, 2.0f), Rgba{0.8f, 1.0f, 0.9f, 0.35f});
    };
    // The order here is depth: the big mushroom overlaps the right one, and the small left one is
    // in front of both.
    shroom(70, 96, 48, 20, rgb(120, 210, 200));
    shroom(38, 96, 80, 28, rgb(150, 130, 230));
    shroom(14, 97, 30, 12, rgb(240, 140, 180));
}

void house(Raster& r) {
    groundShadow(r, 50, 96, 44);
    Rgba wall = rgb(245, 225, 185);
    Rgba roof = rgb(200, 90, 65);
    // The chimney goes first because its foot reaches y 32, while the roof's slope at x 70 is at
    // about 27. The roof then covers the lower end.
    Shape chimney = roundRect(70, 22, 5, 10, 1.5f);
    kit::blob(r, chimney, rgb(170, 120, 100), 2.2f, false);
    Shape body = roundRect(50, 70, 36, 26, 3);
    kit::blob(r, body, wall, 2.6f);
    // Painted after the body, so the eaves overlap the top of the wall, which starts at y 44.
    Shape top = polygon({{50, 10}, {92, 46}, {8, 46}}).grown(2.5f);
    kit::blob(r, top, roof, 2.8f, false);
    // Rows of roof tiles.
    for (int row = 0; row < 3; ++row) {
        float y = 24 + row * 8.0f;
        // The line is drawn across the full box and the mask shortens it to the roof's width at
        // that height.
        r.fillMasked(roundRect(50, y, 50, 1.0f, 0), top, shade(roof, -0.25f));
    }
    kit::sheen(r, top, 0.25f);
    // Door and windows.
    Shape door = roundRect(50, 82, 8, 14, 4);
    kit::blob(r, door, rgb(140, 85, 55), 2.0f, false);
    r.fill(circle(54.5f, 82, 1.3f), rgb(250, 210, 90));
    for (float x : {27.0f, 73.0f}) {
        Shape window = roundRect(x, 64, 7, 7, 1.5f);
        kit::blob(r, window, rgb(255, 220, 120), 2.0f, false);
        r.fill(roundRect(x, 64, 0.9f, 7, 0), kit::ink());
        r.fill(roundRect(x, 64, 7, 0.9f, 0), kit::ink());
        // The flower box spans y 70.5 to 75.5 and overlaps the window's lower edge at 71. The
        // flowers centred on y 70 come last so they show above its rim.
        Shape box = roundRect(x, 73, 8, 2.5f, 1);
        kit::blob(r, box, rgb(150, 95, 60), 1.6f, false);
        for (int i = -1; i <= 1; ++i) r.fill(circle(x + i * 4.5f, 70, 2.0f), rgb(235, 90, 110));
    }
}

void hut(Raster& r) {
    groundShadow(r, 50, 86, 44);
    Rgba wood = rgb(165, 115, 70);
    // Stilts and a ladder up to the door.
    for (float x : {20.0f, 40.0f, 60.0f, 80.0f})
        kit::blob(r, roundRect(x, 76, 2.6f, 10, 1), wood, 1.8f, false);
    // The floor is painted over the stilts, whose tops end at y 66 inside it.
    Shape floor = roundRect(50, 64, 38, 4, 1.5f);
    kit::blob(r, floor, shade(wood, -0.1f), 2.2f, false);
    Shape walls = roundRect(50, 50, 31, 12, 1.5f);
    kit::blob(r, walls, rgb(215, 180, 115), 2.4f, false);
    for (int i = -3; i <= 3; ++i) {
        // Seven boards, 9 units apart from x 23 to 77, within walls that run from 19 to 81.
        r.fillMasked(roundRect(50 + i * 9.0f, 50, 0.7f, 12, 0), walls, shade(wood, -0.1f));
    }
    Shape door = roundRect(50, 53, 7, 9, 2);
    kit::blob(r, door, rgb(110, 70, 45), 1.8f, false);
    // A thatched roof, hanging over the walls.
    Shape thatch = polygon({{50, 6}, {96, 40}, {4, 40}}).grown(2.0f);
    kit::blob(r, thatch, rgb(235, 200, 110), 2.6f, false);
    for (int i = 0; i < 11; ++i) {
        float x = 10 + i * 8.0f;
        // Each straw starts at 0.35 of its final distance from the middle, so the lines fan out
        // from the ridge. For x = 10 it runs from (36, 18) to (10, 41).
        r.fillMasked(capsule({50 + (x - 50) * 0.35f, 18}, {x, 41}, 0.8f), thatch,
                     rgb(190, 150, 70));
    }
    kit::sheen(r, thatch, 0.25f);
    for (int i = 0; i < 12; ++i) {
        float x = 7 + i * 7.8f;
        // The fringe is painted tuft by tuft after the roof. Tufts are 7 wide and 7.8 apart,
        // running from about 3.5 to 96.3, the width of the eaves. Each gets its ink just before
        // its fill, so the outlines stay separate.
        r.fill(polygon({{x - 3.5f, 40}, {x + 3.5f, 40}, {x, 45}}).grown(0.8f), kit::ink());
        r.fill(polygon({{x - 3.5f, 40}, {x + 3.5f, 40}, {x, 45}}), rgb(220, 180, 90));
    }
}

void lamp(Raster& r) {
    groundShadow(r, 15, 97, 11, 3);
    Rgba iron = rgb(70, 75, 85);
    // A warm glow around the lantern.
    r.fill(circle(15, 20, 15), rgb(255, 220, 120, 0.28f), 8.0f);
    Shape base = roundRect(15, 93, 8, 4, 1.5f);
    kit::blob(r, base, iron, 2.0f, false);
    kit::blob(r, roundRect(15, 60, 2.8f, 32, 1.2f), iron, 2.0f, false);
    kit::blob(r, roundRect(15, 32, 6, 2, 1), iron, 1.8f, false);
    // The glass is wider at the top than at the bottom. The post and collar were painted earlier,
    // so it sits in front of them, and the cap added later closes its upper edge.
    Shape glass = polygon({{9, 30}, {21, 30}, {23, 14}, {7, 14}}).grown(0.8f);
    kit::blob(r, glass, rgb(255, 215, 110), 2.0f, false);
    r.fill(ellipse(15, 23, 3.5f, 5), rgb(255, 250, 220));
    Shape cap = polygon({{15, 3}, {25, 13}, {5, 13}}).grown(1.2f);
    kit::blob(r, cap, iron, 2.0f, false);
    kit::sheen(r, base, 0.3f);
}

void cart(Raster& r) {
    groundShadow(r, 50, 71, 44);
    Rgba wood = rgb(175, 120, 70);
    // The load: sacks and fruit over the bed.
    for (auto [x, y, s] :
         {std::tuple{30.0f, 28.0f, 12.0f}, {52.0f, 24.0f, 14.0f}, {72.0f, 30.0f, 10.0f}}) {
        Shape sack = ellipse(x, y, s, s * 0.85f);
        kit::blob(r, sack, rgb(225, 200, 150), 2.2f, false);
        // A darker tie near the top of the sack, placed as a fraction of its size and masked so
        // that it stops at the sack's edge.
        r.fillMasked(capsule({x - s * 0.3f, y - s * 0.7f}, {x + s * 0.3f, y - s * 0.7f}, 1.2f),
                     sack, shade(rgb(225, 200, 150), -0.3f));
    }
    for (auto [x, y] : {std::pair{40.0f, 36.0f}, {63.0f, 36.0f}, {45.0f, 30.0f}}) {
        r.fill(circle(x, y, 4.5f).grown(1.1f), kit::ink());
        r.fill(circle(x, y, 4.5f), rgb(240, 110, 60));
    }
    // The bed is painted after the load and hides whatever reaches below its upper edge at y 36,
    // so sacks and fruit seem to lie inside.
    Shape bed = roundRect(52, 44, 34, 8, 2);
    kit::blob(r, bed, wood, 2.4f, false);
    for (int i = -1; i <= 1; ++i)
        r.fillMasked(roundRect(52 + i * 16.0f, 44, 0.8f, 8, 0), bed, shade(wood, -0.3f));
    kit::blob(r, capsule({18, 46}, {2, 56}, 2.2f), wood, 1.8f, false);
    // The wheel: rim, spokes and hub.
    Shape rim = circle(52, 58, 14) - circle(52, 58, 10);
    // The ink is itself a ring from radius 7.8 to 16.2. The rim of 10 to 14 painted over it keeps
    // an ink line on both its outer and inner side, while the space between the spokes stays open.
    r.fill(circle(52, 58, 14).grown(2.2f) - circle(52, 58, 10).grown(-2.2f), kit::ink());
    r.fill(rim, shade(wood, -0.15f));
    for (int i = 0; i < 6; ++i) {
        float a = kPi * i / 3.0f;
        // Six spokes at steps of 60 degrees. Their length of 10.5 takes them just past the rim's
        // inner radius of 10, so they cross the inner ink line and touch the wood. The hub then
        // covers where they meet.
        r.fill(capsule({52, 58}, {52 + 10.5f * std::cos(a), 58 + 10.5f * std::sin(a)}, 1.2f),
               shade(wood, -0.25f));
    }
    kit::blob(r, circle(52, 58, 3), rgb(90, 80, 80), 1.4f, false);
}

void boat(Raster& r) {
    groundShadow(r, 50, 46, 46, 3.5f);
    // Bow and stern posts are united with the hull before painting, so one outline runs around all
    // three.
    Shape hull = polygon({{9, 18}, {91, 18}, {82, 39}, {68, 44}, {32, 44}, {18, 39}}).grown(2.0f) |
                 capsule({10, 18}, {6, 8}, 3.0f) | capsule({90, 18}, {94, 8}, 3.0f);
    kit::blob(r, hull, rgb(70, 150, 200), 2.6f, false);
    // Painted stripes along the hull.
    r.fillMasked(roundRect(50, 26, 50, 2.5f, 0), hull, rgb(255, 250, 235));
    r.fillMasked(roundRect(50, 32, 50, 2.0f, 0), hull, rgb(235, 90, 70));
    kit::sheen(r, hull, 0.2f);
    // An eye on the bow, for luck, and an oar resting across.
    kit::eye(r, 80, 25, 3.5f);
    // Painted after the hull and its stripes, since the oar lies across them.
    kit::blob(r, capsule({28, 8}, {64, 20}, 1.6f), rgb(200, 150, 90), 1.4f, false);
    kit::blob(r, ellipse(24, 6.5f, 6, 3), rgb(200, 150, 90), 1.4f, false);
}

void shell(Raster& r) {
    groundShadow(r, 50, 74, 36, 4);
    Rgba pink = rgb(250, 175, 160);
    Shape fan = circle(50, 58, 42) & roundRect(50, 37, 44, 22, 0);
    for (int i = 0; i < 9; ++i) {
        // Nine scallops at the middles of equal 20 degree steps along the upper half circle, from
        // -170 to -10 degrees.
        float a = -kPi + kPi * (i + 0.5f) / 9.0f;
        fan = fan | circle(50 + 42 * std::cos(a), 58 + 42 * std::sin(a) * 0.98f, 5.0f);
    }
    fan = fan & roundRect(50, 40, 50, 20, 0);
    Shape hinge = polygon({{38, 58}, {62, 58}, {58, 72}, {42, 72}}).grown(2.0f);
    Shape whole = fan | hinge;
    kit::blob(r, whole, pink, 2.6f, false);
    for (int i = 0; i < 8; ++i) {
        // The ribs use the step boundaries instead, from -160 to -20 degrees, so each falls in the
        // groove between two scallops. They start inside the hinge, and the mask ends them at the
        // shell's edge.
        float a = -kPi + kPi * (i + 1) / 9.0f;
        r.fillMasked(capsule({50, 68}, {50 + 44 * std::cos(a), 64 + 44 * std::sin(a)}, 1.0f), whole,
                     shade(pink, -0.25f));
    }
    kit::sheen(r, fan, 0.35f);
}

void starfish(Raster& r) {
    groundShadow(r, 50, 72, 36, 5);
    // Lying on the sand, seen a little from above.
    Shape body = star(50, 38, 34, 15, 5, 0.15f).grown(4.0f);
    kit::blob(r, body, rgb(245, 140, 70), 2.6f, false);
    kit::sheen(r, body, 0.3f);
    for (int i = 0; i < 5; ++i) {
        // The 0.15 repeats the last argument of star above, and the angle is measured from
        // straight up. Both must change together or the dots leave the middle of the arms.
        float a = 0.15f + 2.0f * kPi * i / 5.0f;
        for (int j = 1; j <= 3; ++j) {
            // Dots at distances 13, 20 and 27 from the centre, shrinking from radius 1.9 to 1.3
            // towards the tip of the arm.
            float d = 6.0f + j * 7.0f;
            r.fill(circle(50 + d * std::sin(a), 38 - d * std::cos(a), 2.2f - j * 0.3f),
                   rgb(255, 230, 180));
        }
    }
    kit::eye(r, 45.5f, 36, 3.0f);
    kit::eye(r, 55.5f, 36, 3.0f);
    kit::smile(r, 50.5f, 43, 3.8f, 1.3f);
}

void lily(Raster& r) {
    r.fill(ellipse(50, 36, 48, 12), rgb(120, 190, 210, 0.45f), 1.0f);
    r.fill(ellipse(50, 36, 48, 12) - ellipse(50, 35, 42, 9), Rgba{1, 1, 1, 0.3f});
    // The triangle starts at the pad's centre and reaches past its right edge at x 78, cutting out
    // the notch of a lily pad.
    Shape pad = ellipse(44, 34, 34, 11) - polygon({{44, 34}, {80, 30}, {80, 42}});
    kit::blob(r, pad, rgb(85, 170, 80), 2.4f, false);
    r.fillMasked(ellipse(38, 31, 20, 5), pad, Rgba{1, 1, 1, 0.2f});
    for (int i = 0; i < 5; ++i) {
        float a = -kPi * 0.85f + kPi * 0.6f * i / 4.0f;
        // The veins use the pad's own half axes, 34 and 11, so each one ends on the rim. Angles
        // run from -153 to -45 degrees, across the far side of the pad.
        r.fillMasked(capsule({44, 34}, {44 + 34 * std::cos(a), 34 + 11 * std::sin(a)}, 0.7f), pad,
                     shade(rgb(85, 170, 80), -0.3f));
    }
    // A lotus flower on the pad.
    Rgba petal = rgb(250, 150, 190);
    // The upright petal is listed last so that it is painted in front of the others. The exact
    // comparison with 0 below works because these values are literals, not results of arithmetic.
    for (float a : {-1.0f, -0.5f, 0.5f, 1.0f, 0.0f}) {
        Shape p = leaf({62, 30}, -kPi / 2 + a, 20, 0, 5.5f, 0.8f);
        kit::blob(r, p, a == 0.0f ? shade(petal, 0.15f) : petal, 1.8f, false);
    }
    r.fill(circle(62, 25, 3).grown(1), kit::ink());
    r.fill(circle(62, 25, 3), rgb(255, 215, 80));
}

void reed(Raster& r) {
    groundShadow(r, 25, 97, 20, 3);
    Rgba blade = rgb(110, 165, 75);
    const float angles[6] = {-1.95f, -1.75f, -1.62f, -1.5f, -1.38f, -1.2f};
    const float lengths[6] = {55, 78, 62, 86, 70, 50};
    for (int i = 0; i < 6; ++i) {
        // Blades start 1.5 units apart, from x 22 to 29.5, and the sign of the bend alternates so
        // neighbouring tips curve differently.
        Shape b =
            leaf({22.0f + i * 1.5f, 97}, angles[i], lengths[i], (i % 2 ? 6.0f : -6.0f), 2.6f, 0.3f);
        kit::blob(r, b, i % 2 ? blade : shade(blade, 0.12f), 1.6f, false);
    }
    // Cattail heads on thin stalks.
    for (auto [x, top, lean] : {std::tuple{18.0f, 20.0f, -3.0f}, {32.0f, 8.0f, 2.0f}}) {
        r.fill(capsule({25, 97}, {x + lean, top}, 1.9f), kit::ink());
        r.fill(capsule({25, 97}, {x + lean, top}, 0.9f), shade(blade, -0.1f));
        // The head follows the stalk's lean by using less of it lower down. For the first stalk it
        // runs from (15.3, 26) to (16.2, 40), just under the tip at (15, 20).
        Shape head = capsule({x + lean * 0.9f, top + 6}, {x + lean * 0.6f, top + 20}, 4.2f);
        kit::blob(r, head, rgb(140, 85, 50), 1.8f, false);
        kit::sheen(r, head, 0.3f);
    }
}

void rice(Raster& r) {
    r.fill(ellipse(50, 72, 46, 7), rgb(120, 180, 200, 0.45f), 1.0f);
    Rgba blade = rgb(120, 185, 70);
    Rgba grain = rgb(240, 200, 90);
    for (float cx : {24.0f, 50.0f, 76.0f}) {
        for (int i = 0; i < 5; ++i) {
            float a = -kPi / 2 + (i - 2) * 0.28f;
            // The remainder picks a length of 44, 50 or 56, which makes the blades uneven without
            // random numbers. For cx = 24 the first three blades get 44, 50 and 56. The picture is
            // therefore the same on each paint.
            float len = 44 + ((i * 7 + int(cx)) % 3) * 6.0f;
            Shape b = leaf({cx, 72}, a, len, (i - 2) * 5.0f, 2.2f, 0.3f);
            kit::blob(r, b, i % 2 ? blade : shade(blade, 0.1f), 1.5f, false);
        }
        // The ripe ears bow over.
        for (float side : {-1.0f, 1.0f}) {
            // The ears mirror each other around the tuft through `side`. Each seed moves 2.6
            // outwards and 3.2 down from the one before, so the ear hangs from its top at y 30.
            Vec2 top{cx + side * 5.0f, 30};
            for (int g = 0; g < 5; ++g) {
                Shape seed =
                    ellipse(top.x + side * (2.0f + g * 2.6f), top.y + g * 3.2f, 2.2f, 3.0f);
                r.fill(seed.grown(1.0f), kit::ink());
                r.fill(seed, shade(grain, g % 2 ? 0.1f : -0.05f));
            }
        }
    }
}

void scarecrow(Raster& r) {
    groundShadow(r, 30, 97, 18, 3);
    Rgba pole = rgb(150, 105, 65);
    kit::blob(r, roundRect(30, 70, 2.6f, 28, 1), pole, 1.8f, false);
    kit::blob(r, roundRect(30, 46, 27, 2.2f, 1), pole, 1.8f, false);
    // Straw poking out of the sleeves.
    Rgba straw = rgb(240, 205, 100);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = -1; i <= 1; ++i) {
            // Three straws fan out from one point at each end of the crossbar, ending at y 42, 46
            // and 50. They are painted over the bar.
            kit::blob(r, capsule({30 + side * 22, 46}, {30 + side * 29, 46 + i * 4.0f}, 1.1f),
                      straw, 1.1f, false);
        }
    }
    Shape shirt = polygon({{14, 40}, {46, 40}, {42, 70}, {18, 70}}).grown(2.0f);
    kit::blob(r, shirt, rgb(90, 140, 200), 2.4f, false);
    Rgba patch = rgb(235, 110, 80);
    r.fillMasked(roundRect(36, 60, 4, 4, 0.8f), shirt, patch);
    r.fill(roundRect(30, 52, 13, 1.4f, 0), shade(rgb(90, 140, 200), -0.3f));
    // A sack-cloth head under a wide straw hat.
    Shape head = circle(30, 30, 10);
    kit::blob(r, head, rgb(230, 205, 160), 2.2f, false);
    r.fill(circle(26, 29, 1.6f), kit::ink());
    r.fill(circle(34, 29, 1.6f), kit::ink());
    kit::smile(r, 30, 34, 4.0f, 1.2f);
    // Crown and brim are one shape, so no ink line separates them. Painted after the head, the hat
    // covers the head's top, which starts at y 20.
    Shape hat = polygon({{30, 6}, {52, 22}, {8, 22}}).grown(2.0f) | ellipse(30, 22, 24, 3.5f);
    kit::blob(r, hat, straw, 2.2f, false);
    r.fillMasked(roundRect(30, 18, 24, 1.3f, 0), hat, rgb(200, 80, 60));
    kit::sheen(r, hat, 0.3f);
}

void ruin(Raster& r) {
    groundShadow(r, 50, 72, 46, 4);
    Rgba stone = rgb(175, 165, 150);
    // A broken column at the back, then a stepped wall of blocks.
    Shape column =
        polygon({{68, 70}, {68, 14}, {74, 10}, {78, 18}, {82, 12}, {84, 70}}).grown(1.5f);
    kit::blob(r, column, shade(stone, 0.05f), 2.4f, false);
    for (int i = 0; i < 3; ++i)
        r.fillMasked(roundRect(71.0f + i * 5, 42, 0.9f, 30, 0), column, shade(stone, -0.2f));
    // Left edges of the blocks, bottom row first. Short rows are padded with 0, which is not a
    // position: `counts` says how many entries are real and must be changed along with the rows.
    const float rows[3][4] = {{10, 34, 58, 0}, {8, 30, 50, 0}, {12, 36, 0, 0}};
    const int counts[3] = {3, 3, 2};
    for (int row = 0; row < 3; ++row) {
        float y = 62 - row * 13.0f;
        for (int i = 0; i < counts[row]; ++i) {
            float x = rows[row][i];
            // The table holds left edges but roundRect wants a centre, hence the + 11, half the
            // block's width. Rows are 13 apart and blocks 12 high, which leaves a one-unit joint.
            Shape block = roundRect(x + 11, y, 11, 6, 2);
            kit::blob(r, block, i % 2 ? stone : shade(stone, -0.08f), 2.2f, row == 0);
            kit::sheen(r, block, 0.25f);
        }
    }
    // A fallen block and moss.
    Shape fallen = roundRect(90, 66, 8, 5, 2);
    kit::blob(r, fallen, shade(stone, -0.05f), 2.2f, false);
    r.fill(ellipse(24, 30, 9, 3), rgb(110, 170, 80, 0.9f));
    r.fill(ellipse(80, 62, 7, 2.5f), rgb(110, 170, 80, 0.9f));
}

void statue(Raster& r) {
    groundShadow(r, 27.5f, 97, 24, 3);
    Rgba stone = rgb(160, 160, 150);
    Shape plinth = roundRect(27.5f, 88, 22, 8, 2);
    kit::blob(r, plinth, shade(stone, -0.1f), 2.4f, false);
    r.fillMasked(roundRect(27.5f, 84, 22, 1.0f, 0), plinth, shade(stone, -0.3f));
    // A seated guardian: round belly, folded arms, a big kind face.
    Shape body = ellipse(27.5f, 62, 19, 20);
    // Plinth, body, head and crown are stacked from the bottom up, each overlapping the one
    // before: the belly reaches y 82, past the plinth's top at 80, and the head reaches down to
    // 47, over the body's top at 42.
    kit::blob(r, body, stone, 2.6f, false);
    Shape head = circle(27.5f, 32, 15) | circle(14, 26, 4.5f) | circle(41, 26, 4.5f);
    kit::blob(r, head, stone, 2.6f, false);
    Shape crown = polygon({{16, 20}, {39, 20}, {34, 8}, {27.5f, 3}, {21, 8}}).grown(1.5f);
    kit::blob(r, crown, shade(stone, 0.08f), 2.0f, false);
    r.fill(capsule({15, 60}, {40, 60}, 4.0f).grown(1.4f), kit::ink());
    r.fill(capsule({15, 60}, {40, 60}, 4.0f), shade(stone, -0.05f));
    // The closed eyes are slanted strokes mirrored around x 27.5, the middle of the 55-unit box.
    r.fill(capsule({20, 30}, {24, 31}, 1.1f), kit::ink());
    r.fill(capsule({31, 31}, {35, 30}, 1.1f), kit::ink());
    kit::smile(r, 27.5f, 38, 5.0f, 1.3f);
    kit::sheen(r, head, 0.25f);
    r.fill(ellipse(16, 78, 7, 2.5f), rgb(110, 170, 80, 0.85f));
    r.fill(ellipse(36, 45, 4, 1.8f), rgb(110, 170, 80, 0.8f));
}

void stupa(Raster& r) {
    groundShadow(r, 50, 126, 46, 4);
    Rgba stone = rgb(170, 160, 145);
    // Square terraces, a lattice bell and a pinnacle.
    for (int i = 0; i < 3; ++i) {
        // Each terrace is 9 higher and 7 narrower on either side than the one below. They are 10
        // high, so they overlap by one unit.
        Shape step = roundRect(50, 120 - i * 9.0f, 44 - i * 7.0f, 5, 1.5f);
        kit::blob(r, step, shade(stone, -0.06f * i), 2.2f, i == 0);
        r.fillMasked(roundRect(50, 117 - i * 9.0f, 44, 0.8f, 0), step, Rgba{1, 1, 1, 0.25f});
    }
    // The upper part of an ellipse, cut at y 102 because its lower part would run down over the
    // terraces. The rounded bar adds a flared foot.
    Shape bell =
        (ellipse(50, 90, 30, 34) & roundRect(50, 74, 31, 28, 0)) | roundRect(50, 97, 29, 6, 3);
    kit::blob(r, bell, stone, 2.6f, false);
    // Diamond openings of the lattice.
    for (int row = 0; row < 3; ++row) {
        int n = 4 - (row == 2 ? 1 : 0);
        float y = 88 - row * 13.0f;
        for (int i = 0; i < n; ++i) {
            // Centres the row on x 50 whatever its count: four openings fall at 32, 44, 56 and 68,
            // three at 38, 50 and 62. The top row has one fewer because the bell narrows there.
            float x = 50 + (i - (n - 1) * 0.5f) * 12.0f;
            Shape hole = regular(x, y, 4.0f, 4);
            r.fillMasked(hole.grown(0.6f), bell, kit::ink());
            r.fillMasked(hole, bell, rgb(70, 60, 55));
        }
    }
    kit::sheen(r, bell, 0.3f);
    // This collar spans y 50 to 58 and bridges the bell's top at 56 and the foot of the spire at
    // 52.
    kit::blob(r, roundRect(50, 54, 9, 4, 1.5f), shade(stone, -0.05f), 2.0f, false);
    Shape spire = polygon({{44, 52}, {56, 52}, {52, 14}, {50, 8}, {48, 14}}).grown(1.5f);
    kit::blob(r, spire, shade(stone, 0.05f), 2.2f, false);
    for (int i = 0; i < 4; ++i) {
        r.fillMasked(roundRect(50, 44 - i * 8.0f, 8, 0.9f, 0), spire, shade(stone, -0.3f));
    }
    r.fill(ellipse(26, 108, 8, 2.5f), rgb(110, 170, 80, 0.85f));
}

void vent(Raster& r) {
    groundShadow(r, 50, 96, 44, 4);
    // Steam first, so the cone sits in front of its foot.
    for (auto [x, y, s, a] : {std::tuple{50.0f, 38.0f, 12.0f, 0.75f},
                              {58.0f, 24.0f, 10.0f, 0.6f},
                              {46.0f, 12.0f, 8.0f, 0.45f}}) {
        // The three circles are united before filling, so the translucent steam has an even tone.
        // Filled one by one, their overlaps would come out denser. Higher puffs are smaller and
        // fainter.
        Shape puff = circle(x, y, s) | circle(x - s * 0.7f, y + s * 0.3f, s * 0.7f) |
                     circle(x + s * 0.7f, y + s * 0.35f, s * 0.65f);
        r.fill(puff.grown(1.5f), Rgba{0.3f, 0.25f, 0.25f, a * 0.5f});
        r.fill(puff, Rgba{0.93f, 0.92f, 0.9f, a});
    }
    Shape cone = polygon({{6, 94}, {34, 52}, {66, 52}, {94, 94}}).grown(3.0f);
    kit::blob(r, cone, rgb(95, 70, 65), 2.6f, false);
    r.fillMasked(polygon({{6, 94}, {34, 52}, {44, 52}, {30, 94}}), cone, Rgba{1, 1, 1, 0.12f});
    // The glowing mouth and cracks running down.
    Shape mouth = ellipse(50, 52, 15, 4.5f);
    r.fill(mouth.grown(1.5f), kit::ink());
    // The gradient runs over y 48 to 56, nearly the full height of the mouth, from pale yellow at
    // the back to orange at the front.
    r.fill(mouth, Paint(rgb(255, 230, 120), rgb(240, 100, 40), 48, 56));
    for (auto [a, b] : {std::pair{Vec2{42, 56}, Vec2{30, 80}},
                        {Vec2{58, 57}, Vec2{70, 86}},
                        {Vec2{50, 57}, Vec2{52, 74}}}) {
        // A wide orange line with a thin yellow one on top reads as a glowing crack. The mask
        // keeps both on the cone.
        r.fillMasked(capsule(a, b, 1.6f), cone, rgb(255, 140, 50));
        r.fillMasked(capsule(a, b, 0.7f), cone, rgb(255, 230, 140));
    }
}

void lavarock(Raster& r) {
    groundShadow(r, 50, 70, 42, 5);
    Shape rock =
        polygon({{10, 68}, {6, 48}, {22, 24}, {46, 16}, {70, 22}, {90, 42}, {94, 68}}).grown(4.0f);
    // The glow is the rock's own shape grown by 6, painted before the rock so that only a halo
    // around it remains visible.
    r.fill(rock.grown(6.0f), rgb(255, 120, 40, 0.18f), 6.0f);
    kit::blob(r, rock, rgb(70, 55, 60), 2.8f, false);
    r.fillMasked(ellipse(36, 30, 20, 8), rock, Rgba{1, 1, 1, 0.14f});
    // Molten seams between the cooled plates.
    const Vec2 seams[][2] = {{{22, 40}, {44, 50}},
                             {{44, 50}, {56, 34}},
                             {{44, 50}, {50, 70}},
                             {{56, 34}, {80, 44}},
                             {{70, 60}, {80, 44}}};
    // The seams share end points such as (44, 50) and (80, 44), which joins them into one network.
    // Moving a shared point means changing it in each entry that uses it.
    for (const auto& s : seams) {
        r.fillMasked(capsule(s[0], s[1], 2.2f), rock, rgb(240, 90, 30));
        r.fillMasked(capsule(s[0], s[1], 1.0f), rock, rgb(255, 220, 120));
    }
}

}  // namespace

// Registers each painter under a "deco." name with its picture size and design box. The box must
// match the coordinates its painter uses, since feet and centre lines are written as fixed numbers
// there.
void RegisterSceneryPictures(PictureRegistry& t) {
    // Takes a plain function pointer, so a painter added here must have the form void(Raster&) and
    // can't carry captured values.
    auto add = [&t](const char* name, int w, int h, float uw, float uh, void (*paint)(Raster&)) {
        t.add(name, w, h, uw, uh, paint);
    };
    add("deco.fern", 160, 128, 100, 80, fern);
    add("deco.pine", 108, 180, 60, 100, pine);
    add("deco.deadtree", 128, 160, 80, 100, deadtree);
    add("deco.mangrove", 176, 176, 100, 100, mangrove);
    add("deco.crystal", 120, 160, 75, 100, crystal);
    add("deco.stalagmite", 80, 160, 50, 100, stalagmite);
    add("deco.mushroom", 144, 144, 100, 100, mushroom);
    add("deco.house", 192, 192, 100, 100, house);
    add("deco.hut", 180, 162, 100, 90, hut);
    add("deco.lamp", 54, 180, 30, 100, lamp);
    add("deco.cart", 160, 120, 100, 75, cart);
    add("deco.boat", 192, 96, 100, 50, boat);
    add("deco.shell", 100, 80, 100, 80, shell);
    add("deco.starfish", 110, 88, 100, 80, starfish);
    add("deco.lily", 160, 80, 100, 50, lily);
    add("deco.reed", 80, 160, 50, 100, reed);
    add("deco.rice", 150, 120, 100, 80, rice);
    add("deco.scarecrow", 96, 160, 60, 100, scarecrow);
    add("deco.ruin", 176, 132, 100, 75, ruin);
    add("deco.statue", 88, 160, 55, 100, statue);
    add("deco.stupa", 160, 208, 100, 130, stupa);
    add("deco.vent", 144, 144, 100, 100, vent);
    // The one row whose proportions are not exact: 75 * 1.5 would be 112.5, and the size is a
    // whole number.
    add("deco.lavarock", 150, 112, 100, 75, lavarock);
}

}  // namespace mt::art
