#pragma once
// The result scene's processing of a campaign match. For now only the hand-over the match writes.

#include "platform/Component.h"

namespace mt {

// Turns a campaign match's outcome into progress; the match fills the class-wide fields first.
class ResultScreenBehaviour : public platform::Component {
public:
    // The device owner's finishing place, 0 = won.
    static int playerOrder;
    // Perfect rolls the device owner made in the match.
    static int gamePerfectCount;
    // The reward coin of the map just played.
    static int mapRewardCoin;
};

}  // namespace mt
