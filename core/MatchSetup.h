#pragma once
// The match set-up: written by the front-end before a match scene loads, read by the match.
// The match root carries these fields as its own; lower layers read them here.

#include <array>
#include <string>

#include "core/GameConstants.h"
#include "platform/Scene.h"

namespace mt {

struct MatchSetup {
    static bool isCampaign;
    // The seat of the device's owner; -1 when none is set.
    static int playerIdTurn;
    static int aiDifficulty;
    static int initialGameSpeed;
    static std::array<std::string, MAX_PLAYER> playerName;
    static std::array<bool, MAX_PLAYER> playerIsBot;
    static std::array<platform::Template, MAX_PLAYER> initialCharacter;
    static std::array<int, MAX_PLAYER> initialCharacterLevel;
    // Puts the set-up back to its defaults (tests and the simulator start from a clean one).
    static void ResetSetup();
};

}  // namespace mt
