/*
 * Heals the current seat's piece by one point if it stands on a checkpoint tile and passes the
 * turn on to the pair check. Other tiles change phase directly within the activation, while a heal
 * schedules the same method a second later, which leaves time for the heal reaction.
 */
#include "match/PhaseCheckCheckpointBehaviour.h"

#include <algorithm>
#include <string>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Scene.h"

namespace mt {

void PhaseCheckCheckpointBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _map = &requireComponent<MapBehaviour>();
}

void PhaseCheckCheckpointBehaviour::onActivate() {
    const int seat = _characterManager->GetCurrentPlayer();
    CharacterBehaviour& piece = _characterManager->GetCharacter(seat);
    if (_map->GetMapTile(piece.position).GetTileType() != TileType::Checkpoint) {
        CheckRollDicePairPhase();
        return;
    }
    // The maximum caps the heal: a piece at 2 of 3 rises to 3, and one already at 3 stays there
    // but still logs, reacts and waits.
    piece.currentHP = std::min(piece.currentHP + 1, piece.GetMaxHP());
    MatchLog::Write("heal seat " + std::to_string(seat) +
                    " +1 hp=" + std::to_string(piece.currentHP));
    piece.SetAnimation(AnimationType::Heal);
    invoke(kCheckRollDicePairPhase, 1.0);
}

void PhaseCheckCheckpointBehaviour::CheckRollDicePairPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::CheckRollDicePair);
}

}  // namespace mt
