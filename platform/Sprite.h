#pragma once
// A picture in the world, drawn through the camera in sorting order.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

class Sprite : public Component {
public:
    Sprite() {
        skipFrameHooks();
        setKind(ComponentKind::Sprite);
    }
    std::string picture;
    Color color{255, 255, 255, 255};
    // Higher draws later (on top); ties keep tree order.
    int sortingOrder = 0;
    // Size in world units at scale 1.
    Vec2 size{1.0f, 1.0f};
    // Where the object's position sits in the picture (0,0 bottom-left; 0.5,0 bottom-centre).
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    // Extra offset in world units (bobs, shakes, jumps) that leaves the position alone.
    Vec2 offset;
    float rotationDegrees = 0.0f;
};

template <>
inline constexpr ComponentKind kComponentKindOf<Sprite> = ComponentKind::Sprite;

}  // namespace mt::platform
