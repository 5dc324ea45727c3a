#pragma once
// The choice when a drawn card finds the hand full.

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class CardDeckBehaviour;
class CardBehaviour;
class PhaseNetworkBehaviour;

// The DiscardCard phase: the panel or the computer replaces a held card or throws the new one away.
class PhaseDiscardCardBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    CardDeckBehaviour* _cardDeck = nullptr;
    PhaseNetworkBehaviour* _phaseNetwork = nullptr;
    // The drawn card waiting for the choice; it stays on top of the available deck until then.
    CardBehaviour* _newCard = nullptr;

    // Finds the root, the seats, the deck and the hand-off beside it.
    void onCreate() override;
    // Each time the phase opens the seat chooses once.
    void onActivate() override;

    // The held card in `slot` goes to the grave, the new card joins the hand at its end; the
    // turn ends. A slot outside the hand keeps every held card and discards the new one. Outside
    // the phase, or after the choice, nothing happens.
    void ReplaceSlot(int slot);
    // The new card goes to the grave; the turn ends.
    void DiscardNewCard();
    // The card waiting for the choice.
    CardBehaviour* GetNewCard() const { return _newCard; }

private:
    // The choice of this opening is made; a second press changes nothing.
    bool answered = false;
};

}  // namespace mt
