/*
 * Draws the menu's icons and the hill backdrop as layers of flat shapes, and registers each
 * picture under a string name. A painter receives a Raster and works in design units with y
 * growing downwards. Later fills cover earlier ones, so the order of statements is the stacking
 * order. Lock, arrows, note, speaker and fullscreen go through whiteIcon, while star, trophy,
 * trail and hills choose their own colours. RegisterMenuPictures hands the painters to the
 * registry, using small lambdas to bind the on/off and left/right variants.
 */
#include <cmath>
#include <numbers>

#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Icons are near-white with the ink outline, so a tint colours them like the buttons.
void whiteIcon(Raster& r, const Shape& s) {
    // Shadow, ink and face must be laid down in this order. The ink is the same shape grown by
    // 3.5, so only its rim stays visible.
    r.shadow(s.grown(3), 0, 2, 2, 0.3f);
    r.fill(s.grown(3.5f), kit::ink());
    r.fill(s, Paint(rgb(255, 255, 255), rgb(228, 222, 214), s.y0, s.y1));
}

void lock(Raster& r) {
    // The clip keeps y 6 to 54, which cuts off the closed bottom of the ring and leaves two legs.
    // The body starts at y 40 and swallows their ends.
    Shape shackle = (roundRect(50, 36, 20, 22, 18) - roundRect(50, 40, 11, 16, 10)) &
                    roundRect(50, 30, 30, 24, 0);
    Shape body = roundRect(50, 62, 28, 22, 7);
    whiteIcon(r, shackle | body);
    r.fill(circle(50, 58, 6) | roundRect(50, 68, 3, 7, 2), kit::ink());
}

void starIcon(Raster& r, bool filled) {
    Shape s = star(50, 53, 42, 19, 5);
    if (filled) {
        kit::blob(r, s, rgb(255, 206, 60), 3.5f);
        kit::sheen(r, s, 0.4f);
    } else {
        r.fill(s.grown(3.5f), kit::ink());
        r.fill(s, rgb(150, 130, 115));
    }
}

void arrow(Raster& r, bool right) {
    const float dir = right ? 1.0f : -1.0f;
    // Offsets from x = 50 are multiplied by dir, so the tip lands at 80 for right and 20 for left.
    Shape head = polygon({{50 + 30 * dir, 50}, {50 - 8 * dir, 18}, {50 - 8 * dir, 82}}).grown(3);
    Shape tail = roundRect(50 - 18 * dir, 50, 16, 11, 4);
    whiteIcon(r, head | tail);
}

void note(Raster& r, bool off) {
    Shape heads = ellipse(34, 72, 13, 10) | ellipse(70, 64, 13, 10);
    Shape stems = roundRect(45, 44, 3.5f, 28, 2) | roundRect(81, 36, 3.5f, 28, 2);
    Shape beam = polygon({{42, 14}, {84, 6}, {84, 20}, {42, 28}});
    whiteIcon(r, heads | stems | beam);
    if (off) {
        // The slash goes on after the finished icon, with its own ink rim to keep it readable over
        // the white.
        Shape slash = capsule({18, 18}, {84, 84}, 6);
        r.fill(slash.grown(3), kit::ink());
        r.fill(slash, rgb(235, 85, 75));
    }
}

void speaker(Raster& r, bool off) {
    Shape body = polygon({{14, 38}, {32, 38}, {54, 18}, {54, 82}, {32, 62}, {14, 62}}).grown(2);
    // A ring between radii 23 and 30 around the speaker's mouth, clipped to x 66 to 94 so that
    // only the right-hand arc remains.
    Shape waves = (circle(54, 50, 30) - circle(54, 50, 23)) & roundRect(80, 50, 14, 30, 0);
    whiteIcon(r, body | waves);
    if (off) {
        Shape slash = capsule({18, 18}, {84, 84}, 6);
        r.fill(slash.grown(3), kit::ink());
        r.fill(slash, rgb(235, 85, 75));
    }
}

void fullscreen(Raster& r) {
    Shape corners;
    // The first bracket is assigned rather than united, so the default-constructed Shape never
    // enters the union.
    bool first = true;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            Shape c = roundRect(50 + 30 * sx, 50 + 22 * sy, 10, 4, 2) |
                      roundRect(50 + 36 * sx, 50 + 16 * sy, 4, 10, 2);
            corners = first ? c : corners | c;
            first = false;
        }
    }
    whiteIcon(r, corners | roundRect(50, 50, 18, 11, 3));
}

