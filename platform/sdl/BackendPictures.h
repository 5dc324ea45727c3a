#pragma once
// The pictures the backend draws on its own, whatever the game: white effect shapes that
// particle bursts tint ("fx.*"), and the plain rounded panel of an image with no picture.

#include "platform/PictureRegistry.h"

namespace mt::platform::sdl {

// The picture an image without a picture of its own shows.
inline constexpr const char* kPlainPicture = "ui.plain";

// Adds the backend's own pictures.
void RegisterBackendPictures(platform::PictureRegistry& registry);

}  // namespace mt::platform::sdl
