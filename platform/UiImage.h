#pragma once
// An image element: a named picture drawn into its rectangle, tinted.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

class UiImage : public Component {
public:
    UiImage() {
        skipFrameHooks();
        setKind(ComponentKind::UiImage);
    }
    std::string picture;  // empty: a plain rounded panel in `color`
    Color color{255, 255, 255, 255};
    // Part of the picture shown from the left, 0-1 (bars, meters).
    float fill = 1.0f;
    // Catches the pointer, so touches on it do not reach the board below.
    bool blocksPointer = false;
};

template <>
inline constexpr ComponentKind kComponentKindOf<UiImage> = ComponentKind::UiImage;

}  // namespace mt::platform
