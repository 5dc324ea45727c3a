/*
 * Turns anchors, pivot and offsets into a screen rectangle, worked out afresh on each call by
 * recursing up the parents, so a moved parent carries its children along.
 */
#include "platform/UiRect.h"

#include "platform/Canvas.h"
#include "platform/Object.h"

namespace mt::platform {

void UiRect::place(Vec2 anchor, Vec2 pivotAt, Vec2 position, Vec2 size) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
}

void UiRect::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0, 0};
    anchoredPosition = {left, top};
    // Negative because the anchors already span the parent: margins of 10 and 20 in a 1280 wide
    // parent give 1280 - 30 = 1250.
    sizeDelta = {-(left + right), -(top + bottom)};
}

Rect UiRect::screenRect() const {
    Rect parent{0, 0, 1280, 720};
    for (Object* p = object().parent(); p; p = p->parent()) {
        // Ancestors with neither component are skipped; on an object with both, the rectangle wins
        // over the canvas.
        if (auto* r = p->getComponent<UiRect>()) {
            parent = r->screenRect();
            break;
        }
        if (auto* c = p->getComponent<Canvas>()) {
            parent = {0, 0, c->referenceResolution.x, c->referenceResolution.y};
            break;
        }
    }
    // The parent's size already includes its scale, but this element's offset and sizeDelta are
    // not multiplied by it.
    float ax0 = parent.x + anchorMin.x * parent.w;
    float ay0 = parent.y + anchorMin.y * parent.h;
    float ax1 = parent.x + anchorMax.x * parent.w;
    float ay1 = parent.y + anchorMax.y * parent.h;
    float w = (ax1 - ax0) + sizeDelta.x;
    float h = (ay1 - ay0) + sizeDelta.y;
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    // A scaled object grows about its pivot, which is how pop and squash effects work.
    w *= object().localScale.x;
    h *= object().localScale.y;
    return {px - pivot.x * w, py - pivot.y * h, w, h};
}

}  // namespace mt::platform
