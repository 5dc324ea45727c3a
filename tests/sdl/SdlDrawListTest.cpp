// Drawing only what changed: a run of frames composed one after the other must give, after
// every frame, the very pixels of the same frame drawn whole, whether the output keeps its
// pixels between frames or a picture of it is kept and copied.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/PictureLibrary.h"

using mt::platform::sdl::DrawList;
using mt::platform::sdl::OpaqueCore;

namespace {

// A logical screen of 320 x 180 in an output of 320 x 200, bars above and below. Pictures are
// drawn at their own size: the software renderer samples a stretched picture that is clipped
// from another starting point than the whole one (a screen's GL renderer does not).
constexpr int kOutW = 320, kOutH = 200;
constexpr int kLogW = 320, kLogH = 180;
constexpr SDL_Rect kViewport{0, 10, 320, 180};
constexpr float kScale = 1.0f;

// What a frame shows, changed a little from frame to frame.
struct Look {
    float moverX = 40;  // a picture that moves under another
    SDL_Color badge{255, 255, 255, 255};
    bool extra = false;  // a picture that comes and goes
    int clipW = 60;      // the visible width of a clipped bar (a filling meter)
    double turn = 0.0;   // a turned picture
};

// One software renderer on a surface, with its own textures of the same pictures.
struct Output {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    DrawList list;

    Output() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        for (int i = 0; i < 3; ++i) textures.push_back(Picture(i));
    }
    ~Output() {
        list.release();
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // A picture (24 x 16 unless told) with a soft edge `edge` pixels wide at the top and the
    // left, a pattern of its own per `kind`.
    SDL_Texture* Picture(int kind, int w = 24, int h = 16, int edge = 1) const {
        SDL_Surface* s = PictureSurface(kind, w, h, edge);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        return t;
    }
    static SDL_Surface* PictureSurface(int kind, int w, int h, int edge) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                  std::ptrdiff_t(y) * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 alpha = (x < edge || y < edge) ? 0x80u : 0xFFu;
                const Uint32 rgb = ((x / 4 + y / 4 + kind) % 2) ? 0x3060E0u + 0x400000u * kind
                                                                : 0xE0A020u - 0x002000u * kind;
                row[x] = (alpha << 24) | rgb;
            }
        }
        return s;
    }

    void Record(const Look& look) {
        list.begin(kOutW, kOutH, kViewport, kScale, kLogW, kLogH);
        list.fill({0, 0, float(kLogW), float(kLogH)}, {70, 130, 90, 255});
        list.copy(textures[0], nullptr, {look.moverX, 50, 24, 16}, {255, 255, 255, 255});
        // Drawn over the mover: must come back wherever the mover went.
        list.copy(textures[1], nullptr, {60, 56, 24, 16}, {255, 255, 255, 200});
        list.copy(textures[2], nullptr, {200, 20, 24, 16}, look.badge);
        if (look.extra) list.copy(textures[1], nullptr, {250, 120, 24, 16}, {255, 255, 255, 255});
        const SDL_Rect clip{20, 150, look.clipW, 20};
        list.setClip(&clip);
        list.fill({20, 150, 200, 20}, {240, 200, 40, 255});
        list.setClip(nullptr);
        list.copy(textures[2], nullptr, {140, 110, 24, 16}, {255, 255, 255, 255}, look.turn);
        list.outline({138, 108, 28, 20}, {255, 226, 80, 255});
    }

    std::vector<Uint32> Pixels() const {
        std::vector<Uint32> out;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
            out.insert(out.end(), row, row + surface->w);
        }
        return out;
    }
};

// The first pixel at which two frames differ, as text, or empty.
std::string FirstDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if ((a[i] & 0xFFFFFFu) != (b[i] & 0xFFFFFFu)) {
            return "(" + std::to_string(i % kOutW) + ", " + std::to_string(i / kOutW) + ")";
        }
    }
    return "";
}

}  // namespace

