#pragma once
// The autopilot's hands on the keyboard: a pad's buttons as the keys a person would press (the
// arrows for the D-pad, Enter for A, Escape for B and Start, Space for X; Y has no key), the
// right stick as Shift and the arrows, the triggers as - and +, and the buttons' own keys. The
// keys are pushed as SDL's key events, so the game hears them as a keyboard's.

#include <SDL.h>

#include "platform/PadPort.h"

namespace mt::platform::sdl {

class KeyboardHands : public platform::PadPort {
public:
    // One keyboard.
    int count() const override { return 1; }
    void set(int pad, platform::PadButton button, bool down) override;
    void setAxis(int pad, platform::PadAxis axis, float value) override;
    bool typeKey(char symbol, bool down) override;
    bool isKeyboard() const override { return true; }

private:
    // Pushes one key event; `shift` holds Shift with it.
    static void Push(SDL_Scancode key, bool down, bool shift = false);
    // The arrow held with Shift for the right stick, or SDL_SCANCODE_UNKNOWN.
    SDL_Scancode lookArrow_ = SDL_SCANCODE_UNKNOWN;
};

}  // namespace mt::platform::sdl
