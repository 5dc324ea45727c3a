#pragma once
// Input state of the current frame: the primary pointer, touches and the back key.
// A backend (or a test) feeds raw events; the engine turns them into per-frame edges.

#include <vector>

#include "platform/Math.h"

namespace mt::platform {

// The keys that move the interface's focus and press the focused button.
enum class NavKey { Up = 0, Down = 1, Left = 2, Right = 3, Submit = 4 };

class Input {
public:
    // Primary pointer (mouse button 0 or the first touch) is down this frame.
    bool pointerHeld() const { return held_; }
    // It went down during this frame.
    bool pointerPressed() const { return pressed_; }
    // It went up during this frame.
    bool pointerReleased() const { return released_; }
    // Last known pointer position in logical screen pixels.
    Vec2 pointerPosition() const { return position_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vec2 touchPosition(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    // The back key (Escape, or the phone's back button) went down this frame.
    bool backPressed() const { return back_; }
    // A navigation key went down (or repeated) during this frame.
    bool navigatePressed(NavKey key) const { return nav_[static_cast<int>(key)]; }
    // Any of them did.
    bool anyNavigatePressed() const;

    // Raw events, applied at the start of the next frame.
    void feedPointerDown(Vec2 at);
    void feedPointerUp(Vec2 at);
    void feedPointerMove(Vec2 at);
    void feedBack();
    void feedNavigate(NavKey key);
    // Replaces the set of current touches (for the pinch); the first is not the pointer.
    void feedTouches(std::vector<Vec2> touches);

    // Called by the engine at the start of each frame.
    void beginFrame();

private:
    struct Event {
        enum Kind { Down, Up, Move } kind;
        Vec2 at;
    };
    std::vector<Event> queue_;
    bool queuedBack_ = false;
    bool queuedNav_[5] = {};
    bool nav_[5] = {};
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool back_ = false;
    Vec2 position_;
    std::vector<Vec2> touches_;
};

}  // namespace mt::platform
