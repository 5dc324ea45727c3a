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
    // The animator whose "characterType" is shown; the object's own when null.
    platform::Animator* source = nullptr;
    // When set, names the picture directly (a boss has no character type of its own).
    std::function<std::string()> picture;

    void onLateUpdate() override {
        auto* image = object().getComponent<platform::UiImage>();
        if (!image) return;
        if (picture) {
            image->picture = picture();
            return;
        }
        platform::Animator* a = source ? source : object().getComponent<platform::Animator>();
        if (a) image->picture = "character." + std::to_string(a->getInteger("characterType"));
    }
};

}  // namespace mt::scenes
