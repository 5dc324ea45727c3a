#pragma once
// The choice of the one other seat a card move acts on.

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class PhaseUseCardActionBehaviour;
class PhaseNetworkBehaviour;
class CharacterBehaviour;

// The UseCard_SelectTarget phase: the panel or the computer names the target seat.
class PhaseUseCardSelectTargetBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardActionBehaviour* _useCard_action = nullptr;
    PhaseNetworkBehaviour* _phaseNetwork = nullptr;
    CharacterBehaviour* target = nullptr;

    // Finds the root, the seats, the action phase and the hand-off beside it.
    void onCreate() override;

    // The chosen seat becomes the move's only target and the card acts.
    void UseCardActionPhase(int playerId);
};

}  // namespace mt
