#pragma once
// The use-card panel: the turn's controls for a human seat (roll, pause, game speed). The hand
// and its detail view join it with the card rules.

#include "platform/Component.h"

namespace mt::platform {
class Animator;
class Object;
}  // namespace mt::platform

namespace mt {

class CharacterManagerBehaviour;
class PhaseUseCardBehaviour;
class GameplaySpeedController;

class PanelUseCardBehaviour : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardBehaviour* _useCard = nullptr;
    platform::Animator* _animator = nullptr;
    GameplaySpeedController* _speedController = nullptr;
    platform::Object* _rollDiceButton = nullptr;
    platform::Object* _pauseButton = nullptr;
    platform::Object* _gameSpeedButton = nullptr;
    platform::Object* _deckDetailButton = nullptr;

    // Finds the phase, the seats and the named buttons.
    void onCreate() override;
    // Shows the controls only to a human seat and shows the current game speed.
    void onActivate() override;

    // The roll button: on to the dice.
    void RollDiceButton();
    // The speed button: the next game speed, shown on the panel.
    void ChangeGameSpeedButton();
};

}  // namespace mt
