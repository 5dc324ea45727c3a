#pragma once
// A ladder or a snake drawn on the board between two points, in sorting order with the sprites.

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

// What a link between two tiles looks like.
enum class WorldLinkKind { Ladder, Snake };

class WorldLink : public Component {
public:
    WorldLink() { skipFrameHooks(); }
    WorldLinkKind kind = WorldLinkKind::Ladder;
    // Both ends, in world units relative to the object's position. A snake's head is at `from`.
    Vec2 from;
    Vec2 to;
    // Width across the link in world units.
    float width = 0.7f;
    // Body colour (rails of a ladder, scales of a snake).
    Color color{200, 140, 70, 255};
    // Higher draws later (on top); ties keep tree order, sprites included.
    int sortingOrder = 0;
};

}  // namespace mt::platform
