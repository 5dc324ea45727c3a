#pragma once
// The start of every turn: states decide whether the seat plays and how far its dice carry.

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class MapBehaviour;
class PanelHandOffBehaviour;
class PhaseRollDiceBehaviour;

// Applies the current piece's skip and roll-dice states, then lets it use cards or skips it.
class PhaseCheckStatesBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    PhaseRollDiceBehaviour* _rollDice = nullptr;
    PanelHandOffBehaviour* _handOff = nullptr;

    // Finds the match root, the board and the roll phase.
    void onCreate() override;
    // Reads the states, sets the dice multiplier and schedules the next phase a second later;
    // when the device changes hands first, the hand-off card opens and the turn waits for it.
    void onActivate() override;
    // The hand-off card's Ready: the turn goes on to the card choice half a second later.
    void HandOffReady();

    // Goes on to the card choice.
    void UseCardPhase();
    MT_OPERATION(PhaseCheckStatesBehaviour, UseCardPhase);
    // Ends the turn of a piece that carries a skip state.
    void SkipPlayer();
    MT_OPERATION(PhaseCheckStatesBehaviour, SkipPlayer);
};

}  // namespace mt
