// Drawing through the software renderer: world order and placement, links between points,
// labels in the world, the interface on top.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/Canvas.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/WorldLink.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/Harness.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace mt::platform;
using mt::test::sdl::AddCamera;
using mt::test::sdl::AddSquare;
using mt::test::sdl::GamePictures;
using mt::test::sdl::NoGamePictures;

namespace {

// The two colours lie 190 apart in red and in blue, and each has a channel at 230 against black's
// 0, so Near can never take one of the three for another.
constexpr Color kRed{230, 40, 40, 255};
constexpr Color kBlue{40, 60, 230, 255};
constexpr Color kBlack{0, 0, 0, 255};

// Each channel may be off by at most 11, which leaves room for small rounding in blending; alpha
// is not compared.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
}

// The squares are 2 units, or 144 pixels, wide: First covers x 568 to 712 and Second, half a unit
// to the right, 604 to 748. Column 660 lies in both and 590 in First alone. With equal orders the
// later child wins, so 0/0 expects blue, while -3 over -5 shows that the larger order wins below
// zero too.
TEST(SdlRenderTest, OverlappingSpritesDrawBySortingOrderThenTreeOrder) {
    struct Case {
        int firstOrder, secondOrder;
        Color expected;
    };
    for (Case c : {Case{1, 0, kRed}, Case{0, 1, kBlue}, Case{0, 0, kBlue}, Case{-3, -5, kRed}}) {
        mt::test::Harness h;
        h.load([&](Scene& s) {
            AddCamera(s);
            AddSquare(s, "First", {0, 0}, kRed, c.firstOrder);
            AddSquare(s, "Second", {0.5f, 0}, kBlue, c.secondOrder);
        });
        // AddSquare draws with "ui.plain", one of the backend's own pictures, so an empty registry
        // is enough here.
        sdl::OffscreenRenderer out(NoGamePictures());
        out.draw(h.engine);
        EXPECT_TRUE(Near(out.pixel(660, 360), c.expected))
            << "orders " << c.firstOrder << "/" << c.secondOrder;
        // Where only the first reaches, it shows whatever the order.
        EXPECT_TRUE(Near(out.pixel(590, 360), kRed));
    }
}

TEST(SdlRenderTest, SpriteSpanFollowsCameraPivotAndMirroringScale) {
    struct Case {
        float scaleX;
        int inside, outside;
    };
    // Camera at x = 1, sprite pivot on its left edge at x = 3: 2 units right = pixel 784.
    for (Case c : {Case{2.0f, 900, 770}, Case{-2.0f, 700, 800}, Case{1.0f, 830, 870}}) {
        mt::test::Harness h;
        h.load([&](Scene& s) {
            AddCamera(s).object().localPosition = {1, 0, 0};
            Sprite& sp = AddSquare(s, "Piece", {3, 0}, kRed);
            // Replaces the 2 by 2 size from AddSquare, so that the scale alone gives the width in
            // units.
            sp.size = {1, 1};
            sp.pivot = {0, 0.5f};
            // The pivot edge stays at pixel 784 and the scale decides which way the sprite runs
            // from it: 2 covers 784 to 928, -2 mirrors it to 640 to 784, and 1 ends at 856. The
            // inside and outside columns are picked on either side of those edges.
            sp.object().localScale = {c.scaleX, 1};
        });
        sdl::OffscreenRenderer out(NoGamePictures());
        out.draw(h.engine);
        EXPECT_TRUE(Near(out.pixel(c.inside, 360), kRed)) << "scale " << c.scaleX;
        EXPECT_TRUE(Near(out.pixel(c.outside, 360), kBlack)) << "scale " << c.scaleX;
    }
}

// Pixels in a screen rectangle that are not the black background.
int Ink(const sdl::OffscreenRenderer& out, int x0, int y0, int x1, int y1) {
    int ink = 0;
    // Both ends are included, so a call from x to x + 4 looks at five columns.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) ink += !Near(out.pixel(x, y), kBlack);
    }
    return ink;
}

