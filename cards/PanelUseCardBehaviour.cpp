/*
 * Runs the user's side of the use-card step: the hand, the detail view of one card and the roll
 * button. Activation resets the panel and RefreshSlots paints the hand; a tap on a slot fills the
 * detail view and records the card and its slot; the use and roll buttons then hand over to the
 * phase. CanUseCardNow governs both the look of the use buttons and the act itself. Once
 * choiceMade is set, further uses and rolls are refused until the next activation, so one visit
 * yields one decision.
 */
#include "cards/PanelUseCardBehaviour.h"

#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "core/GameConstants.h"
#include "core/MatchSetup.h"
#include "core/TextFill.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiAccess.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

namespace mt {

namespace {

using platform::SetText;
using platform::TextOf;

void SetInteractable(platform::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->getComponent<platform::UiButton>()) b->interactable = on;
}

platform::Animator* AnimatorOf(platform::Object* o) {
    return o ? o->getComponent<platform::Animator>() : nullptr;
}

void ShowFace(platform::Object* o, int cardType, bool isVisible) {
    if (auto* a = AnimatorOf(o)) {
        a->setInteger("cardType", cardType);
        a->setBool("isVisible", isVisible);
    }
}

}  // namespace

void PanelUseCardBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _cardDeck = &requireComponent<CardDeckBehaviour>();
    _useCard = &requireComponent<PhaseUseCardBehaviour>();
    _animator = &requireOwnComponent<platform::Animator>();
    _speedController = &requireComponent<GameplaySpeedController>();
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

// Follows the current player, computer seats included, which is why RefreshSlots has to conceal
// faces and costs when the user cannot act.
CharacterBehaviour* PanelUseCardBehaviour::Viewer() const {
    return &_characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
}

// Null covers each way a card can be missing: no hand, a slot out of range, or a child that is not
// a card. Asking with the -1 that ResetDetail leaves in slotUsed is therefore allowed.
CardBehaviour* PanelUseCardBehaviour::HandCard(int slot) const {
    const CharacterBehaviour* viewer = Viewer();
    platform::Object* hand = viewer ? viewer->GetCards() : nullptr;
    if (!hand || slot < 0 || slot >= MAX_CARD_SLOT || std::size_t(slot) >= hand->childCount())
        return nullptr;
    return hand->child(std::size_t(slot)).getComponent<CardBehaviour>();
}

bool PanelUseCardBehaviour::CanOpenDetail() const {
    return PanelBehaviour::userCanInput() && _useCard->GetCanUseCard() && !choiceMade;
}

// Forgets the chosen card as well as hiding the view, so a caller that still needs the slot must
// copy it first, as Use does.
void PanelUseCardBehaviour::ResetDetail() {
    _cardUsed = nullptr;
    slotUsed = -1;
    _animator->setBool("showDetail", false);
}

void PanelUseCardBehaviour::onActivate() {
    const bool human = PanelBehaviour::userCanInput();
    for (platform::Object* b :
         {_rollDiceButton, _pauseButton, _gameSpeedButton, _deckDetailButton}) {
        if (b) b->setActive(human);
    }
    _animator->setInteger("timeScale", GameplaySpeedController::GetGameSpeed());
    if (_deckDetailButton) {
        ShowFace(_deckDetailButton->findChild("Last Card UI"), _cardDeck->ViewLastCardUsedType(),
                 true);
        platform::Object* available = _cardDeck->GetAvailableDeck();
        SetText(_deckDetailButton->findChild("Available Card Text"),
                std::to_string(available ? available->childCount() : 0));
    }
    // A detail view left open on an earlier visit shows a card that may since have been used,
    // moved or belong to another seat: the panel always opens on the hand.
    choiceMade = false;
    ResetDetail();
    // Must follow the clearing of choiceMade, because the slots ask CanOpenDetail whether they can
    // be tapped. With the flag still set from the last visit they would all be painted disabled.
    RefreshSlots();
}

void PanelUseCardBehaviour::RefreshSlots() {
    const bool human = PanelBehaviour::userCanInput();
    const CharacterBehaviour* viewer = Viewer();
    for (int i = 0; i < MAX_CARD_SLOT; ++i) {
        platform::Object* slot = _slotButton[std::size_t(i)];
        if (!slot) continue;
        CardBehaviour* card = HandCard(i);
        slot->setActive(card != nullptr);
        if (!card) continue;
        // Depends on whether cards can be used at all, not on the cost, so a card that is too
        // expensive can still be opened and read.
        SetInteractable(slot, CanOpenDetail());
        ShowFace(slot, card->GetCardType(), human);
        // The cost tells only the viewer's own cards apart; a computer's hand stays hidden.
        const bool affordable = viewer && (card->CheckNormalRequirement(*viewer) ||
                                           card->CheckSpecialRequirement(*viewer));
        if (auto* a = AnimatorOf(slot)) a->setBool("affordable", affordable);
        if (platform::Object* cost = slot->findChild("Cost")) {
            cost->setActive(human);
            SetText(cost, std::to_string(card->GetCardReqPoint()));
        }
    }
}

