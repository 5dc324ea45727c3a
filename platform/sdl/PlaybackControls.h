#pragma once
// The replay's controls on the picture: play or pause, slower, the speed, faster, the next
// phase, and a bar of the frames played that a click jumps forward on. The window draws them
// over the match and answers their clicks itself: they are never part of the game's scene, so
// a record plays the same with them as without.

#include <optional>
#include <string>

#include "platform/Math.h"

namespace mt::platform::sdl {

class DrawList;
class TextRenderer;

enum class PlaybackControl { PlayPause, Slower, Faster, NextPhase, Progress };

// What the controls show, read every frame.
struct PlaybackView {
    long long played = 0;
    long long total = 0;
    bool paused = false;
    // The speed as shown, such as "2x".
    std::string speed;
    // The control under the mouse (the window says), lit; held down while the button is, and
    // on the bar where a click would jump to (a share of the record).
    std::optional<PlaybackControl> hovered;
    bool held = false;
    double hoverFraction = 0.0;
};

// Their words, in the player's language (the game's catalogs).
struct PlaybackLabels {
    std::string play = "Play";
    std::string pause = "Pause";
    std::string slower = "Slower";
    std::string faster = "Faster";
    std::string nextPhase = "Next phase";
};

// A click on the controls: which, and for the bar, the share of the record it points at.
struct PlaybackHit {
    PlaybackControl control = PlaybackControl::PlayPause;
    double fraction = 0.0;
};

// The strip along the bottom of the logical screen (logical pixels).
inline constexpr Rect kPlaybackStrip{0.0f, 656.0f, 1280.0f, 64.0f};
// The size of their words.
inline constexpr int kPlaybackTextSize = 24;

// Where each control lies (the speed's own words sit between Slower and Faster).
Rect PlaybackControlRect(PlaybackControl control);
Rect PlaybackSpeedRect();
// The control at a logical point, if any.
std::optional<PlaybackHit> PlaybackHitAt(Vec2 logical);
// Draws the strip, at `scale` output pixels per logical pixel.
void DrawPlaybackControls(DrawList& list, TextRenderer& text, const PlaybackView& view,
                          const PlaybackLabels& labels, float scale);

}  // namespace mt::platform::sdl
