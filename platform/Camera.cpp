/*
 * Converts points between screen pixels and world units around the camera's position, flipping y
 * between the two.
 */
#include "platform/Camera.h"

#include "platform/Object.h"

namespace mt::platform {

Vec2 Camera::screenToWorld(Vec2 screen) const {
    Vec3 c = object().position();
    float u = unitsPerPixel();
    // With the default size and the camera at the origin, pixel (1280, 0) gives x = 640 * 10 / 720
    // = 8.89 and y = 5, the top right corner.
    return {c.x + (screen.x - pixelWidth * 0.5f) * u, c.y - (screen.y - pixelHeight * 0.5f) * u};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    Vec3 c = object().position();
    float u = unitsPerPixel();
    if (u <= 0.0f) return {};
    return {(world.x - c.x) / u + pixelWidth * 0.5f, -(world.y - c.y) / u + pixelHeight * 0.5f};
}

}  // namespace mt::platform
