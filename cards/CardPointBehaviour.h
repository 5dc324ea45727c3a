#pragma once
// Makes a card a point card: drawn, it pays its Marbles at once and goes to the grave deck.

#include "platform/Component.h"

namespace mt {

class CardPointBehaviour : public platform::Component {
public:
    // Marbles paid to whoever draws the card (the total stays at most 99).
    int point = 0;
};

}  // namespace mt
