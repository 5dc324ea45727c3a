/*
 * Presents the new card beside the current player's hand and passes the user's choice to the
 * discard phase. Activation reads the new card from that phase and the held cards from the
 * character manager, then paints each slot through one helper. A tap enters through one of the two
 * button handlers, which share choiceMade so that at most one choice per activation reaches the
 * phase. No card is moved here; that is left to the phase.
 */
#include "cards/PanelChooseCardBehaviour.h"

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "core/GameConstants.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

namespace mt {

void PanelChooseCardBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _discardCard = &requireComponent<PhaseDiscardCardBehaviour>();
    _newSlotButton = object().findChild("New Slot");
    if (platform::Object* slots = object().findChild("Card Slot")) {
        for (int i = 0; i < MAX_CARD_SLOT && std::size_t(i) < slots->childCount(); ++i)
            _slotButton[std::size_t(i)] = &slots->child(std::size_t(i));
    }
}

namespace {

// Hides the slot when there is no card. The button, animator and name are each optional, so a slot
// lacking one still shows the rest.
void ShowSlot(platform::Object* slot, const CardBehaviour* card, bool human) {
    if (!slot) return;
    slot->setActive(card != nullptr);
    if (!card) return;
    if (auto* b = slot->getComponent<platform::UiButton>()) b->interactable = human;
    if (auto* a = slot->getComponent<platform::Animator>()) {
        a->setInteger("cardType", card->GetCardType());
        a->setBool("isVisible", human);
    }
    // A person reads what each card is before giving one up; a computer's stay hidden.
    if (platform::Object* name = slot->findChild("Card Name")) {
        if (auto* text = name->getComponent<platform::UiText>())
            text->text = human ? card->GetCardNormalMoveName() : "";
    }
}

}  // namespace

void PanelChooseCardBehaviour::onActivate() {
    choiceMade = false;
    const bool human = PanelBehaviour::userCanInput();
    _newCard = _discardCard->GetNewCard();
    ShowSlot(_newSlotButton, _newCard, human);
    const platform::Object* hand =
        _characterManager
            ? _characterManager->GetCharacter(_characterManager->GetCurrentPlayer()).GetCards()
            : nullptr;
    // Walks the slots rather than the hand's children, so that slots without a card are switched
    // off: with two cards held, those from index 2 up are hidden.
    for (int i = 0; i < MAX_CARD_SLOT; ++i) {
        const CardBehaviour* card = hand && std::size_t(i) < hand->childCount()
                                        ? hand->child(std::size_t(i)).getComponent<CardBehaviour>()
                                        : nullptr;
        ShowSlot(_slotButton[std::size_t(i)], card, human);
    }
}

void PanelChooseCardBehaviour::ReplaceSlotButton(int slot) {
    if (!PanelBehaviour::userCanInput()) return;
    // A slot out of range is turned away before the choice is locked, so the user can still choose
    // afterwards.
    if (choiceMade || slot < 0 || slot >= MAX_CARD_SLOT) return;
    choiceMade = true;
    _discardCard->ReplaceSlot(slot);
}

void PanelChooseCardBehaviour::DiscardNewCardButton() {
    if (!PanelBehaviour::userCanInput() || choiceMade) return;
    choiceMade = true;
    _discardCard->DiscardNewCard();
}

}  // namespace mt
