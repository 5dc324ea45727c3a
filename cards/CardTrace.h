#pragma once
// How card events read in the match log: seats by their player's name and character, cards by
// their names, so a trace tells the story a player would see.

#include <string>
#include <vector>

namespace mt {

class CardBehaviour;
class CharacterBehaviour;

// "CPU 1 (Komo)"; a piece without a seat is named by its character alone.
std::string SeatLabel(const CharacterBehaviour& character);
// "CPU 1 (Komo), CPU 3 (Jalak)", or "nobody".
std::string SeatLabels(const std::vector<CharacterBehaviour*>& characters);
// "1 tile", "3 tiles": a count with its noun, plural when it is not one.
std::string CountOf(int n, const std::string& noun);
// "'Pebble Toss' (type 5)".
std::string CardLabel(const CardBehaviour& card);

}  // namespace mt
