/*
 * Paints six round creatures in a 100 by 100 design box where y grows downward, and registers each
 * under a name from character.0 to character.5. A painter sets its colours and badge symbol in a
 * Creature, then fills shapes back to front, because a later fill covers an earlier one. All but
 * komodo call bodyAndFace midway: limbs and ears that sit behind the body go before that call,
 * facial details after it.
 */
#include <cmath>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

// The round body every creature shares, with feet, a belly badge carrying its symbol and a face.
struct Creature {
    // The painters fill this struct by position and three fields share one type, so reordering
    // them would swap colours without a compile error.
    Rgba body;
    Rgba belly;
    Rgba symbolColor;
    Shape (*symbol)(float, float, float);
    // False leaves the eyes to the painter, which needs another size or place for them, or has to
    // lay patches underneath first. Only fruitBat keeps the default.
    bool faceEyes = true;
};

// Must run before the body is painted. The feet span y 87 to 97 and bean's edge at x 38 is near y
// 90, so the body hides their tops.
void feet(Raster& r, Rgba body) {
    for (float x : {38.0f, 62.0f})
        kit::blob(r, ellipse(x, 92, 9, 5), shade(body, -0.15f), 2.2f, false);
}

void bodyAndFace(Raster& r, const Creature& c, const Shape& body) {
    kit::blob(r, body, c.body, 2.8f, false);
    kit::sheen(r, body, 0.3f);
    Shape belly = ellipse(50, 74, 17, 14);
    // The gradient ends are the belly's own top and bottom, 74 - 14 = 60 and 74 + 14 = 88, so they
    // have to move with the ellipse.
    r.fillMasked(belly, body, Paint(shade(c.belly, 0.2f), c.belly, 60, 88));
    Shape mark = c.symbol(50, 74, 8.5f);
    // Ink fills the mark grown by 1.6 first; the coloured mark on top then leaves a 1.6 unit
    // outline.
    r.fill(mark.grown(1.6f), kit::ink());
    r.fill(mark, Paint(shade(c.symbolColor, 0.3f), c.symbolColor, 64, 84));
    if (c.faceEyes) {
        kit::eye(r, 40, 46, 6.2f);
        kit::eye(r, 60, 46, 6.2f);
    }
    // Blush and smile ignore faceEyes, so a creature with its own muzzle or beak paints it over
    // this smile afterwards.
    kit::blush(r, 31, 56, 5.0f);
    kit::blush(r, 69, 56, 5.0f);
    kit::smile(r, 50, 57, 5.0f);
}

void groundShadow(Raster& r) {
    r.fill(ellipse(50, 95, 30, 5), Rgba{0.1f, 0.05f, 0.02f, 0.25f}, 2.0f);
}

Shape bean() {
    return ellipse(50, 60, 31, 33);
}

// Kancil the mouse-deer: tall slim ears, a pointed muzzle with a dark nose, white throat
// stripes and slender legs; leaf mark.
void mouseDeer(Raster& r) {
    Creature c{rgb(181, 119, 63), rgb(243, 226, 192), rgb(110, 190, 80), kit::symbolLeaf, false};
    groundShadow(r);
    // Each leg starts at y 80, inside the body painted later. At x 36 the body ends near y 88, so
    // only the last few units and the hoof show.
    for (float x : {36.0f, 44.0f, 56.0f, 64.0f}) {
        kit::blob(r, capsule({x, 80}, {x, 93}, 2.6f), shade(c.body, -0.12f), 2.0f, false);
        r.fill(ellipse(x, 94, 3.2f, 1.8f), kit::ink());
    }
    // s mirrors a part about x 50: 50 + s * 14 gives 36 on the left and 64 on the right. The other
    // painters use the same trick.
    for (float s : {-1.0f, 1.0f}) {
        Shape ear = capsule({50 + s * 14, 33}, {50 + s * 28, 19}, 5.5f);
        kit::blob(r, ear, c.body, 2.6f, false);
        r.fill(capsule({50 + s * 16, 31}, {50 + s * 26, 21}, 2.6f), rgb(240, 190, 170));
    }
    Shape body = ellipse(50, 62, 28, 30);
    bodyAndFace(r, c, body);
    // The stripe's rounded end reaches y 30 but the body starts at y 32, so the mask trims the
    // overhang.
    r.fillMasked(capsule({50, 33}, {50, 48}, 3.0f), body, shade(c.body, -0.22f));
    for (float s : {-1.0f, 1.0f}) {
        kit::stroke(r, {50 + s * 13, 64}, {50 + s * 21, 70}, 1.5f, rgb(250, 246, 235));
    }
    kit::eye(r, 39, 45, 6.8f);
    kit::eye(r, 61, 45, 6.8f);
    Shape muzzle = ellipse(50, 59, 7, 10);
    kit::blob(r, muzzle, rgb(236, 205, 160), 1.6f, false);
    r.fill(ellipse(50, 65, 3.2f, 2.4f), kit::ink());
    r.fill(circle(51, 64.4f, 0.8f), rgb(255, 255, 255));
}

