#pragma once
// The game's own pictures and sounds, painted and synthesised rather than loaded, registered
// by name into the engine's libraries. The app calls these before the window opens.

#include "platform/PictureRegistry.h"
#include "platform/SoundRegistry.h"

namespace mt::art {

// The game's icon, square: the window's icon and, painted at several sizes when the game is
// built, the desktop's (tools/MakeIcons.cpp).
inline constexpr const char* kAppIconPicture = "app.icon";

// Tiles, the ladders and snakes between them ("link.ladder", "link.snake"), pieces, bosses,
// dice, scenery, the interface's panels, seats and icons, and the game's icon.
void RegisterPictures(platform::PictureRegistry& registry);
// The effects, the news arpeggios and the looping tune.
void RegisterSounds(platform::SoundRegistry& registry);

}  // namespace mt::art
