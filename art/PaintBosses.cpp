/*
 * Paints the boss pictures from simple shapes in a 100 x 100 square whose y grows downward, and
 * registers them by name. RegisterBossPictures hands the painters to the registry through add; a
 * painter then needs nothing but the raster it is given and keeps no state. Each painter starts
 * with the ground shadow and works from back to front, so the order of its calls is the depth
 * order: a later fill covers an earlier one. Paired parts come from loops over s = -1 and 1, which
 * mirror x about the middle line at 50.
 */
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <tuple>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Painted first by each boss: a soft, mostly transparent ellipse at y 95, so that the feet and
// body drawn later stand on it.
void groundShadow(Raster& r) {
    r.fill(ellipse(50, 95, 38, 5.5f), Rgba{0.1f, 0.05f, 0.02f, 0.28f}, 2.0f);
}

// A boss's face: big eyes under stern brows and a grin with two little fangs.
void bossFace(Raster& r, float cy, float spread = 12.0f, float size = 7.0f) {
    // Everything hangs on cy and size. With the ape's cy 46, spread 10 and size 6.5 the eyes sit
    // at x 40 and 60, the brows at y 37.55 and the grin at y 58.35, so moving cy moves the whole
    // face. The brow slopes have opposite signs to stay mirror images.
    kit::eye(r, 50 - spread, cy, size);
    kit::eye(r, 50 + spread, cy, size);
    kit::brow(r, 50 - spread, cy - size * 1.3f, size * 0.9f, 0.6f);
    kit::brow(r, 50 + spread, cy - size * 1.3f, size * 0.9f, -0.6f);
    kit::grin(r, 50, cy + size * 1.9f, size * 1.3f);
    for (float s : {-1.0f, 1.0f}) {
        // The fangs start at 1.55 sizes below the eyes and end at 2.2, on either side of the
        // grin's centre line at 1.9, so they must be filled after the grin to show over it.
        Shape fang = polygon({{50 + s * size * 0.9f, cy + size * 1.55f},
                              {50 + s * size * 0.35f, cy + size * 1.55f},
                              {50 + s * size * 0.62f, cy + size * 2.2f}});
        r.fill(fang, rgb(255, 255, 250));
    }
}

// w is half the crown's width. The ape's crown at (50, 20) with w 14 spans x 36 to 64, its middle
// point reaches y 11.6 and its base y 26.3, before the growth of 1 that rounds the corners.
void crown(Raster& r, float cx, float cy, float w) {
    Shape c = polygon({{cx - w, cy + w * 0.45f},
                       {cx - w, cy - w * 0.35f},
                       {cx - w * 0.5f, cy + w * 0.05f},
                       {cx, cy - w * 0.6f},
                       {cx + w * 0.5f, cy + w * 0.05f},
                       {cx + w, cy - w * 0.35f},
                       {cx + w, cy + w * 0.45f}})
                  .grown(1.0f);
    kit::blob(r, c, rgb(255, 205, 50), 2.2f, false);
    kit::sheen(r, c, 0.4f);
    // The jewel's ink disc is 0.8 larger than the red one painted over it, which leaves a thin
    // dark ring.
    r.fill(circle(cx, cy + w * 0.1f, w * 0.16f).grown(0.8f), kit::ink());
    r.fill(circle(cx, cy + w * 0.1f, w * 0.16f), rgb(230, 60, 80));
}

// Jungle ape: dark fur, light face, long arms.
void ape(Raster& r) {
    // Arms come before the body, which hides their shoulders; the ears come after it and lie on
    // its edge. The crown is last, so its base covers the top of the head.
    groundShadow(r);
    Rgba fur = rgb(110, 85, 80);
    for (float s : {-1.0f, 1.0f})
        kit::blob(r, capsule({50 + s * 30, 55}, {50 + s * 38, 86}, 9), fur);
    Shape body = ellipse(50, 58, 36, 37);
    kit::blob(r, body, fur, 3.0f);
    for (float s : {-1.0f, 1.0f}) kit::blob(r, circle(50 + s * 33, 40, 8), fur, 2.6f, false);
    // Brow and jaw are joined into one shape, so a single gradient runs through both without a
    // seam.
    Shape face = ellipse(50, 50, 24, 20) | ellipse(50, 62, 18, 13);
    r.fill(face, Paint(rgb(235, 200, 170), rgb(210, 170, 140), 30, 75));
    kit::sheen(r, body, 0.2f);
    bossFace(r, 46, 10, 6.5f);
    crown(r, 50, 20, 14);
}

