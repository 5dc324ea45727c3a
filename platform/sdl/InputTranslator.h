#pragma once
// Turns SDL events into the engine's input: mouse button 0, the first finger and the space
// bar all drive the one primary pointer; a touch is counted once (the mouse events SDL
// synthesises from touches are ignored); Escape and the phone's back key are "back".

#include <SDL.h>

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

private:
    enum Source : unsigned { Mouse = 1, Finger = 2, Space = 4 };
    // The pointer goes down when its first source does and up when its last one lets go.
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
};

}  // namespace mt::platform::sdl
