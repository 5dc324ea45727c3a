#pragma once
// Fits the fixed logical screen into the window: uniform scale, centred, bars on the sides.

#include "platform/Math.h"

namespace mt::platform::sdl {

// The game's logical screen size.
inline constexpr int kLogicalWidth = 1280;
inline constexpr int kLogicalHeight = 720;

struct Letterbox {
    // Output pixels per logical pixel.
    float scale = 1.0f;
    // Where the logical screen starts inside the output, in output pixels.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int logicalW = kLogicalWidth;
    int logicalH = kLogicalHeight;

    // The largest centred fit of the logical screen into an output of this many pixels.
    static Letterbox fit(int outputW, int outputH, int logicalW = kLogicalWidth,
                         int logicalH = kLogicalHeight);
    // An output pixel to logical pixels (may fall outside the logical screen, in the bars).
    platform::Vec2 toLogical(platform::Vec2 output) const;
    // A point in window coordinates (which differ from output pixels on high-DPI screens).
    platform::Vec2 windowToLogical(platform::Vec2 window, int windowW, int windowH, int outputW,
                                   int outputH) const;
};

}  // namespace mt::platform::sdl
