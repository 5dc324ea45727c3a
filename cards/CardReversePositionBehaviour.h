#pragma once
// The slide-back card: every target walks straight back one tile per cost's worth of the user's
// Marbles (never before the start tile).

#include <vector>

#include "cards/CardEffectBehaviour.h"

namespace mt {

class MapBehaviour;

// Moves the pieces frame by frame and ends the use in the frame the last one arrives; the tiles
// they land on take effect in the tile check afterwards.
class CardReversePositionBehaviour : public CardEffectBehaviour {
public:
    MapBehaviour* _map = nullptr;
    std::vector<CharacterBehaviour*> listTarget;
    CharacterBehaviour* currentPlayer = nullptr;
    std::vector<int> targetTile;
    std::vector<bool> targetHasArrived;

    // Also finds the board.
    void onCreate() override;
    // Every frame while the card is active: the start, then one step of the walk.
    void onUpdate() override;
    // Fixes every target's new tile and starts the walk.
    void OnInitialized() override;
    // One step of every target that has not arrived.
    void HandleMovement();
    // Once everyone has arrived: charges the use and ends it.
    void HandleNextPhase() override;

protected:
    void Apply() override {}
};

}  // namespace mt
