/*
 * Holds the starting values of the match set-up and a reset that writes the same values again. A
 * changed default has to be changed in both places, or a match after a reset starts differently
 * from the first.
 */
#include "core/MatchSetup.h"

namespace mt {

bool MatchSetup::isCampaign = true;
int MatchSetup::playerIdTurn = -1;
int MatchSetup::aiDifficulty = 1;
std::array<AILevel, MAX_PLAYER> MatchSetup::aiLevel{AILevel::Normal, AILevel::Normal,
                                                    AILevel::Normal, AILevel::Normal};
int MatchSetup::initialGameSpeed = 1;
std::array<std::string, MAX_PLAYER> MatchSetup::playerName{};
std::array<bool, MAX_PLAYER> MatchSetup::playerIsBot{};
std::array<platform::Template, MAX_PLAYER> MatchSetup::initialCharacter{};
std::array<int, MAX_PLAYER> MatchSetup::initialCharacterLevel{};
std::array<SeatCharacter, MAX_PLAYER> MatchSetup::initialCharacterData{};

// Empties the seats too, so one match's names and characters do not carry into the next.
void MatchSetup::ResetSetup() {
    isCampaign = true;
    playerIdTurn = -1;
    aiDifficulty = 1;
    aiLevel.fill(AILevel::Normal);
    initialGameSpeed = 1;
    playerName = {};
    playerIsBot = {};
    initialCharacter = {};
    initialCharacterLevel = {};
    initialCharacterData = {};
}

}  // namespace mt
