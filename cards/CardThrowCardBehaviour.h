#pragma once
// The drop card: every target loses random hand cards to the grave deck.

#include "cards/CardEffectBehaviour.h"

namespace mt {

class CardDeckBehaviour;

// One card per cost's worth of the user's Marbles, from each target.
class CardThrowCardBehaviour : public CardEffectBehaviour {
public:
    CardDeckBehaviour* _cardDeck = nullptr;

    // Also finds the deck.
    void onCreate() override;

protected:
    // Each target loses the user's Marbles divided by the cost in random cards.
    void Apply() override;
};

}  // namespace mt
