/*
 * Paints the interface's panels, seat badges and icons from simple shapes in design units, and
 * hands each painter to the registry under the name the screens use. Most painters work from back
 * to front: a shadow, an ink shape slightly larger than the body, the body with a vertical
 * gradient, then highlights, so moving a fill changes what covers what. Each painter's coordinates
 * assume the unit box given for it in RegisterInterfacePictures, so the two have to change
 * together. The painters keep no state between calls; the seat badges share one painter and differ
 * in the colour and symbol bound to them.
 */
#include <cmath>
#include <numbers>

#include "art/Art.h"
#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Interface bodies are near-white so a scene's tint colours them while the ink stays dark.
void panel(Raster& r) {
    // Shapes are given by centre and half-size: this one runs from 4 to 94 in y, the same two
    // numbers the gradient below uses. The 6 units left under it in the 100-unit box hold the ink
    // edge and the shadow.
    Shape body = roundRect(50, 49, 45, 45, 22);
    r.shadow(body, 0, 2.5f, 2.0f, 0.3f);
    r.fill(body.grown(2.5f), kit::ink());
    r.fill(body, Paint(rgb(255, 253, 248), rgb(238, 230, 218), 4, 94));
    // Subtracting the body shrunk by 5.5 from the body shrunk by 3.5 leaves a ring 2 units wide
    // just inside the edge.
    r.fill(body.grown(-3.5f) - body.grown(-5.5f), Rgba{1, 1, 1, 0.8f});
}

void button(Raster& r) {
    Shape body = roundRect(50, 46, 45, 41, 24);
    // The lip is the same body 5 units lower. Painted first, it stays visible only along the
    // bottom, which gives the button its thickness; painted after the body it would cover the
    // face.
    Shape lip = body.moved(0, 5);
    r.shadow(lip, 0, 2.0f, 2.0f, 0.3f);
    r.fill(lip.grown(2.5f), kit::ink());
    r.fill(lip, rgb(175, 168, 160));
    r.fill(body.grown(2.5f), kit::ink());
    r.fill(body, Paint(rgb(255, 255, 255), rgb(225, 220, 212), 5, 87));
    Shape gloss = roundRect(50, 24, 36, 11, 11);
    // The mask keeps the gloss at least 4 units inside the body's edge, rounded corners included.
    r.fillMasked(gloss, body.grown(-4), Rgba{1, 1, 1, 0.6f});
}

void card(Raster& r) {
    Shape body = roundRect(50, 69, 45, 65, 12);
    r.shadow(body, 0, 2.5f, 2.0f, 0.3f);
    r.fill(body.grown(2.5f), kit::ink());
    r.fill(body, Paint(rgb(255, 252, 245), rgb(235, 228, 214), 4, 134));
    Shape inner = roundRect(50, 69, 37, 57, 8);
    r.fill(inner.grown(1.5f), withAlpha(kit::ink(), 0.35f));
    r.fill(inner, Paint(rgb(250, 246, 236), rgb(242, 236, 224), 12, 126));
}

// The gradient runs from dark at the top to light at the bottom, the reverse of the panel and
// button, so the meter looks hollow rather than raised.
void meter(Raster& r) {
    Shape body = roundRect(100, 25, 96, 21, 21);
    r.shadow(body, 0, 2.0f, 2.0f, 0.3f);
    r.fill(body.grown(2.5f), kit::ink());
    r.fill(body, Paint(rgb(120, 100, 90), rgb(200, 185, 170), 4, 46));
    r.fill(body.grown(-3.5f) - body.grown(-5.0f), Rgba{1, 1, 1, 0.25f});
}

void seat(Raster& r, Rgba color, const Shape& symbol) {
    Shape disc = circle(50, 49, 42);
    kit::blob(r, disc, color, 3.0f);
    kit::sheen(r, disc, 0.3f);
    r.fill(symbol.grown(3.0f), kit::ink());
    // The gradient spans the symbol's own top and bottom, so symbols of different heights all get
    // the full range of shading.
    r.fill(symbol, Paint(rgb(255, 255, 255), rgb(235, 230, 225), symbol.y0, symbol.y1));
}

void iconPause(Raster& r) {
    for (float x : {36.0f, 64.0f}) {
        // Half-width 9 around 36 and 64 leaves a gap of 10 units between the bars; the 3.5 units
        // of ink on each side narrow it to 3.
        Shape bar = roundRect(x, 50, 9, 30, 4);
        r.shadow(bar.grown(3), 0, 2, 2, 0.3f);
        r.fill(bar.grown(3.5f), kit::ink());
        r.fill(bar, Paint(rgb(255, 255, 255), rgb(230, 225, 220), 20, 80));
    }
}

