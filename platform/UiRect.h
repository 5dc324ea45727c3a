#pragma once
// A rectangle anchored in its parent's rectangle, in screen pixels with y growing downwards.
// The pivot sits at lerp(anchorMin, anchorMax, pivot) of the parent plus anchoredPosition;
// the size is the anchors' span plus sizeDelta.

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

class UiRect : public Component {
public:
    UiRect() {
        skipFrameHooks();
        setKind(ComponentKind::UiRect);
    }
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};
    // Labels in the world (a name over a piece, a floating text) are drawn clear of this
    // rectangle while it is shown: a panel that stays over the board, the seat cards.
    bool keepsLabelsOut = false;

    // Places the rectangle at a fixed offset from one anchor point of the parent.
    void place(Vec2 anchor, Vec2 pivotAt, Vec2 position, Vec2 size);
    // Stretches the rectangle over the parent with the given margins.
    void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // The rectangle on screen, computed through the parents up to the canvas.
    Rect screenRect() const;
};

template <>
inline constexpr ComponentKind kComponentKindOf<UiRect> = ComponentKind::UiRect;

}  // namespace mt::platform
