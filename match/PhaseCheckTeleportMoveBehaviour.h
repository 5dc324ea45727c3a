#pragma once
// The glide of the pieces a tile effect moves, straight to their places on the destination.

#include <vector>

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class MapBehaviour;
class MapTileBehaviour;
class PhaseCheckKOBehaviour;
class CharacterBehaviour;

// Glides every listed piece to its seat's place on the target tile, then looks at the tiles again.
class PhaseCheckTeleportMoveBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    PhaseCheckKOBehaviour* _checkKO = nullptr;
    MapTileBehaviour* _targetTile = nullptr;
    std::vector<CharacterBehaviour*> listTarget;
    std::vector<bool> targetHasArrived;

    // Finds the root, the seats, the board and the knock-out check.
    void onCreate() override;
    // None of the listed pieces has arrived yet.
    void onActivate() override;
    // One movement step for every piece still on its way.
    void onUpdate() override;
    // The glide is over: the list is emptied.
    void onDeactivate() override;

    void SetTargetTile(MapTileBehaviour& targetTile) { _targetTile = &targetTile; }
    // The pieces the camera follows and the glide moves.
    const std::vector<CharacterBehaviour*>& GetListTarget() const { return listTarget; }
    // Back to the tile effects once every piece has arrived.
    void CheckTeleportPhase();
};

}  // namespace mt
