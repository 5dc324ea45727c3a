#pragma once
// The campaign's content as its components take it: the nine maps in order and the six
// characters by type, each with its template.

#include <vector>

#include "content/ContentTypes.h"
#include "core/MatchSetup.h"

namespace mt {
class CampaignScreenBehaviour;
}

namespace mt::scenes {

// Every character, by type, as a seat is offered it.
std::vector<CharacterChoice> CharacterChoices(const content::GameContent& content);
// Gives a campaign component its maps and characters.
void FillCampaign(CampaignScreenBehaviour& campaign, const content::GameContent& content);

}  // namespace mt::scenes
