#include "cards/PanelChooseCardBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "core/GameConstants.h"
#include "match/PanelBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PanelChooseCardBehaviour::onCreate() {
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _discardCard = scene().findComponent<PhaseDiscardCardBehaviour>();
    _newSlotButton = object().findChild("New Slot");
    if (platform::Object* slots = object().findChild("Card Slot")) {
        for (int i = 0; i < MAX_CARD_SLOT && std::size_t(i) < slots->childCount(); ++i)
            _slotButton[std::size_t(i)] = &slots->child(std::size_t(i));
    }
}

void PanelChooseCardBehaviour::onActivate() {
    choiceMade = false;
}

void PanelChooseCardBehaviour::ReplaceSlotButton(int slot) {
    if (!PanelBehaviour::userCanInput || !_discardCard) return;
    if (choiceMade || slot < 0 || slot >= MAX_CARD_SLOT) return;
    choiceMade = true;
    _discardCard->ReplaceSlot(slot);
}

void PanelChooseCardBehaviour::DiscardNewCardButton() {
    if (!PanelBehaviour::userCanInput || !_discardCard || choiceMade) return;
    choiceMade = true;
    _discardCard->DiscardNewCard();
}

}  // namespace mt