// Giant crab: wide red shell and two big claws.
void crab(Raster& r) {
    groundShadow(r);
    Rgba red = rgb(235, 85, 70);
    for (float s : {-1.0f, 1.0f}) {
        // Three legs a side, starting at y 78, 82 and 86 and ending at 88, 91 and 94; the shell
        // painted later covers their inner ends.
        for (int i = 0; i < 3; ++i)
            kit::stroke(r, {50 + s * 22, 78 + i * 4.0f}, {50 + s * 40, 88 + i * 3.0f}, 2.6f,
                        kit::ink());
        kit::blob(r, capsule({50 + s * 30, 62}, {50 + s * 38, 42}, 5), red, 2.4f, false);
        // The triangle starts at the claw's centre and reaches past its radius of 12, so the cut
        // goes right through the rim and opens the claw upward and outward. It is taken out before
        // painting, so the pincer is one shape.
        Shape claw = circle(50 + s * 38, 30, 12) -
                     polygon({{50 + s * 38, 30}, {50 + s * 52, 14}, {50 + s * 54, 30}});
        kit::blob(r, claw, red);
    }
    Shape shell = ellipse(50, 64, 36, 24);
    kit::blob(r, shell, red, 3.0f);
    kit::sheen(r, shell, 0.3f);
    // The crab sets its face by hand: the eyes stand on stalks at y 33 and the grin is down on the
    // shell at y 66, while bossFace would put a grin about 12 units below eyes of this size.
    for (float s : {-1.0f, 1.0f}) {
        kit::stroke(r, {50 + s * 9, 48}, {50 + s * 11, 36}, 1.6f, kit::ink());
        kit::eye(r, 50 + s * 11, 33, 6.5f);
        kit::brow(r, 50 + s * 11, 24.5f, 5.5f, s * -0.6f);
    }
    kit::grin(r, 50, 66, 8);
}

// Rock golem: blocky stone with moss and cracks.
void golem(Raster& r) {
    groundShadow(r);
    Rgba stone = rgb(150, 150, 160);
    for (float s : {-1.0f, 1.0f})
        kit::blob(r, roundRect(50 + s * 36, 66, 10, 18, 6), shade(stone, -0.1f));
    Shape body = roundRect(50, 58, 32, 36, 12);
    kit::blob(r, body, stone, 3.0f);
    kit::sheen(r, body, 0.25f);
    // The moss reaches up to y 15 but the body begins at y 22; the mask keeps what lies on the
    // stone, so the green follows the block's rounded top.
    Shape moss = ellipse(50, 24, 30, 9) | circle(30, 26, 7) | circle(70, 27, 6);
    r.fillMasked(moss, body, rgb(110, 180, 80));
    // The first two strokes share the point (36, 78) and read as one bent crack; the third stands
    // alone.
    kit::stroke(r, {28, 70}, {36, 78}, 1.0f, shade(stone, -0.5f));
    kit::stroke(r, {36, 78}, {33, 86}, 1.0f, shade(stone, -0.5f));
    kit::stroke(r, {70, 40}, {76, 48}, 1.0f, shade(stone, -0.5f));
    bossFace(r, 48, 12, 6.5f);
}

// Octopus: a round head and curling arms.
void octopus(Raster& r) {
    groundShadow(r);
    Rgba purple = rgb(185, 110, 210);
    for (int i = 0; i < 5; ++i) {
        // Arms start at x 22, 36, 50, 64 and 78 and lean right and left in turn, so their lower
        // ends lie at 26, 32, 54, 60 and 82. The sucker uses the same curl to stay on its arm.
        float x = 22 + i * 14.0f;
        float curl = (i % 2 == 0) ? 4.0f : -4.0f;
        kit::blob(r, capsule({x, 62}, {x + curl, 88}, 6.5f), shade(purple, -0.1f), 2.4f, false);
        r.fill(circle(x + curl, 84, 2.0f), shade(purple, 0.4f));
    }
    // Painted after the arms to cover their upper ends, which makes them seem to grow from under
    // the head.
    Shape head = ellipse(50, 46, 34, 32);
    kit::blob(r, head, purple, 3.0f);
    kit::sheen(r, head, 0.35f);
    for (float x : {30.0f, 70.0f}) r.fill(circle(x, 34, 3.5f), shade(purple, 0.35f));
    bossFace(r, 48, 12, 7.0f);
}

