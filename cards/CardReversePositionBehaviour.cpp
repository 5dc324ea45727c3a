/*
 * Walks every target back by a distance fixed at the start of the use. OnInitialized stores one
 * destination and one arrival flag per target, at the same index as in listTarget, and each later
 * frame takes a step and tests for the end. Here HandleNextPhase is polled every frame instead of
 * being scheduled.
 */
#include "cards/CardReversePositionBehaviour.h"

#include <algorithm>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardTrace.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void CardReversePositionBehaviour::onCreate() {
    CardEffectBehaviour::onCreate();
    _map = &requireComponent<MapBehaviour>();
}

void CardReversePositionBehaviour::onUpdate() {
    if (!_card || !_card->cardActive) return;
    if (!initialized) {
        OnInitialized();
        return;
    }
    HandleMovement();
    HandleNextPhase();
}

void CardReversePositionBehaviour::OnInitialized() {
    initialized = true;
    listTarget = Targets();
    currentPlayer = &User();
    const int amount = AmountPerCost();
    targetTile.clear();
    for (CharacterBehaviour* t : listTarget) {
        // With 17 Marbles and a cost of 5 the amount is 3: a target on tile 10 goes to 7, and one
        // on tile 2 stops at 0.
        targetTile.push_back(std::max(0, t->position - amount));
        t->SetAnimation(AnimationType::Snake);
        Report(SeatLabel(*t) + " slides back " + CountOf(t->position - targetTile.back(), "tile") +
               " (" + std::to_string(t->position) + " -> " + std::to_string(targetTile.back()) +
               ")");
    }
    targetHasArrived.assign(listTarget.size(), false);
}

void CardReversePositionBehaviour::HandleMovement() {
    WalkToTiles(listTarget, targetHasArrived, [this](std::size_t i) -> const MapTileBehaviour& {
        return _map->GetMapTile(targetTile[i]);
    });
}

void CardReversePositionBehaviour::HandleNextPhase() {
    // Without targets this passes on the first walking frame, and the use is still charged.
    if (!initialized || !AllArrived(targetHasArrived)) return;
    ChargeCost();
    Finish();
}

}  // namespace mt
