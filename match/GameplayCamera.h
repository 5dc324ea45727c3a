#pragma once
// What the turn's phases ask of the camera: a way of looking at the board. The presentation
// layer's camera director implements it; the phases find it by this type.

#include "core/Types.h"

namespace mt {

class GameplayCamera {
public:
    virtual ~GameplayCamera() = default;
    // Looks at the board the way this phase needs.
    virtual void SetCameraType(CameraType cameraType) = 0;
};

}  // namespace mt