// Komo the komodo dragon: a broad flat head, pebbly scales, a forked tongue and a heavy tail;
// heart mark.
void komodo(Raster& r) {
    Creature c{rgb(111, 143, 58), rgb(231, 198, 90), rgb(240, 80, 110),
               [](float x, float y, float s) { return heart(x, y, s); }, false};
    groundShadow(r);
    // The tail's root at (66, 86) lies inside the body ellipse, which is painted later and hides
    // the join.
    kit::blob(r, capsule({66, 86}, {92, 90}, 6.0f) | capsule({88, 90}, {97, 84}, 3.5f), c.body,
              2.4f, false);
    for (float x : {33.0f, 67.0f}) {
        kit::blob(r, ellipse(x, 90, 10, 5), shade(c.body, -0.15f), 2.2f, false);
        for (float k : {-5.0f, 0.0f, 5.0f}) r.fill(circle(x + k, 94, 1.4f), rgb(245, 240, 225));
    }
    Shape body = ellipse(50, 64, 32, 28);
    Shape head = ellipse(50, 40, 27, 17);
    // Joining body and head before outlining keeps ink lines out of the area where they overlap, y
    // 36 to 57. bodyAndFace is not used here, as its face positions do not suit this head.
    kit::blob(r, body | head, c.body, 2.8f, false);
    // Repeats the badge steps of bodyAndFace with a belly one unit wider on each side, so a change
    // to the badge there is needed here too.
    r.fillMasked(ellipse(50, 74, 18, 14), body, Paint(shade(c.belly, 0.2f), c.belly, 60, 88));
    Shape mark = c.symbol(50, 74, 8.5f);
    r.fill(mark.grown(1.6f), kit::ink());
    r.fill(mark, Paint(shade(c.symbolColor, 0.3f), c.symbolColor, 64, 84));
    // These fills are not masked, so each spot has to lie inside the body or head with its 2.4
    // radius to spare.
    const float spots[][2] = {{30, 58}, {70, 58}, {25, 68}, {75, 68}, {36, 31},
                              {64, 31}, {50, 28}, {42, 52}, {58, 52}};
    for (const auto& p : spots) r.fill(circle(p[0], p[1], 2.4f), shade(c.body, -0.2f));
    kit::sheen(r, head, 0.3f);
    kit::eye(r, 37, 37, 5.6f);
    kit::eye(r, 63, 37, 5.6f);
    for (float s : {-1.0f, 1.0f}) r.fill(circle(50 + s * 5, 44, 1.2f), kit::ink());
    kit::smile(r, 50, 47, 12.0f, 1.6f);
    Shape tongue = capsule({50, 48}, {50, 55}, 1.4f) | capsule({50, 55}, {47, 58.5f}, 1.1f) |
                   capsule({50, 55}, {53, 58.5f}, 1.1f);
    kit::blob(r, tongue, rgb(235, 90, 110), 0.9f, false);
    kit::blush(r, 29, 45, 4.5f);
    kit::blush(r, 71, 45, 4.5f);
}