TEST(SdlDrawList, ComposedFramesMatchFramesDrawnWhole) {
    struct Step {
        const char* what;
        std::function<void(Look&)> change;
        bool changes;  // whether the picture changes at all
    };
    std::vector<Step> steps = {
        {"first frame", [](Look&) {}, true},
        {"nothing", [](Look&) {}, false},
        {"the mover moves under the other", [](Look& l) { l.moverX += 12; }, true},
        // Waits a few frames, then is drawn to the bit.
        {"a move of a fifth of a pixel", [](Look& l) { l.moverX += 0.2f; }, false},
        {"a picture comes", [](Look& l) { l.extra = true; }, true},
        {"its colour changes",
         [](Look& l) {
             l.badge = {255, 80, 80, 255};
         },
         true},
        {"the picture goes, the mover back",
         [](Look& l) {
             l.extra = false;
             l.moverX = 40;
         },
         true},
        {"the clipped bar fills", [](Look& l) { l.clipW = 150; }, true},
        {"the turned picture turns", [](Look& l) { l.turn = 90.0; }, true},
        {"the mover leaves the screen", [](Look& l) { l.moverX = -100; }, true},
    };
    const auto fifth =
        std::find_if(
            steps.begin(), steps.end(),
            [](const Step& s) { return std::string(s.what) == "a move of a fifth of a pixel"; }) +
        1;
    std::vector<Step> waiting(DrawList::kSettleFrames - 2, {"waiting", [](Look&) {}, false});
    waiting.push_back({"the fifth of a pixel shown", [](Look&) {}, true});
    steps.insert(fifth, waiting.begin(), waiting.end());
    for (bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "the output keeps its pixels" : "a kept picture is copied");
        Output composed, whole;
        composed.list.setOutputKeepsPixels(keeps);
        Look look;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.change(look);
            composed.Record(look);
            const bool drawn = composed.list.compose(composed.renderer, false);
            EXPECT_EQ(drawn, step.changes);
            if (!drawn) continue;
            whole.Record(look);
            whole.list.drawAll(whole.renderer);
            EXPECT_EQ(FirstDifference(composed.Pixels(), whole.Pixels()), "");
        }
    }
}

TEST(SdlDrawList, OneSmallChangeIsDrawnAloneAndForcingShowsTheSameFrame) {
    Output out;
    Look look;
    out.Record(look);
    ASSERT_TRUE(out.list.compose(out.renderer, false));
    EXPECT_TRUE(out.list.composed().whole);
    const std::vector<Uint32> first = out.Pixels();

    look.badge = {10, 200, 10, 255};
    out.Record(look);
    ASSERT_TRUE(out.list.compose(out.renderer, false));
    EXPECT_FALSE(out.list.composed().whole);
    EXPECT_EQ(out.list.composed().rects, 1);
    EXPECT_LT(out.list.composed().area, 0.05);
    // The background, the badge and nothing else.
    EXPECT_EQ(out.list.composed().commands, 2u);
    const std::vector<Uint32> second = out.Pixels();
    EXPECT_NE(FirstDifference(first, second), "");

    // Unchanged but forced (a screenshot, an uncovered window): the same frame, drawn anew.
    out.Record(look);
    EXPECT_TRUE(out.list.compose(out.renderer, true));
    EXPECT_EQ(FirstDifference(out.Pixels(), second), "");

    // Told the output was lost: drawn whole again.
    out.list.invalidate();
    out.Record(look);
    EXPECT_TRUE(out.list.compose(out.renderer, false));
    EXPECT_TRUE(out.list.composed().whole);
}

