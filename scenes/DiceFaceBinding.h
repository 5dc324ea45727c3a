#pragma once
// Shows a die's face from its animator: a face state ("dice_4") shows that face, any other
// state tumbles through the faces while the roll is under way.

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiImage.h"

namespace mt::scenes {

class DiceFaceBinding : public platform::Component {
public:
    // Tumble only while this says so (the panel's "rollDice"); always when null.
    platform::Animator* tumbleWhile = nullptr;

    void onLateUpdate() override {
        auto* image = object().getComponent<platform::UiImage>();
        auto* animator = object().getComponent<platform::Animator>();
        if (!image || !animator) return;
        const std::string& state = animator->currentStateName();
        if (state.rfind("dice_", 0) == 0) {
            const std::string face = state.substr(5);
            if (!face.empty() && face.find_first_not_of("0123456789") == std::string::npos) {
                const int n = std::stoi(face);
                image->picture = n >= 1 && n <= 6 ? "dice." + face : "dice.6";
                return;
            }
        }
        if (tumbleWhile && !tumbleWhile->getBool("rollDice")) return;
        const int tumble = 1 + int(engine().time().realTime * 12.0) % 6;
        image->picture = "dice." + std::to_string(tumble);
    }
};

}  // namespace mt::scenes
