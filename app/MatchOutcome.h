#pragma once
// How a match that reached its Win phase ended, read from its scene: who won and how, the
// ranking and the cycles played. The balance lab and a plain headless run print it.

#include <array>
#include <string>

#include "core/GameConstants.h"

namespace mt::platform {
class Scene;
}

namespace mt::app {

struct MatchOutcome {
    int winnerSeat = -1;
    std::string winnerCharacter;
    // The cycle limit ended the match and the ranking chose the winner; else the boss was beaten.
    bool byRanking = false;
    int turnCount = 0;
    std::array<int, MAX_PLAYER> rankSeats{-1, -1, -1, -1};
    std::array<int, MAX_PLAYER> rankMarbles{};
};

// The outcome of the match in `scene`, which is in its Win phase.
MatchOutcome ReadMatchOutcome(platform::Scene& scene);

// One line for a person: "seat 2 (Name) beat the boss in cycle 14; places s2 45, s0 30, ...
// marbles".
std::string DescribeOutcome(const MatchOutcome& outcome);

}  // namespace mt::app
