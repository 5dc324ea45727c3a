/*
 * Paints card faces, the card back, the empty place and the special glow, and registers them as
 * pictures. A face is built in layers that must keep their order: the coloured paper with its
 * window, the symbol, the row of seats at the foot, then the corner badges. The symbol decides
 * both the frame's colour and the drawing in the window. The symbol painters share a few shape
 * helpers and an outlined style, and nothing is kept between calls.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/CardFaces.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Where the symbol sits on the face.
constexpr float kCx = 50.0f;
// Ten units above the card's middle at y 70, which leaves room for the row of seats at y 122.
constexpr float kCy = 60.0f;

// There is no default case, so a compiler can warn when a new symbol lacks a colour. The grey
// after the switch serves values outside the enum.
Rgba SymbolColor(CardSymbol s) {
    switch (s) {
        case CardSymbol::Points:
            return rgb(245, 196, 60);
        case CardSymbol::Damage:
            return rgb(226, 74, 62);
        case CardSymbol::Heal:
            return rgb(88, 184, 96);
        case CardSymbol::Steal:
            return rgb(146, 96, 200);
        case CardSymbol::Skip:
            return rgb(118, 168, 226);
        case CardSymbol::Multiplier:
            return rgb(246, 142, 42);
        case CardSymbol::Swap:
            return rgb(42, 172, 166);
        case CardSymbol::Reverse:
            return rgb(172, 112, 62);
        case CardSymbol::Battle:
            return rgb(92, 96, 124);
        case CardSymbol::Randomize:
            return rgb(230, 106, 178);
        case CardSymbol::Throw:
            return rgb(58, 94, 190);
    }
    return rgb(200, 200, 200);
}

Rgba Gold() {
    return rgb(255, 204, 64);
}

// A rectangle turned by `angle` radians about its centre, corners rounded by `round`.
Shape Turned(float cx, float cy, float hw, float hh, float angle, float round) {
    const float c = std::cos(angle), s = std::sin(angle);
    auto at = [&](float x, float y) { return Vec2{cx + x * c - y * s, cy + x * s + y * c}; };
    // The rectangle is shrunk by the rounding first and grown back by it, so the outer size stays
    // as asked: 11 x 17 with rounding 3 becomes an 8 x 14 polygon grown by 3. The rounding must
    // stay below both half sizes.
    const float w = hw - round, h = hh - round;
    return polygon({at(-w, -h), at(w, -h), at(w, h), at(-w, h)}).grown(round);
}

// Part of a ring between two angles (radians, 0 to the right, growing clockwise on screen).
Shape Arc(float cx, float cy, float radius, float half, float from, float to) {
    Shape ring = circle(cx, cy, radius + half) - circle(cx, cy, radius - half);
    std::vector<Vec2> wedge{{cx, cy}};
    const int steps = 16;
    // The wedge's outer points lie well beyond the ring, so the straight lines between them never
    // cut into it. For radius 20 and half width 4.5 the ring ends at 24.5 and the points lie at
    // 39.2.
    const float reach = (radius + half) * 1.6f;
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * float(i) / steps;
        wedge.push_back({cx + reach * std::cos(a), cy + reach * std::sin(a)});
    }
    return ring & polygon(wedge);
}

// An arrowhead with its tip at `tip`, pointing along `angle`.
Shape Head(Vec2 tip, float angle, float size) {
    const float c = std::cos(angle), s = std::sin(angle);
    auto at = [&](float along, float across) {
        return Vec2{tip.x + along * c - across * s, tip.y + along * s + across * c};
    };
    // The head is as long as size and 1.6 times as wide. A tip at (80, 82) with angle 0 and size
    // 10 has its back corners at (70, 74) and (70, 90).
    return polygon({tip, at(-size, size * 0.8f), at(-size, -size * 0.8f)});
}

// A white-topped symbol with the ink outline and a soft shadow.
void Icon(Raster& r, const Shape& s, Rgba color, float outline = 2.6f) {
    // Shadow, ink and colour go down in this order; the ink is the same shape grown by the
    // outline. The gradient runs over the shape's own height, so an icon is lightest at its top
    // whatever its place.
    r.shadow(s.grown(outline), 0.0f, 2.0f, 2.0f, 0.25f);
    r.fill(s.grown(outline), kit::ink());
    r.fill(s, Paint(shade(color, 0.3f), shade(color, -0.15f), s.y0, s.y1));
}

void Marble(Raster& r, float cx, float cy, float radius) {
    Shape m = circle(cx, cy, radius);
    kit::blob(r, m, rgb(70, 150, 235), 2.4f);
    // A crescent: a disc shifted to the lower right minus a slightly smaller disc shifted up. For
    // radius 20 that is a disc of 13 minus one of 12. The intersection keeps it clear of the
    // marble's edge.
    Shape swirl = (circle(cx + radius * 0.15f, cy + radius * 0.15f, radius * 0.65f) -
                   circle(cx, cy - radius * 0.05f, radius * 0.6f)) &
                  m.grown(-1.5f);
    r.fill(swirl, rgb(255, 220, 80, 0.9f));
    r.fill(ellipse(cx - radius * 0.35f, cy - radius * 0.45f, radius * 0.3f, radius * 0.18f),
           Rgba{1, 1, 1, 0.7f}, 0.8f);
}

void PaintPoints(Raster& r, int pips) {
    // Worths outside 1 to 3 are pulled in: 0 is drawn as one marble and 5 as three.
    const int n = std::clamp(pips, 1, 3);
    if (n == 1) {
        Marble(r, kCx, kCy, 20);
    } else if (n == 2) {
        // The two centres are about 27 apart and the radii add up to 30, so the second marble
        // overlaps the first.
        Marble(r, kCx - 12, kCy + 6, 15);
        Marble(r, kCx + 12, kCy - 6, 15);
    } else {
        Marble(r, kCx - 14, kCy + 10, 13);
        Marble(r, kCx + 14, kCy + 10, 13);
        Marble(r, kCx, kCy - 12, 13);
    }
}

void PaintDamage(Raster& r) {
    // Seven corners in order round the bolt; the middle four at y 64 and 52 make the step in the
    // zigzag.
    Shape bolt = polygon({{58, 30}, {34, 64}, {48, 64}, {40, 92}, {68, 52}, {53, 52}, {64, 30}});
    Icon(r, bolt.grown(0.8f), rgb(255, 222, 70));
    r.fill(capsule({56, 36}, {44, 56}, 1.4f), Rgba{1, 1, 1, 0.6f});
}

void PaintHeal(Raster& r) {
    Shape h = heart(kCx, kCy + 2, 27);
    Icon(r, h, rgb(240, 80, 100), 3.0f);
    // Joining the two bars first gives the plus one outline, with no ink crossing its middle.
    Shape plus = roundRect(kCx, kCy, 12, 4, 1.5f) | roundRect(kCx, kCy, 4, 12, 1.5f);
    r.fill(plus.grown(1.8f), kit::ink());
    r.fill(plus, rgb(255, 255, 255));
}

void PaintSteal(Raster& r) {
    // A horseshoe magnet pulling a marble towards it.
    Shape ring = circle(42, kCy, 22) - circle(42, kCy, 11);
    // The box removes the ring's right side from x 42 on, 12 units above and below the middle.
    // That leaves two arms that open towards the marble at x 76.
    Shape horseshoe = ring - roundRect(60, kCy, 18, 12, 0);
    Icon(r, horseshoe, rgb(225, 60, 60));
    for (float y : {kCy - 16.5f, kCy + 16.5f}) {
        Shape tip = roundRect(48, y, 6, 5.5f, 1.0f);
        r.fill(tip.grown(2.2f), kit::ink());
        r.fill(tip, rgb(235, 235, 240));
    }
    Marble(r, 76, kCy, 9);
    // Two short pull lines between the magnet's tips, which end at x 54, and the marble, which
    // begins at x 67.
    for (float y : {kCy - 5.0f, kCy + 5.0f})
        kit::stroke(r, {60, y}, {64, y}, 1.2f, withAlpha(kit::ink(), 0.6f));
}

void PaintSkip(Raster& r) {
    // An hourglass: the turn waits.
    Shape glass = polygon({{34, 36}, {66, 36}, {53, kCy}, {66, 84}, {34, 84}, {47, kCy}});
    Icon(r, glass.grown(1.0f), rgb(240, 244, 255));
    r.fill(polygon({{40, 42}, {60, 42}, {50, 54}}), rgb(240, 200, 110));
    r.fill(polygon({{50, 70}, {61, 80}, {39, 80}}), rgb(240, 200, 110));
    // The bars cover the flat ends of the glass at y 36 and 84, so they are painted after it.
    for (float y : {33.0f, 87.0f}) {
        Shape bar = roundRect(kCx, y, 20, 4, 2);
        r.fill(bar.grown(2.2f), kit::ink());
        r.fill(bar, rgb(180, 120, 70));
    }
}

void PaintMultiplier(Raster& r) {
    // A die racing ahead, with speed lines.
    for (int i = 0; i < 3; ++i) {
        float y = kCy - 10 + 10.0f * float(i);
        // The middle line ends at x 31, the outer two at x 28.
        kit::stroke(r, {16, y}, {28 + 3.0f * float(i % 2), y}, 2.2f, Rgba{1, 1, 1, 0.9f});
    }
    Shape die = roundRect(52, kCy, 17, 17, 5);
    Icon(r, die, rgb(255, 255, 255));
    for (Vec2 p : {Vec2{44, kCy - 8}, Vec2{60, kCy - 8}, Vec2{52, kCy}, Vec2{44, kCy + 8},
                   Vec2{60, kCy + 8}})
        r.fill(circle(p.x, p.y, 3.0f), kit::ink());
    // Two arrowheads pointing up, the second 10 lower. They are joined before the ink is laid,
    // because the grown outlines overlap and one head's ink would otherwise run over the other's
    // yellow.
    Shape chevron = Head({79, kCy - 14}, -kPi / 2, 8);
    chevron = chevron | chevron.moved(0, 10);
    r.fill(chevron.grown(1.8f), kit::ink());
    r.fill(chevron, rgb(255, 236, 90));
}

void PaintSwap(Raster& r) {
    // Two arrows chasing each other round a circle: two places trade.
    Shape top = Arc(kCx, kCy, 20, 4.5f, kPi * 1.08f, kPi * 1.85f);
    Shape bottom = Arc(kCx, kCy, 20, 4.5f, kPi * 0.08f, kPi * 0.85f);
    // The tip sits at the arc's end, moved 4 outward, at about (71.8, 50.9), and points down along
    // the circle. The other head mirrors it through the centre.
    Shape headTop = Head({kCx + 20 * std::cos(kPi * 1.85f) + 4, kCy + 20 * std::sin(kPi * 1.85f)},
                         kPi * 0.4f, 10);
    Shape headBottom = Head(
        {kCx + 20 * std::cos(kPi * 0.85f) - 4, kCy + 20 * std::sin(kPi * 0.85f)}, kPi * 1.4f, 10);
    Icon(r, top | headTop, rgb(255, 255, 255));
    Icon(r, bottom | headBottom, rgb(255, 236, 90));
}

void PaintReverse(Raster& r) {
    // A U-turn: back the way the piece came.
    Shape hook = Arc(52, 52, 16, 5, -kPi * 0.5f, kPi * 0.5f) | roundRect(40, 36, 12, 5, 2.5f) |
                 roundRect(44, 68, 8, 5, 2.5f);
    Shape head = Head({22, 68}, kPi, 13);
    Icon(r, hook | head, rgb(255, 255, 255), 2.8f);
    r.fill(circle(72, 86, 7).grown(2.0f), kit::ink());
    r.fill(circle(72, 86, 7), rgb(246, 214, 150));
}

void PaintBattle(Raster& r) {
    // Crossed swords.
    for (int side = 0; side < 2; ++side) {
        // The second sword is the first mirrored about the middle; being painted later, it crosses
        // over the first.
        const float dir = side == 0 ? 1.0f : -1.0f;
        const Vec2 tip{kCx + dir * 22, kCy - 26};
        const Vec2 hilt{kCx - dir * 15, kCy + 17};
        const float len = std::hypot(hilt.x - tip.x, hilt.y - tip.y);
        // The unit vector from tip to hilt places the other parts: the guard reaches 9 to either
        // side across it and the grip runs 10 further along it. The length cannot be zero, as tip
        // and hilt are fixed apart.
        const Vec2 along{(hilt.x - tip.x) / len, (hilt.y - tip.y) / len};
        const Vec2 across{-along.y, along.x};
        Icon(r, capsule(tip, hilt, 4.2f), rgb(230, 236, 245), 2.2f);
        const Shape guard = capsule({hilt.x - across.x * 9, hilt.y - across.y * 9},
                                    {hilt.x + across.x * 9, hilt.y + across.y * 9}, 3.2f);
        Icon(r, guard, rgb(240, 190, 70), 2.0f);
        const Vec2 pommel{hilt.x + along.x * 10, hilt.y + along.y * 10};
        Icon(r, capsule(hilt, pommel, 3.0f), rgb(150, 90, 60), 2.0f);
    }
}

void PaintRandomize(Raster& r) {
    // Three cards fanned out, dealt anew.
    const float angles[3] = {-0.45f, 0.0f, 0.45f};
    const Rgba tints[3] = {rgb(255, 236, 90), rgb(255, 255, 255), rgb(120, 220, 255)};
    for (int i = 0; i < 3; ++i) {
        float x = kCx + (float(i) - 1.0f) * 14.0f;
        float y = kCy + (i == 1 ? -4.0f : 4.0f);
        Icon(r, Turned(x, y, 11, 17, angles[i], 3), tints[i], 2.2f);
    }
    // The marks wait until the three cards are down. The cards are 22 wide but only 14 apart, so
    // in a single loop the next card would cover part of the mark before it.
    for (int i = 0; i < 3; ++i) {
        Shape pip =
            regular(kCx + (float(i) - 1.0f) * 14.0f, kCy + (i == 1 ? -4.0f : 4.0f), 4.5f, 4);
        r.fill(pip.grown(1.2f), kit::ink());
        // Taking the next card's tint keeps a mark from having the colour of its own card: white
        // on yellow, blue on white, yellow on blue.
        r.fill(pip, tints[(i + 1) % 3]);
    }
}

void PaintThrow(Raster& r) {
    // A card flung out of the hand.
    for (int i = 0; i < 3; ++i) {
        float y = kCy - 18 + 9.0f * float(i);
        kit::stroke(r, {18, y + 10}, {34, y + 4}, 2.0f, Rgba{1, 1, 1, 0.9f});
    }
    Icon(r, Turned(58, kCy - 6, 13, 19, 0.5f, 3), rgb(255, 255, 255), 2.4f);
    // The shaft ends at x 70, where the head's base begins, and both get one outline.
    Shape arrow = capsule({46, 82}, {70, 82}, 3.5f) | Head({80, 82}, 0, 10);
    Icon(r, arrow, rgb(255, 236, 90), 2.2f);
}

// A new symbol needs a case here as well as in SymbolColor; without one the window stays empty.
// The pips count reaches the Points face alone.
void PaintSymbol(Raster& r, const CardFaceLook& look) {
    switch (look.symbol) {
        case CardSymbol::Points:
            PaintPoints(r, look.pips);
            break;
        case CardSymbol::Damage:
            PaintDamage(r);
            break;
        case CardSymbol::Heal:
            PaintHeal(r);
            break;
        case CardSymbol::Steal:
            PaintSteal(r);
            break;
        case CardSymbol::Skip:
            PaintSkip(r);
            break;
        case CardSymbol::Multiplier:
            PaintMultiplier(r);
            break;
        case CardSymbol::Swap:
            PaintSwap(r);
            break;
        case CardSymbol::Reverse:
            PaintReverse(r);
            break;
        case CardSymbol::Battle:
            PaintBattle(r);
            break;
        case CardSymbol::Randomize:
            PaintRandomize(r);
            break;
        case CardSymbol::Throw:
            PaintThrow(r);
            break;
    }
}

// A little seat: the user ringed, others plain.
void Seat(Raster& r, float cx, float cy, bool user, bool aimed) {
    Shape s = circle(cx, cy, 4.2f);
    r.fill(s.grown(1.6f), kit::ink());
    r.fill(s, user ? Gold() : rgb(255, 255, 255));
    // The ring marks a seat the card reaches, while the gold fill marks the user, so the two can
    // appear apart. It begins at 6.0, just outside the inked disc that ends at 5.8.
    if (aimed) {
        Shape ring = circle(cx, cy, 7.5f) - circle(cx, cy, 6.0f);
        r.fill(ring, kit::ink());
    }
}

// The foot of the face: whom the card reaches.
void PaintAim(Raster& r, CardAim aim) {
    // The middle of the pale strip that Paper lays at the foot; the two must move together.
    const float y = 122.0f;
    switch (aim) {
        case CardAim::None:
            break;
        case CardAim::Self:
            Seat(r, kCx, y, true, true);
            break;
        case CardAim::One:
            Seat(r, kCx - 14, y, true, false);
            r.fill(Head({kCx + 4, y}, 0, 6).grown(0.8f), kit::ink());
            Seat(r, kCx + 14, y, false, true);
            break;
        // The ringed seat stands next to the user and a plain one further off, which shows that
        // distance picks the target.
        case CardAim::Closest:
            Seat(r, kCx - 14, y, true, false);
            Seat(r, kCx + 2, y, false, true);
            Seat(r, kCx + 18, y, false, false);
            break;
        case CardAim::Others:
            for (int i = 0; i < 3; ++i) Seat(r, kCx - 14 + 14.0f * float(i), y, false, true);
            break;
        case CardAim::All:
            // Four seats at x 29, 43, 57 and 71, the first being the user. With their rings they
            // span 21.5 to 78.5, inside the strip's 16 to 84.
            for (int i = 0; i < 4; ++i) Seat(r, kCx - 21 + 14.0f * float(i), y, i == 0, true);
            break;
    }
}

Shape Body() {
    // Spans x 5 to 95 and y 4 to 136. The ink outline of 2.6 still fits in the 100 x 140 picture;
    // a larger body would have its outline cut off.
    return roundRect(50, 70, 45, 66, 10);
}

// The card's paper: a coloured frame and a light window for the symbol.
void Paper(Raster& r, Rgba color, bool goldRim) {
    Shape body = Body();
    r.shadow(body, 0, 2.5f, 2.5f, 0.3f);
    r.fill(body.grown(2.6f), kit::ink());
    r.fill(body, Paint(shade(color, 0.25f), shade(color, -0.12f), body.y0, body.y1));
    if (goldRim) {
        // A band from 2 to 5.5 units inside the edge. It ends at x 10.5, before the window's dark
        // border starts at x 12.4.
        Shape rim = body.grown(-2.0f) - body.grown(-5.5f);
        r.fill(rim, Paint(rgb(255, 236, 140), rgb(225, 160, 40), body.y0, body.y1));
    }
    Shape window = roundRect(50, 62, 36, 46, 9);
    r.fill(window.grown(1.6f), withAlpha(kit::ink(), 0.45f));
    r.fill(window,
           Paint(rgb(255, 252, 244), mix(rgb(255, 248, 234), color, 0.25f), window.y0, window.y1));
    // A soft tinted disc behind the symbol, centred on the same point as the symbols.
    r.fill(circle(kCx, kCy, 30), withAlpha(mix(color, rgb(255, 255, 255), 0.55f), 0.55f), 4.0f);
    Shape foot = roundRect(50, 122, 34, 9, 8);
    r.fill(foot, withAlpha(rgb(255, 255, 255), 0.55f));
    kit::sheen(r, body.grown(-4.0f), 0.22f);
}

void StarBadge(Raster& r) {
    // The star takes the top right corner and the crown the top left, so a card can carry both.
    Shape s = star(83, 17, 12, 5.5f, 5).grown(0.8f);
    r.shadow(s, 0, 1.5f, 1.5f, 0.3f);
    r.fill(s.grown(2.2f), kit::ink());
    r.fill(s, Paint(rgb(255, 244, 160), rgb(245, 170, 30), 5, 29));
}

void CrownBadge(Raster& r) {
    Shape crown = polygon({{7, 24}, {7, 11}, {12, 17}, {17, 8}, {22, 17}, {27, 11}, {27, 24}});
    r.shadow(crown, 0, 1.5f, 1.5f, 0.3f);
    r.fill(crown.grown(2.2f), kit::ink());
    r.fill(crown, Paint(rgb(255, 244, 160), rgb(245, 170, 30), 8, 24));
    r.fill(circle(17, 20, 2.0f), rgb(230, 70, 90));
}

}  // namespace

void PaintCardFace(Raster& r, const CardFaceLook& look) {
    const Rgba color = SymbolColor(look.symbol);
    // The exclusive flag acts twice: here as the gold rim under the symbol, and at the end as the
    // crown. The badges come last because they overlap the frame and the window.
    Paper(r, color, look.exclusive);
    PaintSymbol(r, look);
    PaintAim(r, look.aim);
    if (look.hasSpecial) StarBadge(r);
    if (look.exclusive) CrownBadge(r);
}

void PaintCardBack(Raster& r) {
    Shape body = Body();
    r.shadow(body, 0, 2.5f, 2.5f, 0.3f);
    r.fill(body.grown(2.6f), kit::ink());
    r.fill(body, Paint(rgb(90, 110, 200), rgb(50, 60, 140), body.y0, body.y1));
    Shape inner = roundRect(50, 70, 36, 56, 7);
    r.fill(inner.grown(2.0f) - inner, Rgba{1, 1, 1, 0.55f});
    // A lattice of small diamonds behind one big marble.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Odd rows shift by half the column step: even rows start at x 27, odd ones at 34.5.
            float x = 27.0f + 15.0f * float(col) + (row % 2 ? 7.5f : 0.0f);
            float y = 25.0f + 15.0f * float(row);
            r.fillMasked(regular(x, y, 4.0f, 4), inner.grown(-2.0f), Rgba{1, 1, 1, 0.16f});
        }
    }
    // The pale glow and the marble hide the diamonds in the middle.
    r.fill(circle(50, 70, 22), withAlpha(rgb(255, 255, 255), 0.2f), 3.0f);
    Marble(r, 50, 70, 17);
}

void PaintNoCardUsed(Raster& r) {
    // An empty place: a dashed outline and a faint card shape.
    Shape body = Body().grown(-2.0f);
    r.fill(body, Rgba{1, 1, 1, 0.28f});
    const int dashes = 28;
    for (int i = 0; i < dashes; ++i) {
        float t = float(i) / float(dashes);
        // Walk round the rounded rectangle by its perimeter, roughly.
        float p = t * 2.0f * (86.0f + 128.0f);
        // p counts units along the outline, 428 in all: top up to 86, right side up to 214, bottom
        // up to 300, then the left side. Dot 6, at about 91.7, lands 5.7 down the right side. The
        // corners are treated as square, and t stays below 1, so no dot repeats the first.
        Vec2 a;
        if (p < 86.0f) {
            a = {7.0f + p, 6.0f};
        } else if (p < 86.0f + 128.0f) {
            a = {93.0f, 6.0f + (p - 86.0f)};
        } else if (p < 172.0f + 128.0f) {
            a = {93.0f - (p - 214.0f), 134.0f};
        } else {
            a = {7.0f, 134.0f - (p - 300.0f)};
        }
        r.fill(circle(a.x, a.y, 2.2f), withAlpha(kit::ink(), 0.55f));
    }
    // A ring with a slanting bar. The bar's half length of 15 ends inside the ring's band of 11 to
    // 16. Filled as one shape, the half clear ink does not darken where they cross.
    Shape none = (circle(50, 70, 16) - circle(50, 70, 11)) | Turned(50, 70, 2.6f, 15, kPi / 4, 1);
    r.fill(none, withAlpha(kit::ink(), 0.45f));
}

void PaintSpecialGlow(Raster& r) {
    const float cx = 50, cy = 50;
    r.fill(circle(cx, cy, 40), rgb(255, 230, 120, 0.55f), 10.0f);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart, with tips at 48 so that they stay inside the square of
        // 100.
        float a = 2.0f * kPi * float(i) / 12.0f;
        Vec2 tip{cx + 48 * std::cos(a), cy + 48 * std::sin(a)};
        Vec2 left{cx + 16 * std::cos(a - 0.18f), cy + 16 * std::sin(a - 0.18f)};
        Vec2 right{cx + 16 * std::cos(a + 0.18f), cy + 16 * std::sin(a + 0.18f)};
        r.fill(polygon({left, tip, right}), rgb(255, 240, 150, 0.55f), 1.5f);
    }
}

void RegisterCardBasics(PictureRegistry& registry) {
    registry.add(CardBackPicture(), kCardFacePixelsW, kCardFacePixelsH, kCardFaceUnitsW,
                 kCardFaceUnitsH, PaintCardBack);
    registry.add(NoCardUsedPicture(), kCardFacePixelsW, kCardFacePixelsH, kCardFaceUnitsW,
                 kCardFaceUnitsH, PaintNoCardUsed);
    // The glow is square, unlike the cards, but has the same two pixels to a unit.
    registry.add(SpecialGlowPicture(), 200, 200, 100, 100, PaintSpecialGlow);
}

void RegisterCardFaces(PictureRegistry& registry, const std::vector<CardFaceLook>& looksByType) {
    for (std::size_t type = 0; type < looksByType.size(); ++type) {
        // The place in the list is the card type, so the looks must come in type order without
        // gaps; an empty list registers nothing.
        registry.add(CardFacePicture(int(type)), kCardFacePixelsW, kCardFacePixelsH,
                     kCardFaceUnitsW, kCardFaceUnitsH,
                     [look = looksByType[type]](Raster& r) { PaintCardFace(r, look); });
    }
}

}  // namespace mt::art
