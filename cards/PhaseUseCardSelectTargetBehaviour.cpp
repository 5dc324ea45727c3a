#include "cards/PhaseUseCardSelectTargetBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseUseCardSelectTargetBehaviour::onCreate() {
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _useCard_action = scene().findComponent<PhaseUseCardActionBehaviour>();
    _phaseNetwork = object().getComponent<PhaseNetworkBehaviour>();
}

void PhaseUseCardSelectTargetBehaviour::UseCardActionPhase(int playerId) {
    target = &_characterManager->GetCharacter(playerId);
    _useCard_action->listTarget.push_back(target);
    _phaseNetwork->ChangePhase(GameplayPhase::UseCard_Action);
}

}  // namespace mt
