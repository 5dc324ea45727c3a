/*
 * Draws numbers from one seeded 64-bit Mersenne Twister, except while scripted values are queued,
 * which are used up first and leave the engine where it was.
 */
#include "platform/Random.h"

#include <algorithm>

namespace mt::platform {

void Random::setSeed(std::uint64_t seed) {
    engine_.seed(seed);
    draws_ = 0;
}

int Random::Range(int min, int maxExclusive) {
    ++draws_;
    // An empty range counts as a draw but takes neither a scripted value nor an engine step.
    if (maxExclusive <= min) return min;
    if (!ints_.empty()) {
        int v = ints_.front();
        ints_.pop_front();
        return std::clamp(v, min, maxExclusive - 1);
    }
    // Own mapping rather than std::uniform_int_distribution, so every platform draws alike.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Range(3, 7) has span 4, so an engine value of 10 gives 3 + 10 % 4 = 5.
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float min, float maxInclusive) {
    ++draws_;
    if (!floats_.empty()) {
        float v = floats_.front();
        floats_.pop_front();
        return std::clamp(v, std::min(min, maxInclusive), std::max(min, maxInclusive));
    }
    // Keeps 53 bits, which a double holds exactly; dividing by 2^53 - 1 lets the result reach 1.
    double unit = static_cast<double>(engine_() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return static_cast<float>(min + (maxInclusive - min) * unit);
}

void Random::scriptInts(std::initializer_list<int> values) {
    ints_.insert(ints_.end(), values.begin(), values.end());
}

void Random::scriptFloats(std::initializer_list<float> values) {
    floats_.insert(floats_.end(), values.begin(), values.end());
}

}  // namespace mt::platform
