#pragma once
// The swap card: the user and the first target trade tiles; any further target also walks to the
// user's old tile.

#include <vector>

#include "cards/CardEffectBehaviour.h"

namespace mt {

class MapBehaviour;
class MapTileBehaviour;

// Moves the pieces frame by frame and ends the use in the frame the last one arrives.
class CardSwapPositionBehaviour : public CardEffectBehaviour {
public:
    MapBehaviour* _map = nullptr;
    std::vector<CharacterBehaviour*> listTarget;
    CharacterBehaviour* currentPlayer = nullptr;
    MapTileBehaviour* playerTile = nullptr;
    MapTileBehaviour* targetTile = nullptr;
    std::vector<bool> targetHasArrived;
    bool playerHasArrived = false;

    // Also finds the board.
    void onCreate() override;
    // Every frame while the card is active: the start, then one step of the walk.
    void onUpdate() override;
    // Fixes the two tiles and starts the walk.
    void OnInitialized() override;
    // One step of every piece that has not arrived.
    void HandleMovement();
    // Once everyone has arrived: charges the use and ends it.
    void HandleNextPhase() override;

protected:
    void Apply() override {}
};

}  // namespace mt
