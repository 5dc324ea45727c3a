/*
 * Lays out, hit-tests and draws the replay's row of controls, in logical pixels. Hit testing and
 * drawing both ask PlaybackControlRect for their rectangles, so what is seen and what can be
 * clicked stay the same when a number there changes. Nothing is kept between calls: the view
 * brings in the state to show, and a click comes back as a PlaybackHit for the caller to act on.
 * Drawing adds to the list from back to front, so the strip must go in before the buttons.
 */
#include "platform/sdl/PlaybackControls.h"

#include <algorithm>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/TextRenderer.h"

namespace mt::platform::sdl {

namespace {
// The strip begins at 656 and is 64 high, so the row runs from 666 to 710 with 10 pixels free on
// either side.
constexpr float kTop = kPlaybackStrip.y + 10.0f;
constexpr float kHeight = 44.0f;

SDL_FRect Sdl(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

void Caption(TextRenderer& text, const std::string& words, const Rect& box, float scale) {
    TextStyle style;
    style.runs = {{words, kPlaybackTextSize}};
    style.wrap = false;
    text.draw(style, box, scale);
}
}  // namespace

Rect PlaybackControlRect(PlaybackControl control) {
    switch (control) {
        case PlaybackControl::PlayPause:
            return {16.0f, kTop, 140.0f, kHeight};
        case PlaybackControl::Slower:
            return {168.0f, kTop, 120.0f, kHeight};
        case PlaybackControl::Faster:
            return {388.0f, kTop, 120.0f, kHeight};
        case PlaybackControl::NextPhase:
            return {520.0f, kTop, 200.0f, kHeight};
        case PlaybackControl::Progress:
            return {740.0f, kTop, 524.0f, kHeight};
    }
    return {};
}

// Fills the gap exactly: Slower ends at 168 + 120 = 288 and Faster begins at 388. PlaybackHitAt
// does not test it, so a click on the speed hits nothing.
Rect PlaybackSpeedRect() {
    return {288.0f, kTop, 100.0f, kHeight};
}

std::optional<PlaybackHit> PlaybackHitAt(Vec2 logical) {
    for (PlaybackControl c :
         {PlaybackControl::PlayPause, PlaybackControl::Slower, PlaybackControl::Faster,
          PlaybackControl::NextPhase, PlaybackControl::Progress}) {
        const Rect r = PlaybackControlRect(c);
        if (!r.contains(logical)) continue;
        PlaybackHit hit{c, 0.0};
        // A click at x = 871 gives (871 - 740) / 524 = 0.25. The other controls leave the fraction
        // at 0.
        if (c == PlaybackControl::Progress)
            hit.fraction = std::clamp(double(logical.x - r.x) / double(r.w), 0.0, 1.0);
        return hit;
    }
    return std::nullopt;
}

void DrawPlaybackControls(DrawList& list, TextRenderer& text, const PlaybackView& view,
                          const PlaybackLabels& labels, float scale) {
    list.fill(Sdl(kPlaybackStrip), {16, 12, 28, 200});
    const SDL_Color edge{230, 220, 255, 255};
    auto buttonAt = [&](PlaybackControl c, const std::string& words) {
        const Rect r = PlaybackControlRect(c);
        // With no control hovered the optional is empty and equals no control, so no button lights
        // up. A held mouse button shows only on the hovered control.
        const bool lit = view.hovered == c;
        // Under the mouse lighter, with a second edge inside; held down darker.
        const SDL_Color fill =
            !lit ? SDL_Color{70, 60, 110, 255}
                 : (view.held ? SDL_Color{45, 38, 75, 255} : SDL_Color{112, 98, 170, 255});
        list.fill(Sdl(r), fill);
        list.outline(Sdl(r), edge);
        if (lit) list.outline({r.x + 2.0f, r.y + 2.0f, r.w - 4.0f, r.h - 4.0f}, edge);
        Caption(text, words, {r.x + 6.0f, r.y + 2.0f, r.w - 12.0f, r.h - 4.0f}, scale);
    };
    buttonAt(PlaybackControl::PlayPause, view.paused ? labels.play : labels.pause);
    buttonAt(PlaybackControl::Slower, labels.slower);
    Caption(text, view.speed, PlaybackSpeedRect(), scale);
    buttonAt(PlaybackControl::Faster, labels.faster);
    buttonAt(PlaybackControl::NextPhase, labels.nextPhase);
    // The bar: the frames played filled in, the rest dark.
    const Rect bar = PlaybackControlRect(PlaybackControl::Progress);
    const Rect track{bar.x, bar.y + bar.h * 0.5f - 8.0f, bar.w, 16.0f};
    list.fill(Sdl(track), {40, 34, 60, 255});
    // An empty record has a total of 0; it shows an empty bar instead of dividing by it.
    const double share =
        view.total > 0 ? std::clamp(double(view.played) / double(view.total), 0.0, 1.0) : 0.0;
    list.fill({track.x, track.y, float(track.w * share), track.h}, {255, 200, 40, 255});
    list.outline(Sdl(track), edge);
    // Where a click would jump: a mark across the bar, white ahead of what was played; grey
    // behind it, where a click does nothing (a replay never goes back).
    if (view.hovered == PlaybackControl::Progress) {
        const double at = std::clamp(view.hoverFraction, 0.0, 1.0);
        const SDL_Color mark =
            at > share ? SDL_Color{255, 255, 255, 255} : SDL_Color{130, 124, 140, 255};
        list.fill({track.x + float(track.w * at) - 2.0f, bar.y + 4.0f, 4.0f, bar.h - 8.0f}, mark);
    }
}

}  // namespace mt::platform::sdl
