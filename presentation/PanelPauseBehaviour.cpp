/*
 * While the panel is open, each update copies the mute states to its animator, closes it on the
 * back key and, if set to, asks the speed controller again to hold the match. Closing it resumes
 * the speed.
 */
#include "presentation/PanelPauseBehaviour.h"

#include "match/GameplaySpeedController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Phone.h"
#include "platform/Scene.h"
#include "progression/AudioManagerBehaviour.h"

namespace mt {

void PanelPauseBehaviour::onCreate() {
    _audioManager = &requireComponent<AudioManagerBehaviour>();
    _animator = &requireOwnComponent<platform::Animator>();
    _speedController = &requireComponent<GameplaySpeedController>();
}

void PanelPauseBehaviour::onUpdate() {
    if (_audioManager) {
        _animator->setBool("musicIsMute", _audioManager->GetMusicIsMute());
        _animator->setBool("sfxIsMute", _audioManager->GetSFXIsMute());
    }
    // The key that opened the panel in this frame does not also close it.
    if (engine().input().backPressed() && engine().time().frameCount != openedInFrame_) {
        ExitPausePanelButton();
        // Leaving here keeps the pause request below from undoing the resume in the frame the
        // panel closes.
        return;
    }
    // Asked anew each frame, after the rush control has made its own request to the same clock.
    if (isZeroTimeScale) _speedController->PauseGameSpeed();
}

void PanelPauseBehaviour::onActivate() {
    openedInFrame_ = engine().time().frameCount;
}

void PanelPauseBehaviour::ExitPausePanelButton() {
    object().setActive(false);
    _speedController->ResumeGameSpeed();
}

void PanelPauseBehaviour::onDeactivate() {
    // However the panel closes, the match does not stay held.
    _speedController->ResumeGameSpeed();
}

void PanelPauseBehaviour::MuteMusicButton() {
    _audioManager->ToggleMusic();
}

void PanelPauseBehaviour::MuteSFXButton() {
    _audioManager->ToggleSFX();
}

std::string PanelPauseBehaviour::GetRateUrl() const {
    return gamePageUrl;
}

void PanelPauseBehaviour::RateButton() {
    engine().phone().openUrl(GetRateUrl());
}

void PanelPauseBehaviour::QuitGameplayButton() {
    engine().loadScene("menuscreen");
}

}  // namespace mt