void iconSpeed(Raster& r) {
    // The two triangles are joined before they are outlined, so the ink runs around the pair and
    // not across the place where they meet.
    Shape both =
        regular(36, 50, 24, 3, kPi / 2).grown(2.0f) | regular(62, 50, 24, 3, kPi / 2).grown(2.0f);
    r.shadow(both.grown(3), 0, 2, 2, 0.3f);
    r.fill(both.grown(3.5f), kit::ink());
    r.fill(both, Paint(rgb(255, 255, 255), rgb(230, 225, 220), 25, 75));
}

void iconHeart(Raster& r) {
    Shape h = heart(50, 52, 40);
    kit::blob(r, h, rgb(240, 70, 90), 3.5f);
    r.fill(ellipse(36, 38, 8, 5), Rgba{1, 1, 1, 0.55f}, 1.0f);
}

void iconMarble(Raster& r) {
    Shape m = circle(50, 50, 40);
    kit::blob(r, m, rgb(70, 150, 235), 3.0f);
    // A disc minus a slightly shifted, smaller disc leaves a crescent; the intersection confines
    // it to the marble shrunk by 3 units.
    Shape swirl = (circle(56, 56, 26) - circle(50, 48, 24)) & m.grown(-3);
    r.fill(swirl, rgb(255, 220, 80, 0.9f));
    r.fill(ellipse(36, 32, 12, 7), Rgba{1, 1, 1, 0.7f}, 1.5f);
    r.fill(circle(66, 70, 4), Rgba{1, 1, 1, 0.35f}, 1.0f);
}

// Design box 320 x 120: a ribbon with folded tails at both ends, near-white so the scene tints it.
void banner(Raster& r) {
    // The tails come before the band because it has to cover their inner ends: the left tail
    // reaches x = 60 while the band starts at x = 40.
    for (bool left : {true, false}) {
        const float x0 = left ? 6.0f : 314.0f, x1 = left ? 60.0f : 260.0f;
        const float notch = left ? 24.0f : 296.0f;
        // The fifth point lies inward of the outer edge, at x = 24 against 6 on the left, and cuts
        // the V into the ribbon's end.
        Shape tail = polygon({{x0, 40}, {x1, 40}, {x1, 104}, {x0, 104}, {notch, 72}});
        r.shadow(tail, 0, 2.5f, 2.0f, 0.3f);
        r.fill(tail.grown(2.5f), kit::ink());
        r.fill(tail, rgb(200, 190, 182));
        // The fold where the tail tucks under the band.
        Shape fold = polygon({{left ? 44.0f : 276.0f, 88}, {x1, 88}, {x1, 104}});
        // The fold starts at y = 88 and the band ends at y = 90, so the band painted later
        // overlaps it and no gap shows at the join.
        r.fill(fold, rgb(150, 140, 134));
    }
    Shape band = roundRect(160, 56, 120, 34, 8);
    r.shadow(band, 0, 3.0f, 2.5f, 0.3f);
    r.fill(band.grown(2.5f), kit::ink());
    r.fill(band, Paint(rgb(255, 255, 255), rgb(228, 222, 214), 22, 90));
    r.fill(roundRect(160, 32, 110, 5, 4), Rgba{1, 1, 1, 0.55f});
    r.fill(band.grown(-6) - band.grown(-8), Rgba{1, 1, 1, 0.5f});
}

// A round medal with a raised rim, for a number that stands out (the round on the banner).
void medal(Raster& r) {
    Shape disc = circle(50, 50, 44);
    r.shadow(disc, 0, 2.5f, 2.0f, 0.35f);
    r.fill(disc.grown(2.5f), kit::ink());
    r.fill(disc, Paint(rgb(255, 226, 110), rgb(226, 160, 40), 6, 94));
    Shape face = circle(50, 50, 34);
    // A half-transparent ink edge 1.5 units wide separates the face from the rim, which is the 10
    // units between radius 34 and radius 44.
    r.fill(face.grown(1.5f), withAlpha(kit::ink(), 0.5f));
    r.fill(face, Paint(rgb(255, 246, 214), rgb(250, 214, 120), 16, 84));
    kit::sheen(r, face, 0.3f);
}

// A round clock at ten past ten: time to answer (the duel settings).
void iconClock(Raster& r) {
    Shape face = circle(50, 52, 38);
    r.shadow(face, 0, 2.5f, 2.0f, 0.3f);
    r.fill(face.grown(3.5f), kit::ink());
    r.fill(face, Paint(rgb(255, 255, 255), rgb(232, 226, 218), 14, 90));
    for (int i = 0; i < 12; ++i) {
        // The angle runs clockwise from twelve, hence sine for x and minus cosine for y, as y
        // grows downwards. For i = 3 it is a quarter turn and the mark starts at (82, 52), three
        // o'clock.
        const float a = 2 * kPi * float(i) / 12;
        // Marks at twelve, three, six and nine are twice as long as the others.
        const float len = i % 3 == 0 ? 8.0f : 4.0f;
        kit::stroke(r, {50 + 32 * std::sin(a), 52 - 32 * std::cos(a)},
                    {50 + (32 - len) * std::sin(a), 52 - (32 - len) * std::cos(a)}, 1.6f,
                    kit::ink());
    }
    kit::stroke(r, {50, 52}, {34, 42}, 3.2f, kit::ink());
    kit::stroke(r, {50, 52}, {66, 34}, 2.4f, kit::ink());
    // Painted last, to cover the point where both hands start.
    r.fill(circle(50, 52, 4.5f), rgb(235, 85, 75));
}

