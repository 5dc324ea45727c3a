/*
 * Exchanges the places of the user and the first target, walking all pieces at once. OnInitialized
 * fixes both destination tiles, then each frame HandleMovement steps the pieces and
 * HandleNextPhase checks whether everyone is there. The user has its own movement code and arrival
 * flag, while the targets go through the shared WalkToTiles.
 */
#include "cards/CardSwapPositionBehaviour.h"

#include <algorithm>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardTrace.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void CardSwapPositionBehaviour::onCreate() {
    CardEffectBehaviour::onCreate();
    _map = &requireComponent<MapBehaviour>();
}

void CardSwapPositionBehaviour::onUpdate() {
    if (!_card || !_card->cardActive) return;
    if (!initialized) {
        OnInitialized();
        return;
    }
    HandleMovement();
    HandleNextPhase();
}

void CardSwapPositionBehaviour::OnInitialized() {
    initialized = true;
    listTarget = Targets();
    currentPlayer = &User();
    // The user is never one of its own swap's targets; the loader and the target lists see to
    // it, and this keeps a stray entry from pulling the user two ways.
    std::erase(listTarget, currentPlayer);
    // Both tiles are kept as pointers from the start because position changes as pieces arrive.
    // Looked up again during the walk, a user who arrived first would send the targets to the
    // wrong tile.
    playerTile = &_map->GetMapTile(currentPlayer->position);
    // With no target left the user's own tile is its destination, so targetTile is never null in
    // the walk and the use can still end.
    targetTile = listTarget.empty() ? playerTile : &_map->GetMapTile(listTarget.front()->position);
    targetHasArrived.assign(listTarget.size(), false);
    playerHasArrived = false;
    currentPlayer->SetAnimation(AnimationType::Ladder);
    for (CharacterBehaviour* t : listTarget) t->SetAnimation(AnimationType::Snake);
    if (!listTarget.empty()) {
        Report(SeatLabel(*currentPlayer) + " on tile " + std::to_string(playerTile->tileId) +
               " trades places with " + SeatLabel(*listTarget.front()) + " on tile " +
               std::to_string(targetTile->tileId) +
               (listTarget.size() > 1 ? " (the others there walk to tile " +
                                            std::to_string(playerTile->tileId) + " too)"
                                      : ""));
    }
}

void CardSwapPositionBehaviour::HandleMovement() {
    const float speed = _characterManager->GetMoveSpeed();
    const float radius = _characterManager->GetCheckRadius();
    const platform::Vec3 userSpot =
        targetTile->GetCharacterSlot(currentPlayer->playerId).position();
    // The user is tested before it steps, so a step that brings it into range is noticed a frame
    // later. WalkToTiles steps first and tests in the same frame.
    if (currentPlayer->CheckArrivedInPosition(userSpot.x, userSpot.y, radius)) {
        // This branch runs again each frame while the others are still walking, so the flag limits
        // the switch to Idle to the frame of arrival.
        if (!playerHasArrived) currentPlayer->SetAnimation(AnimationType::Idle);
        playerHasArrived = true;
        currentPlayer->position = targetTile->tileId;
    } else {
        playerHasArrived = false;
        currentPlayer->MoveToPosition(userSpot.x, userSpot.y, speed);
    }
    // The others walk to the user's old tile.
    WalkToTiles(listTarget, targetHasArrived,
                [this](std::size_t) -> const MapTileBehaviour& { return *playerTile; });
}

void CardSwapPositionBehaviour::HandleNextPhase() {
    if (!initialized || !playerHasArrived || !AllArrived(targetHasArrived)) return;
    ChargeCost();
    Finish();
}

}  // namespace mt
