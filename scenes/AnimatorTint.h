#pragma once
// Colours an image by a bool of an animator: how a scene builder shows a state the game's
// component only names (a card the seat can pay for, a button that may be pressed).

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/UiImage.h"

namespace mt::scenes {

class AnimatorTint : public platform::Component {
public:
    platform::Animator* source = nullptr;
    std::string parameter;
    platform::Color whenTrue{255, 255, 255, 255};
    platform::Color whenFalse{255, 255, 255, 255};

    AnimatorTint() { onlyFeedsDrawing(); }

    void onLateUpdate() override {
        auto* image = object().getComponent<platform::UiImage>();
        if (!image || !source) return;
        image->color = source->getBool(parameter) ? whenTrue : whenFalse;
    }
};

}  // namespace mt::scenes