// Snow yeti: shaggy white fur and curved horns.
void yeti(Raster& r) {
    groundShadow(r);
    Rgba fur = rgb(235, 245, 255);
    // The horns go first, so the body overlaps their lower ends.
    for (float s : {-1.0f, 1.0f}) {
        Shape horn = capsule({50 + s * 22, 26}, {50 + s * 34, 10}, 4.0f);
        kit::blob(r, horn, rgb(200, 180, 150), 2.2f, false);
    }
    Shape body = ellipse(50, 58, 36, 37);
    for (int i = 0; i < 10; ++i) {
        // The angle runs from 0.15 to 0.85 of a half turn, which places ten tufts along the lower
        // edge: the first at about (18, 72.5), the middle ones near y 90, the last at about (82,
        // 72.5).
        float a = kPi * (0.15f + 0.7f * i / 9.0f);
        // The tufts join the body before it is painted; painted one by one they would show as
        // separate balls with their own edges.
        body = body | circle(50 - 36 * std::cos(a), 58 + 32 * std::sin(a), 6);
    }
    kit::blob(r, body, fur, 3.0f);
    Shape face = ellipse(50, 52, 22, 19);
    r.fill(face, Paint(rgb(170, 200, 235), rgb(140, 175, 220), 35, 70));
    bossFace(r, 48, 10, 6.5f);
}

// Fire dragon: red scales, wings and a flame crest.
void fireDragon(Raster& r) {
    groundShadow(r);
    Rgba red = rgb(230, 75, 60);
    for (float s : {-1.0f, 1.0f}) {
        // Multiplying x by s reverses the order of the corners on one side, so polygon is given
        // both clockwise and anticlockwise outlines here and in the other mirrored parts.
        Shape wing = polygon({{50 + s * 28, 50},
                              {50 + s * 50, 20},
                              {50 + s * 48, 48},
                              {50 + s * 50, 62},
                              {50 + s * 30, 68}});
        kit::blob(r, wing.grown(1.5f), rgb(250, 160, 70));
        kit::blob(r, polygon({{50 + s * 12, 26}, {50 + s * 24, 24}, {50 + s * 26, 4}}).grown(1.5f),
                  rgb(255, 225, 120), 2.2f, false);
    }
    Shape body = ellipse(50, 58, 32, 36);
    kit::blob(r, body, red, 3.0f);
    kit::sheen(r, body, 0.3f);
    r.fillMasked(ellipse(50, 78, 18, 16), body, rgb(255, 210, 120));
    // The belly bars need no mask: at y 72 and 84 the belly is still about 33 units wide, while
    // the bars span 24. A longer bar, or one further down, would run over its edge.
    for (int i = 0; i < 3; ++i)
        r.fill(capsule({38, 72.0f + i * 6}, {62, 72.0f + i * 6}, 0.7f), rgb(220, 150, 70));
    bossFace(r, 46, 11, 6.8f);
}

// Bat king: dark wings and big ears.
void bat(Raster& r) {
    groundShadow(r);
    Rgba dusk = rgb(110, 85, 150);
    for (float s : {-1.0f, 1.0f}) {
        // Wings and ears are painted before the body, which covers their inner corners.
        std::vector<platform::Vec2> wing{{50 + s * 20, 40},
                                         {50 + s * 48, 28},
                                         {50 + s * 46, 64},
                                         {50 + s * 38, 58},
                                         {50 + s * 30, 70}};
        kit::blob(r, polygon(wing).grown(1.5f), shade(dusk, -0.2f));
        kit::blob(r, polygon({{50 + s * 10, 30}, {50 + s * 28, 28}, {50 + s * 26, 6}}).grown(2.0f),
                  dusk, 2.4f, false);
    }
    Shape body = ellipse(50, 56, 28, 34);
    kit::blob(r, body, dusk, 3.0f);
    kit::sheen(r, body, 0.3f);
    // The lighter belly reaches y 94, below the body's end at y 90, so the mask is what keeps it
    // inside the outline.
    r.fillMasked(ellipse(50, 80, 16, 14), body, rgb(180, 160, 210));
    bossFace(r, 46, 10, 6.5f);
    crown(r, 50, 18, 12);
}

