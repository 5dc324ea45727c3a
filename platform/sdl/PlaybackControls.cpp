#include "platform/sdl/PlaybackControls.h"

#include <algorithm>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/TextRenderer.h"

namespace mt::platform::sdl {

namespace {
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
        if (c == PlaybackControl::Progress)
            hit.fraction = std::clamp(double(logical.x - r.x) / double(r.w), 0.0, 1.0);
        return hit;
    }
    return std::nullopt;
}

void DrawPlaybackControls(DrawList& list, TextRenderer& text, const PlaybackView& view,
                          const PlaybackLabels& labels, float scale) {
    list.fill(Sdl(kPlaybackStrip), {16, 12, 28, 200});
    const SDL_Color button{70, 60, 110, 255};
    const SDL_Color edge{230, 220, 255, 255};
    auto buttonAt = [&](PlaybackControl c, const std::string& words) {
        const Rect r = PlaybackControlRect(c);
        list.fill(Sdl(r), button);
        list.outline(Sdl(r), edge);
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
    const double share =
        view.total > 0 ? std::clamp(double(view.played) / double(view.total), 0.0, 1.0) : 0.0;
    list.fill({track.x, track.y, float(track.w * share), track.h}, {255, 200, 40, 255});
    list.outline(Sdl(track), edge);
}

}  // namespace mt::platform::sdl
