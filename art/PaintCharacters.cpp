#include <cmath>
#include <numbers>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The round body every creature shares, with feet, a belly badge carrying its symbol and a face.
struct Creature {
    Rgba body;
    Rgba belly;
    Rgba symbolColor;
    Shape (*symbol)(float, float, float);
    bool faceEyes = true;
};

void feet(Raster& r, Rgba body) {
    for (float x : {38.0f, 62.0f})
        kit::blob(r, ellipse(x, 92, 9, 5), shade(body, -0.15f), 2.2f, false);
}

void bodyAndFace(Raster& r, const Creature& c, const Shape& body) {
    kit::blob(r, body, c.body, 2.8f, false);
    kit::sheen(r, body, 0.3f);
    Shape belly = ellipse(50, 74, 17, 14);
    r.fillMasked(belly, body, Paint(shade(c.belly, 0.2f), c.belly, 60, 88));
    Shape mark = c.symbol(50, 74, 8.5f);
    r.fill(mark.grown(1.6f), kit::ink());
    r.fill(mark, Paint(shade(c.symbolColor, 0.3f), c.symbolColor, 64, 84));
    if (c.faceEyes) {
        kit::eye(r, 40, 46, 6.2f);
        kit::eye(r, 60, 46, 6.2f);
    }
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

// Bear cub: round ears, leaf mark.
void bear(Raster& r) {
    Creature c{rgb(190, 125, 80), rgb(245, 215, 170), rgb(110, 190, 80), kit::symbolLeaf};
    groundShadow(r);
    feet(r, c.body);
    for (float x : {26.0f, 74.0f}) {
        kit::blob(r, circle(x, 32, 10), c.body, 2.6f, false);
        r.fill(circle(x, 32, 5.5f), rgb(240, 160, 150));
    }
    bodyAndFace(r, c, bean());
    r.fill(ellipse(50, 53, 4, 2.8f), kit::ink());
}

// Bunny: long ears, heart mark.
void bunny(Raster& r) {
    Creature c{rgb(245, 238, 250), rgb(255, 220, 230), rgb(240, 80, 110),
               [](float x, float y, float s) { return heart(x, y, s); }};
    groundShadow(r);
    feet(r, c.body);
    for (float x : {38.0f, 62.0f}) {
        float lean = x < 50 ? -3.0f : 3.0f;
        Shape ear = capsule({x, 34}, {x + lean, 10}, 7.5f);
        kit::blob(r, ear, c.body, 2.6f, false);
        r.fill(capsule({x, 32}, {x + lean, 12}, 3.6f), rgb(250, 170, 190));
    }
    bodyAndFace(r, c, bean());
    r.fill(ellipse(50, 53, 2.8f, 2.0f), rgb(240, 110, 140));
}

// Frog: eyes on top of the head, drop mark.
void frog(Raster& r) {
    Creature c{rgb(120, 205, 90), rgb(230, 245, 170), rgb(70, 150, 230), kit::symbolDrop, false};
    groundShadow(r);
    feet(r, c.body);
    Shape body = ellipse(50, 63, 34, 30);
    for (float x : {35.0f, 65.0f}) kit::blob(r, circle(x, 35, 11.5f), c.body, 2.6f, false);
    bodyAndFace(r, c, body);
    r.fill(circle(35, 35, 11.5f), Paint(shade(c.body, 0.3f), c.body, 24, 46));
    r.fill(circle(65, 35, 11.5f), Paint(shade(c.body, 0.3f), c.body, 24, 46));
    kit::eye(r, 35, 35, 7.0f);
    kit::eye(r, 65, 35, 7.0f);
    kit::smile(r, 50, 57, 9.0f, 1.8f);
}

// Kitten: pointed ears, whiskers, star mark.
void cat(Raster& r) {
    Creature c{rgb(250, 165, 75), rgb(255, 235, 200), rgb(255, 210, 40), kit::symbolStar};
    groundShadow(r);
    feet(r, c.body);
    for (float s : {-1.0f, 1.0f}) {
        Shape ear = polygon({{50 + s * 12, 32}, {50 + s * 30, 34}, {50 + s * 28, 10}}).grown(2.5f);
        kit::blob(r, ear, c.body, 2.6f, false);
        r.fill(polygon({{50 + s * 18, 30}, {50 + s * 27, 31}, {50 + s * 26, 18}}).grown(1.0f),
               rgb(250, 170, 160));
    }
    bodyAndFace(r, c, bean());
    for (float s : {-1.0f, 1.0f}) {
        for (float k : {-1.0f, 1.0f}) {
            kit::stroke(r, {50 + s * 14, 54 + k * 1.5f}, {50 + s * 28, 52 + k * 4.0f}, 0.7f,
                        kit::ink());
        }
        kit::stroke(r, {50 + s * 6, 30}, {50 + s * 8, 37}, 1.6f, shade(c.body, -0.3f));
    }
    kit::stroke(r, {50, 29}, {50, 36}, 1.6f, shade(c.body, -0.3f));
    r.fill(polygon({{47, 52}, {53, 52}, {50, 55}}).grown(0.8f), rgb(240, 110, 130));
}

// Owlet: ear tufts, wings, a beak and big ringed eyes, moon mark.
void owl(Raster& r) {
    Creature c{rgb(150, 120, 205), rgb(235, 225, 250), rgb(250, 215, 90), kit::symbolMoon, false};
    groundShadow(r);
    feet(r, rgb(250, 180, 70));
    for (float s : {-1.0f, 1.0f}) {
        kit::blob(r, ellipse(50 + s * 30, 64, 9, 18), shade(c.body, -0.12f), 2.6f, false);
        kit::blob(r, polygon({{50 + s * 14, 34}, {50 + s * 30, 34}, {50 + s * 30, 14}}).grown(2.0f),
                  c.body, 2.6f, false);
    }
    bodyAndFace(r, c, bean());
    for (float x : {39.0f, 61.0f}) r.fill(circle(x, 45, 10.5f), rgb(250, 240, 215));
    kit::eye(r, 39, 45, 7.0f);
    kit::eye(r, 61, 45, 7.0f);
    Shape beak = polygon({{46, 52}, {54, 52}, {50, 59}}).grown(1.0f);
    kit::blob(r, beak, rgb(250, 180, 60), 1.4f, false);
}

// Little dragon: horns, back spikes, small wings, flame mark.
void dragon(Raster& r) {
    Creature c{rgb(80, 190, 170), rgb(240, 235, 170), rgb(250, 120, 50), kit::symbolFlame};
    groundShadow(r);
    for (float s : {-1.0f, 1.0f}) {
        Shape wing = polygon({{50 + s * 26, 50},
                              {50 + s * 46, 38},
                              {50 + s * 42, 56},
                              {50 + s * 46, 64},
                              {50 + s * 28, 66}})
                         .grown(1.5f);
        kit::blob(r, wing, rgb(120, 140, 220), 2.4f, false);
    }
    // A curled tail peeking out on the right.
    kit::blob(r, capsule({70, 86}, {88, 78}, 5.0f), c.body, 2.4f, false);
    kit::blob(r, regular(90, 74, 6, 3, kPi / 3).grown(1.0f), rgb(250, 200, 80), 2.0f, false);
    feet(r, c.body);
    for (float s : {-1.0f, 1.0f}) {
        kit::blob(r, polygon({{50 + s * 10, 32}, {50 + s * 20, 30}, {50 + s * 20, 12}}).grown(1.6f),
                  rgb(250, 215, 100), 2.4f, false);
    }
    bodyAndFace(r, c, bean());
    for (float x : {44.0f, 56.0f}) r.fill(circle(x, 54, 1.3f), kit::ink());
}

void add(PictureRegistry& t, const char* name, void (*paint)(Raster&)) {
    t.add(name, 192, 192, 100, 100, paint);
}

}  // namespace

void RegisterCharacterPictures(PictureRegistry& t) {
    add(t, "character.0", bear);
    add(t, "character.1", bunny);
    add(t, "character.2", frog);
    add(t, "character.3", cat);
    add(t, "character.4", owl);
    add(t, "character.5", dragon);
}

}  // namespace mt::art
