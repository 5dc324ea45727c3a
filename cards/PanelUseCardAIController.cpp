#include "cards/PanelUseCardAIController.h"

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

PanelUseCardAIController::PanelUseCardAIController() {
    registerOperation("HandleUseCard", [this] { HandleUseCard(); });
}

void PanelUseCardAIController::onCreate() {
    _map = scene().findComponent<MapBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _useCard = scene().findComponent<PhaseUseCardBehaviour>();
}

void PanelUseCardAIController::onActivate() {
    const int seat = _characterManager->GetCurrentPlayer();
    useAI = GameplayManagerBehaviour::playerIsBot[std::size_t(seat)];
    if (useAI) invoke("HandleUseCard", 1.0);
}

void PanelUseCardAIController::HandleUseCard() {
    const CharacterBehaviour& user =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    const bool emptyHand = !user.GetCards() || user.GetCards()->childCount() == 0;
    if (!_useCard->GetCanUseCard() || emptyHand) {
        _useCard->RollDicePhase();
        return;
    }
    // The ranked and the random card choice come with the card rules; until then the seat rolls.
    _useCard->RollDicePhase();
}

}  // namespace mt
