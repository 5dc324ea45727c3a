#pragma once
// A scene renderer drawing into a memory surface through SDL's software renderer: it needs
// no display, so tests and tools can draw frames and read their pixels.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/sdl/SceneRenderer.h"

namespace mt::platform::sdl {

class OffscreenRenderer {
public:
    // A surface of width x height pixels (the logical screen by default) showing the pictures
    // of `pictures` (which must outlive it) and the backend's own. Pictures are painted when
    // first drawn.
    explicit OffscreenRenderer(const platform::PictureRegistry& pictures, int width = kLogicalWidth,
                               int height = kLogicalHeight, std::string fontPath = "");
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the engine's active scene into the surface.
    void draw(platform::Engine& engine);
    // A pixel of the last frame drawn; transparent black outside the surface.
    platform::Color pixel(int x, int y) const;
    // Writes the surface as a PNG; false (and `error` set) when it cannot.
    bool savePng(const std::string& path, std::string& error) const;

    // The renderer parts, for tests that look inside.
    SceneRenderer& scene() { return *scene_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace mt::platform::sdl
