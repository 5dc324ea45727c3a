#pragma once
// The card draw at the end of a turn without a pair.

#include <string>

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class GameplayScreen;
class PhaseDiscardCardBehaviour;

// The TakeCard phase: draws the top card; with drawing switched off the turn ends at once.
class PhaseTakeCardBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    PhaseDiscardCardBehaviour* _discardCard = nullptr;
    bool enableTakeCard = true;
    std::string takeCardStr = "Mendapatkan Kartu!";

    PhaseTakeCardBehaviour();
    // Finds the root, the seats, the screen and the discard phase.
    void onCreate() override;
    // Draws, or with drawing switched off goes straight to the next seat.
    void onActivate() override;

    // The turn ends.
    void NextPlayerPhase();
    // The hand is full: the seat chooses what goes.
    void DiscardCardPhase();
};

}  // namespace mt
