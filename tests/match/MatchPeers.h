#pragma once
// The peers a match's components look up, in their smallest form, for the small test scenes
// that stand without the whole match around them.

#include <initializer_list>
#include <vector>

#include "cards/CardDeckBehaviour.h"
#include "core/Types.h"
#include "match/GameplayCamera.h"
#include "match/PanelHandOffBehaviour.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "scenes/GameScenes.h"
#include "tests/ShippedContent.h"

namespace mt::test {

// Stands for the camera director: notes every mode asked of it, in order, and moves nothing.
class CameraModes : public platform::Component, public GameplayCamera {
public:
    void SetCameraType(CameraType cameraType) override { asked.push_back(cameraType); }
    std::vector<CameraType> asked;
};

inline CameraModes& AddCameraModes(platform::Object& root) {
    return root.createChild("Camera Modes").addComponent<CameraModes>();
}

// A card deck with its two piles, both empty.
inline CardDeckBehaviour& AddCardDeck(platform::Object& root) {
    platform::Object& deck = root.createChild("Card Deck");
    deck.createChild("Available Deck");
    deck.createChild("Grave Deck");
    return deck.addComponent<CardDeckBehaviour>();
}

// These phases under the match root, switched off, each built as the game builds it from the
// shipped content.
inline void AddPhases(platform::Object& root, std::initializer_list<GameplayPhase> phases) {
    for (GameplayPhase phase : phases) scenes::BuildPhase(root, phase, ShippedContent());
}

// The card between two people's turns, switched off, with the portrait it shows the seat's
// character on; it opens only when the set-up asks for it.
inline PanelHandOffBehaviour& AddHandOffCard(platform::Object& screen) {
    platform::Object& card = screen.createChild("Hand-off Card");
    card.createChild("Panel").createChild("Portrait").addComponent<platform::Animator>();
    auto& owner = card.addComponent<PanelHandOffBehaviour>();
    card.setActive(false);
    return owner;
}

}  // namespace mt::test
