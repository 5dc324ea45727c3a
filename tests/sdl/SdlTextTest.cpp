// Text: the bold face renders, wraps in its rectangle, honours size tags and is not
// rendered again while it stays the same.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/Canvas.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/TextRenderer.h"
#include "tests/Harness.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace mt::platform;
using mt::platform::sdl::OffscreenRenderer;
using mt::platform::sdl::TextRenderer;
using mt::platform::sdl::TextStyle;

namespace {

// What Measure counts in one rendered block. A pixel counted in inColour is counted in opaque too,
// so opaque minus inColour is the solid part in some other colour, such as the outline. All zeros
// means nothing was rendered.
struct Block {
    int w = 0, h = 0, opaque = 0, inColour = 0;
};

// Renders the block at scale 1, counts its pixels and frees the surface, so callers get plain
// numbers and own nothing. The tests pass 0 as maxW or maxH where they set no limit in that
// direction.
Block Measure(TextRenderer& text, const TextStyle& style, float maxW, float maxH = 0) {
    Block b;
    SDL_Surface* s = text.renderBlock(style, maxW, maxH, 1.0f);
    if (!s) return b;
    b.w = s->w;
    b.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // Rows are pitch bytes apart, which may be more than w * 4, so the offset is worked
            // out in bytes before the cast. It takes four bytes per pixel for granted.
            Uint32 p =
                *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                           std::ptrdiff_t(y) * s->pitch + std::ptrdiff_t(x) * 4);
            Uint8 r, g, bl, a;
            SDL_GetRGBA(p, s->format, &r, &g, &bl, &a);
            // Alpha above 200 leaves out the soft, half-covered rims of the letters. The colour
            // bounds on the next line fit the {230, 40, 40} that Style sets; a style in another
            // colour would count as opaque only.
            if (a > 200) ++b.opaque;
            if (a > 200 && r > 200 && g < 80 && bl < 80) ++b.inColour;
        }
    }
    SDL_FreeSurface(s);
    return b;
}

// The size applies to text outside any size tag. hasOutline keeps its default, which the tests
// rely on being true: a test that wants bare letters turns it off itself.
TextStyle Style(const std::string& text, int size = 28) {
    TextStyle s;
    s.runs = UiText::parseRichText(text, size);
    s.color = {230, 40, 40, 255};
    return s;
}

// Every letter ends inside its block: a long wrapped message drawn as whole lines keeps a clear
// margin on both sides, whatever the words measured one by one added up to.
TEST(SdlTextTest, WrappedLinesAreNeverCutAtTheEdge) {
    // Nothing is drawn to this 64 by 64 target; it is there only to supply a text renderer, which
    // must not be used after it is gone.
    OffscreenRenderer out(mt::test::sdl::NoGamePictures(), 64, 64);
    TextRenderer& text = out.scene().text();
    ASSERT_TRUE(text.available()) << "no bold sans font on this machine";
    const char* messages[] = {
        "Your saved data comes from a newer version of Marble Trail and cannot be opened by "
        "this one. This game starts fresh and leaves it untouched.",
        "Progress cannot be saved: /tmp/a/profile.db was saved by a newer version of Marble "
        "Trail",
        "Wwwww Mmmmm Wwwww Mmmmm Wwwww Mmmmm Wwwww Mmmmm Wwwww Mmmmm Wwwww",
    };
    for (const char* message : messages) {
        for (bool outline : {false, true}) {
            SCOPED_TRACE(message);
            TextStyle style = Style(message, 24);
            style.hasOutline = outline;
            SDL_Surface* s = text.renderBlock(style, 950, 0, 1.0f);
            ASSERT_NE(s, nullptr);
            for (int y = 0; y < s->h; ++y) {
                // Only the outermost columns are read. Any alpha there, even a faint rim, means a
                // letter or its outline reached the edge and may have been cut.
                for (int x : {0, s->w - 1}) {
                    Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                          std::ptrdiff_t(y) * s->pitch +
                                                          std::ptrdiff_t(x) * 4);
                    Uint8 r, g, b, a;
                    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
                    EXPECT_EQ(a, 0) << "column " << x << " row " << y;
                }
            }
            SDL_FreeSurface(s);
        }
    }
}

