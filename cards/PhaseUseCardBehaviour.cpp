#include "cards/PhaseUseCardBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseUseCardBehaviour::onCreate() {
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _useCard_selectTarget = scene().findComponent<PhaseUseCardSelectTargetBehaviour>();
    _useCard_action = scene().findComponent<PhaseUseCardActionBehaviour>();
    _phaseNetwork = object().getComponent<PhaseNetworkBehaviour>();
}

std::vector<CharacterBehaviour*> PhaseUseCardBehaviour::GenerateListTarget(
    TargetType targetType) const {
    const int current = _characterManager->GetCurrentPlayer();
    std::vector<CharacterBehaviour*> out;
    switch (targetType) {
        case TargetType::Self:
            out.push_back(&_characterManager->GetCharacter(current));
            break;
        case TargetType::AllExceptSelf:
        case TargetType::All:
            for (int seat = 0; seat < MAX_PLAYER; ++seat) {
                if (targetType == TargetType::AllExceptSelf && seat == current) continue;
                out.push_back(&_characterManager->GetCharacter(seat));
            }
            break;
        case TargetType::ClosestPlayer:
            out = _characterManager->GetClosestCharacters(_characterManager->GetCharacter(current));
            break;
        case TargetType::None:
        case TargetType::Target:
        case TargetType::TargetWithSelf:
            break;
    }
    return out;
}

void PhaseUseCardBehaviour::RollDicePhase() {
    _phaseNetwork->ChangePhase(GameplayPhase::RollDice);
}

void PhaseUseCardBehaviour::UseCardSelectTargetPhase() {
    _phaseNetwork->ChangePhase(GameplayPhase::UseCard_SelectTarget);
}

void PhaseUseCardBehaviour::UseCardActionPhase() {
    _phaseNetwork->ChangePhase(GameplayPhase::UseCard_Action);
}

}  // namespace mt
