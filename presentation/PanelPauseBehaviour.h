#pragma once
// The pause panel: music and sound toggles, a rating link, quitting, and holding the game still.

#include <string>

#include "platform/Component.h"

namespace mt::platform {
class Animator;
}

namespace mt {

class AudioManagerBehaviour;
class GameplaySpeedController;

// Open while its object is switched on; the scene's pause button does that.
class PanelPauseBehaviour : public platform::Component {
public:
    // Hold the time scale at 0 while the panel is open.
    bool isZeroTimeScale = false;
    AudioManagerBehaviour* _audioManager = nullptr;
    // The store page's app id for the rating link.
    // The game's own page, which the "Game page" button opens (a desktop game has no store page
    // to rate it on).
    std::string gamePageUrl = "https://marbletrail.org/";

    // Finds the audio manager and the panel's own animation controller.
    void onCreate() override;
    // Every frame while open: show the toggles, close on the back key, hold the pause.
    void onUpdate() override;
    // Notes the frame it opened in.
    void onActivate() override;
    // The pause is over when the panel closes, however it closes.
    void onDeactivate() override;
    // Runs after the rush control in every frame.
    int executionOrder() const override { return 1000; }

    // Closes the panel and puts the chosen game speed back.
    void ExitPausePanelButton();
    // Music on or off.
    void MuteMusicButton();
    // Sound effects on or off.
    void MuteSFXButton();
    // Opens the game's page with the system's opener (never through a shell).
    void RateButton();
    // Leaves the match for the menu.
    void QuitGameplayButton();

    // The address the game-page button opens.
    std::string GetRateUrl() const;

private:
    platform::Animator* _animator = nullptr;
    GameplaySpeedController* _speedController = nullptr;
    long long openedInFrame_ = -1;
};

}  // namespace mt
