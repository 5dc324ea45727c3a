#pragma once
// The phone's buzz on a desktop: a haptic rumble where a device has one, otherwise a short
// shake of the board view.

#include "platform/Math.h"

// SDL's own name for its haptic device, declared here to keep SDL's headers out of this one.
struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier)

namespace mt::platform::sdl {

class Vibration {
public:
    // Opens the first rumble device, if any.
    Vibration();
    ~Vibration();
    Vibration(const Vibration&) = delete;
    Vibration& operator=(const Vibration&) = delete;

    // One short buzz (or the start of a shake).
    void buzz(double now);
    // The view's offset in logical pixels at real time `now`.
    platform::Vec2 shake(double now) const;
    // True when a rumble device was found.
    bool hasRumble() const { return haptic_ != nullptr; }

private:
    _SDL_Haptic* haptic_ = nullptr;
    bool startedSubsystem_ = false;
    double shakeUntil_ = -1.0;
};

}  // namespace mt::platform::sdl
