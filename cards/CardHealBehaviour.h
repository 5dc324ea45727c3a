#pragma once
// The heal card: every target gets stamina back, up to its limit.

#include "cards/CardEffectBehaviour.h"

namespace mt {

// The normal and the special move give their own fixed amounts.
class CardHealBehaviour : public CardEffectBehaviour {
public:
    // Stamina given by the normal move and by the special move.
    int maxHealHP = 1;
    int maxSpecialHealHP = 0;

protected:
    // Each target gains the move's amount, never above its stamina limit.
    void Apply() override;
};

}  // namespace mt
