#include "scenes/MatchRecordSetup.h"

#include "core/MatchSetup.h"
#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/GameScenes.h"

namespace mt::scenes {

namespace {
const content::CharacterData* CharacterOfType(const content::GameContent& content, int type) {
    for (const content::CharacterData& c : content.characters) {
        if (c.characterType == type) return &c;
    }
    return nullptr;
}
}  // namespace

int MapIndexOfScene(const content::GameContent& content, const std::string& sceneName) {
    for (std::size_t i = 0; i < content.maps.size(); ++i) {
        if (GameplaySceneName(content.maps[i]) == sceneName) return int(i);
    }
    return -1;
}

MatchRecord RecordHeaderFromSetup(const content::GameContent& content, int mapIndex) {
    MatchRecord r;
    r.mapIndex = mapIndex;
    if (mapIndex >= 0 && mapIndex < int(content.maps.size())) {
        r.mapName = content.maps[std::size_t(mapIndex)].mapName;
    }
    r.isCampaign = MatchSetup::isCampaign;
    r.playerIdTurn = MatchSetup::playerIdTurn;
    r.aiDifficulty = MatchSetup::aiDifficulty;
    r.initialGameSpeed = MatchSetup::initialGameSpeed;
    for (std::size_t s = 0; s < std::size_t(MAX_PLAYER); ++s) {
        RecordedSeat& seat = r.seats[s];
        seat.name = MatchSetup::playerName[s];
        seat.bot = MatchSetup::playerIsBot[s];
        seat.characterType = MatchSetup::initialCharacterData[s].characterType;
        seat.level = MatchSetup::initialCharacterLevel[s];
        r.aiLevels[s] = int(MatchSetup::aiLevel[s]);
    }
    return r;
}

bool ApplyRecordSetup(const content::GameContent& content, const MatchRecord& record,
                      std::string& error) {
    const int map = record.mapIndex;
    if (map < 0 || map >= int(content.maps.size()) ||
        content.maps[std::size_t(map)].mapName != record.mapName) {
        error = "This match was played on a map (" + record.mapName + ") this game does not have.";
        return false;
    }
    for (const RecordedSeat& seat : record.seats) {
        if (seat.characterType >= 0 && !CharacterOfType(content, seat.characterType)) {
            error = "This match has a character this game does not have.";
            return false;
        }
    }
    MatchSetup::ResetSetup();
    CampaignScreenBehaviour::SetIsCampaign(record.isCampaign);
    MatchSetup::playerIdTurn = record.playerIdTurn;
    MatchSetup::aiDifficulty = record.aiDifficulty;
    MatchSetup::initialGameSpeed = record.initialGameSpeed;
    for (std::size_t s = 0; s < std::size_t(MAX_PLAYER); ++s) {
        const RecordedSeat& seat = record.seats[s];
        MatchSetup::playerName[s] = seat.name;
        MatchSetup::playerIsBot[s] = seat.bot;
        MatchSetup::initialCharacterLevel[s] = seat.level;
        MatchSetup::aiLevel[s] = AILevelFromInt(record.aiLevels[s]);
        if (seat.characterType < 0) continue;
        const content::CharacterData& c = *CharacterOfType(content, seat.characterType);
        MatchSetup::initialCharacter[s] = CharacterTemplates::Character(c);
        MatchSetup::initialCharacterData[s] = CharacterTemplates::Seat(c);
    }
    LoadingScreenBehaviour::changeScene = record.mapName;
    LoadingScreenBehaviour::skipStoryline = true;
    return true;
}

}  // namespace mt::scenes
