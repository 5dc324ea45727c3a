#include <cmath>
#include <numbers>
#include <tuple>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void groundShadow(Raster& r) {
    r.fill(ellipse(50, 95, 38, 5.5f), Rgba{0.1f, 0.05f, 0.02f, 0.28f}, 2.0f);
}

// A boss's face: big eyes under stern brows and a grin with two little fangs.
void bossFace(Raster& r, float cy, float spread = 12.0f, float size = 7.0f) {
    kit::eye(r, 50 - spread, cy, size);
    kit::eye(r, 50 + spread, cy, size);
    kit::brow(r, 50 - spread, cy - size * 1.3f, size * 0.9f, 0.6f);
    kit::brow(r, 50 + spread, cy - size * 1.3f, size * 0.9f, -0.6f);
    kit::grin(r, 50, cy + size * 1.9f, size * 1.3f);
    for (float s : {-1.0f, 1.0f}) {
        Shape fang = polygon({{50 + s * size * 0.9f, cy + size * 1.55f},
                              {50 + s * size * 0.35f, cy + size * 1.55f},
                              {50 + s * size * 0.62f, cy + size * 2.2f}});
        r.fill(fang, rgb(255, 255, 250));
    }
}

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
    r.fill(circle(cx, cy + w * 0.1f, w * 0.16f).grown(0.8f), kit::ink());
    r.fill(circle(cx, cy + w * 0.1f, w * 0.16f), rgb(230, 60, 80));
}

// Jungle ape: dark fur, light face, long arms.
void ape(Raster& r) {
    groundShadow(r);
    Rgba fur = rgb(110, 85, 80);
    for (float s : {-1.0f, 1.0f})
        kit::blob(r, capsule({50 + s * 30, 55}, {50 + s * 38, 86}, 9), fur);
    Shape body = ellipse(50, 58, 36, 37);
    kit::blob(r, body, fur, 3.0f);
    for (float s : {-1.0f, 1.0f}) kit::blob(r, circle(50 + s * 33, 40, 8), fur, 2.6f, false);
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
        for (int i = 0; i < 3; ++i)
            kit::stroke(r, {50 + s * 22, 78 + i * 4.0f}, {50 + s * 40, 88 + i * 3.0f}, 2.6f,
                        kit::ink());
        kit::blob(r, capsule({50 + s * 30, 62}, {50 + s * 38, 42}, 5), red, 2.4f, false);
        Shape claw = circle(50 + s * 38, 30, 12) -
                     polygon({{50 + s * 38, 30}, {50 + s * 52, 14}, {50 + s * 54, 30}});
        kit::blob(r, claw, red);
    }
    Shape shell = ellipse(50, 64, 36, 24);
    kit::blob(r, shell, red, 3.0f);
    kit::sheen(r, shell, 0.3f);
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
    Shape moss = ellipse(50, 24, 30, 9) | circle(30, 26, 7) | circle(70, 27, 6);
    r.fillMasked(moss, body, rgb(110, 180, 80));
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
        float x = 22 + i * 14.0f;
        float curl = (i % 2 == 0) ? 4.0f : -4.0f;
        kit::blob(r, capsule({x, 62}, {x + curl, 88}, 6.5f), shade(purple, -0.1f), 2.4f, false);
        r.fill(circle(x + curl, 84, 2.0f), shade(purple, 0.4f));
    }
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
    for (float s : {-1.0f, 1.0f}) {
        Shape horn = capsule({50 + s * 22, 26}, {50 + s * 34, 10}, 4.0f);
        kit::blob(r, horn, rgb(200, 180, 150), 2.2f, false);
    }
    Shape body = ellipse(50, 58, 36, 37);
    for (int i = 0; i < 10; ++i) {
        float a = kPi * (0.15f + 0.7f * i / 9.0f);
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
    for (int i = 0; i < 3; ++i)
        r.fill(capsule({38, 72.0f + i * 6}, {62, 72.0f + i * 6}, 0.7f), rgb(220, 150, 70));
    bossFace(r, 46, 11, 6.8f);
}

// Bat king: dark wings and big ears.
void bat(Raster& r) {
    groundShadow(r);
    Rgba dusk = rgb(110, 85, 150);
    for (float s : {-1.0f, 1.0f}) {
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
    r.fillMasked(ellipse(50, 80, 16, 14), body, rgb(180, 160, 210));
    bossFace(r, 46, 10, 6.5f);
    crown(r, 50, 18, 12);
}

// Mushroom giant: a spotted red cap over a friendly stem face.
void mushroom(Raster& r) {
    groundShadow(r);
    Shape stem = roundRect(50, 66, 24, 28, 12);
    kit::blob(r, stem, rgb(250, 235, 210), 3.0f);
    Shape cap = ellipse(50, 34, 46, 26) - roundRect(50, 60, 60, 8, 0);
    kit::blob(r, cap, rgb(230, 70, 70), 3.0f);
    kit::sheen(r, cap, 0.35f);
    for (auto [x, y, s] : {std::tuple{30.0f, 30.0f, 6.0f},
                           {52.0f, 20.0f, 7.0f},
                           {72.0f, 32.0f, 5.0f},
                           {44.0f, 40.0f, 4.0f}}) {
        r.fillMasked(circle(x, y, s), cap, rgb(255, 250, 240));
    }
    bossFace(r, 64, 10, 6.0f);
}

// Slime king: a wobbly green drop with a crown.
void slime(Raster& r) {
    groundShadow(r);
    Rgba green = rgb(110, 210, 110);
    Shape body =
        ellipse(50, 64, 40, 30) | circle(50, 42, 22) | circle(18, 86, 6) | circle(84, 86, 5);
    kit::blob(r, body, green, 3.0f);
    r.fill(ellipse(36, 44, 6, 9), Rgba{1, 1, 1, 0.45f}, 1.5f);
    bossFace(r, 58, 12, 7.0f);
    crown(r, 50, 18, 14);
}

void add(PictureRegistry& t, const char* name, void (*paint)(Raster&)) {
    t.add(name, 256, 256, 100, 100, paint);
}

}  // namespace

void RegisterBossPictures(PictureRegistry& t) {
    add(t, "boss.0", ape);
    add(t, "boss.1", crab);
    add(t, "boss.2", golem);
    add(t, "boss.3", octopus);
    add(t, "boss.4", yeti);
    add(t, "boss.5", fireDragon);
    add(t, "boss.6", bat);
    add(t, "boss.7", mushroom);
    add(t, "boss.8", slime);
}

}  // namespace mt::art
