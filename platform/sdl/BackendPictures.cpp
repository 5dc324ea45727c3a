/*
 * Paints a small set of white shapes in code and enters them in a picture registry, pairing each
 * name with the function that draws it.
 */
#include "platform/sdl/BackendPictures.h"

namespace mt::platform::sdl {

namespace {

// Effect pictures are white: particle bursts tint them.
void fxStar(Raster& r) {
    r.fill(circle(50, 50, 30), Rgba{1, 1, 1, 0.35f}, 14.0f);
    r.fill(star(50, 50, 44, 14, 4), rgb(255, 255, 255));
}
void fxDot(Raster& r) {
    r.fill(circle(50, 50, 30), rgb(255, 255, 255), 14.0f);
}
void fxPuff(Raster& r) {
    // The three circles are joined before the one fill, so the 0.85 alpha lies evenly over the
    // puff instead of building up where they overlap.
    r.fill(circle(40, 55, 24) | circle(60, 50, 26) | circle(50, 38, 22), Rgba{1, 1, 1, 0.85f},
           6.0f);
}
void fxHeart(Raster& r) {
    r.fill(heart(50, 52, 40), rgb(255, 255, 255));
}
void fxConfetti(Raster& r) {
    r.fill(roundRect(50, 50, 40, 22, 5), rgb(255, 255, 255));
}
void plain(Raster& r) {
    r.fill(roundRect(50, 50, 49, 49, 20), rgb(255, 255, 255));
}

}  // namespace

void RegisterBackendPictures(platform::PictureRegistry& t) {
    t.add(kPlainPicture, 64, 64, 100, 100, plain, 14);
    t.add("fx.star", 64, 64, 100, 100, fxStar);
    t.add("fx.dot", 48, 48, 100, 100, fxDot);
    t.add("fx.puff", 64, 64, 100, 100, fxPuff);
    t.add("fx.heart", 48, 48, 100, 100, fxHeart);
    t.add("fx.confetti", 32, 32, 100, 100, fxConfetti);
}

}  // namespace mt::platform::sdl
