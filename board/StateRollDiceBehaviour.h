#pragma once
// The kind of state that multiplies the length of its piece's moves.

#include "platform/Component.h"

namespace mt {

class StateBehaviour;

// A roll-dice state: every roll's dice total is multiplied while it lasts.
class StateRollDiceBehaviour : public platform::Component {
public:
    StateBehaviour* _state = nullptr;
    int multiplier = 1;

    // Finds the state's own count-down on the same object.
    void onCreate() override;
};

}  // namespace mt