// Tarsi the tarsier: enormous round eyes, wide thin ears, long fingers and a tufted tail;
// drop mark.
void tarsier(Raster& r) {
    Creature c{rgb(196, 154, 108), rgb(240, 222, 188), rgb(70, 150, 230), kit::symbolDrop, false};
    groundShadow(r);
    kit::blob(r, capsule({72, 84}, {90, 40}, 2.2f), shade(c.body, -0.1f), 2.0f, false);
    // The tuft spans y 26 to 42, which covers the tail's end at y 40.
    kit::blob(r, ellipse(90, 34, 4.5f, 8), shade(c.body, 0.1f), 2.0f, false);
    feet(r, c.body);
    for (float s : {-1.0f, 1.0f}) {
        kit::blob(r, ellipse(50 + s * 29, 27, 11, 12), c.body, 2.4f, false);
        r.fill(ellipse(50 + s * 29, 27, 6.5f, 7.5f), rgb(235, 170, 160));
    }
    bodyAndFace(r, c, bean());
    for (float s : {-1.0f, 1.0f}) {
        // Each smaller disc leaves a ring of the one beneath. The centres are 37.5 and 62.5, so
        // the 12.5 discs just meet at x 50, and the right eye's rim, painted second, covers a one
        // unit strip of the left.
        r.fill(circle(50 + s * 12.5f, 45, 13.5f), rgb(120, 80, 50));
        r.fill(circle(50 + s * 12.5f, 45, 12.5f), rgb(242, 210, 92));
        r.fill(circle(50 + s * 12.5f, 46, 8.5f), rgb(40, 26, 22));
        // The 3.5 offset is not multiplied by s, so both highlights sit on the same side, as if
        // lit by one source.
        r.fill(circle(50 + s * 12.5f + 3.5f, 41.5f, 3.0f), rgb(255, 255, 255));
        for (float k : {-4.0f, 0.0f, 4.0f}) {
            kit::stroke(r, {50 + s * 22, 76}, {50 + s * 25 + k * 0.4f, 84 + std::abs(k) * 0.3f},
                        1.3f, shade(c.body, -0.25f));
        }
    }
    r.fill(ellipse(50, 58, 2.4f, 1.7f), kit::ink());
    kit::smile(r, 50, 62, 3.2f, 1.2f);
}

// Jalak the white starling: a crest, blue bare skin round the eyes, a yellow beak and
// black-tipped wings; star mark.
void starling(Raster& r) {
    Creature c{rgb(244, 241, 234), rgb(255, 255, 255), rgb(47, 127, 209), kit::symbolStar, false};
    groundShadow(r);
    for (float x : {40.0f, 60.0f}) {
        kit::stroke(r, {x, 82}, {x, 93}, 1.6f, rgb(120, 130, 150));
        kit::stroke(r, {x, 93}, {x - 4, 95}, 1.3f, rgb(120, 130, 150));
        kit::stroke(r, {x, 93}, {x + 4, 95}, 1.3f, rgb(120, 130, 150));
    }
    for (float s : {-1.0f, 1.0f}) {
        Shape wing = ellipse(50 + s * 30, 64, 9, 19);
        kit::blob(r, wing, rgb(236, 234, 228), 2.4f, false);
        // The dark ellipse is wider than the wing and the mask cuts it to the wing's outline, so
        // only the part below y 75 turns dark.
        r.fillMasked(ellipse(50 + s * 30, 82, 10, 7), wing, rgb(40, 40, 48));
    }
    for (float k : {-6.0f, 0.0f, 6.0f}) {
        // The feathers fan out from bases hidden by the body: for k = -6, 0 and 6 the tips are at
        // x 41.6, 50 and 58.4, with the outer two 4.8 units lower.
        kit::blob(r, capsule({50 + k * 0.6f, 30}, {50 + k * 1.4f, 13 + std::abs(k) * 0.8f}, 3.0f),
                  c.body, 2.0f, false);
    }
    bodyAndFace(r, c, bean());
    for (float x : {38.0f, 62.0f}) r.fill(ellipse(x, 46, 9.5f, 8.5f), rgb(70, 140, 225));
    kit::eye(r, 38, 46, 5.8f);
    kit::eye(r, 62, 46, 5.8f);
    Shape beak = polygon({{43, 53}, {57, 53}, {50, 63}}).grown(1.2f);
    kit::blob(r, beak, rgb(250, 205, 70), 1.5f, false);
    r.fill(capsule({45, 55.5f}, {55, 55.5f}, 0.6f), shade(rgb(250, 205, 70), -0.35f));
}

