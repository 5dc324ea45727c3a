/*
 * Searches the seats from 0 upwards for a tile effect, starts the first one it finds and stops
 * there. Ladders, snakes and regroups fill the glide phase's list and target tile before changing
 * to it; the glide then returns here, so effects are worked off pass by pass. A trap, or a pass
 * that finds nothing, leads to the knock-out check. The hasMoved flags let regroup and trap tiles
 * act once per walk instead of on each pass.
 */
#include "match/PhaseCheckTeleportBehaviour.h"

#include <algorithm>
#include <string>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "match/PhaseCheckTeleportMoveBehaviour.h"
#include "platform/Scene.h"

namespace mt {

void PhaseCheckTeleportBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = &requireComponent<GameplayScreen>();
    _map = &requireComponent<MapBehaviour>();
    _checkTeleportMove = &requireComponent<PhaseCheckTeleportMoveBehaviour>();
}

float PhaseCheckTeleportBehaviour::NotificationDelay() const {
    return _uiGameplayScreen ? _uiGameplayScreen->GetNotificationDelay() : 1.0f;
}

void PhaseCheckTeleportBehaviour::onActivate() {
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        CharacterBehaviour& piece = _characterManager->GetCharacter(seat);
        MapTileBehaviour& tile = _map->GetMapTile(piece.position);
        const TileType kind = tile.GetTileType();
        // A ladder or snake that leads nowhere is a map fault; it is passed over rather than
        // followed.
        if ((kind == TileType::Ladder || kind == TileType::Snake) && tile.GetConnectedMapTile()) {
            MapTileBehaviour& to = *tile.GetConnectedMapTile();
            const bool ladder = kind == TileType::Ladder;
            // Two lists hold the piece: target serves the reaction and is cleared by it, while
            // listTarget drives the glide and is cleared when that phase deactivates.
            target.push_back(&piece);
            _checkTeleportMove->listTarget.push_back(&piece);
            _checkTeleportMove->SetTargetTile(to);
            MatchLog::Write(std::string(ladder ? "ladder " : "snake ") +
                            std::to_string(tile.tileId) + "->" + std::to_string(to.tileId));
            StartGlide(piece, ladder ? ladderText : snakeText, tile.GetTileDesc(),
                       ladder ? kLadderAnimation : kSnakeAnimation);
            return;
        }
        if (kind == TileType::Regroup && hasMoved[std::size_t(seat)]) {
            // All flags are cleared, not just this seat's, because the pulled pieces end up on
            // this same regroup tile. One whose flag stayed set would trigger the regroup again on
            // the next pass.
            hasMoved.fill(false);
            for (int other = 0; other < MAX_PLAYER; ++other) {
                if (other == seat) continue;
                CharacterBehaviour& pulled = _characterManager->GetCharacter(other);
                target.push_back(&pulled);
                _checkTeleportMove->listTarget.push_back(&pulled);
                MatchLog::Write("regroup at " + std::to_string(tile.tileId) + " pulls seat " +
                                std::to_string(other));
            }
            // The regroup tile is itself the destination; the piece that set it off stays put and
            // is not listed.
            _checkTeleportMove->SetTargetTile(tile);
            StartGlide(piece, regroupText, tile.GetTileDesc(), kLadderAnimation);
            return;
        }
        if (kind == TileType::Trap && hasMoved[std::size_t(seat)]) {
            // Using up the flag keeps a piece that remains on the trap from being hurt again on
            // later passes, until a new walk sets it.
            hasMoved[std::size_t(seat)] = false;
            // Stamina stops at zero: a piece with 1 left that takes 2 damage ends at 0, not -1.
            piece.currentHP = std::max(0, piece.currentHP - tile.GetTrapDamage());
            piece.SetAnimation(AnimationType::Hit);
            MatchLog::Write("trap at " + std::to_string(tile.tileId) + " seat " +
                            std::to_string(seat) + " -" + std::to_string(tile.GetTrapDamage()));
            if (_uiGameplayScreen) {
                _uiGameplayScreen->ShowNotification(
                    trapText, piece.GetCharacterName() + " " + tile.GetTileDesc());
            }
            invoke(kCheckKOPhase, NotificationDelay());
            return;
        }
    }
    CheckKOPhase();
}

void PhaseCheckTeleportBehaviour::StartGlide(
    const CharacterBehaviour& piece, const std::string& title, const std::string& desc,
    const platform::Operation<PhaseCheckTeleportBehaviour>& animationCall) {
    if (_uiGameplayScreen)
        _uiGameplayScreen->ShowNotification(title, piece.GetCharacterName() + " " + desc);
    // Both calls share one delay, so the reaction starts when the notification time is up and the
    // glide follows without a further wait.
    invoke(animationCall, NotificationDelay());
    invoke(kCheckTeleportMovePhase, NotificationDelay());
}

void PhaseCheckTeleportBehaviour::SetHasMoved(int playerId, bool cond) {
    // Seats outside the array are ignored here and read as not moved in GetHasMoved, so a seat of
    // -1 touches no memory.
    if (playerId < 0 || playerId >= MAX_PLAYER) return;
    hasMoved[std::size_t(playerId)] = cond;
}

bool PhaseCheckTeleportBehaviour::GetHasMoved(int playerId) const {
    return playerId >= 0 && playerId < MAX_PLAYER && hasMoved[std::size_t(playerId)];
}

void PhaseCheckTeleportBehaviour::LadderAnimation() {
    for (CharacterBehaviour* piece : target) piece->SetAnimation(AnimationType::Ladder);
    // Emptying the list keeps these pieces from reacting again when a later effect adds its own.
    target.clear();
}

void PhaseCheckTeleportBehaviour::SnakeAnimation() {
    for (CharacterBehaviour* piece : target) piece->SetAnimation(AnimationType::Snake);
    target.clear();
}

void PhaseCheckTeleportBehaviour::CheckTeleportMovePhase() {
    _gameplayManager->ChangePhase(GameplayPhase::CheckTeleport_Move);
}

void PhaseCheckTeleportBehaviour::CheckKOPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::CheckKO);
}

}  // namespace mt
