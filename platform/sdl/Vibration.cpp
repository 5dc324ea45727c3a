/*
 * Plays a short rumble on the first haptic device, and falls back to a fading shake that the view
 * reads frame by frame when there is no such device or it refuses to play.
 */
#include "platform/sdl/Vibration.h"

#include <SDL.h>

#include <cmath>

namespace mt::platform::sdl {

namespace {
constexpr double kShakeSeconds = 0.3;
constexpr float kShakePixels = 9.0f;
constexpr Uint32 kRumbleMs = 180;
}  // namespace

Vibration::Vibration() {
    // Only a haptic subsystem started here is shut down again by the destructor.
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        startedSubsystem_ = true;
    }
    if (SDL_NumHaptics() <= 0) return;
    haptic_ = SDL_HapticOpen(0);
    // A device that cannot rumble is closed at once, so a non-null haptic_ means rumble is ready.
    if (haptic_ &&
        (SDL_HapticRumbleSupported(haptic_) != SDL_TRUE || SDL_HapticRumbleInit(haptic_) != 0)) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

Vibration::~Vibration() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibration::buzz(double now) {
    if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.6f, kRumbleMs) == 0) return;
    shakeUntil_ = now + kShakeSeconds;
}

platform::Vec2 Vibration::shake(double now) const {
    double left = shakeUntil_ - now;
    if (left <= 0.0) return {};
    // A quick wobble that dies away.
    float k = float(left / kShakeSeconds);
    float t = float(now * 60.0);
    // Halfway through, k is 0.5, so the offset stays within 4.5 sideways and 2.7 vertically.
    return {kShakePixels * k * std::sin(t * 2.1f), kShakePixels * 0.6f * k * std::cos(t * 2.7f)};
}

}  // namespace mt::platform::sdl
