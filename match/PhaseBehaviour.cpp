#include "match/PhaseBehaviour.h"

#include "platform/Scene.h"
#include "presentation/CameraManagerBehaviour.h"
#include "presentation/UIGameplayScreenBehaviour.h"

namespace mt {

void PhaseBehaviour::onCreate() {
    _uigameplayscreen = scene().findComponent<UIGameplayScreenBehaviour>();
    _cameraManager = scene().findComponent<CameraManagerBehaviour>();
}

void PhaseBehaviour::onActivate() {
    if (_uigameplayscreen) {
        _uigameplayscreen->DiactivatePanel();
        _uigameplayscreen->ActivatePanel(_usePanel);
    }
    if (_cameraManager) _cameraManager->SetCameraType(_cameraType);
}

}  // namespace mt
