#pragma once
// The one rule every upgrade screen sells a character's levels by, and the purchase itself.

#include <array>

#include "core/CharacterLevel.h"
#include "core/GameConstants.h"

namespace mt {

// Levels are earned by campaign progress and bought with coins; both screens that sell them
// (the result screen and character selection) ask here, so they never disagree.
class CharacterUpgrade {
public:
    using Levels = std::array<CharacterLevel, MAX_CHARACTER_LEVEL>;

    // A level is earned once the character's campaign progress has reached its map requirement.
    static bool IsLevelEarned(int characterType, const CharacterLevel& level);
    // The level after the one the profile holds for the character, or null at the top level.
    static const CharacterLevel* NextLevel(int characterType, const Levels& levels);
    // The next level exists, is earned and the coins cover its price.
    static bool CanBuyNextLevel(int characterType, const Levels& levels);
    // Raises the character's level by one and takes its price, then saves the character data and
    // the profile, in that order. Refuses (false, nothing changed) what CanBuyNextLevel refuses.
    static bool BuyNextLevel(int characterType, const Levels& levels);
};

}  // namespace mt
