#pragma once
// How strongly a computer seat plays. Normal is the game's own rules, and the campaign always
// plays it; Easy is for a child, Hard looks ahead before it plays a card.

#include <array>
#include <string_view>

#include "core/GameConstants.h"

namespace mt {

enum class AILevel : int { Easy = 0, Normal = 1, Hard = 2 };
constexpr int AI_LEVEL_COUNT = 3;

// "Easy", "Normal" or "Hard".
std::string_view AILevelName(AILevel level);
// The level of that name in any letter case; false for any other word.
bool AILevelNamed(std::string_view name, AILevel& level);
// The level stored as this number; Normal for a number no level has.
AILevel AILevelFromInt(int value);

}  // namespace mt
