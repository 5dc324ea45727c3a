#include "battle/PhaseCheckBattleBattleBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Scene.h"

namespace mt {

PhaseCheckBattleBattleBehaviour::PhaseCheckBattleBattleBehaviour() {
    registerOperation("CheckKOPhase", [this] { CheckKOPhase(); });
    registerOperation("WinPhase", [this] { WinPhase(); });
}

void PhaseCheckBattleBattleBehaviour::onCreate() {
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
}

void PhaseCheckBattleBattleBehaviour::CheckKOPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::CheckKO);
}

void PhaseCheckBattleBattleBehaviour::WinPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::Win);
}

}  // namespace mt
