#pragma once
// A checkpoint restores one point of stamina to the piece that ends its turn's moves there.

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class MapBehaviour;

// Heals the current piece on a checkpoint, then goes on to the pair check.
class PhaseCheckCheckpointBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;

    // Finds the root, the seats and the board.
    void onCreate() override;
    // A checkpoint heals and waits a second; any other tile goes on at once.
    void onActivate() override;

    // Goes on to the pair check.
    void CheckRollDicePairPhase();
    MT_OPERATION(PhaseCheckCheckpointBehaviour, CheckRollDicePairPhase);
};

}  // namespace mt
