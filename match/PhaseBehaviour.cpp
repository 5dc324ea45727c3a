/*
 * Gives each phase its panel and camera view whenever its object is switched on.
 */
#include "match/PhaseBehaviour.h"

#include "match/GameplayCamera.h"
#include "match/GameplayScreen.h"
#include "platform/Scene.h"

namespace mt {

void PhaseBehaviour::onCreate() {
    _uigameplayscreen = &requireComponent<GameplayScreen>();
    _cameraManager = &requireComponent<GameplayCamera>();
}

void PhaseBehaviour::onActivate() {
    if (_uigameplayscreen) {
        // Without this, a phase using NoPanel would leave the previous phase's panel showing.
        _uigameplayscreen->DiactivatePanel();
        _uigameplayscreen->ActivatePanel(_usePanel);
    }
    _cameraManager->SetCameraType(_cameraType);
}

}  // namespace mt
