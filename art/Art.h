#pragma once
// The game's own pictures and sounds, painted and synthesised rather than loaded, registered
// by name into the engine's libraries. The app calls these before the window opens.

#include <array>

#include "platform/PictureRegistry.h"
#include "platform/SoundRegistry.h"

namespace mt::art {

// The game's icon, square: the window's icon and, painted at several sizes when the game is
// built, the desktop's (tools/MakeIcons.cpp).
inline constexpr const char* kAppIconPicture = "app.icon";

// Each seat's colour (red, blue, green, yellow), red, green and blue 0-255, under its white
// symbol (ring, triangle, square, star) edged in ink. Chosen so that the colours alone stay
// apart under the three common colour-vision deficiencies (tests/art/SeatColourCheckTest.cpp).
inline constexpr std::array<std::array<int, 3>, 4> kSeatColours = {
    {{235, 85, 75}, {70, 140, 235}, {100, 215, 150}, {250, 200, 50}}};

// Tiles, the ladders and snakes between them ("link.ladder", "link.snake"), pieces, bosses,
// dice, scenery, the interface's panels, seats and icons, and the game's icon.
void RegisterPictures(platform::PictureRegistry& registry);
// The effects, the news arpeggios and the looping tune.
void RegisterSounds(platform::SoundRegistry& registry);

}  // namespace mt::art
