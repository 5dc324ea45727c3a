#pragma once
// An orthographic camera; its object's position is the centre of the view.

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

class Camera : public Component {
public:
    Camera() {
        skipFrameHooks();
        setKind(ComponentKind::Camera);
    }
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    int pixelWidth = 1280;
    int pixelHeight = 720;
    Color background{120, 180, 110, 255};

    float aspect() const { return pixelHeight > 0 ? float(pixelWidth) / float(pixelHeight) : 1.0f; }
    // Screen pixels (y down) to world units (y up).
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
    // World units per screen pixel.
    float unitsPerPixel() const {
        return pixelHeight > 0 ? 2.0f * orthographicSize / pixelHeight : 0.0f;
    }
};

template <>
inline constexpr ComponentKind kComponentKindOf<Camera> = ComponentKind::Camera;

}  // namespace mt::platform
