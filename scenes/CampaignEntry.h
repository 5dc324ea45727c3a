#pragma once
// The menu's way into the campaign: a new campaign goes to character selection for one person,
// a saved one is continued with its seats. It writes the match set-up only through the loading
// screen's setters.

#include "content/ContentTypes.h"
#include "platform/Component.h"

namespace mt::scenes {

class CampaignEntry : public platform::Component {
public:
    const content::GameContent* content = nullptr;

    // Tells the sub-screen whether a campaign is saved; without one, a new campaign starts and
    // the menu goes on to character selection.
    void onActivate() override;
    // Prepares map 0 and clears the saved campaign.
    void NewGameButton();
    // Prepares the saved campaign's map and seats; false when no map is left to play.
    bool ContinueButton();
    // The map part of the set-up for a campaign map.
    void HandleMapLoadingVariable(int levelId);
};

}  // namespace mt::scenes
