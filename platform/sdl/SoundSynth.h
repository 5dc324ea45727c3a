#pragma once
// The game's sounds, synthesised: soft mallet tones, a dice rattle, arpeggios for good and
// bad news, hits, steps, clicks, a win fanfare and a light looping tune.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mt::platform::sdl {

inline constexpr int kSampleRate = 44100;

// Interleaved stereo 16-bit samples at kSampleRate.
using Pcm = std::vector<std::int16_t>;

// The names of the clips the synthesiser makes ("music" is the loop).
std::vector<std::string> SynthClipNames();
// Synthesises a clip by name; an unknown name gets a short soft tone of its own pitch.
Pcm SynthesiseClip(std::string_view name);

}  // namespace mt::platform::sdl
