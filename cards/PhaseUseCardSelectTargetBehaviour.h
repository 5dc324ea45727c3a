#pragma once
// The choice of the one other seat a card move acts on.

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class PhaseUseCardActionBehaviour;
class PhaseNetworkBehaviour;
class CharacterBehaviour;
class CardBehaviour;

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
    // Each time the phase opens one seat may be chosen.
    void onActivate() override;

    // The chosen seat becomes the move's only target and the card acts. The user's own seat, a
    // seat outside 0-3 and a second choice are refused (false).
    bool UseCardActionPhase(int playerId);
    // Whether that seat may be chosen now (the panel enables its buttons by it).
    bool CanTarget(int playerId) const;
    // The card being used.
    CardBehaviour* GetCardUsed() const;

private:
    bool answered = false;
};

}  // namespace mt
