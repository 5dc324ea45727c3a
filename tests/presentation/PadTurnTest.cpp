// Each person's pad plays their own seat: the pad named to the window is the one of the person
// whose turn it is (people counted in seat order), and none while a computer plays, in a duel,
// at the win, with one person, or after the match.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/Engine.h"
#include "presentation/PadTurnBehaviour.h"
#include "tests/match/MatchFixture.h"

namespace mt::test {
namespace {

TEST(PadTurnTest, EachPersonsPadIsTheirPlaceAmongThePeople) {
    struct Case {
        std::array<bool, 4> bots;
        std::array<int, 4> pad;  // of each seat
    } cases[] = {
        {{false, true, true, true}, {-1, -1, -1, -1}},  // one person: any pad
        {{false, false, true, true}, {0, 1, -1, -1}},   // two people, then computers
        {{true, false, true, false}, {-1, 0, -1, 1}},   // people in the second and last seats
        {{false, false, false, false}, {0, 1, 2, 3}},   // four people
    };
    for (const Case& c : cases) {
        setup().playerIsBot = c.bots;
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(PadTurnBehaviour::PadOfSeat(seat), c.pad[std::size_t(seat)])
                << "seat " << seat << " of " << c.bots[0] << c.bots[1] << c.bots[2] << c.bots[3];
    }
    EXPECT_EQ(PadTurnBehaviour::PadOfSeat(-1), -1);
    EXPECT_EQ(PadTurnBehaviour::PadOfSeat(4), -1);
}

TEST(PadTurnTest, TheTurnsPadIsNamedInTheTurnsOwnPhasesAndFreedAfterTheMatch) {
    MatchScene m({}, Seats{0, {true, false, true, false}});
    m.manager->object().addComponent<PadTurnBehaviour>();
    struct Case {
        GameplayPhase phase;
        int seat;
        int pad;
    } cases[] = {{GameplayPhase::UseCard, 1, 0},
                 {GameplayPhase::RollDice, 3, 1},
                 {GameplayPhase::DiscardCard, 3, 1},
                 {GameplayPhase::RollDice, 2, -1},
                 {GameplayPhase::CheckBattle_Battle, 1, -1},
                 {GameplayPhase::Win, 3, -1}};
    for (const Case& c : cases) {
        for (platform::Component* comp : m.h.engine.scene()->components()) comp->cancelInvoke();
        m.manager->_currentPhase = c.phase;
        m.characters->currentPlayer = c.seat;
        m.h.step();
        EXPECT_EQ(m.h.engine.input().padForTurn(), c.pad)
            << "phase " << int(c.phase) << " seat " << c.seat;
    }
    m.manager->_currentPhase = GameplayPhase::UseCard;
    m.characters->currentPlayer = 1;
    m.h.step();
    ASSERT_EQ(m.h.engine.input().padForTurn(), 0);
    m.manager->object().setActive(false);
    EXPECT_EQ(m.h.engine.input().padForTurn(), -1) << "the match gone, every pad is free";
}

}  // namespace
}  // namespace mt::test
