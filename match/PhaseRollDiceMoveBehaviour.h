#pragma once
// The walk: the current piece steps tile by tile for the rolled count; the Finish stops it.

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class MapBehaviour;
class PhaseCheckTeleportBehaviour;
class BattleTrigger;

// Walks the current piece one tile per arrival; only the tile where the walk ends counts.
class PhaseRollDiceMoveBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    PhaseCheckTeleportBehaviour* _checkTeleport = nullptr;
    BattleTrigger* _checkBattle = nullptr;
    int moveInput = 0;

    // Finds the root, the seats, the board and the two checks that follow the walk.
    void onCreate() override;
    // The piece starts running; a walk of no steps goes straight on.
    void onActivate() override;
    // One movement step towards the next tile; an arrival uses up one step.
    void onUpdate() override;
    // The piece stands still, the battle check starts afresh and the seat counts as moved.
    void onDeactivate() override;

    void SetMoveInput(int input) { moveInput = input; }
    // Goes on to the battle check.
    void CheckBattlePhase();
    MT_OPERATION(PhaseRollDiceMoveBehaviour, CheckBattlePhase);
};

}  // namespace mt
