#pragma once
// The choose-card panel: a full hand and the new card beside it; the card tapped is thrown away.

#include <array>

#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class CardBehaviour;
class CharacterManagerBehaviour;
class PhaseDiscardCardBehaviour;

class PanelChooseCardBehaviour : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseDiscardCardBehaviour* _discardCard = nullptr;
    CardBehaviour* _newCard = nullptr;
    platform::Object* _newSlotButton = nullptr;
    // Children 0 to 3 of "Card Slot".
    std::array<platform::Object*, 4> _slotButton{};
    // A choice was made while the panel is open; the hand-off to the next turn takes a frame,
    // and a second tap in it must not throw away a second card.
    bool choiceMade = false;

    // Finds the phase, the seats and the slots.
    void onCreate() override;
    // Shows the new card and the four held ones; faces only for a human.
    void onActivate() override;

    // A held card's button: it leaves the hand for the new card.
    void ReplaceSlotButton(int slot);
    // The new card's button: it is thrown away.
    void DiscardNewCardButton();
};

}  // namespace mt
