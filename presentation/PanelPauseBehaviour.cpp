#include "presentation/PanelPauseBehaviour.h"

#include "frontend/AudioManagerBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Phone.h"
#include "platform/Scene.h"

namespace mt {

void PanelPauseBehaviour::onCreate() {
    _audioManager = scene().findComponent<AudioManagerBehaviour>();
    _animator = object().getComponent<platform::Animator>();
}

void PanelPauseBehaviour::onUpdate() {
    if (_animator && _audioManager) {
        _animator->setBool("musicIsMute", _audioManager->GetMusicIsMute());
        _animator->setBool("sfxIsMute", _audioManager->GetSFXIsMute());
    }
    if (engine().input().backPressed()) {
        ExitPausePanelButton();
        return;
    }
    if (isZeroTimeScale) GameplaySpeedController::PauseGameSpeed();
}

void PanelPauseBehaviour::ExitPausePanelButton() {
    object().setActive(false);
    GameplaySpeedController::RestoreGameSpeed();
}

void PanelPauseBehaviour::MuteMusicButton() {
    if (_audioManager) _audioManager->ToggleMusic();
}

void PanelPauseBehaviour::MuteSFXButton() {
    if (_audioManager) _audioManager->ToggleSFX();
}

std::string PanelPauseBehaviour::GetRateUrl() const {
    return "https://play.google.com/store/apps/details?id=" + appPackageId;
}

void PanelPauseBehaviour::RateButton() {
    engine().phone().openUrl(GetRateUrl());
}

void PanelPauseBehaviour::QuitGameplayButton() {
    engine().loadScene("menuscreen");
}

}  // namespace mt
