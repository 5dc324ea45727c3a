#pragma once
// The match set-up: written by the front-end before a match scene loads, read by the match. It is
// the match root's class-wide set-up, kept once per run: every layer reads it through setup().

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

// Lives in the run (core/RunState.h), reached through setup().
struct MatchSetup {
    bool isCampaign = true;
    // The seat of the device's owner; -1 when none is set.
    int playerIdTurn = -1;
    int aiDifficulty = 1;
    // How strongly each computer seat plays; Normal everywhere unless free play chose otherwise.
    std::array<AILevel, MAX_PLAYER> aiLevel{AILevel::Normal, AILevel::Normal, AILevel::Normal,
                                            AILevel::Normal};
    // The speed the match starts at; the chosen speed while it runs is the clock's
    // (GameplaySpeedController::gameSpeed()).
    int initialGameSpeed = 1;
    // How quick the computer answers a person in a duel: 0 the rules' times, 1 relaxed (the
    // profile's choice, fixed for the match when it is set up, so its record replays alike).
    int duelDifficulty = 0;
    // How a person asks for a computer turn to be hurried: false while the screen is held (the
    // rules), true a tap starts the rush and the next tap ends it. And whether a person's dice
    // meter runs at normal speed whatever speed was chosen. Both are the profile's choice, fixed
    // when the match is set up, like the duels.
    bool rushByTap = false;
    bool meterAtNormalSpeed = false;
    // Whether a card hands the device from one person to the next at the start of their turn
    // (the profile's choice, fixed for the match when it is set up, like the duels). Off unless
    // set: headless and online matches never show it.
    bool handOffCard = false;
    std::array<std::string, MAX_PLAYER> playerName{};
    std::array<bool, MAX_PLAYER> playerIsBot{};
    std::array<platform::Template, MAX_PLAYER> initialCharacter{};
    std::array<int, MAX_PLAYER> initialCharacterLevel{};
    // Beside each seat's template: the same character's type, name and levels.
    std::array<SeatCharacter, MAX_PLAYER> initialCharacterData{};
    // The pad slot of `seat`'s person: their place among the set-up's people, so the first
    // person's pad is the first plugged in. -1 (any pad) for the only person of the match, and
    // for a computer seat or a seat that is none.
    int PadOfSeat(int seat) const {
        if (seat < 0 || seat >= MAX_PLAYER || playerIsBot[std::size_t(seat)]) return -1;
        int before = 0;
        int people = 0;
        for (int s = 0; s < MAX_PLAYER; ++s) {
            if (playerIsBot[std::size_t(s)]) continue;
            ++people;
            if (s < seat) ++before;
        }
        return people > 1 ? before : -1;
    }
    // Puts the set-up back to its defaults (the simulator and the tutorial start from a clean one).
    void ResetSetup() { *this = MatchSetup{}; }
};

// The match set-up of the current run (core/RunState.h).
MatchSetup& setup();

}  // namespace mt
