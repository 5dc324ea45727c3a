#pragma once
// A status effect on a piece that lasts a number of the piece's own turns.

#include <string>

#include "platform/Component.h"

namespace mt {

// Counts the owner's turns down; once none are left the state removes itself a second later.
class StateBehaviour : public platform::Component {
public:
    std::string stateName;
    int turnRemain = 1;
    bool isDestroyed = false;

    // Every frame: an expired state is marked and taken away one game second later.
    void onUpdate() override;
    // The seat of the piece carrying this state, or -1 while it is not attached to one.
    int GetOwnerPlayerId() const;
};

}  // namespace mt
