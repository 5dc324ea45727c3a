#pragma once
// What each card type's face shows, read from the card data: the effect's symbol, whom the normal
// move reaches, the special move and a character's own card.

#include <vector>

#include "art/CardFaces.h"
#include "content/CardData.h"

namespace mt::scenes {

// One look per card type, in type order, for art::RegisterCardFaces.
std::vector<art::CardFaceLook> CardFaceLooks(const content::CardContent& cards);

}  // namespace mt::scenes
