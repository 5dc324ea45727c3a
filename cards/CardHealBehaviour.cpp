/*
 * Raises each target's stamina by a fixed amount that, unlike the damage card's, does not depend
 * on the user's Marbles.
 */
#include "cards/CardHealBehaviour.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "cards/CardTrace.h"

namespace mt {

void CardHealBehaviour::Apply() {
    const int amount = IsSpecial() ? maxSpecialHealHP : maxHealHP;
    for (CharacterBehaviour* target : Targets()) {
        const int before = target->currentHP;
        // With a limit of 5, a target on 4 given 3 stops at 5, and the report counts a gain of 1.
        target->currentHP = std::min(target->GetMaxHP(), target->currentHP + amount);
        target->SetAnimation(AnimationType::Heal);
        Report(SeatLabel(*target) + " gets back " + std::to_string(target->currentHP - before) +
               " stamina (" + std::to_string(before) + " -> " + std::to_string(target->currentHP) +
               ")");
    }
}

}  // namespace mt