// Mushroom giant: a spotted red cap over a friendly stem face.
void mushroom(Raster& r) {
    groundShadow(r);
    Shape stem = roundRect(50, 66, 24, 28, 12);
    kit::blob(r, stem, rgb(250, 235, 210), 3.0f);
    // The wide box starts at y 52 and cuts the ellipse off there, giving the cap a flat underside.
    // The stem begins at y 38, so its top stays hidden behind the cap.
    Shape cap = ellipse(50, 34, 46, 26) - roundRect(50, 60, 60, 8, 0);
    kit::blob(r, cap, rgb(230, 70, 70), 3.0f);
    kit::sheen(r, cap, 0.35f);
    // The first entry names the tuple type; the braces after it take their type from it.
    for (auto [x, y, s] : {std::tuple{30.0f, 30.0f, 6.0f},
                           {52.0f, 20.0f, 7.0f},
                           {72.0f, 32.0f, 5.0f},
                           {44.0f, 40.0f, 4.0f}}) {
        r.fillMasked(circle(x, y, s), cap, rgb(255, 250, 240));
    }
    // The brows come out at y 56.2, just under the cap's edge at y 52. A higher or larger face
    // would run into the cap.
    bossFace(r, 64, 10, 6.0f);
}

// Slime king: a wobbly green drop with a crown.
void slime(Raster& r) {
    groundShadow(r);
    Rgba green = rgb(110, 210, 110);
    // Puddle, head and the two drops at the sides are one shape, so no inner edges show where they
    // meet.
    Shape body =
        ellipse(50, 64, 40, 30) | circle(50, 42, 22) | circle(18, 86, 6) | circle(84, 86, 5);
    kit::blob(r, body, green, 3.0f);
    r.fill(ellipse(36, 44, 6, 9), Rgba{1, 1, 1, 0.45f}, 1.5f);
    bossFace(r, 58, 12, 7.0f);
    crown(r, 50, 18, 14);
}

// Whiskers on both sides of a snout.
void whiskers(Raster& r, float cy, float from, float length) {
    for (float s : {-1.0f, 1.0f}) {
        // The inner ends are spread by 0.4 of k and the outer ends by all of it, so the hairs fan
        // out. For the tiger they start at y 61.6, 63 and 64.4 and end at y 59.5, 63 and 66.5.
        for (float k : {-3.5f, 0.0f, 3.5f})
            kit::stroke(r, {50 + s * from, cy + k * 0.4f}, {50 + s * (from + length), cy + k}, 0.7f,
                        kit::ink());
    }
}

// Striped tiger: orange fur, black stripes, a white muzzle and round ears.
void tiger(Raster& r) {
    groundShadow(r);
    Rgba fur = rgb(235, 140, 45);
    Rgba stripe = rgb(50, 35, 25);
    // The two capsules share the point (92, 66), which makes the bend. The bands below are wider
    // than the tail and are trimmed to it by the mask.
    Shape tail = capsule({74, 84}, {92, 66}, 4.5f) | capsule({92, 66}, {88, 50}, 4.0f);
    kit::blob(r, tail, fur, 2.4f, false);
    for (float y : {78.0f, 66.0f, 56.0f}) r.fillMasked(ellipse(86, y, 8, 1.6f), tail, stripe);
    for (float s : {-1.0f, 1.0f}) {
        Shape ear = circle(50 + s * 22, 28, 9);
        kit::blob(r, ear, fur, 2.6f, false);
        r.fill(circle(50 + s * 22, 29, 4.5f), rgb(250, 220, 200));
    }
    Shape body = ellipse(50, 60, 34, 34);
    kit::blob(r, body, fur, 3.0f);
    r.fillMasked(ellipse(50, 84, 20, 14), body, rgb(255, 246, 232));
    // Stripes: three on the brow, three down each flank.
    for (float x : {42.0f, 50.0f, 58.0f})
        r.fillMasked(capsule({x, 27}, {x + (x - 50) * 0.2f, 36}, 2.0f), body, stripe);
    // The flank stripes begin 36 units from the middle while the body is 34 wide, so they start
    // outside it and the mask makes them run right up to the edge.
    for (float s : {-1.0f, 1.0f}) {
        for (float y : {50.0f, 62.0f, 74.0f})
            r.fillMasked(capsule({50 + s * 36, y - 3}, {50 + s * 24, y + 2}, 2.2f), body, stripe);
    }
    // The muzzle follows the stripes so that it covers them where they meet.
    Shape muzzle = ellipse(43, 62, 9, 7) | ellipse(57, 62, 9, 7);
    r.fill(muzzle, rgb(255, 248, 236));
    kit::sheen(r, body, 0.2f);
    bossFace(r, 46, 12, 6.5f);
    // The nose comes after the face because the grin is centred at y 58.35, almost exactly where
    // the nose sits; painted earlier, it would lie under the mouth.
    r.fill(heart(50, 58, 7).grown(0.8f), kit::ink());
    r.fill(heart(50, 58, 7), rgb(240, 120, 120));
    whiskers(r, 63, 14, 14);
}

