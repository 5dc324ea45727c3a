// The replay's controls on the picture: each point of the strip belongs to the control drawn
// there, the bar's points to their share of the record, and the strip is drawn where its
// controls answer.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sdl/PlaybackControls.h"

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

}  // namespace
}  // namespace mt::platform::sdl
