#pragma once
// Sound clips by name and how each is made. The game registers its synthesisers at start-up;
// an audio backend makes the samples when it starts (or when a clip is first played).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mt::platform {

// The rate every clip is made at, in samples per second.
inline constexpr int kSampleRate = 44100;

// 16-bit mono samples at kSampleRate (the game's sounds come from no side; the device plays
// them on both).
using Pcm = std::vector<std::int16_t>;

class SoundRegistry {
public:
    using Synthesiser = std::function<Pcm()>;

    // Registers a clip; a name registered twice throws std::logic_error.
    void add(std::string name, Synthesiser make);
    // How the clip of a name is made, or null.
    const Synthesiser* find(std::string_view name) const;
    bool knows(std::string_view name) const { return find(name) != nullptr; }
    // Every clip name, in order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Synthesiser, std::less<>> clips_;
};

}  // namespace mt::platform