TEST(SdlTextTest, TextRendersWrapsAndGrowsWithSizeTags) {
    OffscreenRenderer out(mt::test::sdl::NoGamePictures(), 64, 64);
    TextRenderer& text = out.scene().text();
    ASSERT_TRUE(text.available()) << "no bold sans font on this machine";
    // With no width limit this stays on one line, and its height is the yardstick for the checks
    // below.
    Block one = Measure(text, Style("Overluck!"), 0);
    EXPECT_GT(one.inColour, 100);
    EXPECT_GT(one.opaque, one.inColour) << "the outline is missing";

    Block wrapped = Measure(text, Style("Roll the dice and walk to the finish"), 200);
    EXPECT_LE(wrapped.w, 200 + 8);
    // A block that ignored the width and stayed on one line would fail here.
    EXPECT_GT(wrapped.h, one.h * 2);

    // The tag asks for 56 against the default 28, and the tallest run sets the line's height. The
    // check multiplies before dividing: a height of 35 gives 105 / 2 = 52, where 3 / 2 taken first
    // would be 1.
    Block big = Measure(text, Style("Turn <size='56'>3</size>"), 0);
    EXPECT_GT(big.h, one.h * 3 / 2);

    // Too long for its box: made smaller instead of spilling out.
    Block squeezed = Measure(text, Style("Marbles Marbles Marbles Marbles"), 300, 40);
    EXPECT_LE(squeezed.h, 40 + 12);
}

TEST(SdlTextTest, UnchangedTextIsRenderedOnceAndAChangeRendersAgain) {
    mt::test::Harness h;
    UiText* label = nullptr;
    h.load([&](Scene& s) {
        auto& c = s.root().createChild("Canvas");
        c.addComponent<Canvas>();
        auto& t = c.createChild("Label");
        t.addComponent<UiRect>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 80});
        label = &t.addComponent<UiText>();
        label->text = "Marbles 10";
    });
    OffscreenRenderer out(mt::test::sdl::NoGamePictures());
    for (int i = 0; i < 3; ++i) out.draw(h.engine);
    // The count is a running total: the first draw renders the label and the other two reuse it.
    EXPECT_EQ(out.scene().text().blocksRendered(), 1);
    // Fading changes only the alpha, which the texture takes without a new render.
    label->color.a = 100;
    out.draw(h.engine);
    EXPECT_EQ(out.scene().text().blocksRendered(), 1);
    // The new text is as long as the old one, so the change has to be noticed by content, not by
    // length.
    label->text = "Marbles 20";
    out.draw(h.engine);
    EXPECT_EQ(out.scene().text().blocksRendered(), 2);
}

TEST(SdlTextTest, AMissingFontLeavesTextOutWithOneMessage) {
    testing::internal::CaptureStderr();
    // The capture starts before this line because the message is printed while the renderer is
    // being built.
    OffscreenRenderer out(mt::test::sdl::NoGamePictures(), 64, 64, "/nonexistent/font.ttf");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(out.scene().text().available());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // Without a font the result is null, which is why Measure tests for it before reading the
    // surface.
    EXPECT_EQ(out.scene().text().renderBlock(Style("Hi"), 0, 0, 1.0f), nullptr);
}

}  // namespace

// The renderer keeps one face for letters and one for edges and sets them to the size asked: a
// block must come out the same first, after other sizes and outlines, and with or without its
// outline in between.
TEST(SdlTextTest, ABlockRendersTheSameAfterOtherSizesAndOutlines) {
    OffscreenRenderer out(mt::test::sdl::NoGamePictures(), 64, 64);
    TextRenderer& text = out.scene().text();
    ASSERT_TRUE(text.available()) << "no bold sans font on this machine";
    auto pixels = [&](const TextStyle& style) {
        std::vector<Uint32> px;
        SDL_Surface* s = text.renderBlock(style, 0, 0, 1.0f);
        if (!s) return px;
        for (int y = 0; y < s->h; ++y) {
            // Copies w pixels from each row and skips any padding up to the pitch, whose bytes
            // could differ between equal blocks.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                              std::ptrdiff_t(y) * s->pitch);
            px.insert(px.end(), row, row + s->w);
        }
        // The width keeps shapes apart: blocks of 2 by 6 and 3 by 4 both hold 12 pixels and could
        // otherwise compare equal.
        px.push_back(Uint32(s->w));
        SDL_FreeSurface(s);
        return px;
    };
    TextStyle plain = Style("Roll the dice", 30);
    plain.hasOutline = false;
    const TextStyle outlined = Style("Roll the dice", 30);
    // Both references are taken before any other size is rendered.
    const std::vector<Uint32> firstPlain = pixels(plain);
    const std::vector<Uint32> firstOutlined = pixels(outlined);
    ASSERT_FALSE(firstPlain.empty());
    EXPECT_NE(firstPlain, firstOutlined);
    // Each size is its own: twice the size, about twice the height.
    EXPECT_GT(Measure(text, Style("Roll the dice", 60), 0).h,
              Measure(text, Style("Roll the dice", 30), 0).h * 3 / 2);
    for (const TextStyle& other :
         {Style("<size='60'>Big</size> and small", 18), Style("Another size", 44), plain}) {
        // The result is dropped; the call is made only to leave the faces at another size or
        // outline before the two comparisons.
        pixels(other);
        EXPECT_EQ(pixels(outlined), firstOutlined);
        EXPECT_EQ(pixels(plain), firstPlain);
    }
}
