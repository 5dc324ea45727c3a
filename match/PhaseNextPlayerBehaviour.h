#pragma once
// The end of every turn: states count down, the next seat plays, and each cycle pays a bonus.

#include <string>
#include <vector>

#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class GameplayScreen;
class TurnScoped;
class PhaseWinBehaviour;

// Passes the turn on; after seat 3 every piece gains Marbles and the new cycle is announced.
class PhaseNextPlayerBehaviour : public platform::Component {
public:
    // Matches end within a few dozen cycles; one still going after this many never would (a boss
    // nobody beats, pieces that keep knocking each other back), so it ends by the ranking.
    static constexpr int MAX_TURN_COUNT = 200;

    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    // What is allowed once per turn (a card use) is allowed again for the next seat.
    std::vector<TurnScoped*> _turnScoped;
    PhaseWinBehaviour* _win = nullptr;
    int turnCount = 1;
    int nextTurnPoint = 10;
    // Shown with the new cycle's number after it.
    std::string turnStr = "Turn-";

    // Finds the root, the seats, the screen and the card phase; the first cycle is number 1.
    void onCreate() override;
    // Counts the ending turn's states down and passes the turn; after the last cycle, ends the
    // match by the ranking.
    void onActivate() override;

    // The states of the piece whose turn ends lose one turn each.
    void DecreasePlayerState();
    // The next seat's turn starts.
    void CheckStatePhase();
    MT_OPERATION(PhaseNextPlayerBehaviour, CheckStatePhase);
    int GetTurnCount() const { return turnCount; }
};

}  // namespace mt