bool PanelUseCardBehaviour::CanUseCardNow(bool isUseSpecial) const {
    if (!PanelBehaviour::userCanInput() || choiceMade || !_cardUsed) return false;
    // The view must still show the card that sits in its slot of the current seat's hand.
    if (HandCard(slotUsed) != _cardUsed) return false;
    return _useCard->CanUseSlot(slotUsed, isUseSpecial);
}

void PanelUseCardBehaviour::CheckCardDetailButton(int slot) {
    CardBehaviour* card = HandCard(slot);
    CharacterBehaviour* viewer = Viewer();
    if (!card || !viewer || !CanOpenDetail()) return;
    // The slot and card are recorded before the buttons below are set, because CanUseCardNow reads
    // both.
    slotUsed = slot;
    _cardUsed = card;
    const bool human = PanelBehaviour::userCanInput();
    if (auto* a = AnimatorOf(_cardDetail_cardUI)) a->setTrigger("hide");
    ShowFace(_cardDetail_cardUI, card->GetCardType(), human);
    if (auto* a = AnimatorOf(_cardDetail_playerUI))
        a->setInteger("characterType", viewer->GetCharacterType());
    // The match set-up keeps names by seat, so a seat outside that range falls back to the
    // character's own name.
    const int seat = viewer->playerId;
    SetText(_cardDetail_playerNameText, seat >= 0 && seat < MAX_PLAYER
                                            ? setup().playerName[std::size_t(seat)]
                                            : viewer->characterName);
    auto marbles = [this](int n) { return FillIn(marblesStr, {{"n", std::to_string(n)}}); };
    SetText(_cardDetail_playerMarblesText, marbles(viewer->currentPoint));
    SetText(_cardDetail_cardNameText, card->GetCardName());

    const content::CharacterData* exclusive = card->GetExclusiveCharacter();
    std::string desc = card->GetCardDesc();
    // The viewer's own exclusive card describes the special move at the viewer's current level,
    // while any other card with a special move is described at level 0. A level 2 viewer holding
    // another character's exclusive card thus reads the level 0 text.
    if (exclusive && exclusive->characterType == viewer->GetCharacterType()) {
        desc += "\n\n" + card->GetCardSpecialDesc(viewer->currentLevel);
    } else if (card->GetHasSpecial()) {
        desc += "\n\n" + card->GetCardSpecialDesc(0);
    }
    SetText(_cardDetail_cardDescText, desc);

    // Starts a second, smaller line in a button label. Each label built from it has to close both
    // the bracket and the size tag at its end, or the smaller size would be left open.
    const std::string small = "\n<size='" + std::to_string(costTextSize) + "'>(";
    if (_cardDetail_useSpecialButton) {
        // Visibility and use are separate: the button appears for a card that has a special move,
        // and can be pressed only while CanUseCardNow accepts that move.
        _cardDetail_useSpecialButton->setActive(card->GetHasSpecial());
        SetInteractable(_cardDetail_useSpecialButton, CanUseCardNow(true));
        if (card->GetHasSpecial()) {
            std::string label = card->GetCardSpecialMoveName() + small +
                                marbles(card->GetCardSpecialReqPoint(viewer->currentLevel));
            label += exclusive
                         ? ", " + FillIn(onlyStr, {{"name", exclusive->characterName}}) + ")</size>"
                         : ")</size>";
            SetText(_cardDetail_useSpecialButton, label);
        }
    }
    SetInteractable(_cardDetail_useCardButton, CanUseCardNow(false));
    SetText(_cardDetail_useCardButton,
            card->GetCardNormalMoveName() + small + marbles(card->GetCardReqPoint()) + ")</size>");
    _animator->setBool("showDetail", true);
}

void PanelUseCardBehaviour::Use(bool isUseSpecial) {
    if (!CanUseCardNow(isUseSpecial)) return;
    // The order matters here. The flag is set first so that RefreshSlots paints the slots
    // disabled, and the slot is copied before ResetDetail turns it into -1. The phase is called
    // last, when the panel has already been put in order for whatever the call sets off.
    choiceMade = true;
    const int slot = slotUsed;
    ResetDetail();
    RefreshSlots();
    _useCard->UseCard(slot, isUseSpecial);
}

void PanelUseCardBehaviour::UseCardButton() {
    Use(false);
}

void PanelUseCardBehaviour::UseSpecialButton() {
    Use(true);
}

void PanelUseCardBehaviour::HideDetailButton() {
    ResetDetail();
}

void PanelUseCardBehaviour::RollDiceButton() {
    // Needs no open card and does not ask GetCanUseCard, so the user can still roll when no card
    // can be used.
    if (!PanelBehaviour::userCanInput() || choiceMade) return;
    choiceMade = true;
    ResetDetail();
    RefreshSlots();
    _useCard->RollDicePhase();
}

void PanelUseCardBehaviour::ChangeGameSpeedButton() {
    // The speed is changed before it is read back, or the animator would be given the previous
    // value.
    _speedController->ChangeGameSpeed();
    _animator->setInteger("timeScale", GameplaySpeedController::GetGameSpeed());
}

}  // namespace mt
