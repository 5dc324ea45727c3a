#pragma once
// The common part of every phase object: which panel it shows and how the camera looks at it.

#include <string>

#include "core/GameplayPhase.h"
#include "core/Types.h"
#include "platform/Component.h"

namespace mt {

class GameplayScreen;
class GameplayCamera;

// Switches the gameplay screen's panel and the camera mode whenever its phase starts.
class PhaseBehaviour : public platform::Component {
public:
    std::string phaseName;
    // The phase this object stands for in the match root's table.
    GameplayPhase _phase = GameplayPhase::CheckStates;
    GameplayPanel _usePanel = GameplayPanel::NoPanel;
    CameraType _cameraType = CameraType::AllPlayer;
    GameplayScreen* _uigameplayscreen = nullptr;
    GameplayCamera* _cameraManager = nullptr;

    // Finds the scene's one gameplay screen and camera director.
    void onCreate() override;
    // Shows this phase's panel in place of the last one and sets the camera mode.
    void onActivate() override;
};

}  // namespace mt
