/*
 * Reduces a won match's scene to plain values and then words them as one line: the reader copies
 * seats, name and marble counts out of the scene's components, so the describer needs only that
 * copy and no scene.
 */
#include "app/MatchOutcome.h"

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "match/PhaseNextPlayerBehaviour.h"
#include "match/PhaseWinBehaviour.h"
#include "platform/Scene.h"

namespace mt::app {

MatchOutcome ReadMatchOutcome(platform::Scene& scene) {
    MatchOutcome r;
    // Without this component the count stays 0.
    if (auto* next = scene.findComponent<PhaseNextPlayerBehaviour>())
        r.turnCount = next->GetTurnCount();
    // Used only when no first place is filled in: the current player then counts as the winner, so
    // the manager must exist in that case.
    auto* cm = scene.findComponent<CharacterManagerBehaviour>();
    auto* win = scene.findComponent<PhaseWinBehaviour>();
    // Normally the seat that beat the boss; after the cycle limit, the first by the ranking.
    const CharacterBehaviour& winner = win && win->GetCharacterOrder()[0]
                                           ? *win->GetCharacterOrder()[0]
                                           : cm->GetCharacter(cm->GetCurrentPlayer());
    r.byRanking = win && win->GetWinnerByRanking();
    r.winnerSeat = winner.playerId;
    r.winnerCharacter = winner.GetCharacterName();
    if (win) {
        const auto& order = win->GetCharacterOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            // An unfilled place keeps its defaults, seat -1 and 0 marbles; the -1 is what
            // DescribeOutcome skips by.
            if (!order[i]) continue;
            r.rankSeats[i] = order[i]->playerId;
            r.rankMarbles[i] = order[i]->currentPoint;
        }
    }
    return r;
}

std::string DescribeOutcome(const MatchOutcome& outcome) {
    std::string line =
        "seat " + std::to_string(outcome.winnerSeat) + " (" + outcome.winnerCharacter + ") " +
        (outcome.byRanking ? "led the ranking after the last cycle"
                           : "beat the boss in cycle " + std::to_string(outcome.turnCount)) +
        "; places";
    // Seats {2, 0, -1, -1} with marbles {45, 30, 0, 0} give "; places s2 45, s0 30 marbles".
    for (std::size_t k = 0; k < outcome.rankSeats.size(); ++k) {
        if (outcome.rankSeats[k] < 0) continue;
        line += (k ? ", s" : " s") + std::to_string(outcome.rankSeats[k]) + " " +
                std::to_string(outcome.rankMarbles[k]);
    }
    return line + " marbles";
}

}  // namespace mt::app
