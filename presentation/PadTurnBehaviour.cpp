/*
 * Tells the input, every frame, which pad may play the current turn, with -1 leaving every pad
 * free.
 */
#include "presentation/PadTurnBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "core/MatchSetup.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace mt {

int PadTurnBehaviour::PadOfSeat(int seat) {
    return setup().PadOfSeat(seat);
}

void PadTurnBehaviour::onCreate() {
    _gameplayManager = object().getComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
}

void PadTurnBehaviour::onUpdate() {
    // Stays -1 in a duel, after the win, or while either manager was not found.
    int pad = -1;
    if (_gameplayManager && _characterManager &&
        _gameplayManager->GetCurrentPhase() != GameplayPhase::CheckBattle_Battle &&
        _gameplayManager->GetCurrentPhase() != GameplayPhase::Win) {
        pad = PadOfSeat(_characterManager->GetCurrentPlayer());
    }
    engine().input().setPadForTurn(pad);
}

// The input keeps the last pad it was given, so leaving without this reset would hold the other
// pads back.
void PadTurnBehaviour::onDeactivate() {
    engine().input().setPadForTurn(-1);
}

void PadTurnBehaviour::onDestroy() {
    engine().input().setPadForTurn(-1);
}

}  // namespace mt
