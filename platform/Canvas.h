#pragma once
// The root of a screen-space interface; its rectangle is the reference resolution.

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

class Canvas : public Component {
public:
    Canvas() {
        skipFrameHooks();
        setKind(ComponentKind::Canvas);
    }
    Vec2 referenceResolution{1280.0f, 720.0f};
    // Canvases draw in this order (lower first) and hit-test the other way round.
    int sortingOrder = 0;
};

template <>
inline constexpr ComponentKind kComponentKindOf<Canvas> = ComponentKind::Canvas;

}  // namespace mt::platform
