#pragma once
// Game pads that a program works itself, as a person's hands would (the autopilot's pads): the
// backend attaches them as pads of its own, so what is set here reaches the game as the events
// of a pad plugged in. A keyboard can stand in for them (the same buttons as its keys).

namespace mt::platform {

// The buttons a pad's player presses.
enum class PadButton { A, B, X, Y, Start, Up, Down, Left, Right };
// The pad's sticks and triggers that look around the board.
enum class PadAxis { RightX, RightY, LeftTrigger, RightTrigger };

class PadPort {
public:
    virtual ~PadPort() = default;
    // How many pads there are.
    virtual int count() const = 0;
    // Puts a button of pad `pad` (0 the first attached) down or up; the game hears it when the
    // next frame's events are read.
    virtual void set(int pad, PadButton button, bool down) = 0;
    // Pushes a stick's axis (-1 to 1, y down as SDL's) or a trigger (0 to 1).
    virtual void setAxis(int pad, PadAxis axis, float value) = 0;
    // Hands on a keyboard: the key of a button's shortcut character (UiButton::shortcut) down
    // or up. False when these hands have no such key (a pad has none).
    virtual bool typeKey(char symbol, bool down) {
        (void)symbol;
        (void)down;
        return false;
    }
    // Whether these are a keyboard's keys rather than pads.
    virtual bool isKeyboard() const { return false; }
};

}  // namespace mt::platform
