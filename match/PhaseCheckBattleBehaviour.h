#pragma once
// The battle check after a walk; for now no duels are fought and the turn goes on to the tiles.

#include <vector>

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class MapBehaviour;
class PhaseCheckKOBehaviour;
class PhaseCheckBattleBattleBehaviour;
class CharacterBehaviour;

// Decides who the mover fights on its tile; until duels come it hands the turn to the tiles.
class PhaseCheckBattleBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    PhaseCheckKOBehaviour* _checkKO = nullptr;
    PhaseCheckBattleBattleBehaviour* _checkBattle_Battle = nullptr;
    std::vector<CharacterBehaviour*> characterOnTileBeforeBattle;
    bool hasGenerated = false;
    int characterOnTileIndexer = 0;
    bool hasFightBoss = false;

    PhaseCheckBattleBehaviour();
    // Finds the root, the seats, the board, the knock-out check and the duel.
    void onCreate() override;
    // Nothing to fight yet: straight on to the tile effects.
    void onActivate() override;

    // Leaves the battle check for the tile effects; knock-outs then go on to the checkpoint.
    void CheckTeleportPhase();
    // The next walk takes a new snapshot of the tile.
    void ResetHasGenerated() { hasGenerated = false; }
    // The next walk starts with the first opponent and the boss not yet fought.
    void ResetIndexer() {
        characterOnTileIndexer = 0;
        hasFightBoss = false;
    }
};

}  // namespace mt
