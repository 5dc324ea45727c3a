#pragma once
// A part of the match that allows something once per turn and starts afresh when the turn
// passes to the next seat. The next-player phase finds every one by this type.

namespace mt {

class TurnScoped {
public:
    virtual ~TurnScoped() = default;
    // The turn has passed on: whatever was spent this turn is available again.
    virtual void ResetForNextTurn() = 0;
};

}  // namespace mt
