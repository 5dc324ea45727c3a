#include "scenes/CampaignContent.h"

#include "frontend/CampaignScreenBehaviour.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/Texts.h"

namespace mt::scenes {

std::vector<CharacterChoice> CharacterChoices(const content::GameContent& content) {
    std::vector<CharacterChoice> choices;
    for (const content::CharacterData& c : content.characters) {
        choices.push_back(
            {CharacterTemplates::Character(content, c), CharacterTemplates::Seat(content, c)});
    }
    return choices;
}

void FillCampaign(CampaignScreenBehaviour& campaign, const content::GameContent& content) {
    campaign._characterTemplates = CharacterChoices(content);
    campaign.personNameStr = Tr(content, "seat.person");
    campaign.cpuNameStr = Tr(content, "seat.cpu");
    campaign._campaignMaps.clear();
    for (const content::MapData& map : content.maps) {
        campaign._campaignMaps.push_back({map.mapName, map.mapHasStoryline, map.botLevel});
    }
}

}  // namespace mt::scenes