// Giant rat: grey fur, big pink ears, a long snout with buck teeth and a bare tail.
void rat(Raster& r) {
    groundShadow(r);
    Rgba fur = rgb(150, 150, 158);
    Rgba pink = rgb(242, 170, 185);
    // A tail section is a wide ink stroke with a narrower pink one over it, which leaves a dark
    // edge on both sides.
    kit::stroke(r, {70, 88}, {90, 84}, 2.6f, kit::ink());
    kit::stroke(r, {70, 88}, {90, 84}, 1.6f, pink);
    kit::stroke(r, {90, 84}, {95, 70}, 2.4f, kit::ink());
    kit::stroke(r, {90, 84}, {95, 70}, 1.4f, pink);
    for (float s : {-1.0f, 1.0f}) {
        Shape ear = circle(50 + s * 26, 26, 14);
        kit::blob(r, ear, fur, 2.6f, false);
        r.fill(circle(50 + s * 26, 27, 9), pink);
    }
    // Belly and head overlap and are joined, so the neck has no line across it.
    Shape body = ellipse(50, 64, 32, 30) | ellipse(50, 44, 24, 22);
    kit::blob(r, body, fur, 3.0f);
    r.fillMasked(ellipse(50, 82, 18, 12), body, rgb(215, 215, 220));
    kit::sheen(r, body, 0.25f);
    Shape snout = ellipse(50, 58, 11, 9);
    kit::blob(r, snout, rgb(205, 205, 212), 2.0f, false);
    r.fill(ellipse(50, 52, 4.5f, 3.2f).grown(0.8f), kit::ink());
    r.fill(ellipse(50, 52, 4.5f, 3.2f), pink);
    for (float s : {-1.0f, 1.0f}) {
        // The teeth span y 63.8 to 70.2 and the snout ends at y 67, so they must come after it and
        // hang over its lower edge.
        Shape tooth = roundRect(50 + s * 2.2f, 67, 2.0f, 3.2f, 0.8f);
        r.fill(tooth.grown(0.8f), kit::ink());
        r.fill(tooth, rgb(255, 252, 235));
    }
    // Eyes and brows are placed directly, since bossFace would also add a grin and fangs across
    // the snout.
    kit::eye(r, 40, 42, 6.0f);
    kit::eye(r, 60, 42, 6.0f);
    kit::brow(r, 40, 34, 5.5f, 0.6f);
    kit::brow(r, 60, 34, 5.5f, -0.6f);
    whiskers(r, 58, 11, 16);
}

