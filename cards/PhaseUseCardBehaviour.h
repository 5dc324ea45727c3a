#pragma once
// The card choice before the roll: use one card from the hand, or go on to roll.

#include <vector>

#include "core/Types.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/TurnScoped.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class PhaseUseCardSelectTargetBehaviour;
class PhaseUseCardActionBehaviour;
class PhaseNetworkBehaviour;
class CharacterBehaviour;

// The UseCard phase: the panels and the computer call its operations; it has no entry action.
class PhaseUseCardBehaviour : public platform::Component, public TurnScoped {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardSelectTargetBehaviour* _useCard_selectTarget = nullptr;
    PhaseUseCardActionBehaviour* _useCard_action = nullptr;
    PhaseNetworkBehaviour* _phaseNetwork = nullptr;
    bool canUseCard = true;

    // Finds the root, the seats, the two other card phases and the hand-off beside it.
    void onCreate() override;

    // The pieces a move of this target kind acts on, from the current seat's point of view.
    std::vector<CharacterBehaviour*> GenerateListTarget(TargetType targetType) const;
    // Goes on without a card.
    void RollDicePhase();
    // The move needs a chosen seat.
    void UseCardSelectTargetPhase();
    // The move's targets are known: the card acts.
    void UseCardActionPhase();
    bool GetCanUseCard() const { return canUseCard; }
    void SetCanUseCard(bool can) { canUseCard = can; }
    // A new turn may use a card again.
    void ResetForNextTurn() override { SetCanUseCard(true); }
};

}  // namespace mt
