/*
 * Decides for a computer seat whether to play a card or roll. Activation resets the plan state and
 * schedules HandleUseCard, which takes the Easy, Normal or Hard route by the seat's level. Easy
 * and Normal decide on the spot, while a Hard seat's plan arrives as an input command that
 * onUpdate picks up; whichever comes last, the plan or the due decision, triggers TakePlan. A
 * finished decision ends in the use-card phase, by UseCard or RollDicePhase. Random draws come
 * from the engine's shared generator, so adding or reordering one changes the draws after it.
 */
#include "cards/PanelUseCardAIController.h"

#include <algorithm>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardPlanner.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PanelUseCardAIController::onCreate() {
    _map = &requireComponent<MapBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCard = &requireComponent<PhaseUseCardBehaviour>();
}

void PanelUseCardAIController::onActivate() {
    const int seat = _characterManager->GetCurrentPlayer();
    useAI = setup().playerIsBot[std::size_t(seat)];
    // What is left of an earlier turn is dropped even for a human seat, so an old plan or target
    // cannot carry over into this visit.
    planState_ = PlanState::None;
    planDue_ = false;
    plannedTarget = -1;
    if (!useAI) return;
    invoke(kHandleUseCard, 1.0);
    // A Hard seat starts thinking with the next frame (once the phase has opened its turn), so
    // the look-ahead has the panel's second to work in.
    if (setup().aiLevel[std::size_t(seat)] == AILevel::Hard &&
        !HandOf(_characterManager->GetCharacter(seat)).empty()) {
        planSeat_ = seat;
        planState_ = PlanState::Wanted;
    }
}

void PanelUseCardAIController::onUpdate() {
    // Only a wanted or asked-for plan is looked for. Once one has arrived it is kept, so a later
    // command for the seat cannot replace it before it is played.
    if (planState_ == PlanState::None || planState_ == PlanState::Arrived) return;
    for (const platform::CommandArgs& command : engine().input().commands()) {
        if (command[0] != CARD_PLAN_COMMAND || command[1] != planSeat_) continue;
        plan_ = command;
        planState_ = PlanState::Arrived;
        if (planDue_) TakePlan();
        return;
    }
    // Not taken yet (a match replayed to where it was left, say): ask again.
    if (planState_ == PlanState::Wanted) AwaitPlan(planSeat_);
}

void PanelUseCardAIController::AwaitPlan(int seat) {
    planSeat_ = seat;
    planState_ = PlanState::Wanted;
    // With no planner bound, or one that declines, the state stays Wanted, and onUpdate keeps
    // looking for the command and asking again each frame.
    if (CardPlanner* planner = CardPlanner::Bound()) {
        if (planner->RequestCardPlan(engine(), seat)) planState_ = PlanState::Asked;
    }
}

void PanelUseCardAIController::TakePlan() {
    planState_ = PlanState::None;
    planDue_ = false;
    const int slot = plan_[2];
    const int target = plan_[4];
    const CharacterBehaviour& user = _characterManager->GetCharacter(planSeat_);
    const std::vector<CardBehaviour*> hand = HandOf(user);
    // The look-ahead ran out of time: the seat decides as a Normal one would.
    if (slot == PLAN_NORMAL_RULE && !hand.empty()) {
        NormalUseCard(user, hand);
        return;
    }
    // A plan that does not fit the hand (a damaged record) plays no card.
    if (slot < 0 || std::size_t(slot) >= hand.size()) {
        _useCard->RollDicePhase();
        return;
    }
    // Stored before the card is used, so the target panel finds it when it opens. A target that is
    // the seat itself or out of range becomes -1, which leaves the choice to that panel's own
    // rule.
    plannedTarget = target >= 0 && target < MAX_PLAYER && target != planSeat_ ? target : -1;
    Use(slot, plan_[3] != 0);
}

