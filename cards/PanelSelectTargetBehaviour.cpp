/*
 * Lets the user aim a card at one rival seat. Activation clears the previous choice, then sets the
 * aimed card, the title and the seat buttons from the state of the select-target phase and the
 * current player. IsTargetable decides both which buttons are enabled and which taps are accepted,
 * so the two follow one rule. An accepted tap locks the panel and passes the seat to the phase.
 */
#include "cards/PanelSelectTargetBehaviour.h"

#include <string>

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "core/GameConstants.h"
#include "core/TextFill.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

namespace mt {

void PanelSelectTargetBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCardSelectTarget = &requireComponent<PhaseUseCardSelectTargetBehaviour>();
    // Object names count from 1 while seats count from 0, so seat 0 is found as "Target Player 1".
    for (int i = 0; i < MAX_PLAYER; ++i)
        _arrowButton[std::size_t(i)] = object().findChild("Target Player " + std::to_string(i + 1));
    _cardUI = object().findChild("Card UI");
    _titleText = object().findChild("Title");
}

std::string PanelSelectTargetBehaviour::TitleText() const {
    const CardBehaviour* card = _useCardSelectTarget->GetCardUsed();
    if (!card) return pickRivalStr;
    const PhaseUseCardActionBehaviour* action = _useCardSelectTarget->_useCard_action;
    // The special name needs both a request for the special move and a card that has one. If the
    // phase has no action attached, the normal name is used.
    const bool special = action && action->isUseSpecial && card->GetHasSpecial();
    return FillIn(movePickRivalStr, {{"move", special ? card->GetCardSpecialMoveName()
                                                      : card->GetCardNormalMoveName()}});
}

bool PanelSelectTargetBehaviour::IsTargetable(int playerId) const {
    if (playerId < 0 || playerId >= MAX_PLAYER) return false;
    return PanelBehaviour::userCanInput() && playerId != _characterManager->GetCurrentPlayer();
}

void PanelSelectTargetBehaviour::onActivate() {
    choiceMade = false;
    // The card being aimed is shown face up: it has already left the hand.
    if (auto* a = _cardUI ? _cardUI->getComponent<platform::Animator>() : nullptr) {
        const CardBehaviour* card = _useCardSelectTarget->GetCardUsed();
        // Without a card the type is sent as -1, so the animator does not keep the type of an
        // earlier card.
        a->setInteger("cardType", card ? card->GetCardType() : -1);
        a->setBool("isVisible", true);
    }
    if (_titleText) {
        if (auto* text = _titleText->getComponent<platform::UiText>()) text->text = TitleText();
    }
    for (int i = 0; i < MAX_PLAYER; ++i) {
        platform::Object* b = _arrowButton[std::size_t(i)];
        if (!b) continue;
        const bool on = IsTargetable(i);
        if (auto* button = b->getComponent<platform::UiButton>()) button->interactable = on;
        if (auto* a = b->getComponent<platform::Animator>()) a->setBool("interactable", on);
    }
}

void PanelSelectTargetBehaviour::SetTargetButton(int playerId) {
    // A seat that cannot be aimed at now (the user's own, or a computer's turn) does nothing.
    if (choiceMade || !IsTargetable(playerId)) return;
    // Stays set until the next activation, so one visit to the panel names at most one target.
    choiceMade = true;
    _useCardSelectTarget->UseCardActionPhase(playerId);
}

}  // namespace mt
