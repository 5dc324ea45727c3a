#pragma once
// A clickable element: a press and a release inside it, while interactable, is one click.

#include <functional>
#include <string>

#include "platform/Component.h"

namespace mt::platform {

class UiButton : public Component {
public:
    UiButton() {
        skipFrameHooks();
        setKind(ComponentKind::UiButton);
    }
    // The picture drawn for a button with no UiImage of its own; the game registers it.
    static constexpr const char* kDefaultPicture = "ui.button";
    bool interactable = true;
    std::function<void()> onClick;
    // False for a control the keyboard focus skips (a hidden one).
    bool focusable = true;
    // The keyboard's first stop on its screen: the first arrow, Tab or Enter with nothing
    // focused lands here while it can be reached (the screen's main action, not its Back).
    bool firstFocus = false;
    // The key that presses it while it can be pressed and nothing covers it (0: none).
    char shortcut = 0;
    // Pad shortcuts (PadShortcut) that press it too: the face buttons of the pads meant for it.
    std::string padShortcuts;
    // Held down under the pointer right now (for the pressed look).
    bool pressed() const { return pressed_; }
    // Clicks the button as a pointer would; ignored while not interactable or switched off.
    void click();

private:
    friend class UiSystem;
    bool pressed_ = false;
};

template <>
inline constexpr ComponentKind kComponentKindOf<UiButton> = ComponentKind::UiButton;

}  // namespace mt::platform
