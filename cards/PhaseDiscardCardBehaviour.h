#pragma once
// The choice when a drawn card finds the hand full.

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class PhaseNetworkBehaviour;

// The DiscardCard phase: the panel or the computer replaces a held card or throws the new one away.
class PhaseDiscardCardBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseNetworkBehaviour* _phaseNetwork = nullptr;

    // Finds the root, the seats and the hand-off beside it.
    void onCreate() override;

    // The held card in `slot` goes, the new card joins the hand; the turn ends.
    void ReplaceSlot(int slot);
    // The new card goes; the turn ends.
    void DiscardNewCard();
};

}  // namespace mt
