#pragma once
// Names of the children that a scene builder makes and a component looks up, written once so the
// two cannot drift apart. A component finds its children by these names when it is created.

#include <string>

namespace mt::names {

// The strip of seat displays along the top of the match screen.
namespace hud {
inline constexpr char kHighlight[] = "Highlight";
inline constexpr char kName[] = "Name";
inline constexpr char kHealth[] = "Health";
inline constexpr char kPoint[] = "Point";
// Holds one card marker per card the seat may hold.
inline constexpr char kCardsCount[] = "CardsCount";
// The display of a seat, counted from 0: "Player 1" to "Player 4".
inline std::string Seat(int seat) {
    return "Player " + std::to_string(seat + 1);
}
}  // namespace hud

// The "hold to rush" hint at the top of the match screen; its back plate's first child is the text.
namespace rush {
inline constexpr char kBackPlate[] = "BackPlate";
}  // namespace rush

// The roll-dice panel's timing meter: a bar with its zones and the arrow laid out on it.
namespace dice {
inline constexpr char kMeter[] = "Roll Dice Meter";
inline constexpr char kRandomZone[] = "Random Meter";
inline constexpr char kPairZone[] = "Pair Meter";
inline constexpr char kPerfectMark[] = "Perfect Meter";
inline constexpr char kArrow[] = "Arrow";
}  // namespace dice

}  // namespace mt::names
