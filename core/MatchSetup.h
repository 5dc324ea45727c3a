#pragma once
// The match set-up: written by the front-end before a match scene loads, read by the match.
// The match root carries these fields as its own; lower layers read them here.

#include <array>
#include <string>

#include "core/AILevel.h"
#include "core/CharacterLevel.h"
#include "core/GameConstants.h"
#include "platform/Scene.h"

namespace mt {

// What a seat's character is, for the screens around the match that never build its piece: the
// result step records the type, the result screen names it and sells its next level.
struct SeatCharacter {
    // -1 while the seat has no character.
    int characterType = -1;
    std::string characterName;
    std::array<CharacterLevel, MAX_CHARACTER_LEVEL> characterLevels{};
};

// A character as a screen offers it for a seat: the template its piece is copied from, and what
// the character is.
struct CharacterChoice {
    platform::Template characterTemplate;
    SeatCharacter data;
};

struct MatchSetup {
    static bool isCampaign;
    // The seat of the device's owner; -1 when none is set.
    static int playerIdTurn;
    static int aiDifficulty;
    // How strongly each computer seat plays; Normal everywhere unless free play chose otherwise.
    static std::array<AILevel, MAX_PLAYER> aiLevel;
    static int initialGameSpeed;
    static std::array<std::string, MAX_PLAYER> playerName;
    static std::array<bool, MAX_PLAYER> playerIsBot;
    static std::array<platform::Template, MAX_PLAYER> initialCharacter;
    static std::array<int, MAX_PLAYER> initialCharacterLevel;
    // Beside each seat's template: the same character's type, name and levels.
    static std::array<SeatCharacter, MAX_PLAYER> initialCharacterData;
    // Puts the set-up back to its defaults (tests and the simulator start from a clean one).
    static void ResetSetup();
};

}  // namespace mt
