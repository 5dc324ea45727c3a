#pragma once
// Game time: the time scale, scaled frame delta and the fixed step.

namespace mt::platform {

struct Time {
    // Game time runs this many times faster than real time; 0 pauses it.
    float timeScale = 1.0f;
    // Game seconds of the current frame (real delta times the time scale).
    double deltaTime = 0.0;
    // Real seconds of the current frame.
    double unscaledDeltaTime = 0.0;
    // Game seconds since the engine started.
    double time = 0.0;
    // Real seconds since the engine started.
    double realTime = 0.0;
    // Game seconds of one fixed step.
    static constexpr double fixedDeltaTime = 0.02;
    // Frames stepped so far; the current frame's number while it runs.
    long long frameCount = 0;
    friend bool operator==(const Time&, const Time&) = default;
};

}  // namespace mt::platform
