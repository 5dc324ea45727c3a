#pragma once
// The game's own pictures and sounds, painted and synthesised rather than loaded, registered
// by name into the engine's libraries. The app calls these before the window opens.

#include "platform/PictureRegistry.h"
#include "platform/SoundRegistry.h"

namespace mt::art {

// Tiles, the ladders and snakes between them ("link.ladder", "link.snake"), pieces, bosses,
// dice, scenery and the interface's panels, seats and icons.
void RegisterPictures(platform::PictureRegistry& registry);
// The effects, the news arpeggios and the looping tune.
void RegisterSounds(platform::SoundRegistry& registry);

}  // namespace mt::art
