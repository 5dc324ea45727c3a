#pragma once
// PNG files of what the renderer has drawn, read back before the frame is presented.

#include <SDL.h>

#include <string>

namespace mt::platform::sdl {

// Writes a surface as a PNG; false (and `error` set to one line) when it cannot.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error);
// Reads the renderer's current output and writes it as a PNG.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace mt::platform::sdl
