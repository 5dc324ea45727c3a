#pragma once
// The campaign: nine maps in a fixed order, one person against three computer players. The
// menu's campaign sub-screen starts or continues it; the result screen prepares its next stage.

#include <array>
#include <string>
#include <vector>

#include "core/MatchSetup.h"
#include "platform/Component.h"
#include "progression/CampaignStage.h"

namespace mt::platform {
class Animator;
}

namespace mt {

// Turns the saved campaign of the profile into the match set-up, through the loading screen's
// setters. It keeps no state of its own.
class CampaignScreenBehaviour : public platform::Component, public CampaignStage {
public:
    // The seats' names in a campaign match: the person's and the computers'.
    std::string personNameStr = "Player";
    std::string cpuNameStr = "CPU";
    // What the campaign needs of one of its maps.
    struct CampaignMap {
        std::string mapName;
        bool mapHasStoryline = false;
        int botLevel = 0;
    };

    // Index of the last campaign map; the saved index is one past it once the campaign is won.
    static constexpr int MAX_CAMPAIGN_MAP = AVAILABLE_CAMPAIGN_MAP - 1;

    // The characters by type: entry t is the character of type t.
    std::vector<CharacterChoice> _characterTemplates;
    // The nine maps in campaign order.
    std::vector<CampaignMap> _campaignMaps;
    platform::Animator* _animator = nullptr;
    // On the menu's sub-screen, opening it starts or offers the campaign; beside the result
    // screen the component only prepares stages.
    bool isMenuSubScreen = true;

    // Finds the sub-screen's animation controller.
    void onCreate() override;
    // The campaign flag first, then what the sub-screen offers; without a saved campaign a new
    // one starts at once and character selection opens for one person.
    void onActivate() override;

    // A new campaign at map 0; the seats come from character selection.
    void NewGameButton();
    // The whole set-up of the saved campaign's next map; the caller changes the scene. A complete
    // campaign has no map left: nothing is written and the answer is false.
    bool ContinueButton() override;
    // The one writer of the campaign flag after its initial value.
    static void SetIsCampaign(bool isCampaign);

    // The map part: game speed, the map to load and whether its storyline is skipped.
    void HandleMapLoadingVariable(int levelId);
    // The seat part: the person's seat, names, computer flags, characters and levels.
    void HandleCharacterLoadingVariable();
    std::array<std::string, MAX_PLAYER> GenerateNameCPUForCampaign() const;
    std::array<bool, MAX_PLAYER> GenerateIsBotForCampaign() const;
    std::array<CharacterChoice, MAX_PLAYER> GenerateInitialCharacterForCampaign() const;
    std::array<int, MAX_PLAYER> GenerateLevelForCampaign() const;

    // A campaign is saved with a map still to play: the sub-screen offers to continue it.
    static bool HasCampaignToContinue();
    // Every map has been won: the sub-screen offers a new campaign or the credits.
    static bool IsCampaignComplete();
};

}  // namespace mt
