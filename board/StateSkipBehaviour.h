#pragma once
// The kind of state that makes its piece miss a turn.

#include "platform/Component.h"

namespace mt {

// A skip state; the overluck flag only picks the animation shown when the turn is skipped.
class StateSkipBehaviour : public platform::Component {
public:
    bool isOverluckState = false;
};

}  // namespace mt
