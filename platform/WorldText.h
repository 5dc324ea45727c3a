#pragma once
// A short text placed in the world (numbers, labels), drawn in sorting order with sprites.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

class WorldText : public Component {
public:
    WorldText() {
        skipFrameHooks();
        setKind(ComponentKind::WorldText);
    }
    std::string text;
    // Height of the letters in world units.
    float height = 0.4f;
    Color color{255, 255, 255, 255};
    Color outline{40, 30, 30, 255};
    bool hasOutline = true;
    // Centre of the text relative to the object's position, in world units.
    Vec2 offset;
    // Higher draws later (on top); ties keep tree order, sprites included.
    int sortingOrder = 0;
};

template <>
inline constexpr ComponentKind kComponentKindOf<WorldText> = ComponentKind::WorldText;

}  // namespace mt::platform
