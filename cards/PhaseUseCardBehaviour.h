#pragma once
// The card choice before the roll: use one card from the hand, or go on to roll.

#include <array>
#include <vector>

#include "core/GameConstants.h"
#include "core/Types.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/TurnScoped.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class CardDeckBehaviour;
class CardBehaviour;
class PhaseUseCardSelectTargetBehaviour;
class PhaseUseCardActionBehaviour;
class PhaseNetworkBehaviour;
class CharacterBehaviour;

// How often each card type was used this match, by move, and how often a computer seat chose a
// special move. The simulator sums these over its matches.
struct CardUseTally {
    std::array<int, AVAILABLE_CARD_TYPE> normalUses{};
    std::array<int, AVAILABLE_CARD_TYPE> specialUses{};
    int cpuSpecialUses = 0;
    int cpuUses = 0;
    // Special moves of a card exclusive to the user's own character (the signature moves).
    int ownExclusiveSpecialUses = 0;
};

// The UseCard phase: the panels and the computer call its operations. A use is refused (and
// nothing happens) when a card was already used this turn, the phase is not on or has already
// been answered, the slot is not in the hand, or the move is not allowed or not affordable.
class PhaseUseCardBehaviour : public platform::Component, public TurnScoped {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    CardDeckBehaviour* _cardDeck = nullptr;
    PhaseUseCardSelectTargetBehaviour* _useCard_selectTarget = nullptr;
    PhaseUseCardActionBehaviour* _useCard_action = nullptr;
    PhaseNetworkBehaviour* _phaseNetwork = nullptr;
    bool canUseCard = true;
    CardUseTally tally;

    // Finds the root, the seats, the deck, the two other card phases and the hand-off beside it.
    void onCreate() override;
    // Each time the phase opens the seat may answer once: a card or the roll.
    void onActivate() override;

    // Uses the hand card in `slot` with its normal or special move; false when refused. A move
    // whose targets come out empty is not started: the card stays in the hand and the seat rolls.
    bool UseCard(int slot, bool isUseSpecial);
    // Whether UseCard would accept this slot and move now (the panels enable buttons by it).
    bool CanUseSlot(int slot, bool isUseSpecial) const;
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
    // The current seat's hand card in a slot, or null.
    CardBehaviour* GetHandCard(int slot) const;

private:
    // The seat has answered this opening of the phase (a card or the roll).
    bool answered = false;
};

}  // namespace mt
