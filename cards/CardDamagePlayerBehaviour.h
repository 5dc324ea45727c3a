#pragma once
// The damage card: every target loses stamina, one point per cost's worth of the user's Marbles.

#include "cards/CardEffectBehaviour.h"

namespace mt {

// The amount is worked out once from the user's Marbles before paying, so a user among the
// targets is hit by the same amount.
class CardDamagePlayerBehaviour : public CardEffectBehaviour {
public:
protected:
    // Each target loses the user's Marbles divided by the cost, never below 0 stamina.
    void Apply() override;
};

}  // namespace mt
