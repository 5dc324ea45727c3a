#pragma once
// Random numbers of a seat's own, for a look-ahead's play-outs. Where a run turns them on, a
// computer seat's rolls come from a stream of that seat alone, and its duel answers from another,
// so two play-outs on one seed that differ only in what was done before roll the same dice for a
// seat's n-th roll and answer its n-th question alike: the choices are compared on the same luck,
// not on luck that slid by a draw. Off (every match of the game), the engine's one source serves
// every draw, as the rules have it.

#include <array>
#include <cstdint>

#include "core/GameConstants.h"
#include "platform/Random.h"

namespace mt::platform {
class Engine;
}

namespace mt {

struct SeatRandom {
    bool on = false;
    std::array<platform::Random, MAX_PLAYER> rolls;
    std::array<platform::Random, MAX_PLAYER> answers;
    // Turns the streams on, each seeded from `seed` and its seat.
    void Start(std::uint64_t seed);

    // The source of `seat`'s computer roll, or of its duel answer: its own stream where the run
    // turned them on, else (and for anything but a seat, the boss) the engine's.
    static platform::Random& ForRoll(platform::Engine& engine, int seat);
    static platform::Random& ForAnswer(platform::Engine& engine, int seat);
};

}  // namespace mt
