#include "cards/PhaseTakeCardBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "platform/Scene.h"

namespace mt {

PhaseTakeCardBehaviour::PhaseTakeCardBehaviour() {
    registerOperation("NextPlayerPhase", [this] { NextPlayerPhase(); });
    registerOperation("DiscardCardPhase", [this] { DiscardCardPhase(); });
}

void PhaseTakeCardBehaviour::onCreate() {
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = scene().findComponent<GameplayScreen>();
    _discardCard = scene().findComponent<PhaseDiscardCardBehaviour>();
}

void PhaseTakeCardBehaviour::onActivate() {
    if (!enableTakeCard) {
        NextPlayerPhase();
        return;
    }
    // The deck arrives with the cards; until then there is nothing to draw either.
    NextPlayerPhase();
}

void PhaseTakeCardBehaviour::NextPlayerPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::NextPlayer);
}

void PhaseTakeCardBehaviour::DiscardCardPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::DiscardCard);
}

}  // namespace mt
