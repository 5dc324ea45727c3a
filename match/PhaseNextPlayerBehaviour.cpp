/*
 * Closes a seat's turn and opens the next one. The state countdown and the per-turn resets run for
 * each seat; after the last seat a cycle is complete, which pays marbles to the pieces and either
 * ends the match at the cycle limit or announces the new cycle before play goes on.
 */
#include "match/PhaseNextPlayerBehaviour.h"

#include <algorithm>
#include <string>

#include "board/CharacterManagerBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "match/PhaseWinBehaviour.h"
#include "match/TurnScoped.h"
#include "platform/Scene.h"

namespace mt {

void PhaseNextPlayerBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = &requireComponent<GameplayScreen>();
    _turnScoped = scene().findComponents<TurnScoped>();
    _win = &requireComponent<PhaseWinBehaviour>();
    turnCount = 1;
}

void PhaseNextPlayerBehaviour::onActivate() {
    // This must run before NextPlayerIdTurn, as it counts down the states of whichever seat is
    // current.
    DecreasePlayerState();
    for (TurnScoped* part : _turnScoped) part->ResetForNextTurn();
    if (_characterManager->GetCurrentPlayer() != MAX_PLAYER - 1) {
        _characterManager->NextPlayerIdTurn();
        CheckStatePhase();
        return;
    }
    if (nextTurnPoint > 0) {
        for (int seat = 0; seat < MAX_PLAYER; ++seat) {
            CharacterBehaviour& piece = _characterManager->GetCharacter(seat);
            // Points stop at MAX_POINT, so a piece two short of it that is due five gains only
            // two.
            piece.currentPoint = std::min(piece.currentPoint + nextTurnPoint, MAX_POINT);
            piece.SetAnimation(AnimationType::TakePoint);
        }
        MatchLog::Write("cycle " + std::to_string(turnCount) + " +" +
                        std::to_string(nextTurnPoint) + " marbles");
    }
    // The test follows the payout, so the final cycle's marbles are already in the points when the
    // ranking decides. The ranking flag is set before the change to the win phase.
    if (turnCount >= MAX_TURN_COUNT) {
        MatchLog::Write("cycle limit " + std::to_string(MAX_TURN_COUNT) +
                        " reached without a winner: the match ends by the ranking");
        _win->SetWinnerByRanking(true);
        _gameplayManager->ChangePhase(GameplayPhase::Win);
        return;
    }
    _characterManager->NextPlayerIdTurn();
    // The payout log above names the cycle just finished, the text below the one starting: after
    // cycle 1 the screen shows 2.
    ++turnCount;
    _uiGameplayScreen->ShowText(turnStr + std::to_string(turnCount));
    invoke(kCheckStatePhase, _uiGameplayScreen ? _uiGameplayScreen->GetShowTextDelay() : 1.0f);
}

void PhaseNextPlayerBehaviour::DecreasePlayerState() {
    _characterManager->GetCharacter(_characterManager->GetCurrentPlayer())
        .DecreaseStateTurnRemain();
}

void PhaseNextPlayerBehaviour::CheckStatePhase() {
    _gameplayManager->ChangePhase(GameplayPhase::CheckStates);
}

}  // namespace mt
