// The seats' own random streams of a look-ahead's play-outs: off, every draw is the engine's;
// on, each seat's rolls and answers come from streams of their own, made from the seed alone.

#include <gtest/gtest.h>

#include <vector>

#include "core/RunState.h"
#include "core/SeatRandom.h"
#include "platform/Engine.h"

namespace mt {
namespace {

std::vector<int> Draws(platform::Random& random, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(random.Range(0, 1000000));
    return out;
}

TEST(SeatRandom, OffEveryDrawIsTheEnginesAndTheBossAlwaysDrawsFromIt) {
    platform::Engine engine;
    for (int seat : {-1, 0, 3, 4}) {
        EXPECT_EQ(&SeatRandom::ForRoll(engine, seat), &engine.random()) << seat;
        EXPECT_EQ(&SeatRandom::ForAnswer(engine, seat), &engine.random()) << seat;
    }
    RunState::Current().part<SeatRandom>().Start(7);
    for (int seat : {-1, 4}) {
        EXPECT_EQ(&SeatRandom::ForRoll(engine, seat), &engine.random()) << seat;
        EXPECT_EQ(&SeatRandom::ForAnswer(engine, seat), &engine.random()) << seat;
    }
}

// A seat's n-th draw depends only on the seed: not on draws of the engine, of the other seats
// or of its own other stream in between.
TEST(SeatRandom, OnASeatsDrawsComeFromTheSeedAloneWhateverIsDrawnBetween) {
    std::vector<std::vector<int>> quiet;
    {
        RunState run;
        platform::Engine engine;
        RunState::Current().part<SeatRandom>().Start(7);
        for (int seat = 0; seat < MAX_PLAYER; ++seat) {
            quiet.push_back(Draws(SeatRandom::ForRoll(engine, seat), 6));
            quiet.push_back(Draws(SeatRandom::ForAnswer(engine, seat), 6));
        }
        EXPECT_EQ(engine.random().draws(), 0u) << "the engine's source is left alone";
    }
    RunState run;
    platform::Engine engine;
    RunState::Current().part<SeatRandom>().Start(7);
    std::vector<std::vector<int>> busy(quiet.size());
    for (int n = 0; n < 6; ++n) {
        for (int seat = MAX_PLAYER - 1; seat >= 0; --seat) {
            Draws(engine.random(), seat + 1);
            busy[2 * std::size_t(seat) + 1].push_back(
                SeatRandom::ForAnswer(engine, seat).Range(0, 1000000));
            busy[2 * std::size_t(seat)].push_back(
                SeatRandom::ForRoll(engine, seat).Range(0, 1000000));
        }
    }
    EXPECT_EQ(busy, quiet);
    // Every stream is a stream of its own.
    for (std::size_t a = 0; a < quiet.size(); ++a) {
        for (std::size_t b = a + 1; b < quiet.size(); ++b)
            EXPECT_NE(quiet[a], quiet[b]) << a << " " << b;
    }
    // Another seed, other numbers.
    RunState::Current().part<SeatRandom>().Start(8);
    EXPECT_NE(Draws(SeatRandom::ForRoll(engine, 0), 6), quiet[0]);
}

}  // namespace
}  // namespace mt
