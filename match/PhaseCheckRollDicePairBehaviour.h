#pragma once
// The pair check: a pair rolls again, a second pair in a row is an overluck, no pair draws a card.

#include <string>

#include "match/GameplayManagerBehaviour.h"
#include "match/TurnScoped.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class GameplayScreen;

// Looks at the last roll and sends the turn on to another roll, the next seat or the card draw.
class PhaseCheckRollDicePairBehaviour : public platform::Component, public TurnScoped {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    // The skip state an overluck leaves on the piece (marked as an overluck state).
    platform::Template _overluckState;
    bool isPaired = false;
    int pairedCount = 0;
    // The text shown on the second pair in a row.
    std::string overluckStr = "Overluck!";

    // Finds the root, the seats and the screen.
    void onCreate() override;
    // Counts the pair and schedules the next phase.
    void onActivate() override;

    int GetPairedCount() const { return pairedCount; }
    void SetIsPaired(bool paired) { isPaired = paired; }
    // A new turn has rolled nothing yet: a turn that reaches the check without a roll of its own
    // (its piece knocked out by its own card) is no pair, whatever the last turn rolled.
    void ResetForNextTurn() override {
        isPaired = false;
        pairedCount = 0;
    }
    // Another roll for the same seat.
    void RollDicePhase();
    MT_OPERATION(PhaseCheckRollDicePairBehaviour, RollDicePhase);
    // The seat draws a card.
    void TakeCardPhase();
    MT_OPERATION(PhaseCheckRollDicePairBehaviour, TakeCardPhase);
    // The turn ends without a card.
    void NextPlayerPhase();
    MT_OPERATION(PhaseCheckRollDicePairBehaviour, NextPlayerPhase);
};

}  // namespace mt