// A frame that starts with an opaque fill of the whole output is started by a clear to its
// colour, and an opaque fill is drawn without blending: the pixels must be those of the same
// frame started the plain way (black under everything, every fill blended), which a frame whose
// first command is an invisible speck still takes.
TEST(SdlDrawList, ABackgroundDrawnAsAClearGivesThePixelsOfTheBlendedFill) {
    struct Case {
        const char* what;
        SDL_Rect viewport;  // where the logical screen lies in the output
        SDL_Color ground;
        bool clipped;  // the background drawn inside a clip
        bool cleared;  // whether the frame is started by the clear
    };
    const Case cases[] = {
        {"a background over the whole output",
         {0, 0, kOutW, kOutH},
         {70, 130, 90, 255},
         false,
         true},
        {"bars above and below", kViewport, {70, 130, 90, 255}, false, false},
        {"a see-through background", {0, 0, kOutW, kOutH}, {70, 130, 90, 120}, false, false},
        {"a clipped background", {0, 0, kOutW, kOutH}, {70, 130, 90, 255}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int logH = c.viewport.h;
        auto record = [&](Output& out, bool speck) {
            out.list.begin(kOutW, kOutH, c.viewport, kScale, kLogW, logH);
            if (speck) out.list.fill({0, 0, 1, 1}, {0, 0, 0, 0});
            const SDL_Rect clip{0, 0, kLogW, logH - 20};
            if (c.clipped) out.list.setClip(&clip);
            out.list.fill({0, 0, float(kLogW), float(logH)}, c.ground);
            out.list.setClip(nullptr);
            out.list.copy(out.textures[0], nullptr, {40, 50, 24, 16}, {255, 255, 255, 200});
            // An opaque fill over a picture, and a see-through one over that.
            out.list.fill({50, 52, 30, 10}, {200, 40, 40, 255});
            out.list.fill({45, 48, 30, 10}, {20, 40, 200, 100});
        };
        Output fast, plain;
        record(fast, false);
        record(plain, true);
        EXPECT_EQ(fast.list.startsWithGround(), c.cleared);
        EXPECT_FALSE(plain.list.startsWithGround());
        fast.list.drawAll(fast.renderer);
        plain.list.drawAll(plain.renderer);
        EXPECT_EQ(FirstDifference(fast.Pixels(), plain.Pixels()), "");
    }
}

// The opaque core of a picture: the largest rectangle of fully opaque texels, less the texel
// at its edge that a filtered sample beside it reads.
TEST(SdlDrawList, APicturesOpaqueCoreIsItsLargestOpaqueRectangleLessItsEdge) {
    struct Case {
        const char* what;
        int w, h, edge;
        // A texel made see-through, or none.
        SDL_Point hole;
        SDL_Rect core;
    };
    const Case cases[] = {
        {"opaque but for a soft top and left", 40, 30, 2, {-1, -1}, {3, 3, 36, 26}},
        {"a hole in the middle leaves the larger side", 40, 30, 0, {30, 12}, {1, 1, 28, 28}},
        {"all soft", 8, 8, 8, {-1, -1}, {0, 0, 0, 0}},
        {"too thin to keep a texel", 40, 2, 0, {-1, -1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* s = Output::PictureSurface(0, c.w, c.h, c.edge);
        if (c.hole.x >= 0) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                  std::ptrdiff_t(c.hole.y) * s->pitch);
            row[c.hole.x] &= 0x00FFFFFFu;
        }
        const SDL_Rect core = OpaqueCore(*s);
        SDL_FreeSurface(s);
        EXPECT_EQ(core.x, c.core.x);
        EXPECT_EQ(core.y, c.core.y);
        EXPECT_EQ(core.w, c.core.w);
        EXPECT_EQ(core.h, c.core.h);
    }
}

// A copy whose middle is opaque is drawn as that middle unblended and the bands around it
// blended: the pixels of the one blended copy, over a patterned ground, flipped or not.
TEST(SdlDrawList, AnOpaqueMiddleDrawnUnblendedGivesThePixelsOfTheBlendedCopy) {
    struct Case {
        const char* what;
        bool part;  // a part of the picture (as a slice of a panel), not all of it
        SDL_RendererFlip flip;
        Uint8 alpha;
        std::size_t commands;  // what the copy is recorded as
    };
    const Case cases[] = {
        {"the whole picture", false, SDL_FLIP_NONE, 255, 5},
        {"mirrored", false, SDL_FLIP_HORIZONTAL, 255, 5},
        {"upside down", false, SDL_FLIP_VERTICAL, 255, 5},
        {"a part inside its middle", true, SDL_FLIP_NONE, 255, 1},
        {"faded: all blended", false, SDL_FLIP_NONE, 200, 1},
    };
    constexpr int kW = 120, kH = 90, kEdge = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Output split, plain;
        SDL_Surface* s = Output::PictureSurface(1, kW, kH, kEdge);
        const SDL_Rect core = OpaqueCore(*s);
        SDL_FreeSurface(s);
        ASSERT_GT(core.w, 0);
        const SDL_Rect part{core.x + 4, core.y + 4, 70, 66};
        const SDL_Rect* src = c.part ? &part : nullptr;
        const SDL_FRect dst{30, 40, float(c.part ? part.w : kW), float(c.part ? part.h : kH)};
        auto record = [&](Output& out, bool over) {
            SDL_Texture* big = out.Picture(1, kW, kH, kEdge);
            out.textures.push_back(big);
            out.list.begin(kOutW, kOutH, kViewport, kScale, kLogW, kLogH);
            for (int i = 0; i < 12; ++i) {
                out.list.copy(out.textures[i % 2], nullptr, {20.0f + 12 * i, 30.0f + 6 * i, 24, 16},
                              {255, 255, 255, 255});
            }
            const SDL_Color color{255, 255, 255, c.alpha};
            if (over) {
                out.list.copyOver(big, kW, kH, src, dst, color, core, c.flip);
            } else {
                out.list.copy(big, src, dst, color, 0.0, nullptr, c.flip);
            }
        };
        record(split, true);
        record(plain, false);
        EXPECT_EQ(split.list.recorded() - 12, c.commands);
        split.list.drawAll(split.renderer);
        plain.list.drawAll(plain.renderer);
        EXPECT_EQ(FirstDifference(split.Pixels(), plain.Pixels()), "");
    }
}

