#pragma once
// A body that moves its object; a move to a position is applied at once.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace mt::platform {

class RigidBody : public Component {
public:
    RigidBody() { skipFrameHooks(); }
    void movePosition(Vec2 to) {
        Vec3 p = object().position();
        object().setPosition({to.x, to.y, p.z});
    }
};

}  // namespace mt::platform
