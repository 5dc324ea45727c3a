/*
 * Draws engine scenes into a memory surface and gives the result back as single pixels or a PNG.
 * The constructor stacks three parts, the surface, a software renderer on it and a SceneRenderer
 * on that, and the destructor takes them down in reverse. pixel() and savePng() read whatever the
 * last draw() left in the surface.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <cstddef>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/sdl/Screenshot.h"

namespace mt::platform::sdl {

OffscreenRenderer::OffscreenRenderer(const platform::PictureRegistry& pictures, int width,
                                     int height, std::string fontPath) {
    // Surfaces and the software renderer need only SDL's core, not a video driver.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so each failure path frees what
        // was made before it.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    try {
        scene_ = std::make_unique<SceneRenderer>(renderer_, pictures, std::move(fontPath), false);
    } catch (...) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        throw;
    }
}

OffscreenRenderer::~OffscreenRenderer() {
    // The scene was built on renderer_ and must go first; left to the unique_ptr, it would outlive
    // the renderer.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::draw(platform::Engine& engine) {
    scene_->draw(engine, surface_->w, surface_->h);
    // SDL may batch drawing commands; presenting flushes them into the surface.
    SDL_RenderPresent(renderer_);
}

platform::Color OffscreenRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    SDL_LockSurface(surface_);
    // The pitch is a row's length in bytes and may exceed width * 4, so the address is worked out
    // in bytes.
    Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                std::ptrdiff_t(y) * surface_->pitch +
                                                std::ptrdiff_t(x) * 4);
    SDL_UnlockSurface(surface_);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool OffscreenRenderer::savePng(const std::string& path, std::string& error) const {
    // The alpha change below is made on a copy, so pixel() still reports the alpha that was drawn.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) {
        error = SDL_GetError();
        return false;
    }
    auto* px = static_cast<Uint8*>(copy->pixels);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(px + std::ptrdiff_t(y) * copy->pitch);
        for (int x = 0; x < copy->w; ++x) row[x] |= 0xFF000000u;
    }
    bool ok = SaveSurfacePng(copy, path, error);
    SDL_FreeSurface(copy);
    return ok;
}

}  // namespace mt::platform::sdl
