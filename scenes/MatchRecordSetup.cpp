/*
 * Carries a match's set-up to and from a record. RecordHeaderFromSetup copies the shared set-up
 * into a record, and ApplyRecordSetup writes one back, after RecordSetupRefusal has found its map
 * and characters in the content. Characters travel as type numbers and are rebuilt from the
 * content.
 */
#include "scenes/MatchRecordSetup.h"

#include "core/MatchSetup.h"
#include "core/PrintableText.h"
#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/GameScenes.h"
#include "scenes/Texts.h"

namespace mt::scenes {

namespace {
// The first character of that type, as a pointer into `content`, or null when there is none.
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
    // An index outside the content's maps is still recorded, but the name keeps its default.
    if (mapIndex >= 0 && mapIndex < int(content.maps.size())) {
        r.mapName = content.maps[std::size_t(mapIndex)].mapName;
    }
    r.isCampaign = setup().isCampaign;
    r.playerIdTurn = setup().playerIdTurn;
    r.aiDifficulty = setup().aiDifficulty;
    r.initialGameSpeed = setup().initialGameSpeed;
    r.duelDifficulty = setup().duelDifficulty;
    r.rushByTap = setup().rushByTap;
    r.meterAtNormalSpeed = setup().meterAtNormalSpeed;
    r.handOffCard = setup().handOffCard;
    for (std::size_t s = 0; s < std::size_t(MAX_PLAYER); ++s) {
        RecordedSeat& seat = r.seats[s];
        seat.name = setup().playerName[s];
        seat.bot = setup().playerIsBot[s];
        seat.characterType = setup().initialCharacterData[s].characterType;
        seat.level = setup().initialCharacterLevel[s];
        r.aiLevels[s] = int(setup().aiLevel[s]);
    }
    return r;
}

std::string RecordSetupRefusal(const content::GameContent& content, const MatchRecord& record) {
    const int map = record.mapIndex;
    // Index and name must both match: a record of map 2 is refused if another map now stands at
    // index 2.
    if (map < 0 || map >= int(content.maps.size()) ||
        content.maps[std::size_t(map)].mapName != record.mapName) {
        return "This match was played on a map (" + PrintableExcerpt(record.mapName) +
               ") this game does not have.";
    }
    for (const RecordedSeat& seat : record.seats) {
        if (!CharacterOfType(content, seat.characterType)) {
            return "This match has a character this game does not have.";
        }
    }
    return {};
}

bool ApplyRecordSetup(const content::GameContent& content, const MatchRecord& record,
                      std::string& error) {
    // Checked before anything is written, so a refused record leaves the current set-up as it was.
    // On success this also empties `error`.
    error = RecordSetupRefusal(content, record);
    if (!error.empty()) return false;
    setup().ResetSetup();
    CampaignScreenBehaviour::SetIsCampaign(record.isCampaign);
    setup().playerIdTurn = record.playerIdTurn;
    setup().aiDifficulty = record.aiDifficulty;
    setup().initialGameSpeed = record.initialGameSpeed;
    setup().duelDifficulty = record.duelDifficulty;
    setup().rushByTap = record.rushByTap;
    setup().meterAtNormalSpeed = record.meterAtNormalSpeed;
    setup().handOffCard = record.handOffCard;
    for (std::size_t s = 0; s < std::size_t(MAX_PLAYER); ++s) {
        const RecordedSeat& seat = record.seats[s];
        setup().playerName[s] = seat.name;
        setup().playerIsBot[s] = seat.bot;
        setup().initialCharacterLevel[s] = seat.level;
        setup().aiLevel[s] = AILevelFromInt(record.aiLevels[s]);
        // The dereference relies on the refusal check above, which found a character for each
        // seat's type. The localized copy feeds both the character and the seat data.
        const content::CharacterData c =
            Localized(content, *CharacterOfType(content, seat.characterType));
        setup().initialCharacter[s] = CharacterTemplates::Character(c);
        setup().initialCharacterData[s] = CharacterTemplates::Seat(c);
    }
    // Tells the loading screen which scene comes next; the caller still has to open it.
    LoadingScreenBehaviour::changeScene() = record.mapName;
    LoadingScreenBehaviour::skipStoryline() = true;
    return true;
}

}  // namespace mt::scenes