void trophy(Raster& r) {
    // The lower clip ends at y 66, trimming the bowl's round bottom flat where the stem, starting
    // at 64, overlaps it.
    Shape cup = (roundRect(50, 32, 24, 22, 6) | circle(50, 46, 22)) & roundRect(50, 38, 30, 28, 0);
    Shape handles =
        (circle(24, 36, 12) - circle(24, 36, 6)) | (circle(76, 36, 12) - circle(76, 36, 6));
    Shape stem = roundRect(50, 72, 6, 8, 2) | roundRect(50, 84, 20, 6, 3);
    Shape all = cup | handles | stem;
    kit::blob(r, all, rgb(255, 200, 60), 3.2f);
    kit::sheen(r, cup, 0.45f);
}

// A board seen from above: a winding trail of discs, as a map's emblem.
void trail(Raster& r) {
    Shape path = capsule({18, 78}, {40, 56}, 5) | capsule({40, 56}, {64, 62}, 5) |
                 capsule({64, 62}, {82, 26}, 5);
    r.fill(path.grown(2.5f), kit::ink());
    r.fill(path, rgb(201, 164, 106));
    for (Vec2 p : {Vec2{18, 78}, Vec2{40, 56}, Vec2{64, 62}, Vec2{82, 26}})
        kit::blob(r, circle(p.x, p.y, 9), rgb(255, 246, 226), 2.5f, false);
}

// The menus' backdrop: sky, a sun and soft rolling hills in the forest's greens.
void hills(Raster& r) {
    r.fill(roundRect(80, 45, 80, 45, 0), Paint(rgb(150, 214, 240), rgb(236, 246, 220), 0, 60));
    r.fill(circle(128, 20, 11), rgb(255, 236, 150, 0.5f), 4);
    r.fill(circle(128, 20, 8), rgb(255, 226, 120));
    r.fill(ellipse(36, 16, 14, 5) | ellipse(46, 13, 10, 5), rgb(255, 255, 255, 0.9f), 1);
    r.fill(ellipse(100, 28, 12, 4) | ellipse(108, 25, 8, 4), rgb(255, 255, 255, 0.8f), 1);
    r.fill(ellipse(30, 92, 70, 40), Paint(rgb(126, 196, 96), rgb(78, 150, 64), 52, 92));
    r.fill(ellipse(130, 96, 80, 44), Paint(rgb(110, 182, 84), rgb(66, 132, 56), 54, 96));
    r.fill(ellipse(80, 110, 110, 40), Paint(rgb(94, 158, 69), rgb(58, 112, 46), 70, 110));
    for (int i = 0; i < 9; ++i) {
        // Nine trees, 18 units apart from x 8 to 152. The sine varies their height between 68 and
        // 80 and gives the same row on each paint.
        const float x = 8.0f + float(i) * 18.0f;
        const float y = 74.0f + 6.0f * std::sin(float(i) * 1.7f);
        r.fill(roundRect(x, y + 5, 1.2f, 4, 0.5f), rgb(110, 76, 50));
        r.fill(circle(x, y, 4.5f), rgb(52, 120, 52));
        r.fill(circle(x - 1.2f, y - 1.5f, 2.2f), rgb(86, 160, 76));
    }
    (void)kPi;
}

}  // namespace

void RegisterMenuPictures(PictureRegistry& t) {
    auto icon = [&t](const std::string& name, std::function<void(Raster&)> paint) {
        // Size 96 by 96 for a 100 by 100 design box.
        t.add(name, 96, 96, 100, 100, std::move(paint), 0);
    };
    icon("icon.lock", lock);
    icon("icon.star", [](Raster& r) { starIcon(r, true); });
    icon("icon.star.empty", [](Raster& r) { starIcon(r, false); });
    icon("icon.arrow.left", [](Raster& r) { arrow(r, false); });
    icon("icon.arrow.right", [](Raster& r) { arrow(r, true); });
    icon("icon.music", [](Raster& r) { note(r, false); });
    icon("icon.music.off", [](Raster& r) { note(r, true); });
    icon("icon.sound", [](Raster& r) { speaker(r, false); });
    icon("icon.sound.off", [](Raster& r) { speaker(r, true); });
    icon("icon.fullscreen", fullscreen);
    icon("icon.trophy", trophy);
    icon("icon.trail", trail);
    // The backdrop has its own 160 by 90 box, drawn at three times that size.
    t.add("bg.hills", 480, 270, 160, 90, hills, 0);
}

}  // namespace mt::art
