#pragma once
// A link drawn between two points of the world, in sorting order with the sprites; the game
// registers how each kind of link is painted, by name.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

class WorldLink : public Component {
public:
    WorldLink() {
        skipFrameHooks();
        setKind(ComponentKind::WorldLink);
    }
    // The registered link painter that draws it; a name nobody registered is an error.
    std::string painter;
    // Both ends, in world units relative to the object's position. The painter's start (the
    // left end of its picture) is at `from`.
    Vec2 from;
    Vec2 to;
    // Width across the link in world units.
    float width = 0.7f;
    // The colour the painter is given.
    Color color{200, 140, 70, 255};
    // Higher draws later (on top); ties keep tree order, sprites included.
    int sortingOrder = 0;
};

template <>
inline constexpr ComponentKind kComponentKindOf<WorldLink> = ComponentKind::WorldLink;

}  // namespace mt::platform
