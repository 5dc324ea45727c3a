#pragma once
// Turns SDL events into the engine's input: mouse button 0, the first finger and the space
// bar all drive the one primary pointer; a touch is counted once (the mouse events SDL
// synthesises from touches are ignored); Escape and the phone's back key are "back".
//
// Game pads come through SDL's game-controller API, plugged in or out while running: the
// D-pad and the left stick move the focus, A presses the focused button, B and Start are
// "back" (Start opens and closes the pause panel), X is the pad's Space (held, it is the
// pointer held off every button: the dice meter, the rush; pressed, it presses the Space
// buttons) and X and Y also give the pad's own shortcuts (PadShortcut), so a duel's answers
// and Ready buttons can belong to one person's pad. Each pad takes the lowest free slot. With
// several people, the game names the pad whose person's turn it is (Input::padForTurn) and the
// other pads wait (they still look around).
//
// Looking around the board (platform::LookInput): the wheel, + and -, and the arrows with Shift
// (which then leave the focus alone); the pad's right stick and triggers; Home, C, the middle
// button and the right stick's click centre the view again.

#include <SDL.h>

#include <array>
#include <utility>
#include <vector>

#include "platform/Input.h"
#include "platform/sdl/Letterbox.h"

namespace mt::platform::sdl {

class InputTranslator {
public:
    // The window's size in its own coordinates and in output pixels (they differ on high DPI).
    void setWindow(int windowW, int windowH, int outputW, int outputH);
    const Letterbox& letterbox() const { return box_; }
    // A point in window coordinates to logical screen pixels.
    platform::Vec2 toLogical(float windowX, float windowY) const;

    // Feeds one event to the input; returns true when it was an input event it used.
    bool handle(const SDL_Event& event, platform::Input& input);
    // The pads known now (opened, or seen in an event), in the order they came.
    int padCount() const { return static_cast<int>(pads_.size()); }
    // The slot of the pad with this instance id, or -1.
    int padSlot(SDL_JoystickID id) const;
    // The pads it has opened (that can rumble, say).
    int openPads() const;
    // Plays the rumbles the game asked for (Input::rumble) on the pads it has opened, through
    // SDL's game-controller rumble; with `vibration` off they are dropped. Either way they are
    // taken from the input.
    void playRumbles(platform::Input& input, bool vibration);

    InputTranslator() = default;
    InputTranslator(const InputTranslator&) = delete;
    InputTranslator& operator=(const InputTranslator&) = delete;
    // Closes the pads it opened.
    ~InputTranslator();

private:
    enum Source : unsigned { Mouse = 1, Finger = 2, Space = 4, PadHold = 8 };
    struct Pad {
        SDL_JoystickID id = -1;
        int slot = 0;
        SDL_GameController* controller = nullptr;  // null for a pad known only by its events
        int stickX = 0, stickY = 0;                // the left stick's latched way: -1, 0, 1
        bool holding = false;                      // X is down
    };
    Pad& padFor(SDL_JoystickID id);
    void forgetPad(SDL_JoystickID id, platform::Input& input);
    bool handlePad(const SDL_Event& event, platform::Input& input);
    // Whether this pad may play now (platform::Input::padForTurn).
    bool mayPlay(const Pad& pad, const platform::Input& input) const;
    // Hands what is held for looking around to the input.
    void feedLook(platform::Input& input) const;
    // The pointer goes down when its first source does and up when its last one lets go.
    // A pad's hold presses off the screen, away from every button, and leaves the last place
    // of the mouse alone.
    void press(Source source, platform::Vec2 at, platform::Input& input);
    void release(Source source, platform::Vec2 at, platform::Input& input);
    // Hands every finger down now to the input, for the pinch.
    void feedFingers(platform::Input& input) const;
    platform::Vec2 fingerToLogical(float nx, float ny) const;

    Letterbox box_;
    int windowW_ = kLogicalWidth, windowH_ = kLogicalHeight;
    int outputW_ = kLogicalWidth, outputH_ = kLogicalHeight;
    unsigned held_ = 0;
    platform::Vec2 last_;
    std::vector<std::pair<SDL_FingerID, platform::Vec2>> fingers_;
    SDL_FingerID primary_ = 0;
    bool hasPrimary_ = false;
    std::vector<Pad> pads_;
    // Looking around: the arrows held (up, down, left, right), Shift, the right stick (-1 to 1,
    // y up) and the triggers (right minus left).
    std::array<bool, 4> arrows_{};
    bool shift_ = false;
    platform::Vec2 lookStick_;
    float leftTrigger_ = 0.0f, rightTrigger_ = 0.0f;
};

}  // namespace mt::platform::sdl