// Uwa-uwa the silver gibbon: long arms raised to swing, a dark face ringed with pale fur;
// moon mark.
void gibbon(Raster& r) {
    Creature c{rgb(158, 163, 168), rgb(215, 218, 222), rgb(250, 215, 90), kit::symbolMoon, false};
    groundShadow(r);
    for (float s : {-1.0f, 1.0f}) {
        kit::blob(r, capsule({50 + s * 24, 56}, {50 + s * 40, 16}, 5.0f), c.body, 2.4f, false);
        kit::blob(r, circle(50 + s * 40, 12, 5.5f), rgb(60, 60, 64), 2.0f, false);
    }
    feet(r, c.body);
    bodyAndFace(r, c, bean());
    // The ring has to follow bodyAndFace, since it covers the shared smile at y 57 and the inner
    // part of each blush.
    Shape ring = ellipse(50, 47, 22, 18);
    r.fill(ring, rgb(230, 232, 236));
    Shape face = ellipse(50, 48, 17, 14);
    kit::blob(r, face, rgb(59, 59, 59), 1.2f, false);
    kit::eye(r, 43, 45, 5.2f);
    kit::eye(r, 57, 45, 5.2f);
    for (float s : {-1.0f, 1.0f}) r.fill(circle(50 + s * 2.2f, 52, 1.1f), rgb(20, 20, 22));
    Shape mouth = ellipse(50, 57, 6, 2.6f);
    r.fill(mouth, rgb(150, 70, 80));
}

// Kaloong the fruit bat: wide membrane wings, fox ears, a russet mane and a little snout;
// flame mark.
void fruitBat(Raster& r) {
    Creature c{rgb(90, 61, 43), rgb(229, 139, 58), rgb(250, 120, 50), kit::symbolFlame};
    groundShadow(r);
    for (float s : {-1.0f, 1.0f}) {
        // The first and last corners lie inside the body, so the wing seems to grow from behind
        // it. Mirroring reverses the corner order, so polygon must accept either direction.
        Shape wing = polygon({{50 + s * 20, 44},
                              {50 + s * 48, 30},
                              {50 + s * 46, 50},
                              {50 + s * 40, 56},
                              {50 + s * 42, 70},
                              {50 + s * 30, 66},
                              {50 + s * 24, 76}})
                         .grown(1.2f);
        kit::blob(r, wing, rgb(70, 50, 60), 2.2f, false);
        for (float k : {0.0f, 1.0f, 2.0f}) {
            // The ribs fan out from one point; on the right they end at (96, 32), (93, 50) and
            // (90, 68).
            kit::stroke(r, {50 + s * 22, 48}, {50 + s * (46 - k * 3), 32 + k * 18}, 0.8f,
                        rgb(120, 95, 105));
        }
    }
    feet(r, c.body);
    for (float s : {-1.0f, 1.0f}) {
        Shape ear = polygon({{50 + s * 10, 30}, {50 + s * 26, 32}, {50 + s * 22, 8}}).grown(2.0f);
        kit::blob(r, ear, c.body, 2.4f, false);
        r.fill(polygon({{50 + s * 14, 28}, {50 + s * 22, 29}, {50 + s * 20, 15}}).grown(0.8f),
               rgb(200, 120, 110));
    }
    bodyAndFace(r, c, bean());
    Shape snout = ellipse(50, 52, 7, 5);
    kit::blob(r, snout, shade(c.body, 0.25f), 1.4f, false);
    r.fill(ellipse(50, 50.5f, 3.0f, 2.0f), kit::ink());
    for (float s : {-1.0f, 1.0f}) {
        r.fill(polygon({{50 + s * 2.5f, 56}, {50 + s * 4.5f, 56}, {50 + s * 3.5f, 59.5f}}),
               rgb(255, 255, 255));
    }
}

// All coordinates above assume the 100 by 100 units given here; 192 by 192 is the size of the
// picture itself.
void add(PictureRegistry& t, const char* name, void (*paint)(Raster&)) {
    t.add(name, 192, 192, 100, 100, paint);
}

}  // namespace

void RegisterCharacterPictures(PictureRegistry& t) {
    add(t, "character.0", mouseDeer);
    add(t, "character.1", komodo);
    add(t, "character.2", tarsier);
    add(t, "character.3", starling);
    add(t, "character.4", gibbon);
    add(t, "character.5", fruitBat);
}

}  // namespace mt::art
