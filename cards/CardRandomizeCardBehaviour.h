#pragma once
// The shuffle card: the targets' hand cards are dealt out again among them at random.

#include "cards/CardEffectBehaviour.h"

namespace mt {

class CardDeckBehaviour;

// Each pick chooses a random target; a full hand lets the pick pass, so not every card moves.
class CardRandomizeCardBehaviour : public CardEffectBehaviour {
public:
    CardDeckBehaviour* _cardDeck = nullptr;

    // Also finds the deck.
    void onCreate() override;

protected:
    // Deals the pooled hand cards out again (see the class comment).
    void Apply() override;
};

}  // namespace mt
