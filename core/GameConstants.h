#pragma once
// The numbers the whole game is built around. The content loader refuses data that breaks them.

namespace mt {

inline constexpr int MAX_PLAYER = 4;
inline constexpr int MIN_GAMESPEED = 1;
inline constexpr int MAX_GAMESPEED = 4;
inline constexpr int RUSH_GAMESPEED = 6;
inline constexpr float STANDARD_TIME = 1.0f;
inline constexpr int START_POSITION = 0;
inline constexpr int MAX_POINT = 99;
inline constexpr int NUMBER_OF_DICE = 2;
inline constexpr int MAX_DICE = 6;
inline constexpr int AVAILABLE_CARD_TYPE = 21;
inline constexpr int MAX_CARD_SLOT = 4;
inline constexpr int BATTLE_TOTAL_CHOICE = 2;
inline constexpr int BATTLE_MAX_COUNT = 5;
inline constexpr int MIN_AI_DIFFICULTY = 1;
inline constexpr int MAX_AI_DIFFICULTY = 2;
inline constexpr int AVAILABLE_CAMPAIGN_MAP = 9;
inline constexpr int AVAILABLE_CHARACTER = 6;
inline constexpr int AVAILABLE_CHARACTER_DEFAULT = 4;
inline constexpr int MAX_CHARACTER_LEVEL = 4;
inline constexpr int OVERLUCK_DICE_PAIRED = 2;

// Pieces that can stand on one tile side by side.
inline constexpr int SLOTS_PER_TILE = 4;
// The highest level a computer seat plays at.
inline constexpr int MAX_BOT_LEVEL = MAX_CHARACTER_LEVEL - 1;
// The result screen announces the two unlockable characters by these names.
inline constexpr const char* UNLOCKED_CHARACTER_4_NAME = "Uwa-uwa";
inline constexpr const char* UNLOCKED_CHARACTER_5_NAME = "Kaloong";

}  // namespace mt
