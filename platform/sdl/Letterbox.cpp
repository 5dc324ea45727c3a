/*
 * Computes the scale and offsets that centre the logical screen in the output, and maps points
 * back from window to output to logical pixels.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace mt::platform::sdl {

Letterbox Letterbox::fit(int outputW, int outputH, int logicalW, int logicalH) {
    Letterbox box;
    box.logicalW = std::max(logicalW, 1);
    box.logicalH = std::max(logicalH, 1);
    // An empty output keeps scale 1, so toLogical() does not divide by zero.
    if (outputW <= 0 || outputH <= 0) return box;
    // The tighter axis decides: 1920x1200 for 1280x720 gives min(1.5, 1.67) = 1.5, with offsetY
    // (1200 - 1080) / 2 = 60.
    box.scale = std::min(float(outputW) / box.logicalW, float(outputH) / box.logicalH);
    // Whole pixels, so the picture does not shimmer between frames.
    box.offsetX = std::floor((outputW - box.logicalW * box.scale) * 0.5f);
    box.offsetY = std::floor((outputH - box.logicalH * box.scale) * 0.5f);
    return box;
}

platform::Vec2 Letterbox::toLogical(platform::Vec2 output) const {
    return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
}

platform::Vec2 Letterbox::windowToLogical(platform::Vec2 window, int windowW, int windowH,
                                          int outputW, int outputH) const {
    float kx = windowW > 0 ? float(outputW) / windowW : 1.0f;
    float ky = windowH > 0 ? float(outputH) / windowH : 1.0f;
    return toLogical({window.x * kx, window.y * ky});
}

}  // namespace mt::platform::sdl
