#include "core/MatchSetup.h"

namespace mt {

bool MatchSetup::isCampaign = true;
int MatchSetup::playerIdTurn = -1;
int MatchSetup::aiDifficulty = 1;
int MatchSetup::initialGameSpeed = 1;
int MatchSetup::duelDifficulty = 0;
std::array<std::string, MAX_PLAYER> MatchSetup::playerName{};
std::array<bool, MAX_PLAYER> MatchSetup::playerIsBot{};
std::array<platform::Template, MAX_PLAYER> MatchSetup::initialCharacter{};
std::array<int, MAX_PLAYER> MatchSetup::initialCharacterLevel{};
std::array<SeatCharacter, MAX_PLAYER> MatchSetup::initialCharacterData{};

void MatchSetup::ResetSetup() {
    isCampaign = true;
    playerIdTurn = -1;
    aiDifficulty = 1;
    initialGameSpeed = 1;
    duelDifficulty = 0;
    playerName = {};
    playerIsBot = {};
    initialCharacter = {};
    initialCharacterLevel = {};
    initialCharacterData = {};
}

}  // namespace mt
