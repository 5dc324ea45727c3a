/*
 * Plays pad commands as key events on SDL's queue. Buttons and typed symbols push at most one
 * event a call, so a key stays down until the caller sends its release. Stick values are cut down
 * to one held arrow, remembered between calls so that a change first lets go of the old arrow and
 * its Shift.
 */
#include "platform/sdl/KeyboardHands.h"

namespace mt::platform::sdl {

// SDL_PushEvent copies the event, so the local may go. It leaves SDL's own key state alone:
// SDL_GetKeyboardState does not show these keys.
void KeyboardHands::Push(SDL_Scancode key, bool down, bool shift) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    e.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
    SDL_PushEvent(&e);
}

void KeyboardHands::set(int, platform::PadButton button, bool down) {
    using platform::PadButton;
    switch (button) {
        case PadButton::A:
            Push(SDL_SCANCODE_RETURN, down);
            break;
        case PadButton::B:
        case PadButton::Start:
            Push(SDL_SCANCODE_ESCAPE, down);
            break;
        case PadButton::X:
            Push(SDL_SCANCODE_SPACE, down);
            break;
        case PadButton::Y:
            break;  // a keyboard has no such key
        case PadButton::Up:
            Push(SDL_SCANCODE_UP, down);
            break;
        case PadButton::Down:
            Push(SDL_SCANCODE_DOWN, down);
            break;
        case PadButton::Left:
            Push(SDL_SCANCODE_LEFT, down);
            break;
        case PadButton::Right:
            Push(SDL_SCANCODE_RIGHT, down);
            break;
    }
}

void KeyboardHands::setAxis(int, platform::PadAxis axis, float value) {
    using platform::PadAxis;
    switch (axis) {
        case PadAxis::RightX:
        case PadAxis::RightY: {
            SDL_Scancode arrow = SDL_SCANCODE_UNKNOWN;
            // Values between -0.5 and 0.5 choose no arrow, which below releases the one held. Up
            // is the negative side: RightY at -0.7 gives Up.
            if (value <= -0.5f)
                arrow = axis == PadAxis::RightX ? SDL_SCANCODE_LEFT : SDL_SCANCODE_UP;
            if (value >= 0.5f)
                arrow = axis == PadAxis::RightX ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_DOWN;
            if (arrow == lookArrow_) return;
            // The arrow goes up before Shift and, below, Shift goes down before the arrow: a bare
            // arrow would belong to the focus.
            if (lookArrow_ != SDL_SCANCODE_UNKNOWN) {
                Push(lookArrow_, false, true);
                Push(SDL_SCANCODE_LSHIFT, false);
            }
            lookArrow_ = arrow;
            if (arrow != SDL_SCANCODE_UNKNOWN) {
                Push(SDL_SCANCODE_LSHIFT, true, true);
                Push(arrow, true, true);
            }
            break;
        }
        case PadAxis::LeftTrigger:
        case PadAxis::RightTrigger:
            // A notch of the zoom each time the trigger is pulled.
            if (value >= 0.5f) {
                const SDL_Scancode key =
                    axis == PadAxis::LeftTrigger ? SDL_SCANCODE_MINUS : SDL_SCANCODE_EQUALS;
                Push(key, true);
                Push(key, false);
            }
            break;
    }
}

bool KeyboardHands::typeKey(char symbol, bool down) {
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    // SDL numbers the letters in a row from A, so 'c' is A + 2. Its digits run from 1 to 9 with 0
    // last, hence the separate line for '0'. Capitals match nothing and push nothing.
    if (symbol >= 'a' && symbol <= 'z') key = SDL_Scancode(SDL_SCANCODE_A + (symbol - 'a'));
    if (symbol >= '1' && symbol <= '9') key = SDL_Scancode(SDL_SCANCODE_1 + (symbol - '1'));
    if (symbol == '0') key = SDL_SCANCODE_0;
    if (symbol == ' ') key = SDL_SCANCODE_SPACE;
    if (key == SDL_SCANCODE_UNKNOWN) return false;
    Push(key, down);
    return true;
}

}  // namespace mt::platform::sdl
