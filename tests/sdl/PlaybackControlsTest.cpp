// The replay's controls on the picture: each point of the strip belongs to the control drawn
// there, the bar's points to their share of the record, and the strip is drawn where its
// controls answer.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/PlaybackControls.h"
#include "platform/sdl/SceneRenderer.h"
#include "tests/sdl/SdlTestSupport.h"

namespace mt::platform::sdl {
namespace {

TEST(PlaybackControlsTest, EachPointOfTheStripIsTheControlDrawnThere) {
    using C = PlaybackControl;
    struct Case {
        Vec2 at;
        std::optional<C> control;
        double fraction;
    };
    const Rect bar = PlaybackControlRect(C::Progress);
    const std::vector<Case> cases = {
        {{20.0f, 690.0f}, C::PlayPause, 0.0},
        {{200.0f, 690.0f}, C::Slower, 0.0},
        {{400.0f, 690.0f}, C::Faster, 0.0},
        {{600.0f, 690.0f}, C::NextPhase, 0.0},
        {{bar.x, 690.0f}, C::Progress, 0.0},
        {{bar.x + bar.w * 0.25f, 690.0f}, C::Progress, 0.25},
        {{bar.x + bar.w - 0.01f, 690.0f}, C::Progress, 1.0},
        // The speed's words, the gaps and the match above answer nothing.
        {{330.0f, 690.0f}, std::nullopt, 0.0},
        {{162.0f, 690.0f}, std::nullopt, 0.0},
        {{600.0f, 400.0f}, std::nullopt, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        const auto hit = PlaybackHitAt(c.at);
        ASSERT_EQ(hit.has_value(), c.control.has_value());
        if (!hit) continue;
        EXPECT_EQ(hit->control, *c.control);
        EXPECT_NEAR(hit->fraction, c.fraction, 1e-4);
    }
    // Every control lies inside the strip, none over another.
    const std::vector<Rect> rects = {
        PlaybackControlRect(C::PlayPause), PlaybackControlRect(C::Slower),    PlaybackSpeedRect(),
        PlaybackControlRect(C::Faster),    PlaybackControlRect(C::NextPhase), bar};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        EXPECT_GE(r.x, kPlaybackStrip.x);
        EXPECT_GE(r.y, kPlaybackStrip.y);
        EXPECT_LE(r.x + r.w, kPlaybackStrip.x + kPlaybackStrip.w);
        EXPECT_LE(r.y + r.h, kPlaybackStrip.y + kPlaybackStrip.h);
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& o = rects[j];
            EXPECT_TRUE(r.x + r.w <= o.x || o.x + o.w <= r.x) << i << " and " << j << " overlap";
        }
    }
}

// The control under the mouse is drawn lit and darker while held; the others stay as they
// were. Over the bar a mark shows where a click would jump, dimmer behind what was played.
TEST(PlaybackControlsTest, TheControlUnderTheMouseIsLitAndTheBarMarksWhereAClickJumps) {
    Engine engine;
    OffscreenRenderer out(mt::test::sdl::NoGamePictures());
    auto drawn = [&](const PlaybackView& view, Vec2 at) {
        out.scene().record(engine, kLogicalWidth, kLogicalHeight);
        DrawPlaybackControls(out.scene().list(), out.scene().text(), view, {}, 1.0f);
        out.scene().drawRecorded();
        return out.pixel(int(at.x), int(at.y));
    };
    auto brightness = [](Color c) { return int(c.r) + int(c.g) + int(c.b); };
    const Rect faster = PlaybackControlRect(PlaybackControl::Faster);
    const Rect slower = PlaybackControlRect(PlaybackControl::Slower);
    // Inside the fill, clear of the edges and the words.
    const Vec2 inFaster{faster.x + 4.0f, faster.y + 5.0f};
    const Vec2 inSlower{slower.x + 4.0f, slower.y + 5.0f};
    PlaybackView view;
    view.played = 50;
    view.total = 100;
    const Color plain = drawn(view, inFaster);
    const Color plainSlower = drawn(view, inSlower);
    view.hovered = PlaybackControl::Faster;
    const Color lit = drawn(view, inFaster);
    EXPECT_GT(brightness(lit), brightness(plain) + 60);
    EXPECT_EQ(drawn(view, inSlower), plainSlower) << "only the control under the mouse";
    view.held = true;
    EXPECT_LT(brightness(drawn(view, inFaster)), brightness(plain)) << "held down";

    const Rect bar = PlaybackControlRect(PlaybackControl::Progress);
    const float y = bar.y + 6.0f;  // above the track, where only the mark is drawn
    view.held = false;
    view.hovered = PlaybackControl::Progress;
    for (double share : {0.8, 0.2}) {
        SCOPED_TRACE(share);
        view.hoverFraction = share;
        const Vec2 at{bar.x + bar.w * float(share), y};
        PlaybackView away = view;
        away.hovered.reset();
        const Color without = drawn(away, at);
        const Color with = drawn(view, at);
        EXPECT_GT(brightness(with), brightness(without) + 100) << "the mark";
        if (share > 0.5) {
            EXPECT_GT(brightness(with), 700) << "ahead of what was played: white";
        } else {
            EXPECT_LT(brightness(with), 500) << "behind it: grey";
        }
    }
}

}  // namespace
}  // namespace mt::platform::sdl
