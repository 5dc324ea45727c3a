/*
 * Opens a seat's turn by reading two states from its piece: one sets the dice multiplier, the
 * other cancels the turn. A turn that is played continues to the card choice through one of two
 * routes, a timer started here or HandOffReady when the hand-off takes over.
 */
#include "match/PhaseCheckStatesBehaviour.h"

#include <string>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/StateRollDiceBehaviour.h"
#include "board/StateSkipBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelHandOffBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "platform/Scene.h"

namespace mt {

void PhaseCheckStatesBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _map = &requireComponent<MapBehaviour>();
    _rollDice = &requireComponent<PhaseRollDiceBehaviour>();
    _handOff = &requireComponent<PanelHandOffBehaviour>();
}

void PhaseCheckStatesBehaviour::onActivate() {
    const int seat = _characterManager->GetCurrentPlayer();
    CharacterBehaviour& piece = _characterManager->GetCharacter(seat);
    auto* skip = piece.GetState<StateSkipBehaviour>();
    auto* rollDice = piece.GetState<StateRollDiceBehaviour>();
    // The multiplier is written on each activation, falling back to 1, so that one seat's bonus
    // does not carry over to the next.
    _rollDice->SetMultiplier(rollDice ? rollDice->multiplier : 1);
    if (skip) {
        piece.SetAnimation(skip->isOverluckState ? AnimationType::Overluck
                                                 : AnimationType::Skipped);
        MatchLog::Write("skip seat " + std::to_string(seat));
        invoke(kSkipPlayer, 1.0);
    } else if (!_handOff->BeginTurn(seat)) {
        invoke(kUseCardPhase, 1.0);
    }
}

void PhaseCheckStatesBehaviour::HandOffReady() {
    // A Ready that comes while this phase's object is inactive schedules nothing, which prevents a
    // stray phase change.
    if (object().activeSelf()) invoke(kUseCardPhase, 0.5);
}

void PhaseCheckStatesBehaviour::UseCardPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::UseCard);
}

void PhaseCheckStatesBehaviour::SkipPlayer() {
    _gameplayManager->ChangePhase(GameplayPhase::NextPlayer);
}

}  // namespace mt
