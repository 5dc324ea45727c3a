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
        targetTile.push_back(std::max(0, t->position - amount));
        t->SetAnimation(AnimationType::Snake);
        Report(SeatLabel(*t) + " slides back " + CountOf(t->position - targetTile.back(), "tile") +
               " (" + std::to_string(t->position) + " -> " + std::to_string(targetTile.back()) +
               ")");
    }
    targetHasArrived.assign(listTarget.size(), false);
}

void CardReversePositionBehaviour::HandleMovement() {
    const float speed = _characterManager->GetMoveSpeed();
    const float radius = _characterManager->GetCheckRadius();
    for (std::size_t i = 0; i < listTarget.size(); ++i) {
        if (targetHasArrived[i]) continue;
        CharacterBehaviour& t = *listTarget[i];
        const MapTileBehaviour& tile = _map->GetMapTile(targetTile[i]);
        const platform::Vec3 spot = tile.GetCharacterSlot(t.playerId).position();
        t.MoveToPosition(spot.x, spot.y, speed);
        if (t.CheckArrivedInPosition(spot.x, spot.y, radius)) {
            targetHasArrived[i] = true;
            t.position = tile.tileId;
            t.SetAnimation(AnimationType::Idle);
        }
    }
}

void CardReversePositionBehaviour::HandleNextPhase() {
    if (!initialized) return;
    if (!std::all_of(targetHasArrived.begin(), targetHasArrived.end(), [](bool b) { return b; }))
        return;
    ChargeCost();
    Finish();
}

}  // namespace mt
