#include "cards/PanelUseCardBehaviour.h"

#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "core/GameConstants.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

namespace mt {

namespace {

platform::UiText* TextOf(platform::Object* o) {
    if (!o) return nullptr;
    if (auto* t = o->getComponent<platform::UiText>()) return t;
    auto below = o->getComponentsInChildren<platform::UiText>();
    return below.empty() ? nullptr : below.front();
}

[[maybe_unused]] void SetText(platform::Object* o, const std::string& text) {
    if (auto* t = TextOf(o)) t->text = text;
}

[[maybe_unused]] void SetInteractable(platform::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->getComponent<platform::UiButton>()) b->interactable = on;
}

}  // namespace

void PanelUseCardBehaviour::onCreate() {
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _useCard = scene().findComponent<PhaseUseCardBehaviour>();
    _animator = object().getComponent<platform::Animator>();
    _speedController = scene().findComponent<GameplaySpeedController>();
    _rollDiceButton = object().findChild("Roll Dice Button");
    _pauseButton = object().findChild("Pause Button");
    _gameSpeedButton = object().findChild("Game Speed Button");
    _deckDetailButton = object().findChild("Deck Detail Button");
    if (platform::Object* hand = object().findChild("Cards UI")) {
        for (int i = 0; i < MAX_CARD_SLOT && std::size_t(i) < hand->childCount(); ++i)
            _slotButton[std::size_t(i)] = &hand->child(std::size_t(i));
    }
    _cardDetail = object().findChild("CardDetail");
    if (_cardDetail) {
        if (platform::Object* mask = _cardDetail->findChild("Player Mask"))
            _cardDetail_playerUI = mask->childCount() > 0 ? &mask->child(0) : nullptr;
        _cardDetail_playerNameText = _cardDetail->findChild("Player Name");
        _cardDetail_playerMarblesText = _cardDetail->findChild("Player Marbles");
        _cardDetail_cardUI = _cardDetail->find("Mask/Scroll/Card UI");
        _cardDetail_cardNameText = _cardDetail->find("Mask/Scroll/Card Name");
        _cardDetail_cardDescText = _cardDetail->find("Mask/Scroll/Card Desc");
        _cardDetail_useSpecialButton = _cardDetail->findChild("Use Special Button");
        _cardDetail_useCardButton = _cardDetail->findChild("Use Card Button");
    }
}

CharacterBehaviour* PanelUseCardBehaviour::Viewer() const {
    if (!_characterManager) return nullptr;
    return &_characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
}

CardBehaviour* PanelUseCardBehaviour::HandCard(int slot) const {
    (void)slot;
    return nullptr;
}

void PanelUseCardBehaviour::ResetDetail() {
    _cardUsed = nullptr;
    slotUsed = -1;
    if (_animator) _animator->setBool("showDetail", false);
}

void PanelUseCardBehaviour::onActivate() {
    const bool human = PanelBehaviour::userCanInput;
    for (platform::Object* b :
         {_rollDiceButton, _pauseButton, _gameSpeedButton, _deckDetailButton}) {
        if (b) b->setActive(human);
    }
    if (_animator) _animator->setInteger("timeScale", GameplaySpeedController::GetGameSpeed());
    // A detail view left open from an earlier visit shows a card that may have been used or
    // may belong to another seat: the panel always opens on the hand.
    ResetDetail();
    RefreshSlots();
}

void PanelUseCardBehaviour::RefreshSlots() {
    for (int i = 0; i < MAX_CARD_SLOT; ++i) {
        platform::Object* slot = _slotButton[std::size_t(i)];
        if (!slot) continue;
        slot->setActive(HandCard(i) != nullptr);
    }
}

bool PanelUseCardBehaviour::CanUseCardNow(bool isUseSpecial) const {
    (void)isUseSpecial;
    return false;
}

void PanelUseCardBehaviour::CheckCardDetailButton(int slot) {
    (void)slot;
}

void PanelUseCardBehaviour::UseCardButton() {}

void PanelUseCardBehaviour::UseSpecialButton() {}

void PanelUseCardBehaviour::HideDetailButton() {
    if (_animator) _animator->setBool("showDetail", false);
}

void PanelUseCardBehaviour::RollDiceButton() {
    if (_useCard) _useCard->RollDicePhase();
}

void PanelUseCardBehaviour::ChangeGameSpeedButton() {
    if (_speedController) _speedController->ChangeGameSpeed();
    if (_animator) _animator->setInteger("timeScale", GameplaySpeedController::GetGameSpeed());
}

}  // namespace mt