// A picture coming into view in the world changes the count of the world's commands while a
// light of the interface changes its colour every frame: held section by section, the rest of
// the interface still counts as unchanged, so only the newcomer's place and the light are drawn
// again (held as one list, everything after the newcomer would count as changed).
TEST(SdlDrawList, APictureComingIntoTheWorldLeavesTheStillInterfaceAsItIs) {
    for (bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "the output keeps its pixels" : "a kept picture is copied");
        Output composed, whole;
        composed.list.setOutputKeepsPixels(keeps);
        auto record = [](Output& out, bool newcomer, Uint8 light) {
            out.list.begin(kOutW, kOutH, kViewport, kScale, kLogW, kLogH);
            out.list.fill({0, 0, float(kLogW), float(kLogH)}, {70, 130, 90, 255});
            out.list.copy(out.textures[0], nullptr, {20, 20, 24, 16}, {255, 255, 255, 255});
            if (newcomer) {
                out.list.copy(out.textures[1], nullptr, {60, 120, 24, 16}, {255, 255, 255, 255});
            }
            out.list.nextSection();
            out.list.copy(out.textures[2], nullptr, {260, 20, 24, 16}, {255, 255, 255, 255});
            out.list.copy(out.textures[2], nullptr, {180, 150, 24, 16}, {255, light, 255, 255});
        };
        const bool newcomers[] = {false, true, false};
        for (std::size_t i = 0; i < std::size(newcomers); ++i) {
            SCOPED_TRACE(newcomers[i] ? "it comes" : "it is not there");
            const Uint8 light = Uint8(100 + 50 * i);
            record(composed, newcomers[i], light);
            ASSERT_TRUE(composed.list.compose(composed.renderer, false));
            record(whole, newcomers[i], light);
            whole.list.drawAll(whole.renderer);
            EXPECT_EQ(FirstDifference(composed.Pixels(), whole.Pixels()), "");
        }
        // The last compose drew the place the newcomer left and the light, not the badge: the
        // background in both places and the light.
        EXPECT_FALSE(composed.list.composed().whole);
        EXPECT_EQ(composed.list.composed().rects, 2);
        EXPECT_EQ(composed.list.composed().commands, 3u);
    }
}
