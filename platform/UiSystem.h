#pragma once
// Turns pointer input into button clicks: the top-most button under the pointer wins. The
// keyboard moves a focus between the buttons that can be clicked (arrows, or Tab and Shift+Tab
// round them in reading order) and clicks the focused one (Enter); a press of the pointer puts the
// focus away. A button's shortcut key presses it directly.

#include <vector>

#include "platform/Math.h"

namespace mt::platform {

class Input;
enum class NavKey;
class Scene;
class UiButton;
class UiRect;

class UiSystem {
public:
    // Called by the engine after input, before the fixed steps.
    void handleInput(Scene& scene, const Input& input);
    // True when the pointer went down on an interface element this press (board input ignores it).
    bool pointerCapturedByUi() const { return captured_; }
    // The top-most active button under a screen point, or null.
    UiButton* buttonAt(Scene& scene, Vec2 at) const;
    // True when a button or a pointer-blocking image of the scene lies under the point.
    bool blocksAt(Scene& scene, Vec2 at) const;
    void forgetScene();

    // The button the keyboard acts on, or null while none has the focus.
    UiButton* focused() const { return focused_; }
    // Gives a button the focus (null puts it away).
    void setFocus(UiButton* button) { focused_ = button; }
    // The buttons the focus can reach now: switched on, interactable and not covered by
    // another element at their centre, in reading order (top to bottom, then left to right).
    std::vector<UiButton*> focusable(Scene& scene) const;
    // The focus moves to the nearest reachable button that way (Next and Previous: the next
    // one in reading order, going round); without a focus, the reachable button marked as the
    // first stop, or else the first (the last for Previous), takes it.
    void navigate(Scene& scene, NavKey key);

private:
    UiButton* pressed_ = nullptr;
    UiButton* focused_ = nullptr;
    bool captured_ = false;
};

}  // namespace mt::platform
