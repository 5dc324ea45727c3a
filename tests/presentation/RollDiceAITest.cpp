// The computer's roll: fixed chances per kind, a one-second wait, and no second pair in a turn.

#include <gtest/gtest.h>

#include "core/RunState.h"
#include "core/SeatRandom.h"
#include "tests/presentation/PresentationFixtures.h"

namespace mt::test {
namespace {

using K = RollDiceOutputType;

struct AICase {
    int draw;  // the 0-99 draw that picks the kind
    int pairsThisTurn;
    bool cautious;
    K kind;
};

TEST(RollDiceAI, KindFollowsTheDrawAndAvoidsASecondPair) {
    const AICase cases[] = {
        {0, 0, true, K::Unlucky},
        {1, 0, true, K::Unlucky},
        {2, 0, true, K::Perfect},
        {95, 0, true, K::Perfect},
        {96, 0, true, K::Random},
        {99, 0, true, K::Random},
        // After a pair in this turn the perfect draws become random; unlucky stays unlucky.
        {2, 1, true, K::Random},
        {95, 1, true, K::Random},
        {1, 1, true, K::Unlucky},
        {50, 1, false, K::Perfect},
    };
    for (const AICase& c : cases) {
        MatchFixture f;
        f.seats->currentPlayer = 1;  // a computer seat
        f.pair->pairedCount = c.pairsThisTurn;
        f.ai->cautionsOverluck = c.cautious;
        f.h.random().scriptInts({c.draw});
        f.h.random().scriptFloats({0.75f});
        f.EnterRollDice();
        ASSERT_TRUE(f.ai->useAI);
        ASSERT_TRUE(f.h.stepUntil([&] { return f.roll->GetHasRollDiced(); }, 80,
                                  platform::Time::fixedDeltaTime));
        EXPECT_EQ(f.roll->GetOutputType(), c.kind)
            << "draw " << c.draw << " pairs " << c.pairsThisTurn;
        // The fraction is the second draw: 0.75 picks each row's upper entry.
        const std::array<int, 2> upper = c.kind == K::Perfect   ? std::array<int, 2>{6, 6}
                                         : c.kind == K::Unlucky ? std::array<int, 2>{2, 1}
                                                                : std::array<int, 2>{3, 5};
        EXPECT_EQ(f.roll->GetRollDiceInput(), upper) << "draw " << c.draw;
    }
}

TEST(RollDiceAI, RollsOneSecondAfterThePanelOpensOnlyForAComputerSeat) {
    for (int seat : {0, 1}) {
        MatchFixture f;
        f.seats->currentPlayer = seat;
        f.EnterRollDice();
        const double now = f.h.engine.time().time;
        int scheduled = 0;
        for (const platform::PendingCall& call : f.h.pending()) {
            if (call.owner != f.ai || call.name != "AIRollDice") continue;
            ++scheduled;
            EXPECT_DOUBLE_EQ(call.dueTime - now, 1.0);
        }
        EXPECT_EQ(scheduled, seat == 1 ? 1 : 0) << "seat " << seat;
        f.h.step(int(0.9 / platform::Time::fixedDeltaTime), platform::Time::fixedDeltaTime);
        EXPECT_FALSE(f.roll->GetHasRollDiced()) << "seat " << seat;
    }
}

// With the seats' own streams on (a look-ahead's play-out), the roll draws from the seat's stream:
// the engine's source is left as it was, and whatever it drew before, the seat rolls alike.
TEST(RollDiceAI, WithTheSeatsOwnStreamsOnARollLeavesTheEnginesSourceAlone) {
    std::vector<std::array<int, 2>> dice;
    for (int drawnBefore : {0, 1, 5}) {
        MatchFixture f;
        RunState::Current().part<SeatRandom>().Start(3);
        f.seats->currentPlayer = 1;
        for (int i = 0; i < drawnBefore; ++i) f.h.random().Range(0, 100);
        f.EnterRollDice();
        const std::uint64_t before = f.h.random().draws();
        ASSERT_TRUE(f.h.stepUntil([&] { return f.roll->GetHasRollDiced(); }, 80,
                                  platform::Time::fixedDeltaTime));
        EXPECT_EQ(f.h.random().draws(), before) << drawnBefore;
        dice.push_back(f.roll->GetRollDiceInput());
    }
    EXPECT_EQ(dice[1], dice[0]);
    EXPECT_EQ(dice[2], dice[0]);
}

}  // namespace
}  // namespace mt::test
