/*
 * Moves Marbles from each target to the user in the start step, so the step a second later has
 * only the use to close.
 */
#include "cards/CardStealPointBehaviour.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "cards/CardTrace.h"

namespace mt {

void CardStealPointBehaviour::Apply() {
    // Paying first makes room under the limit: a user on 99 with a cost of 5 drops to 94 and can
    // then gain 5.
    ChargeCost();
    CharacterBehaviour& user = User();
    const int level = std::clamp(user.GetCurrentLevel(), 0, MAX_CHARACTER_LEVEL - 1);
    const int cap = IsSpecial() ? maxSpecialStolePoint[std::size_t(level)] : maxStolePoint;
    for (CharacterBehaviour* target : Targets()) {
        const int stolen = std::min(target->currentPoint, cap);
        const int userBefore = user.currentPoint;
        // A user on 90 who takes 20 ends on 99, while the target still loses the full 20.
        user.currentPoint = std::min(user.currentPoint + stolen, MAX_POINT);
        target->currentPoint = std::max(0, target->currentPoint - stolen);
        target->SetAnimation(AnimationType::Stolen);
        Report(SeatLabel(user) + " takes " + std::to_string(stolen) + " Marbles from " +
               SeatLabel(*target) + " (" + std::to_string(userBefore) + " -> " +
               std::to_string(user.currentPoint) + ", the rival keeps " +
               std::to_string(target->currentPoint) + ")");
    }
}

void CardStealPointBehaviour::HandleNextPhase() {
    // The base version would charge the cost a second time.
    Finish();
}

}  // namespace mt
