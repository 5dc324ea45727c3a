/*
 * Writes an SDL surface, or a renderer's current output, to a PNG file through libpng's simplified
 * interface. SaveRendererPng copies the output into a surface of its own and passes that to
 * SaveSurfacePng. Both return false with a reason in error, and leave error alone on success.
 */
#include "platform/sdl/Screenshot.h"

#include <png.h>

#include <cstddef>

namespace mt::platform::sdl {

// The caller keeps its surface; only the converted copy is freed here.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "nothing to save";
        return false;
    }
    // Red, green, blue and alpha bytes in that order, as the file keeps them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = std::string("cannot write ") + path + ": " + SDL_GetError();
        return false;
    }
    // libpng requires the structure to be zeroed before its version is set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(rgba->w);
    image.height = png_uint_32(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    const bool ok =
        png_image_write_to_file(&image, path.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0;
    if (!ok) error = std::string("cannot write ") + path + ": " + image.message;
    png_image_free(&image);
    SDL_FreeSurface(rgba);
    return ok;
}

// Must run before the frame is presented, as SDL does not keep the back buffer afterwards. It
// leaves the renderer's scale at 1 and its viewport reset.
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
            // Steps by pitch in bytes, since rows may be padded beyond w pixels.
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
