/*
 * Prepares a campaign match in static state that the loading screen, the character selection and
 * the profile share, so it survives the change of scene. Opening the sub-screen with no saved
 * progress starts a new campaign at once; otherwise ContinueButton restores the saved one. Both
 * ways set the map through HandleMapLoadingVariable, but only continuing fills the seats here. The
 * content pointer must be set before activation, or the map step is skipped.
 */
#include "scenes/CampaignEntry.h"

#include "core/MatchSetup.h"
#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/UIMenuScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "progression/ProfileData.h"
#include "scenes/CharacterTemplates.h"

namespace mt::scenes {

void CampaignEntry::onActivate() {
    if (auto* a = object().getComponent<platform::Animator>())
        a->setBool("loadIsExist", ProfileData::profile_campaign_lastMap > 0);
    if (ProfileData::profile_campaign_lastMap != 0) return;
    NewGameButton();
    ChooseCharacterManagerBehaviour::userCount = 1;
    if (auto* menu = scene().findComponent<UIMenuScreenBehaviour>())
        menu->ChangeScene(std::string(SceneNames::CHOOSE_CHARACTER));
}

void CampaignEntry::HandleMapLoadingVariable(int levelId) {
    if (!content || levelId < 0 || levelId >= int(content->maps.size())) return;
    const content::MapData& map = content->maps[std::size_t(levelId)];
    LoadingScreenBehaviour::SetInitialGameSpeed(2);
    LoadingScreenBehaviour::changeScene = map.mapName;
    // A storyline is left to play only in a campaign, on a map that has one, while its done flag
    // is still false; otherwise it is skipped.
    LoadingScreenBehaviour::skipStoryline =
        MatchSetup::isCampaign && map.mapHasStoryline
            ? ProfileData::map_storyline_done[std::size_t(levelId)]
            : true;
}

void CampaignEntry::NewGameButton() {
    HandleMapLoadingVariable(0);
    ProfileData::profile_campaign_lastMap = 0;
    // Saved at once, so the old progress is gone even if the player leaves character selection.
    ProfileData::SaveProfileData();
}

bool CampaignEntry::ContinueButton() {
    const int map = ProfileData::profile_campaign_lastMap;
    // With nine maps, 0 to 8 pass; a saved 9 returns false before any set-up is written.
    if (!content || map < 0 || map >= int(content->maps.size())) return false;
    HandleMapLoadingVariable(map);
    const int p = std::clamp(ProfileData::profile_campaign_playerId, 0, MAX_PLAYER - 1);
    std::array<std::string, MAX_PLAYER> names;
    std::array<bool, MAX_PLAYER> bots;
    std::array<platform::Template, MAX_PLAYER> characters;
    std::array<int, MAX_PLAYER> levels;
    for (int s = 0; s < MAX_PLAYER; ++s) {
        const bool person = s == p;
        names[std::size_t(s)] = person ? "Player" : "CPU";
        bots[std::size_t(s)] = !person;
        // An out-of-range saved type moves to the nearest valid one: with six characters, 7
        // becomes 5.
        const int type = std::clamp(ProfileData::profile_campaign_lastCharacters[std::size_t(s)], 0,
                                    int(content->characters.size()) - 1);
        characters[std::size_t(s)] =
            CharacterTemplates::Character(content->characters[std::size_t(type)]);
        levels[std::size_t(s)] = person ? ProfileData::character_level[std::size_t(type)]
                                        : content->maps[std::size_t(map)].botLevel;
    }
    LoadingScreenBehaviour::SetPlayerIdTurn(p);
    LoadingScreenBehaviour::SetPlayerName(names);
    LoadingScreenBehaviour::SetPlayerIsBot(bots);
    LoadingScreenBehaviour::SetInitialCharacter(characters);
    LoadingScreenBehaviour::SetInitialCharacterLevel(levels);
    return true;
}

}  // namespace mt::scenes
