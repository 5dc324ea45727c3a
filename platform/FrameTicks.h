#pragma once
// Frame time steps as whole numbers, so a replay steps exactly the seconds its recording did.
//
// One tick is 1/60,000,000 s: a microsecond is 60 ticks and a 1/60 s frame is 1,000,000 ticks,
// so both the fixed frames of headless runs and measured frames rounded to the microsecond are
// whole numbers, and converting back gives the very same double (the division is exact to the
// last bit of the nearest double, for both the recording and the replay).

#include <cmath>
#include <cstdint>

namespace mt::platform {

inline constexpr std::int64_t kFrameTicksPerSecond = 60'000'000;

// The nearest whole number of ticks.
inline std::int64_t ToFrameTicks(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * double(kFrameTicksPerSecond)));
}

inline double FromFrameTicks(std::int64_t ticks) {
    return double(ticks) / double(kFrameTicksPerSecond);
}

// The seconds a frame of this length is recorded as: measured frame times go through this
// before the engine steps them, so what is recorded is what ran (1/60 s stays 1/60 s).
inline double QuantizeFrameSeconds(double seconds) {
    return FromFrameTicks(ToFrameTicks(seconds));
}

// True when `seconds` is exactly a whole number of ticks (a frame a record can hold).
inline bool IsWholeFrameTicks(double seconds) {
    return FromFrameTicks(ToFrameTicks(seconds)) == seconds;
}

}  // namespace mt::platform
