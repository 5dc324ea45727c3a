#pragma once
// The common part of every phase object: which panel it shows and how the camera looks at it.

#include <string>

#include "core/Types.h"
#include "platform/Component.h"

namespace mt {

class UIGameplayScreenBehaviour;
class CameraManagerBehaviour;

// Switches the gameplay screen's panel and the camera mode whenever its phase starts.
class PhaseBehaviour : public platform::Component {
public:
    std::string phaseName;
    GameplayPanel _usePanel = GameplayPanel::NoPanel;
    CameraType _cameraType = CameraType::AllPlayer;
    UIGameplayScreenBehaviour* _uigameplayscreen = nullptr;
    CameraManagerBehaviour* _cameraManager = nullptr;

    // Finds the scene's one gameplay screen and camera director.
    void onCreate() override;
    // Shows this phase's panel in place of the last one and sets the camera mode.
    void onActivate() override;
};

}  // namespace mt
