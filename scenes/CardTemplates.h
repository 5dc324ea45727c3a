#pragma once
// The match's cards: the deck object with its two piles, one card object per deck entry (every
// one in the grave pile, so the first frame shuffles them), and one record per card type.

#include <memory>

#include "content/ContentTypes.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {
class CardBehaviour;
}

namespace mt::scenes {

class CardTemplates {
public:
    // The "Card Deck" object, ready to be added to the match scene. The content must outlive it
    // (cards point at their exclusive characters' records).
    static std::unique_ptr<platform::Object> Deck(const content::GameContent& content);
    // One card of a type: the record and its effect (or its point payment).
    static std::unique_ptr<platform::Object> Card(const content::GameContent& content,
                                                  const content::CardTypeData& type);
    // Fills a card record from its type data.
    static void FillRecord(CardBehaviour& card, const content::GameContent& content,
                           const content::CardTypeData& type);
};

}  // namespace mt::scenes
