#pragma once
// The win panel: the winner's portrait, the four places with their Marbles, and the way out.

#include <array>
#include <string>

#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"

namespace mt::platform {
class Animator;
class AudioSource;
class Object;
}  // namespace mt::platform

namespace mt {

class GameplayCamera;
class PanelPlayerHUDBehaviour;
class PhaseWinBehaviour;

// Shown by the Win phase; its second button press starts the HUD's closing animation. A press or
// hold that began before the panel opened (a finger or Space rushing the last duel) never moves
// it on: only presses after that hold has ended count.
class PanelWinBehaviour : public platform::Component {
public:
    PanelPlayerHUDBehaviour* _playerHUD = nullptr;
    PhaseWinBehaviour* _win = nullptr;
    platform::Animator* _animator = nullptr;
    platform::Object* _playerUI = nullptr;
    std::array<platform::Object*, MAX_PLAYER> _playerRank{};
    std::string pointCurrency = "Marbles";

    // Finds the HUD, the Win phase, its animation controller and its named children.
    void onCreate() override;
    // Notes whether a hold is already under way as it opens.
    void onActivate() override;
    // Its first frame after it is shown: the HUD cheers, the ranking is filled in and the camera
    // looks at the winner who beat the boss.
    void onStart() override;
    // Every frame: the old hold ends; once the cheering beat is over, the whole board again.
    void onUpdate() override;

    // The panel's button: the first press moves the panel on, the second closes the match.
    void NextButton();
    MT_OPERATION(PanelWinBehaviour, NextButton);
    // True while the hold that was under way when the panel opened lasts.
    bool GetHeldSinceBefore() const { return heldSinceBefore_; }
    // Plays a clip once on the panel's own audio source (animation events).
    void PlaySound(const std::string& clip);

private:
    platform::AudioSource* _audioSource = nullptr;
    GameplayCamera* _camera = nullptr;
    bool heldSinceBefore_ = false;
    bool framingWinner_ = false;
};

}  // namespace mt
