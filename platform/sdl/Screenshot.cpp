#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

#include <cstddef>

namespace mt::platform::sdl {

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "nothing to save";
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    // The whole output, bars included: reading is limited to the viewport otherwise.
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0;
    if (!ok) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
    } else {
        // The frame is opaque; a software target may leave alpha at zero.
        auto* px = static_cast<Uint32*>(shot->pixels);
        for (int y = 0; y < h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(px) +
                                                    std::ptrdiff_t(y) * shot->pitch);
            for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
        }
        ok = SaveSurfacePng(shot, path, error);
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace mt::platform::sdl
