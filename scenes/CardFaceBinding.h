#pragma once
// Shows the card its animator names: "cardType" picks the face, "isVisible" false shows the
// back, and type -1 the empty place of "no card used yet". A "hide" trigger turns the card
// over once, so a new card in the same place is seen to change.

#include <cmath>
#include <string>

#include "art/CardFaces.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Engine.h"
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
        g.states = {{"shown", 1.0f, true, {}}, {"turn", 0.22f, false, {}}};
        g.transitions = {{"", "turn", {{"hide", Op::Trigger, 0}}, false},
                         {"turn", "shown", {}, true}};
        return g;
    }

    // Only the picture changes.
    CardFaceBinding() { onlyFeedsDrawing(); }

    void onCreate() override {
        _image = object().getComponent<platform::UiImage>();
        _animator = object().getComponent<platform::Animator>();
    }

    // A panel that opens shows its cards in its first frame, not the cards it showed last time:
    // the walk of after-frame hooks takes in a place switched on only from the next frame.
    void onActivate() override {
        if (!engine().headless()) ShowPicture();
    }

    void onLateUpdate() override {
        if (!_image || !_animator) return;
        ShowPicture();
        // Turning over: the card narrows to its edge and opens again.
        float width = 1.0f;
        if (_animator->currentStateName() == "turn")
            width = std::abs(std::cos(3.14159265f * _animator->normalizedTime()));
        object().localScale.x = width;
    }

private:
    // The picture's name is made again only when the card or its side changes.
    void ShowPicture() {
        if (!_image || !_animator) return;
        const int type = _animator->getInteger("cardType");
        const bool visible = _animator->getBool("isVisible");
        if (!_shown || type != _shownType || visible != _shownVisible ||
            _image->picture != _shownPicture) {
            _shown = true;
            _shownType = type;
            _shownVisible = visible;
            _shownPicture = Picture(type, visible);
            _image->picture = _shownPicture;
        }
    }

    platform::UiImage* _image = nullptr;
    platform::Animator* _animator = nullptr;
    bool _shown = false;
    int _shownType = 0;
    bool _shownVisible = false;
    std::string _shownPicture;
};

}  // namespace mt::scenes
