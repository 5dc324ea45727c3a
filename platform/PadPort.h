#pragma once
// Game pads that a program works itself, as a person's hands would (the autopilot's pads): the
// backend attaches them as pads of its own, so what is set here reaches the game as the events
// of a pad plugged in.

namespace mt::platform {

// The buttons a pad's player presses.
enum class PadButton { A, B, X, Y, Start, Up, Down, Left, Right };

class PadPort {
public:
    virtual ~PadPort() = default;
    // How many pads there are.
    virtual int count() const = 0;
    // Puts a button of pad `pad` (0 the first attached) down or up; the game hears it when the
    // next frame's events are read.
    virtual void set(int pad, PadButton button, bool down) = 0;
};

}  // namespace mt::platform
