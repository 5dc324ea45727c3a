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

class PanelPlayerHUDBehaviour;
class PhaseWinBehaviour;

// Shown by the Win phase; its second button press starts the HUD's closing animation.
class PanelWinBehaviour : public platform::Component {
public:
    PanelPlayerHUDBehaviour* _playerHUD = nullptr;
    // Optional: null where the panel is shown without the win phase (the HUD's tests); no places
    // are written.
    PhaseWinBehaviour* _win = nullptr;
    platform::Animator* _animator = nullptr;
    platform::Object* _playerUI = nullptr;
    std::array<platform::Object*, MAX_PLAYER> _playerRank{};
    std::string pointCurrency = "Marbles";

    // Finds the HUD, the Win phase, its animation controller and its named children.
    void onCreate() override;
    // Its first frame after it is shown: the HUD cheers and the ranking is filled in.
    void onStart() override;

    // The panel's button: the first press moves the panel on, the second closes the match.
    void NextButton();
    MT_OPERATION(PanelWinBehaviour, NextButton);
    // Plays a clip once on the panel's own audio source (animation events).
    void PlaySound(const std::string& clip);

private:
    platform::AudioSource* _audioSource = nullptr;
};

}  // namespace mt
