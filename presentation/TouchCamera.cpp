#include "presentation/TouchCamera.h"

#include <cmath>
#include <cstddef>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"

namespace mt {

namespace {
using platform::Vec2;

Vec2 Minus(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
Vec2 Plus(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vec2 Times(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
float Length(Vec2 a) {
    return std::hypot(a.x, a.y);
}
}  // namespace

void TouchCamera::onCreate() {
    _camera = &requireOwnComponent<platform::Camera>();
}

void TouchCamera::UpdateCamera() {
    UpdateCamera(CurrentTouches());
}

std::vector<Vec2> TouchCamera::CurrentTouches() const {
    const platform::Input& input = engine().input();
    // The input counts pixels from the top; the pan and pinch count them from the bottom.
    float height = _camera ? float(_camera->pixelHeight) : 0.0f;
    auto fromBottom = [height](Vec2 p) { return Vec2{p.x, height - p.y}; };
    std::vector<Vec2> touches;
    touches.reserve(std::size_t(input.touchCount()) + 1);
    for (int i = 0; i < input.touchCount(); ++i)
        touches.push_back(fromBottom(input.touchPosition(i)));
    if (touches.empty() && input.pointerHeld())
        touches.push_back(fromBottom(input.pointerPosition()));
    return touches;
}

void TouchCamera::UpdateCamera(const std::vector<Vec2>& touches) {
    if (_camera->pixelHeight <= 0) return;
    const float size = _camera->orthographicSize;
    const float height = float(_camera->pixelHeight);

    if (touches.empty()) {
        ResetTouch();
        return;
    }
    if (touches.size() == 1) {
        const Vec2 p = touches[0];
        if (oldTouchPositions[0] && !oldTouchPositions[1]) {
            MoveCamera(Times(Minus(*oldTouchPositions[0], p), size / height * 2.0f));
        }
        oldTouchPositions = {p, std::nullopt};
        return;
    }

    const Vec2 a = touches[0];
    const Vec2 b = touches[1];
    const Vec2 v = Minus(a, b);
    const float dist = Length(v);
    // A pinch that began with both fingers on one pixel has no scale to compare with: start over.
    if (!oldTouchPositions[1] || oldTouchDistance <= 0.0f) {
        oldTouchPositions = {a, b};
        oldTouchVector = v;
        oldTouchDistance = dist;
        return;
    }
    // Both fingers on one pixel give no usable size; the step is skipped until they part.
    if (dist <= 0.0f) return;

    const Vec2 screen{float(_camera->pixelWidth), height};
    MoveCamera(
        Times(Minus(Plus(*oldTouchPositions[0], *oldTouchPositions[1]), screen), size / height));
    const float newSize = size * oldTouchDistance / dist;
    _camera->orthographicSize = newSize;
    MoveCamera(Times(Minus(Plus(a, b), screen), -newSize / height));
    oldTouchPositions = {a, b};
    oldTouchVector = v;
    oldTouchDistance = dist;
}

void TouchCamera::ResetTouch() {
    oldTouchPositions = {std::nullopt, std::nullopt};
}

void TouchCamera::MoveCamera(Vec2 offset) {
    // The match camera never turns, so its right and up are the world's.
    platform::Vec3 p = object().position();
    object().setPosition({p.x + offset.x, p.y + offset.y, p.z});
}

}  // namespace mt
