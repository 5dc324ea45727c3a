#pragma once
// The deck-detail panel: the last card used and how many cards of each type are left to draw.

#include <vector>

#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class CardDeckBehaviour;

class PanelDeckDetailBehaviour : public platform::Component {
public:
    CardDeckBehaviour* _cardDeck = nullptr;
    // Child 0 of child 0 of "Frame".
    platform::Object* _content = nullptr;
    // The content's "Card Detail": one row per card type.
    platform::Object* _cardDetail = nullptr;

    // Finds the deck and the rows.
    void onCreate() override;
    // Fills the rows from the deck.
    void onActivate() override;

    // Closes the panel.
    void CloseButton();
};

}  // namespace mt
