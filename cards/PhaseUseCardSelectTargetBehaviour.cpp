/*
 * Lets the seat in turn name one rival for the card it is using, then sends the match on to the
 * card's action. Opening the phase clears the answer flag. An accepted choice sets the flag, adds
 * the piece to the action phase's target list and changes the phase, in that order.
 */
#include "cards/PhaseUseCardSelectTargetBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardTrace.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseUseCardSelectTargetBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCard_action = &requireComponent<PhaseUseCardActionBehaviour>();
    _phaseNetwork = &requireOwnComponent<PhaseNetworkBehaviour>();
}

void PhaseUseCardSelectTargetBehaviour::onActivate() {
    answered = false;
}

bool PhaseUseCardSelectTargetBehaviour::CanTarget(int playerId) const {
    return !answered && object().activeInHierarchy() && playerId >= 0 && playerId < MAX_PLAYER &&
           playerId != _characterManager->GetCurrentPlayer();
}

bool PhaseUseCardSelectTargetBehaviour::UseCardActionPhase(int playerId) {
    if (!CanTarget(playerId)) return false;
    // Set before the phase changes, so that a second call arriving during the change is already
    // refused by CanTarget.
    answered = true;
    target = &_characterManager->GetCharacter(playerId);
    _useCard_action->listTarget.push_back(target);
    MatchLog::Write("card: the target is " + SeatLabel(*target));
    _phaseNetwork->ChangePhase(GameplayPhase::UseCard_Action);
    return true;
}

CardBehaviour* PhaseUseCardSelectTargetBehaviour::GetCardUsed() const {
    return _useCard_action ? _useCard_action->_cardUsed : nullptr;
}

}  // namespace mt
