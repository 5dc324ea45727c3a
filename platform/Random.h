#pragma once
// The one random source of the game: seedable, and scriptable in tests.

#include <cstdint>
#include <deque>
#include <random>

namespace mt::platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    // A uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A uniform float in [min, maxInclusive].
    float Range(float min, float maxInclusive);

    // Test hook: the next draws return these values (clamped into the asked range) in order.
    void scriptInts(std::initializer_list<int> values);
    void scriptFloats(std::initializer_list<float> values);
    bool scriptEmpty() const { return ints_.empty() && floats_.empty(); }
    // How many draws have been made since the last seed.
    std::uint64_t draws() const { return draws_; }

private:
    std::mt19937_64 engine_;
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::uint64_t draws_ = 0;
};

}  // namespace mt::platform