// Old crocodile: a long snout full of teeth, bumpy eyes on top of the head, ridged back.
void crocodile(Raster& r) {
    groundShadow(r);
    Rgba scales = rgb(85, 130, 65);
    Rgba belly = rgb(205, 220, 150);
    kit::blob(r, capsule({70, 86}, {94, 78}, 6.0f), scales, 2.4f, false);
    // The ridges climb with the tail: their centres are at y 75, 73.4 and 72. They are painted
    // before the body, like the tail itself.
    for (float x : {76.0f, 84.0f, 91.0f})
        r.fill(regular(x, 75.0f + (x - 76) * -0.2f, 3.0f, 3, -kPi / 2), shade(scales, -0.25f));
    Shape body = ellipse(50, 68, 32, 26);
    kit::blob(r, body, scales, 3.0f);
    r.fillMasked(ellipse(50, 84, 20, 12), body, belly);
    for (float s : {-1.0f, 1.0f}) kit::blob(r, ellipse(50 + s * 30, 90, 9, 5), scales, 2.2f, false);
    // The head: a broad top with the eyes, and the snout reaching down.
    Shape head = ellipse(50, 34, 24, 14) | roundRect(50, 52, 16, 16, 9);
    kit::blob(r, head, scales, 2.8f, false);
    kit::sheen(r, head, 0.25f);
    for (float s : {-1.0f, 1.0f}) {
        // The bumps are centred at y 24 near the head's top edge at y 20, so they rise above it
        // and carry the eyes with them.
        kit::blob(r, circle(50 + s * 12, 24, 7.5f), scales, 2.4f, false);
        kit::eye(r, 50 + s * 12, 25, 5.2f);
        kit::brow(r, 50 + s * 12, 18, 4.8f, s * -0.6f);
        r.fill(circle(50 + s * 5, 60, 1.6f), kit::ink());
    }
    r.fill(capsule({38, 64}, {62, 64}, 1.2f), kit::ink());
    // Five teeth at x 39, 44.5, 50, 55.5 and 61, filled after the mouth line so that they hang
    // over it.
    for (int i = 0; i < 5; ++i) {
        const float x = 39.0f + float(i) * 5.5f;
        r.fill(polygon({{x - 2.2f, 63}, {x + 2.2f, 63}, {x, 68}}), rgb(255, 252, 240));
    }
}

// Alley tomcat: grey fur, one notched ear, yellow eyes, a striped tail held high.
void tomcat(Raster& r) {
    groundShadow(r);
    Rgba fur = rgb(112, 112, 118);
    Rgba dark = rgb(70, 70, 76);
    Shape tail = capsule({72, 82}, {88, 62}, 4.5f) | capsule({88, 62}, {84, 38}, 4.0f);
    kit::blob(r, tail, fur, 2.4f, false);
    for (float y : {70.0f, 56.0f, 44.0f}) r.fillMasked(ellipse(86, y, 8, 1.8f), tail, dark);
    for (float s : {-1.0f, 1.0f}) {
        Shape ear = polygon({{50 + s * 10, 30}, {50 + s * 30, 32}, {50 + s * 26, 8}});
        // The right ear lost a bite in a rooftop fight.
        if (s > 0) ear = ear - circle(74, 16, 4);
        kit::blob(r, ear.grown(1.5f), fur, 2.6f, false);
        r.fill(polygon({{50 + s * 15, 29}, {50 + s * 26, 30}, {50 + s * 24, 16}}),
               rgb(240, 180, 190));
    }
    Shape body = ellipse(50, 62, 32, 32);
    kit::blob(r, body, fur, 3.0f);
    r.fillMasked(ellipse(50, 84, 16, 12), body, rgb(225, 225, 228));
    for (float x : {44.0f, 50.0f, 56.0f}) r.fillMasked(capsule({x, 30}, {x, 37}, 1.8f), body, dark);
    kit::sheen(r, body, 0.2f);
    // Yellow eyes with upright slit pupils replace the shared ones, so this face is built by hand
    // and its grin has no fangs.
    for (float s : {-1.0f, 1.0f}) {
        Shape eye = ellipse(50 + s * 12, 46, 7, 6);
        r.fill(eye.grown(1.4f), kit::ink());
        r.fill(eye, rgb(245, 200, 40));
        r.fill(ellipse(50 + s * 12, 46, 1.8f, 5), kit::ink());
        kit::brow(r, 50 + s * 12, 38, 6.0f, s * -0.6f);
    }
    r.fill(polygon({{46, 55}, {54, 55}, {50, 59}}).grown(0.6f), kit::ink());
    r.fill(polygon({{46, 55}, {54, 55}, {50, 59}}), rgb(240, 140, 150));
    kit::grin(r, 50, 63, 6);
    whiskers(r, 58, 10, 16);
}

