#pragma once
// One-finger drag and two-finger pinch on the match camera, driven by the camera director.

#include <array>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {
class Camera;
}  // namespace mt::platform

namespace mt {

// Pans and zooms its own object's camera by touch; it has no frame hook, the director steps it.
class TouchCamera : public platform::Component {
public:
    // Finger positions of the previous frame (pixels, origin bottom left); [1] only in a pinch.
    std::array<std::optional<platform::Vec2>, 2> oldTouchPositions{};
    // Finger 0 minus finger 1 at the previous pinch step.
    platform::Vec2 oldTouchVector{};
    // Length of oldTouchVector.
    float oldTouchDistance = 0.0f;

    // Finds the camera on the same object.
    void onCreate() override;

    // One step of touch handling with this frame's touches from the input.
    void UpdateCamera();
    // One step with the given touches, in pixels with the origin at the bottom left.
    void UpdateCamera(const std::vector<platform::Vec2>& touches);
    // Forgets the fingers so the next touch starts afresh instead of jumping.
    void ResetTouch();

private:
    // This frame's touches from the input, turned to the bottom-left origin; a held mouse
    // counts as one finger when no real finger is down.
    std::vector<platform::Vec2> CurrentTouches() const;
    // Moves the camera's object by a world offset along the camera's right and up directions.
    void MoveCamera(platform::Vec2 offset);

    platform::Camera* _camera = nullptr;
};

}  // namespace mt
