#pragma once
// The challenge card: the user duels the (last) target at once.

#include "cards/CardEffectBehaviour.h"

namespace mt {

class PhaseCheckBattleBattleBehaviour;

// Sets up the duel after the pop-up and hands the turn to the battle phase a second later.
class CardForceBattleBehaviour : public CardEffectBehaviour {
public:
    PhaseCheckBattleBattleBehaviour* _checkBattle_Battle = nullptr;

    // Also finds the battle phase.
    void onCreate() override;
    // Charges the use and goes to the duel; without an opponent it ends like any card.
    void HandleNextPhase() override;

protected:
    // The user challenges each target in turn, so the last one is the opponent.
    void Apply() override;
};

}  // namespace mt