// Javan hawk-eagle: brown wings, a pale head with a tall crest, a hooked beak and talons.
void eagle(Raster& r) {
    groundShadow(r);
    Rgba brown = rgb(125, 85, 50);
    Rgba pale = rgb(245, 232, 205);
    for (float s : {-1.0f, 1.0f}) {
        Shape wing = polygon({{50 + s * 20, 42},
                              {50 + s * 46, 50},
                              {50 + s * 44, 66},
                              {50 + s * 40, 62},
                              {50 + s * 38, 76},
                              {50 + s * 24, 78}});
        kit::blob(r, wing.grown(1.5f), shade(brown, -0.1f));
        // Two feather lines a wing, the outer one shifted by 8 and starting 2.4 lower.
        for (float k : {0.0f, 8.0f})
            kit::stroke(r, {50 + s * (28 + k), 58 + k * 0.3f}, {50 + s * (34 + k), 72}, 0.8f,
                        shade(brown, -0.45f));
    }
    // The crest is painted before the head, which hides its base and leaves the two tall points
    // standing out.
    Shape crest = polygon({{44, 24}, {40, 4}, {50, 18}, {56, 2}, {58, 22}});
    kit::blob(r, crest.grown(1.2f), rgb(60, 45, 35), 2.2f, false);
    Shape body = ellipse(50, 64, 24, 28);
    kit::blob(r, body, brown, 3.0f);
    r.fillMasked(ellipse(50, 72, 14, 18), body, pale);
    for (float y : {66.0f, 74.0f, 82.0f})
        r.fillMasked(ellipse(50, y, 9, 1.2f), body, rgb(170, 120, 80));
    Shape head = circle(50, 38, 17);
    kit::blob(r, head, pale, 2.8f, false);
    kit::eye(r, 43, 35, 5.0f);
    kit::eye(r, 57, 35, 5.0f);
    kit::brow(r, 43, 29, 5.0f, 0.7f);
    kit::brow(r, 57, 29, 5.0f, -0.7f);
    // The beak takes the place of a mouth, so there is no grin. Its corners are uneven on purpose
    // of shape: the left side bends in at (48, 50), the right at (53, 52).
    Shape beak = polygon({{44, 42}, {56, 42}, {53, 52}, {50, 56}, {48, 50}});
    kit::blob(r, beak.grown(0.8f), rgb(250, 200, 60), 2.0f, false);
    for (float s : {-1.0f, 1.0f}) {
        // Three toes a foot, 3 units apart at the top and 4.2 at the ground, so they spread.
        for (float k : {-3.0f, 0.0f, 3.0f})
            kit::stroke(r, {50 + s * 10 + k, 90}, {50 + s * 10 + k * 1.4f, 95}, 1.4f,
                        rgb(240, 190, 60));
    }
}

void add(PictureRegistry& t, const char* name, void (*paint)(Raster&)) {
    // 256 pixels stand for 100 units a side; the painters' coordinates are in those units, so the
    // pixel size can change without touching them.
    t.add(name, 256, 256, 100, 100, paint);
}

}  // namespace

void RegisterBossPictures(PictureRegistry& t) {
    // Each boss of the content by its number, drawn as the animal its name and story say; the
    // same pictures also go by the animal ("boss.tiger"), and the painters no boss uses yet wait
    // under theirs for new maps.
    struct Boss {
        const char* animal;
        void (*paint)(Raster&);
    };
    // The place in this table is the boss number: the tiger is "boss.0" and the dragon "boss.8".
    // Inserting or reordering entries gives existing numbers other pictures, so new bosses belong
    // at the end.
    static constexpr Boss kBosses[] = {
        {"tiger", tiger},         {"rat", rat},    {"crab", crab},      {"bat", bat},
        {"crocodile", crocodile}, {"cat", tomcat}, {"guardian", golem}, {"eagle", eagle},
        {"dragon", fireDragon}};
    for (std::size_t i = 0; i < std::size(kBosses); ++i) {
        // The temporary string behind c_str() lives until the end of the statement, which covers
        // the call.
        add(t, ("boss." + std::to_string(i)).c_str(), kBosses[i].paint);
        add(t, (std::string("boss.") + kBosses[i].animal).c_str(), kBosses[i].paint);
    }
    add(t, "boss.ape", ape);
    add(t, "boss.octopus", octopus);
    add(t, "boss.yeti", yeti);
    add(t, "boss.mushroom", mushroom);
    add(t, "boss.slime", slime);
}

}  // namespace mt::art
