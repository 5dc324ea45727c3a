#pragma once
// Turns pointer input into button clicks: the top-most button under the pointer wins.

#include <vector>

#include "platform/Math.h"

namespace mt::platform {

class Input;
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

private:
    UiButton* pressed_ = nullptr;
    bool captured_ = false;
};

}  // namespace mt::platform