TEST(SdlRenderTest, LaddersAndSnakesDrawAlongTheirLinkAndNowhereElse) {
    for (const char* painter : {"link.ladder", "link.snake"}) {
        SCOPED_TRACE(painter);
        mt::test::Harness h;
        h.load([&](Scene& s) {
            AddCamera(s).object().localPosition = {1, 0, 0};
            // From (-2, 1) to (4, 1) in the world: screen x 424..856, y 288.
            auto& o = s.root().createChild("Link");
            o.localPosition = {1, 1, 0};
            auto& link = o.addComponent<WorldLink>();
            link.painter = painter;
            // The ends are relative to the link's object at (1, 1), which is how -3 becomes -2 in
            // the world.
            link.from = {-3, 0};
            link.to = {3, 0};
            // 0.8 units is about 58 pixels, so the body stays within some 29 pixels of y 288; the
            // strips checked below start more than 50 pixels away from the line and its ends.
            link.width = 0.8f;
        });
        sdl::OffscreenRenderer out(GamePictures());
        out.draw(h.engine);
        // Every stretch of the way has something drawn within half a width of the line.
        for (int x = 440; x <= 836; x += 36) EXPECT_GT(Ink(out, x, 260, x + 4, 316), 0) << x;
        // Beyond its ends and away from the line the board shows.
        EXPECT_EQ(Ink(out, 300, 250, 370, 326), 0);
        EXPECT_EQ(Ink(out, 910, 250, 980, 326), 0);
        EXPECT_EQ(Ink(out, 424, 340, 856, 420), 0);
        EXPECT_EQ(Ink(out, 424, 150, 856, 236), 0);
    }
}

TEST(SdlRenderTest, TextOutsideAnyCanvasIsALabelAtItsPlaceInTheWorld) {
    struct Case {
        TextAlign align;
        bool inkLeft, inkRight;
    };
    for (Case c : {Case{TextAlign::Center, true, true}, Case{TextAlign::Left, false, true},
                   Case{TextAlign::Right, true, false}}) {
        mt::test::Harness h;
        h.load([&](Scene& s) {
            AddCamera(s).object().localPosition = {1, 0, 0};
            // World (2, 1) is screen (712, 288) with the camera at x = 1.
            auto& piece = s.root().createChild("Piece");
            piece.localPosition = {1.5f, 0.5f, 0};
            auto& tag = piece.createChild("Name Tag");
            // Adds to the parent's (1.5, 0.5), so the label also proves that text follows its
            // place in the tree.
            tag.localPosition = {0.5f, 0.5f, 0};
            UiText& text = tag.addComponent<UiText>();
            text.text = "MMMM";
            text.fontSize = 50;
            text.align = c.align;
        });
        sdl::OffscreenRenderer out(NoGamePictures());
        // Without a font nothing would be drawn and the ink checks would fail for a misleading
        // reason, so the test stops here.
        ASSERT_TRUE(out.scene().text().available()) << "no bold sans font on this machine";
        out.draw(h.engine);
        SCOPED_TRACE(int(c.align));
        // The two strips leave 12 pixels free on either side of the anchor at x 712, so a letter
        // edge touching it does not count. Left-aligned text starts at the anchor and inks only
        // the right strip; right-aligned text does the opposite.
        EXPECT_EQ(Ink(out, 560, 270, 700, 306) > 0, c.inkLeft);
        EXPECT_EQ(Ink(out, 724, 270, 864, 306) > 0, c.inkRight);
        // Letters about half a unit tall: nothing a unit above or below.
        EXPECT_EQ(Ink(out, 560, 200, 864, 240), 0);
        EXPECT_EQ(Ink(out, 560, 340, 864, 380), 0);
    }
}

TEST(SdlRenderTest, CanvasesDrawOverTheWorldInTheirOrderAndImagesFillFromTheLeft) {
    mt::test::Harness h;
    UiImage* meter = nullptr;
    h.load([&](Scene& s) {
        AddCamera(s);
        // Order 100 is far above those of the canvases, yet the square must stay under them:
        // sprite orders do not compete with canvas orders.
        AddSquare(s, "Under", {0, 0}, kBlue, 100);
        auto makeCanvas = [&](const char* name, int order, Color color) {
            auto& c = s.root().createChild(name);
            c.addComponent<Canvas>().sortingOrder = order;
            auto& img = c.createChild("Image");
            img.addComponent<UiRect>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
            img.addComponent<UiImage>().color = color;
            return &img;
        };
        // Top is created before Bottom, so tree order alone would leave blue in the middle.
        makeCanvas("Top", 2, kRed);
        makeCanvas("Bottom", 1, kBlue);
        auto& bar = makeCanvas("Meter", 3, kRed)->getComponent<UiImage>()->object();
        // Positive y moves down the screen here, from 360 to 560, clear of the other images and of
        // the blue square, which ends at y 432.
        bar.getComponent<UiRect>()->anchoredPosition = {0, 200};
        meter = bar.getComponent<UiImage>();
        // A quarter of 200 pixels is 50, so the bar shows from x 540 to 590.
        meter->fill = 0.25f;
    });
    sdl::OffscreenRenderer out(NoGamePictures());
    out.draw(h.engine);
    EXPECT_TRUE(Near(out.pixel(640, 360), kRed));
    // The meter spans x 540..740 at y 560; a quarter of it is shown.
    EXPECT_TRUE(Near(out.pixel(570, 560), kRed));
    EXPECT_TRUE(Near(out.pixel(650, 560), kBlack));
}

