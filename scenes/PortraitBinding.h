#pragma once
// Keeps an image showing the character its animator's "characterType" names, the way the
// game's portraits pick their picture; a builder can name the picture itself instead.

#include <functional>
#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/UiImage.h"

namespace mt::scenes {

class PortraitBinding : public platform::Component {
public:
    // Only the picture changes.
    PortraitBinding() { onlyFeedsDrawing(); }
    // The animator whose "characterType" is shown; the object's own when null.
    platform::Animator* source = nullptr;
    // When set, names the picture directly (a boss has no character type of its own).
    std::function<std::string()> picture;

    void onCreate() override {
        _image = object().getComponent<platform::UiImage>();
        _own = object().getComponent<platform::Animator>();
    }

    // Also on being switched on: a frame switched on after the frame's updates (a panel's state
    // toggle) is drawn before its next late update, and must not show the last character.
    void onActivate() override { onLateUpdate(); }

    void onLateUpdate() override {
        if (!_image) return;
        if (picture) {
            std::string now = picture();
            if (now != _image->picture) _image->picture = std::move(now);
            return;
        }
        platform::Animator* a = source ? source : _own;
        if (!a) return;
        // The name is made only when the character changes (or someone else changed the image).
        const int type = a->getInteger("characterType");
        if (type == _shownType && _image->picture == _shownPicture) return;
        _shownType = type;
        _shownPicture = "character." + std::to_string(type);
        _image->picture = _shownPicture;
    }

private:
    platform::UiImage* _image = nullptr;
    platform::Animator* _own = nullptr;
    int _shownType = 0;
    std::string _shownPicture;
};

}  // namespace mt::scenes
