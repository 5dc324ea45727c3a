#pragma once
// The game's sounds, synthesised: soft mallet tones, a dice rattle, arpeggios for good and
// bad news, hits, steps, clicks, a win fanfare and a light looping tune.

#include <string>
#include <string_view>
#include <vector>

#include "platform/SoundRegistry.h"

namespace mt::art {

// The names of the clips the synthesiser makes ("music" is the loop).
std::vector<std::string> SynthClipNames();
// Synthesises a clip by name; a name it does not make throws platform::UnknownNameError.
platform::Pcm SynthesiseClip(std::string_view name);

}  // namespace mt::art
