#pragma once
// The computer's card decision beside the use-card panel.

#include <array>
#include <vector>

#include "core/GameConstants.h"
#include "platform/Component.h"
#include "platform/Input.h"

namespace mt {

class MapBehaviour;
class CharacterManagerBehaviour;
class CharacterBehaviour;
class CardBehaviour;
class PhaseUseCardBehaviour;

// On a computer seat's turn, decides a second after the panel opens: a card, or the roll.
class PanelUseCardAIController : public platform::Component {
public:
    MapBehaviour* _map = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardBehaviour* _useCard = nullptr;
    bool isManagementOnUseCard = true;
    int useCardChance = 75;
    int useSpecialChance = 95;
    bool useAI = false;
    // A Hard seat's chosen target for the card it is playing (a seat), or -1: the target panel's
    // computer takes it instead of its own rule.
    int plannedTarget = -1;
    // The command kind that carries a Hard seat's card plan: seat, slot (-1: no card), special
    // move (0 or 1), target seat (-1: none).
    static constexpr int CARD_PLAN_COMMAND = 1;
    // The slot of a plan that leaves the choice to the Normal rule.
    static constexpr int PLAN_NORMAL_RULE = -2;

    // Slots without a ranked card keep this priority.
    static constexpr int NO_PRIORITY = 2147483647;

    // Finds the board, the seats and the use-card phase.
    void onCreate() override;
    // A computer seat decides one game second later; a Hard one asks for its plan at once.
    void onActivate() override;
    // A Hard seat's plan is taken here, the frame it arrives.
    void onUpdate() override;

    // The decision: without a card that can be used the seat rolls.
    void HandleUseCard();
    MT_OPERATION(PanelUseCardAIController, HandleUseCard);
    // The ranked decision: its own exclusive card first, then the best-ranked card worth using.
    void ManagementUseCard(const CharacterBehaviour& character,
                           const std::vector<CardBehaviour*>& hand);
    // The random decision: three times in four, any card it can afford.
    void RandomUseCard(const CharacterBehaviour& character,
                       const std::vector<CardBehaviour*>& hand);
    // One priority per slot, lower preferred; empty slots and unranked types keep NO_PRIORITY.
    std::array<int, MAX_CARD_SLOT> GenerateCardPriorities(
        const std::vector<CardBehaviour*>& hand) const;
    // Whether the card is worth using now for this character.
    bool GenerateCardValuable(const CharacterBehaviour& character, const CardBehaviour& card) const;
    // The rank of a card type (3-20); NO_PRIORITY for every other type.
    static int CardTypePriority(int cardType);
    // The Easy decision: any card it can afford, its normal move, chosen at random.
    void EasyUseCard(const std::vector<CardBehaviour*>& hand);
    // The cards the character holds, in slot order.
    static std::vector<CardBehaviour*> HandOf(const CharacterBehaviour& user);
    // True while a Hard seat's decision is due and waits for its plan.
    bool WaitingForPlan() const { return planDue_ && planState_ != PlanState::Arrived; }

private:
    // Uses the card with the special move when the draw and the requirement allow it.
    void UseWithSpecialChance(const CharacterBehaviour& character, int slot,
                              const CardBehaviour& card);
    // The Normal rule: ranked or random, as the controller is set.
    void NormalUseCard(const CharacterBehaviour& user, const std::vector<CardBehaviour*>& hand);
    // Uses a card; a use the phase refuses falls back to the roll.
    void Use(int slot, bool special);
    // Asks the bound planner for the seat's plan (or, when none is bound, as in a replay, waits
    // for the plan to arrive among the inputs).
    void AwaitPlan(int seat);
    // Carries out the plan that arrived.
    void TakePlan();

    // Where a Hard seat's plan is: none wanted, wanted but not taken by a planner yet, asked
    // for, arrived (and kept until the decision is due).
    enum class PlanState { None, Wanted, Asked, Arrived };
    PlanState planState_ = PlanState::None;
    // The second after the panel opened has passed: the plan is played as soon as it is here.
    bool planDue_ = false;
    platform::CommandArgs plan_{};
    int planSeat_ = -1;
};

}  // namespace mt