TEST(SdlRenderTest, ButtonsLookGreyWhileNotInteractable) {
    mt::test::Harness h;
    UiButton* button = nullptr;
    h.load([&](Scene& s) {
        auto& c = s.root().createChild("Canvas");
        c.addComponent<Canvas>();
        auto& b = c.createChild("Button");
        b.addComponent<UiRect>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
        b.addComponent<UiImage>().color = {200, 200, 200, 255};
        button = &b.addComponent<UiButton>();
    });
    sdl::OffscreenRenderer out(NoGamePictures());
    out.draw(h.engine);
    Color normal = out.pixel(640, 360);
    button->interactable = false;
    out.draw(h.engine);
    Color off = out.pixel(640, 360);
    EXPECT_LT(off.r + 30, normal.r);
    // An amber button loses most of its colour, not only its brightness.
    button->object().getComponent<UiImage>()->color = {255, 196, 84, 255};
    button->interactable = true;
    out.draw(h.engine);
    const Color amber = out.pixel(640, 360);
    button->interactable = false;
    out.draw(h.engine);
    const Color drained = out.pixel(640, 360);
    EXPECT_LT(int(drained.r) - int(drained.b), (int(amber.r) - int(amber.b)) / 2)
        << "amber " << int(amber.r) << "," << int(amber.b) << " drained " << int(drained.r) << ","
        << int(drained.b);
}

// A sliced panel drawn at fractions of a pixel, on a small screen and at the design size: its
// nine pieces meet with no seam between them (a line of another shade across the panel, where
// two pieces each rounded on their own leave a pixel half covered).
TEST(SdlRenderTest, ASlicedPanelHasNoSeamsAtAnyScreenSize) {
    const Rect at[] = {{101.3f, 100.45f, 250.55f, 300.35f},
                       {392.0f, 107.75f, 253.65f, 300.35f},
                       {682.7f, 115.05f, 256.75f, 300.35f},
                       {973.4f, 122.35f, 259.85f, 300.35f}};
    mt::test::Harness h;
    h.load([&at](Scene& s) {
        auto& c = s.root().createChild("Canvas");
        c.addComponent<Canvas>();
        for (const Rect& r : at) {
            auto& panel = c.createChild("Panel");
            panel.addComponent<UiRect>().place({0, 0}, {0, 0}, {r.x, r.y}, {r.w, r.h});
            auto& image = panel.addComponent<UiImage>();
            image.picture = "ui.panel";
            image.color = kRed;
        }
    });
    auto differs = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    };
    for (auto [w, hgt] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1280, 800}}) {
        sdl::OffscreenRenderer out(GamePictures(), w, hgt);
        out.draw(h.engine);
        const sdl::Letterbox& box = out.scene().letterbox();
        for (const Rect& r : at) {
            // Inside the panel's edge, where the slices meet: a pixel unlike both neighbours two
            // pixels away, which are alike, is on a seam. Across the middle rows for the
            // seams that run down, across the middle columns for those that run across.
            auto px = [&box](float v, float offset) { return int(offset + v * box.scale); };
            const int x0 = px(r.x + 16, box.offsetX), x1 = px(r.x + r.w - 16, box.offsetX);
            const int y0 = px(r.y + 16, box.offsetY), y1 = px(r.y + r.h - 16, box.offsetY);
            const int xm = px(r.x + r.w / 2, box.offsetX), ym = px(r.y + r.h / 2, box.offsetY);
            int seams = 0;
            for (int y = ym - 20; y < ym + 20; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const Color c = out.pixel(x, y), left = out.pixel(x - 2, y),
                                right = out.pixel(x + 2, y);
                    seams += !differs(left, right) && differs(c, left) && differs(c, right);
                }
            }
            for (int x = xm - 20; x < xm + 20; ++x) {
                for (int y = y0; y < y1; ++y) {
                    const Color c = out.pixel(x, y), up = out.pixel(x, y - 2),
                                down = out.pixel(x, y + 2);
                    seams += !differs(up, down) && differs(c, up) && differs(c, down);
                }
            }
            EXPECT_EQ(seams, 0) << "the panel at x " << r.x << ", " << w << "x" << hgt;
        }
    }
}

}  // namespace
