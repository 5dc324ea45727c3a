/*
 * Turns the loaded content into what the campaign component holds: localized character templates
 * and a plain list of maps, both in the content's own order.
 */
#include "scenes/CampaignContent.h"

#include "frontend/CampaignScreenBehaviour.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/Texts.h"

namespace mt::scenes {

std::vector<CharacterChoice> CharacterChoices(const content::GameContent& content) {
    std::vector<CharacterChoice> choices;
    for (const content::CharacterData& c : content.characters) {
        const content::CharacterData words = Localized(content, c);
        choices.push_back({CharacterTemplates::Character(words), CharacterTemplates::Seat(words)});
    }
    return choices;
}

void FillCampaign(CampaignScreenBehaviour& campaign, const content::GameContent& content) {
    campaign._characterTemplates = CharacterChoices(content);
    // The maps are appended one by one, so a second call would double them without this; the
    // characters above are assigned whole.
    campaign._campaignMaps.clear();
    for (const content::MapData& map : content.maps) {
        campaign._campaignMaps.push_back({map.mapName, map.mapHasStoryline, map.botLevel});
    }
}

}  // namespace mt::scenes
