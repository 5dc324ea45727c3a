/*
 * Gives a seat its own random streams when the run has them switched on, and the engine's shared
 * source otherwise; both public lookups go through Pick.
 */
#include "core/SeatRandom.h"

#include "core/RunState.h"
#include "platform/Engine.h"

namespace mt {

namespace {

// Scrambles one to one, so close inputs give very different seeds and distinct inputs never
// collide.
std::uint64_t Spread(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

platform::Random& Pick(platform::Engine& engine, int seat, bool roll) {
    RunState* run = RunState::CurrentOrNull();
    if (!run || seat < 0 || seat >= MAX_PLAYER) return engine.random();
    SeatRandom& streams = run->part<SeatRandom>();
    if (!streams.on) return engine.random();
    return roll ? streams.rolls[std::size_t(seat)] : streams.answers[std::size_t(seat)];
}

}  // namespace

void SeatRandom::Start(std::uint64_t seed) {
    on = true;
    for (std::size_t s = 0; s < std::size_t(MAX_PLAYER); ++s) {
        // The offsets keep kinds and seats apart: seat 2 mixes in 0x102 for rolls, 0x202 for
        // answers.
        rolls[s].setSeed(Spread(seed ^ (0x100 + s)));
        answers[s].setSeed(Spread(seed ^ (0x200 + s)));
    }
}

platform::Random& SeatRandom::ForRoll(platform::Engine& engine, int seat) {
    return Pick(engine, seat, true);
}

platform::Random& SeatRandom::ForAnswer(platform::Engine& engine, int seat) {
    return Pick(engine, seat, false);
}

}  // namespace mt
