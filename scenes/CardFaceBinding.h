#pragma once
// Shows the card its animator names: "cardType" picks the face, "isVisible" false shows the
// back, and type -1 the empty place of "no card used yet". A "hide" trigger turns the card
// over once, so a new card in the same place is seen to change.

#include <cmath>
#include <string>

#include "art/CardFaces.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/UiImage.h"

namespace mt::scenes {

class CardFaceBinding : public platform::Component {
public:
    // The picture of a card place.
    static std::string Picture(int cardType, bool isVisible) {
        if (!isVisible) return art::CardBackPicture();
        if (cardType < 0) return art::NoCardUsedPicture();
        return art::CardFacePicture(cardType);
    }

    // The animator graph of a card place: "shown", and a short "turn" on the "hide" trigger.
    static platform::AnimatorGraph Graph() {
        using Op = platform::AnimatorCondition::Op;
        platform::AnimatorGraph g;
        g.states = {{"shown", 1.0f, true, ""}, {"turn", 0.22f, false, ""}};
        g.transitions = {{"", "turn", {{"hide", Op::Trigger, 0}}, false},
                         {"turn", "shown", {}, true}};
        return g;
    }

    void onLateUpdate() override {
        auto* image = object().getComponent<platform::UiImage>();
        auto* animator = object().getComponent<platform::Animator>();
        if (!image || !animator) return;
        image->picture = Picture(animator->getInteger("cardType"), animator->getBool("isVisible"));
        // Turning over: the card narrows to its edge and opens again.
        float width = 1.0f;
        if (animator->currentStateName() == "turn")
            width = std::abs(std::cos(3.14159265f * animator->normalizedTime()));
        object().localScale.x = width;
    }
};

}  // namespace mt::scenes
