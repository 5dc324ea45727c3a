#pragma once
// Who may act in an online match, and what the devices compare to know they agree.

#include <cstdint>

namespace mt::platform {
class Engine;
class Scene;
}  // namespace mt::platform

namespace mt::app {

// The seat chooses now: its turn is in a phase where a seat chooses (a card, a target, the
// dice, a card to give up), or it fights the duel being fought.
bool SeatMayAct(platform::Scene& scene, int seat);
// The seat fights the duel being fought as its challenger (1) or the challenged side (2); 0.
int DuelSide(platform::Scene& scene, int seat);
// Which side of a duel between two people the button under `at` answers for: 1 the
// challenger's own, 2 the challenged side's own, 0 any other (a shared button, or none).
int PressSide(platform::Engine& engine, platform::Scene& scene, float x, float y);
// The match state as a number: the phase, the seat whose turn it is, the game's random draws,
// who plays each seat (a person or the computer), and each piece's tile, stamina, Marbles and
// cards. Devices in step agree on it.
std::uint64_t MatchStateHash(platform::Engine& engine);

}  // namespace mt::app