// Lower ranks are tried sooner, so type 3 with rank 1 comes before type 19 with rank 10. A type
// not listed sorts last but can still be played.
int PanelUseCardAIController::CardTypePriority(int cardType) {
    switch (cardType) {
        case 3:
        case 4:
            return 1;
        case 9:
        case 10:
            return 2;
        case 17:
        case 18:
            return 3;
        case 5:
        case 6:
            return 4;
        case 20:
            return 5;
        case 11:
        case 12:
            return 6;
        case 13:
        case 14:
            return 7;
        case 15:
        case 16:
            return 8;
        case 7:
        case 8:
            return 9;
        case 19:
            return 10;
        default:
            return NO_PRIORITY;
    }
}

void PanelUseCardAIController::HandleUseCard() {
    const CharacterBehaviour& user =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    const std::vector<CardBehaviour*> hand = HandOf(user);
    // Tested before any plan is considered, so a Hard seat that cannot use a card rolls without
    // waiting for one.
    if (!_useCard->GetCanUseCard() || hand.empty()) {
        _useCard->RollDicePhase();
        return;
    }
    // A seat that asked for a plan when the panel opened plays it (a look-ahead's play-out turns
    // the seat Normal only after the question was asked): now if it is here, else the moment it
    // arrives.
    const bool hard = setup().aiLevel[std::size_t(user.playerId)] == AILevel::Hard;
    if (hard || planState_ != PlanState::None) {
        // The seat is Hard but no plan was requested at activation, so the request goes out now
        // and the decision waits for the answer.
        if (planState_ == PlanState::None) AwaitPlan(user.playerId);
        planDue_ = true;
        if (planState_ == PlanState::Arrived) TakePlan();
        return;
    }
    if (setup().aiLevel[std::size_t(user.playerId)] == AILevel::Easy) {
        EasyUseCard(hand);
        return;
    }
    NormalUseCard(user, hand);
}

// Callers use positions in this list as slot numbers. That relies on every child of the hand being
// a card, as other children are left out here.
std::vector<CardBehaviour*> PanelUseCardAIController::HandOf(const CharacterBehaviour& user) {
    std::vector<CardBehaviour*> hand;
    if (platform::Object* cards = user.GetCards()) {
        for (std::size_t i = 0; i < cards->childCount(); ++i) {
            if (auto* card = cards->child(i).getComponent<CardBehaviour>()) hand.push_back(card);
        }
    }
    return hand;
}

void PanelUseCardAIController::NormalUseCard(const CharacterBehaviour& user,
                                             const std::vector<CardBehaviour*>& hand) {
    if (isManagementOnUseCard) {
        ManagementUseCard(user, hand);
    } else {
        RandomUseCard(user, hand);
    }
}

void PanelUseCardAIController::Use(int slot, bool special) {
    // The phase refuses what it cannot start (and then rolls by itself when nobody is there to
    // act on); any other refusal still has to end the decision.
    if (!_useCard->UseCard(slot, special)) _useCard->RollDicePhase();
}

void PanelUseCardAIController::UseWithSpecialChance(const CharacterBehaviour& character, int slot,
                                                    const CardBehaviour& card) {
    // Drawn before the card is examined, so each call uses up one random number whether or not a
    // special move is possible.
    const int r = engine().random().Range(0, 100);
    const bool special =
        r <= useSpecialChance && card.GetHasSpecial() && card.CheckSpecialRequirement(character);
    Use(slot, special);
}

