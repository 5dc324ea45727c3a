/*
 * Takes stamina from each target in the start step of the shared card effect, while the base class
 * charges the Marbles a second later.
 */
#include "cards/CardDamagePlayerBehaviour.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "cards/CardTrace.h"

namespace mt {

void CardDamagePlayerBehaviour::Apply() {
    const int amount = AmountPerCost();
    for (CharacterBehaviour* target : Targets()) {
        const int before = target->currentHP;
        // A target on 1 stamina hit for 2 stops at 0, and the report counts the 1 really lost.
        target->currentHP = std::max(0, target->currentHP - amount);
        target->SetAnimation(AnimationType::Hit);
        Report(SeatLabel(*target) + " loses " + std::to_string(before - target->currentHP) +
               " stamina (" + std::to_string(before) + " -> " + std::to_string(target->currentHP) +
               ")");
    }
}

}  // namespace mt
