#pragma once
// The camera director: each phase names how the match's camera looks at the board.

#include "core/Types.h"
#include "platform/Component.h"

namespace mt {

// Holds the camera mode the current phase asked for.
class CameraManagerBehaviour : public platform::Component {
public:
    CameraType _cameraType = CameraType::AllPlayer;

    // The phase machine sets the mode on every phase activation.
    void SetCameraType(CameraType cameraType);
    // The mode asked for last.
    CameraType GetCameraType() const { return _cameraType; }
};

}  // namespace mt
