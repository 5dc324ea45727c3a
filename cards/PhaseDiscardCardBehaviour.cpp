#include "cards/PhaseDiscardCardBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseDiscardCardBehaviour::onCreate() {
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _phaseNetwork = object().getComponent<PhaseNetworkBehaviour>();
}

void PhaseDiscardCardBehaviour::ReplaceSlot(int slot) {
    (void)slot;
    _phaseNetwork->ChangePhase(GameplayPhase::NextPlayer);
}

void PhaseDiscardCardBehaviour::DiscardNewCard() {
    _phaseNetwork->ChangePhase(GameplayPhase::NextPlayer);
}

}  // namespace mt
