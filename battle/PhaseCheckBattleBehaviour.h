#pragma once
// The battle check after a walk: the mover fights every piece that stood on its tile, one duel
// after the other, and on the Finish tile alone it fights the boss.

#include <vector>

#include "match/BattleTrigger.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class MapBehaviour;
class PhaseCheckKOBehaviour;
class PhaseCheckBattleBattleBehaviour;
class CharacterBehaviour;

// Entered after the walk and again after every duel; the tile's occupants are noted once a move.
class PhaseCheckBattleBehaviour : public platform::Component, public BattleTrigger {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    PhaseCheckKOBehaviour* _checkKO = nullptr;
    PhaseCheckBattleBattleBehaviour* _checkBattle_Battle = nullptr;
    // The pieces that stood on the mover's tile at the first check after the move.
    std::vector<CharacterBehaviour*> characterOnTileBeforeBattle;
    bool hasGenerated = false;
    int characterOnTileIndexer = 0;
    bool hasFightBoss = false;

    // Finds the root, the seats, the board, the knock-out check and the duel.
    void onCreate() override;
    // The next opponent, else the boss, else on to the tile effects.
    void onActivate() override;

    // The delayed start of the duel chosen on entry; afterwards the knock-outs come back here.
    void BattlePhase();
    MT_OPERATION(PhaseCheckBattleBehaviour, BattlePhase);
    // Leaves the battle check for the tile effects; knock-outs then go on to the checkpoint.
    void CheckTeleportPhase();
    MT_OPERATION(PhaseCheckBattleBehaviour, CheckTeleportPhase);
    // The next walk takes a new snapshot of the tile.
    void ResetHasGenerated() override { hasGenerated = false; }
    // The next walk starts with the first opponent and the boss not yet fought.
    void ResetIndexer() override {
        characterOnTileIndexer = 0;
        hasFightBoss = false;
    }
};

}  // namespace mt
