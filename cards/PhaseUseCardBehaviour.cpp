/*
 * Takes the current seat's choice between using a hand card and going on to the dice. UseCard
 * checks the slot, works out the targets, puts the card into the deck, counts and logs the use,
 * fills in the action phase and then changes phase, in that order. A card of kind Target goes
 * through target selection first, the others straight to the action. UseCard and RollDicePhase
 * share the answered flag, so each opening accepts one choice.
 */
#include "cards/PhaseUseCardBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardTrace.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "progression/Achievement.h"

namespace mt {

void PhaseUseCardBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _cardDeck = &requireComponent<CardDeckBehaviour>();
    _useCard_selectTarget = &requireComponent<PhaseUseCardSelectTargetBehaviour>();
    _useCard_action = &requireComponent<PhaseUseCardActionBehaviour>();
    _phaseNetwork = &requireOwnComponent<PhaseNetworkBehaviour>();
}

void PhaseUseCardBehaviour::onActivate() {
    // canUseCard is left alone here: a seat that comes back to this phase after the action phase
    // has switched it off can still only roll.
    answered = false;
}

CardBehaviour* PhaseUseCardBehaviour::GetHandCard(int slot) const {
    const CharacterBehaviour& user =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    platform::Object* hand = user.GetCards();
    if (!hand || slot < 0 || std::size_t(slot) >= hand->childCount()) return nullptr;
    return hand->child(std::size_t(slot)).getComponent<CardBehaviour>();
}

// The two moves have separate requirements, so the same slot may pass for the normal move and fail
// for the special one.
bool PhaseUseCardBehaviour::CanUseSlot(int slot, bool isUseSpecial) const {
    if (!canUseCard || answered || !object().activeInHierarchy()) return false;
    const CardBehaviour* card = GetHandCard(slot);
    if (!card) return false;
    const CharacterBehaviour& user =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    return isUseSpecial ? card->CheckSpecialRequirement(user) : card->CheckNormalRequirement(user);
}

bool PhaseUseCardBehaviour::UseCard(int slot, bool isUseSpecial) {
    // Passing this check also means that GetHandCard found a card, which the dereference below
    // relies on.
    if (!CanUseSlot(slot, isUseSpecial)) return false;
    CharacterBehaviour& user =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    CardBehaviour& card = *GetHandCard(slot);
    const TargetType kind =
        isUseSpecial ? card.GetCardSpecialTargetType() : card.GetCardTargetType();
    std::vector<CharacterBehaviour*> targets;
    // A Target card has no list yet, so an empty one must not count as a failure. For the other
    // kinds, None and TargetWithSelf included, an empty list means there is nobody to act on.
    if (kind != TargetType::Target) {
        targets = GenerateListTarget(kind);
        if (targets.empty()) {
            // Nobody to act on: no effect starts, nothing is paid, the card stays.
            MatchLog::Write("card: " + SeatLabel(user) + " cannot use " + CardLabel(card) +
                            ", it has nobody to act on; on to the roll");
            // Must run while answered is still false, or RollDicePhase would return without
            // changing phase. The caller gets false although the phase has moved on.
            RollDicePhase();
            return false;
        }
    }
    answered = true;
    Achievement::UpdateCardUsed(user, card, isUseSpecial);
    // The card leaves the hand before its effect runs. The object is still used afterwards, by the
    // lines below and through the pointer given to the action phase.
    card.PutCardToDeck(*_cardDeck);
    const int type = card.GetCardType();
    // The type is an index into the tally arrays, so a value outside their range is left
    // uncounted.
    if (type >= 0 && type < AVAILABLE_CARD_TYPE) {
        (isUseSpecial ? tally.specialUses : tally.normalUses)[std::size_t(type)]++;
    }
    // A negative playerId is looked up as 0, because it would otherwise index outside the array.
    if (setup().playerIsBot[std::size_t(user.playerId < 0 ? 0 : user.playerId)]) {
        tally.cpuUses++;
        if (isUseSpecial) tally.cpuSpecialUses++;
    }
    if (isUseSpecial && card.IsOwnExclusive(user)) tally.ownExclusiveSpecialUses++;
    // The cost is only reported here; this method does not take the Marbles itself. The line also
    // has to be written before the targets are moved away below.
    MatchLog::Write(
        "card: " + SeatLabel(user) + " uses " + CardLabel(card) + ", " +
        (isUseSpecial ? "special move '" + card.GetCardSpecialMoveName() + "'"
                      : std::string("normal move")) +
        ", for " + std::to_string(card.GetUseCost(user, isUseSpecial)) + " Marbles (holds " +
        std::to_string(user.currentPoint) + ") on " +
        (kind == TargetType::Target ? std::string("a rival to choose") : SeatLabels(targets)));
    if (_useCard_action) {
        _useCard_action->_cardUsed = &card;
        _useCard_action->isUseSpecial = isUseSpecial;
        // For a Target card the action phase's list is not touched, as the rival is still to be
        // chosen.
        if (kind != TargetType::Target) _useCard_action->SetListTarget(std::move(targets));
    }
    if (kind == TargetType::Target) {
        UseCardSelectTargetPhase();
    } else {
        UseCardActionPhase();
    }
    return true;
}

std::vector<CharacterBehaviour*> PhaseUseCardBehaviour::GenerateListTarget(
    TargetType targetType) const {
    const int current = _characterManager->GetCurrentPlayer();
    std::vector<CharacterBehaviour*> out;
    switch (targetType) {
        case TargetType::Self:
            out.push_back(&_characterManager->GetCharacter(current));
            break;
        case TargetType::AllExceptSelf:
        case TargetType::All:
            for (int seat = 0; seat < MAX_PLAYER; ++seat) {
                // With four seats and seat 2 to move, AllExceptSelf gives seats 0, 1 and 3, while
                // All gives 0 to 3.
                if (targetType == TargetType::AllExceptSelf && seat == current) continue;
                out.push_back(&_characterManager->GetCharacter(seat));
            }
            break;
        case TargetType::ClosestPlayer:
            out = _characterManager->GetClosestCharacters(_characterManager->GetCharacter(current));
            break;
        case TargetType::None:
        case TargetType::Target:
        case TargetType::TargetWithSelf:
            break;
    }
    return out;
}

void PhaseUseCardBehaviour::RollDicePhase() {
    // A roll pressed after a card was used, or pressed twice, changes nothing.
    if (answered) return;
    answered = true;
    _phaseNetwork->ChangePhase(GameplayPhase::RollDice);
}

// Does not test answered, because UseCard has already set it by the time it calls this or
// UseCardActionPhase.
void PhaseUseCardBehaviour::UseCardSelectTargetPhase() {
    _phaseNetwork->ChangePhase(GameplayPhase::UseCard_SelectTarget);
}

void PhaseUseCardBehaviour::UseCardActionPhase() {
    _phaseNetwork->ChangePhase(GameplayPhase::UseCard_Action);
}

}  // namespace mt