void PanelUseCardAIController::ManagementUseCard(const CharacterBehaviour& character,
                                                 const std::vector<CardBehaviour*>& hand) {
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        const CardBehaviour& card = *hand[slot];
        if (!card.IsOwnExclusive(character) || !GenerateCardValuable(character, card)) continue;
        // An exclusive card without a special move is ranked like any other card below.
        if (!card.GetHasSpecial()) break;
        // Too few points for the special move means a roll, not the normal move: with 3 points
        // against a cost of 5, no card is played this time.
        if (character.currentPoint < card.GetCardSpecialReqPoint(character.GetCurrentLevel())) {
            _useCard->RollDicePhase();
        } else {
            Use(int(slot), true);
        }
        return;
    }
    const std::array<int, MAX_CARD_SLOT> priorities = GenerateCardPriorities(hand);
    // A copy is sorted, and the original is kept to lead from a rank back to its slot. For a hand
    // of types 9, 3 and 17 the ranks are 2, 1 and 3, so slot 1 is tried first, then slot 0, then
    // slot 2.
    std::array<int, MAX_CARD_SLOT> sorted = priorities;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < hand.size() && i < sorted.size(); ++i) {
        // The first slot with this priority, once per occurrence of it: of several slots that
        // share a priority only the lowest is ever looked at.
        const auto idx = std::size_t(std::find(priorities.begin(), priorities.end(), sorted[i]) -
                                     priorities.begin());
        if (idx >= hand.size()) continue;
        const CardBehaviour& card = *hand[idx];
        if (GenerateCardValuable(character, card) && card.CheckNormalRequirement(character)) {
            UseWithSpecialChance(character, int(idx), card);
            return;
        }
    }
    _useCard->RollDicePhase();
}

void PanelUseCardAIController::RandomUseCard(const CharacterBehaviour& character,
                                             const std::vector<CardBehaviour*>& hand) {
    std::vector<int> affordable;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        if (hand[slot]->CheckNormalRequirement(character)) affordable.push_back(int(slot));
    }
    platform::Random& random = engine().random();
    // An empty list skips the draw, so a seat that can afford nothing uses up no random number.
    // The upper bound of Range is left out, so a chance of 75 is met by draws 0 to 74.
    if (!affordable.empty() && random.Range(0, 100) < useCardChance) {
        const int slot = affordable[std::size_t(random.Range(0, int(affordable.size())))];
        UseWithSpecialChance(character, slot, *hand[std::size_t(slot)]);
        return;
    }
    _useCard->RollDicePhase();
}

void PanelUseCardAIController::EasyUseCard(const std::vector<CardBehaviour*>& hand) {
    const CharacterBehaviour& user =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    std::vector<int> affordable;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        if (hand[slot]->CheckNormalRequirement(user)) affordable.push_back(int(slot));
    }
    if (affordable.empty()) {
        _useCard->RollDicePhase();
        return;
    }
    Use(affordable[std::size_t(engine().random().Range(0, int(affordable.size())))], false);
}

std::array<int, MAX_CARD_SLOT> PanelUseCardAIController::GenerateCardPriorities(
    const std::vector<CardBehaviour*>& hand) const {
    std::array<int, MAX_CARD_SLOT> out;
    // Places beyond the hand keep this value and so sort behind every ranked card.
    out.fill(NO_PRIORITY);
    for (std::size_t slot = 0; slot < hand.size() && slot < out.size(); ++slot) {
        if (hand[slot]) out[slot] = CardTypePriority(hand[slot]->GetCardType());
    }
    return out;
}

bool PanelUseCardAIController::GenerateCardValuable(const CharacterBehaviour& character,
                                                    const CardBehaviour& card) const {
    switch (card.GetCardType()) {
        case 3:
        case 4: {
            const auto closest = _characterManager->GetClosestCharacters(character);
            // The difference is signed, so a character standing behind does not count: from
            // position 10, one at 16 qualifies, while one at 15 or 4 does not.
            return !closest.empty() && closest.front()->position - character.position > 5;
        }
        case 9:
        case 10: {
            if (_map->GetMapTileCount() == 0) return false;
            return _map->GetMapTile(_map->GetMapTileCount() - 1).tileId - character.position > 5;
        }
        case 17:
        case 18:
            // At 3 HP this card and type 20 both count as worth using; the ranks then put this one
            // first.
            return character.currentHP < 4;
        case 20:
            return character.currentHP > 2;
        default:
            return true;
    }
}

}  // namespace mt
