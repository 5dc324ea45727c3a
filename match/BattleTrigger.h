#pragma once
// What the walk asks of the battle check when a walk ends: forget the last list of opponents so
// the next stop is looked at afresh. The battle layer's check implements it.

namespace mt {

class BattleTrigger {
public:
    virtual ~BattleTrigger() = default;
    // The opponents on the end tile are gathered again at the next check.
    virtual void ResetHasGenerated() = 0;
    // The next check starts from the first opponent.
    virtual void ResetIndexer() = 0;
};

}  // namespace mt
