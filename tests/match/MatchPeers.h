#pragma once
// The peers a match's components look up, in their smallest form, for the small test scenes
// that stand without the whole match around them.

#include <vector>

#include "core/Types.h"
#include "match/GameplayCamera.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace mt::test {

// Stands for the camera director: notes every mode asked of it, in order, and moves nothing.
class CameraModes : public platform::Component, public GameplayCamera {
public:
    void SetCameraType(CameraType cameraType) override { asked.push_back(cameraType); }
    std::vector<CameraType> asked;
};

inline CameraModes& AddCameraModes(platform::Object& root) {
    return root.createChild("Camera Modes").addComponent<CameraModes>();
}

}  // namespace mt::test
