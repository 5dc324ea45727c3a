#pragma once
// The card draw at the end of a turn without a pair.

#include <string>

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class GameplayScreen;
class PhaseDiscardCardBehaviour;
class CardDeckBehaviour;

// How the draws of one match went; the simulator sums these over its matches.
struct CardDrawTally {
    int draws = 0;
    int pointDraws = 0;
    int fullHandDraws = 0;
};

// The TakeCard phase: draws the top card; a point card pays, any other joins the hand, and a full
// hand chooses what goes. With drawing switched off the turn ends at once.
class PhaseTakeCardBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    CardDeckBehaviour* _cardDeck = nullptr;
    PhaseDiscardCardBehaviour* _discardCard = nullptr;
    bool enableTakeCard = true;
    std::string takeCardStr = "Mendapatkan Kartu!";
    CardDrawTally tally;

    // Finds the root, the seats, the screen, the deck and the discard phase.
    void onCreate() override;
    // Draws, or with drawing switched off (or no card anywhere) goes straight to the next seat.
    void onActivate() override;

    // The turn ends.
    void NextPlayerPhase();
    MT_OPERATION(PhaseTakeCardBehaviour, NextPlayerPhase);
    // The hand is full: the seat chooses what goes.
    void DiscardCardPhase();
    MT_OPERATION(PhaseTakeCardBehaviour, DiscardCardPhase);

private:
    // How long the drawn card's pop-up stays before the turn goes on.
    float ShowCardDelay() const;
};

}  // namespace mt
