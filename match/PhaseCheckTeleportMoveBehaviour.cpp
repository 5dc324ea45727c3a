/*
 * Moves the listed pieces side by side towards one target tile, a step per update, and returns to
 * the tile effects when the last one is there. The list and the target tile must be filled before
 * the phase starts, because activation sizes the arrival flags from the list.
 */
#include "match/PhaseCheckTeleportMoveBehaviour.h"

#include <algorithm>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseCheckTeleportMoveBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _map = &requireComponent<MapBehaviour>();
    _checkKO = &requireComponent<PhaseCheckKOBehaviour>();
}

void PhaseCheckTeleportMoveBehaviour::onActivate() {
    targetHasArrived.assign(listTarget.size(), false);
}

void PhaseCheckTeleportMoveBehaviour::onUpdate() {
    for (std::size_t i = 0; i < listTarget.size() && _targetTile; ++i) {
        if (targetHasArrived[i]) continue;
        CharacterBehaviour& piece = *listTarget[i];
        const platform::Vec3 place = _targetTile->GetCharacterSlot(piece.playerId).position();
        piece.MoveToPosition(place.x, place.y, _characterManager->GetMoveSpeed());
        if (piece.CheckArrivedInPosition(place.x, place.y, _characterManager->GetCheckRadius())) {
            // The flag takes the piece out of later steps, and its board position changes only
            // now, so the next tile check sees the destination.
            targetHasArrived[i] = true;
            piece.position = _targetTile->tileId;
            piece.SetAnimation(AnimationType::Idle);
        }
    }
    CheckTeleportPhase();
}

void PhaseCheckTeleportMoveBehaviour::onDeactivate() {
    // The tile check appends to this list, so leftovers would be dragged along in the next glide.
    listTarget.clear();
}

void PhaseCheckTeleportMoveBehaviour::CheckTeleportPhase() {
    // An empty list counts as arrived, so the phase then returns on its first update.
    if (std::all_of(targetHasArrived.begin(), targetHasArrived.end(), [](bool b) { return b; })) {
        _gameplayManager->ChangePhase(GameplayPhase::CheckTeleport);
    }
}

}  // namespace mt