// A globe with its meridians and parallels: the language setting.
void iconLanguage(Raster& r) {
    Shape face = circle(50, 52, 38);
    r.shadow(face, 0, 2.5f, 2.0f, 0.3f);
    r.fill(face.grown(3.5f), kit::ink());
    r.fill(face, Paint(rgb(150, 210, 250), rgb(80, 150, 220), 14, 90));
    // Each meridian an ellipse of its own half-width, drawn as short strokes.
    for (float half : {0.0f, 17.0f, 31.0f}) {
        constexpr int kSteps = 24;
        for (int i = 0; i < kSteps; ++i) {
            // The angle goes from minus to plus a quarter turn, so y runs from 14 at the top of
            // the globe to 90 at the bottom. Each step draws a left and a right stroke; with a
            // half-width of 0 both fall on the straight middle line.
            const float a0 = kPi * float(i) / kSteps - kPi / 2;
            const float a1 = kPi * float(i + 1) / kSteps - kPi / 2;
            for (float side : {-1.0f, 1.0f}) {
                kit::stroke(r, {50 + side * half * std::cos(a0), 52 + 38 * std::sin(a0)},
                            {50 + side * half * std::cos(a1), 52 + 38 * std::sin(a1)}, 2.2f,
                            kit::ink());
            }
        }
    }
    for (float dy : {-19.0f, 0.0f, 19.0f}) {
        // Half the chord of the radius 38 circle at this height, so each parallel ends on the
        // outline: about 32.9 units at 19 above or below the centre, and 38 through it.
        const float half = std::sqrt(38.0f * 38.0f - dy * dy);
        kit::stroke(r, {50 - half, 52 + dy}, {50 + half, 52 + dy}, 2.2f, kit::ink());
    }
}

}  // namespace

void RegisterInterfacePictures(PictureRegistry& t) {
    // Takes the slice before the painter, unlike the registry, so that each call below ends with
    // the function it registers.
    auto add = [&t](const std::string& name, int w, int h, float uw, float uh, int slice,
                    std::function<void(Raster&)> paint) {
        t.add(name, w, h, uw, uh, std::move(paint), slice);
    };
    add("ui.panel", 96, 96, 100, 100, 32, panel);
    add("ui.button", 96, 96, 100, 100, 34, button);
    // 140 units high, not 100: card() paints down to y = 134 and would be cut off in a square box.
    add("ui.card", 96, 136, 100, 140, 26, card);
    add("ui.meter", 192, 48, 200, 50, 22, meter);
    add("ui.banner", 320, 120, 320, 120, 0, banner);
    add("ui.medal", 96, 96, 100, 100, 0, medal);
    Rgba seatColors[4];
    for (int s = 0; s < 4; ++s) {
        const auto& c = kSeatColours[std::size_t(s)];
        seatColors[s] = rgb(c[0], c[1], c[2]);
    }
    // In seat order, matching kSeatColours index by index. The ring is a disc of 22 with a disc of
    // 12 taken out.
    const Shape seatSymbols[4] = {kit::symbolCircle(50, 49, 22) - kit::symbolCircle(50, 49, 12),
                                  kit::symbolTriangle(50, 49, 25), kit::symbolSquare(50, 49, 25),
                                  kit::symbolStar(50, 49, 28)};
    for (int s = 0; s < 4; ++s) {
        // Colour and symbol are captured by value because the painter can run after this function
        // has returned and its arrays are gone.
        add("seat." + std::to_string(s), 96, 96, 100, 100, 0,
            [c = seatColors[s], sym = seatSymbols[s]](Raster& r) { seat(r, c, sym); });
    }
    add("icon.pause", 96, 96, 100, 100, 0, iconPause);
    add("icon.speed", 96, 96, 100, 100, 0, iconSpeed);
    add("icon.heart", 96, 96, 100, 100, 0, iconHeart);
    add("icon.marble", 96, 96, 100, 100, 0, iconMarble);
    add("icon.clock", 96, 96, 100, 100, 0, iconClock);
    add("icon.language", 96, 96, 100, 100, 0, iconLanguage);
}

}  // namespace mt::art
