/*
 * Translates the campaign index and seats saved in the profile into the set-up of the next match.
 * Opening the menu's sub-screen raises the campaign flag, tells the animator what to offer and, at
 * index 0, goes straight on to character selection. Continuing writes the map part first and then
 * the seat part, both through the loading screen's setters. Nothing is cached here, so each call
 * sees the profile as it stands.
 */
#include "frontend/CampaignScreenBehaviour.h"

#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/UIMenuScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {

int PersonSeat() {
    return profile().profile_campaign_playerId;
}

int SeatCharacterType(int seat) {
    return profile().profile_campaign_lastCharacters[std::size_t(seat)];
}

}  // namespace

void CampaignScreenBehaviour::onCreate() {
    _animator = &requireOwnComponent<platform::Animator>();
}

// The animator is told the state before the index test, so it is up to date even when the
// sub-screen is left at once for character selection.
void CampaignScreenBehaviour::onActivate() {
    if (!isMenuSubScreen) return;
    // Set before anything below reads it: the storyline choice of the first map depends on it.
    SetIsCampaign(true);
    if (_animator) {
        _animator->setBool("loadIsExist", HasCampaignToContinue());
        _animator->setBool("campaignComplete", IsCampaignComplete());
    }
    if (profile().profile_campaign_lastMap != 0) return;
    NewGameButton();
    // The campaign has a single person, so any count left in the run by an earlier free-play
    // selection must be replaced before the selection scene names its seats.
    ChooseCharacterManagerBehaviour::userCount() = 1;
    if (auto* menu = scene().findComponent<UIMenuScreenBehaviour>()) {
        menu->ChangeScene(std::string(SceneNames::CHOOSE_CHARACTER));
    }
}

// With nine maps the index reads: 0 nothing to continue, 1 to 8 the map to play next, 9 campaign
// complete.
bool CampaignScreenBehaviour::HasCampaignToContinue() {
    const int next = profile().profile_campaign_lastMap;
    return next > 0 && next <= MAX_CAMPAIGN_MAP;
}

bool CampaignScreenBehaviour::IsCampaignComplete() {
    return profile().profile_campaign_lastMap > MAX_CAMPAIGN_MAP;
}

// Relies on the campaign flag being set already, because the storyline choice for map 0 reads it.
// Saving at once makes the reset of the progress last.
void CampaignScreenBehaviour::NewGameButton() {
    HandleMapLoadingVariable(0);
    profile().profile_campaign_lastMap = 0;
    profile().SaveProfileData();
}

bool CampaignScreenBehaviour::ContinueButton() {
    const int next = profile().profile_campaign_lastMap;
    // Index 0 passes, so the first map can be set up here too. Everything is checked before the
    // first write, so a refusal leaves the match set-up as it was.
    if (next < 0 || next > MAX_CAMPAIGN_MAP || next >= int(_campaignMaps.size())) return false;
    HandleMapLoadingVariable(next);
    HandleCharacterLoadingVariable();
    return true;
}

void CampaignScreenBehaviour::SetIsCampaign(bool isCampaign) {
    setup().isCampaign = isCampaign;
}

void CampaignScreenBehaviour::HandleMapLoadingVariable(int levelId) {
    if (levelId < 0 || levelId >= int(_campaignMaps.size())) return;
    const CampaignMap& map = _campaignMaps[std::size_t(levelId)];
    LoadingScreenBehaviour::SetInitialGameSpeed(2);
    LoadingScreenBehaviour::changeScene() = map.mapName;
    // Only a campaign map with a storyline can show one, and then only until the profile marks it
    // done; in all other cases the match loads directly.
    LoadingScreenBehaviour::skipStoryline() =
        setup().isCampaign && map.mapHasStoryline
            ? profile().map_storyline_done[std::size_t(levelId)]
            : true;
}

void CampaignScreenBehaviour::HandleCharacterLoadingVariable() {
    LoadingScreenBehaviour::SetPlayerIdTurn(PersonSeat());
    LoadingScreenBehaviour::SetPlayerName(GenerateNameCPUForCampaign());
    LoadingScreenBehaviour::SetPlayerIsBot(GenerateIsBotForCampaign());
    LoadingScreenBehaviour::SetInitialCharacter(GenerateInitialCharacterForCampaign());
    LoadingScreenBehaviour::SetInitialCharacterLevel(GenerateLevelForCampaign());
}

std::array<std::string, MAX_PLAYER> CampaignScreenBehaviour::GenerateNameCPUForCampaign() const {
    std::array<std::string, MAX_PLAYER> names;
    for (int s = 0; s < MAX_PLAYER; ++s)
        names[std::size_t(s)] = s == PersonSeat() ? personNameStr : cpuNameStr;
    return names;
}

std::array<bool, MAX_PLAYER> CampaignScreenBehaviour::GenerateIsBotForCampaign() const {
    std::array<bool, MAX_PLAYER> bots;
    for (int s = 0; s < MAX_PLAYER; ++s) bots[std::size_t(s)] = s != PersonSeat();
    return bots;
}

std::array<CharacterChoice, MAX_PLAYER>
CampaignScreenBehaviour::GenerateInitialCharacterForCampaign() const {
    std::array<CharacterChoice, MAX_PLAYER> characters;
    // A seat whose saved type has no template keeps an empty choice, so the array still has an
    // entry for each seat.
    for (int s = 0; s < MAX_PLAYER; ++s) {
        const int type = SeatCharacterType(s);
        if (type >= 0 && type < int(_characterTemplates.size())) {
            characters[std::size_t(s)] = _characterTemplates[std::size_t(type)];
        }
    }
    return characters;
}

// The person plays at the level the profile holds for their character, while the other seats share
// the next map's level. At index 3 the computers get the level of map 3, whatever characters they
// play. An index outside the map list gives them level 0.
std::array<int, MAX_PLAYER> CampaignScreenBehaviour::GenerateLevelForCampaign() const {
    const int next = profile().profile_campaign_lastMap;
    const int botLevel = next >= 0 && next < int(_campaignMaps.size())
                             ? _campaignMaps[std::size_t(next)].botLevel
                             : 0;
    std::array<int, MAX_PLAYER> levels;
    for (int s = 0; s < MAX_PLAYER; ++s) {
        const int type = SeatCharacterType(s);
        levels[std::size_t(s)] = s == PersonSeat() && type >= 0 && type < AVAILABLE_CHARACTER
                                     ? profile().character_level[std::size_t(type)]
                                     : botLevel;
    }
    return levels;
}

}  // namespace mt
