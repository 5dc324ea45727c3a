/*
 * Makes a computer seat's decision when a new card does not fit in its hand. Opening the panel
 * schedules HandleChooseCard, which picks at random among the slots from Candidates and passes the
 * result to the discard phase.
 */
#include "cards/PanelChooseCardAIController.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PanelChooseCardAIController::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _discardCard = &requireComponent<PhaseDiscardCardBehaviour>();
}

void PanelChooseCardAIController::onActivate() {
    const int seat = _characterManager->GetCurrentPlayer();
    // Worked out at each opening, since the current seat may differ from last time.
    useAI = setup().playerIsBot[std::size_t(seat)];
    if (useAI) invoke(kHandleChooseCard, 1.0);
}

std::vector<int> PanelChooseCardAIController::Candidates() const {
    const CharacterBehaviour& c =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    std::vector<int> out;
    platform::Object* hand = c.GetCards();
    for (std::size_t i = 0; hand && i < hand->childCount(); ++i) {
        const auto* card = hand->child(i).getComponent<CardBehaviour>();
        if (isSelectiveOnDiscard && card && card->IsOwnExclusive(c)) continue;
        // Stores the slot in the hand, not a running count: if slot 1 is exclusive in a hand of
        // four, the list is 0, 2, 3.
        out.push_back(int(i));
    }
    return out;
}

void PanelChooseCardAIController::HandleChooseCard() {
    const std::vector<int> candidates = Candidates();
    if (candidates.empty()) {
        _discardCard->DiscardNewCard();
        return;
    }
    const int pick = engine().random().Range(0, int(candidates.size()));
    // The pick indexes the list and must be mapped back to a slot: with 0, 2, 3, a pick of 1
    // replaces slot 2.
    _discardCard->ReplaceSlot(candidates[std::size_t(pick)]);
}

}  // namespace mt
