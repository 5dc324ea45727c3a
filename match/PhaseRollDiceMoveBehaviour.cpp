/*
 * Moves the current piece along the track, using up one step of moveInput at each arrival, and
 * goes to the battle check when the count reaches zero. The step count has to be set before the
 * phase starts, since activation already tests it. Leaving the phase prepares the battle and
 * teleport checks for the same seat.
 */
#include "match/PhaseRollDiceMoveBehaviour.h"

#include <algorithm>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "match/BattleTrigger.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseCheckTeleportBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseRollDiceMoveBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _map = &requireComponent<MapBehaviour>();
    _checkTeleport = &requireComponent<PhaseCheckTeleportBehaviour>();
    _checkBattle = &requireComponent<BattleTrigger>();
}

void PhaseRollDiceMoveBehaviour::onActivate() {
    _characterManager->GetCharacter(_characterManager->GetCurrentPlayer())
        .SetAnimation(AnimationType::Run);
    // Counting down from nothing would never reach the end of the walk.
    if (moveInput <= 0) CheckBattlePhase();
}

void PhaseRollDiceMoveBehaviour::onUpdate() {
    const int seat = _characterManager->GetCurrentPlayer();
    CharacterBehaviour& piece = _characterManager->GetCharacter(seat);
    // On the last tile the target stays that tile, so surplus steps are used up on the spot: with
    // 20 tiles, a piece at 17 and 6 steps, the targets are 18, 19 and then 19 four more times.
    const int nextIndex = std::min(_map->GetMapTileCount() - 1, piece.position + 1);
    const MapTileBehaviour& next = _map->GetMapTile(nextIndex);
    const platform::Vec3 place = next.GetCharacterSlot(seat).position();
    piece.MoveToPosition(place.x, place.y, _characterManager->GetMoveSpeed());
    if (!piece.CheckArrivedInPosition(place.x, place.y, _characterManager->GetCheckRadius()))
        return;
    --moveInput;
    piece.position = next.tileId;
    if (moveInput == 0) CheckBattlePhase();
}

void PhaseRollDiceMoveBehaviour::onDeactivate() {
    // The seat is read again here, so the turn must not pass to another seat before this phase is
    // left.
    const int seat = _characterManager->GetCurrentPlayer();
    _characterManager->GetCharacter(seat).SetAnimation(AnimationType::Idle);
    if (_checkBattle) {
        _checkBattle->ResetHasGenerated();
        _checkBattle->ResetIndexer();
    }
    _checkTeleport->SetHasMoved(seat, true);
}

void PhaseRollDiceMoveBehaviour::CheckBattlePhase() {
    _gameplayManager->ChangePhase(GameplayPhase::CheckBattle);
}

}  // namespace mt
