/*
 * Fills one detail view from a list of cards. onCreate looks up the view's children once, onStart
 * shows the first card unless one was chosen earlier, and each later ShowCardDetail call rewrites
 * the texts and retriggers the face's animator. The lookups stop early without a "CardDetail"
 * child, so those pointers then stay null.
 */
#include "frontend/UICardGalleryBehaviour.h"

#include <string>

#include "cards/CardBehaviour.h"
#include "core/TextFill.h"
#include "frontend/SceneNames.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiAccess.h"
#include "platform/UiText.h"

namespace mt {

namespace {

using platform::SetText;

}  // namespace

void UICardGalleryBehaviour::onCreate() {
    _cardDetail = object().findChild("CardDetail");
    if (!_cardDetail) return;
    _cardDetail_cardUI = _cardDetail->find("Mask/Scroll/Card UI");
    _cardDetail_cardDescText = _cardDetail->find("Mask/Scroll/Card Desc");
    _cardDetail_cardNameText = _cardDetail->find("Mask/Scroll/Card Name");
    _cardDetail_cardOwnerText = _cardDetail->find("Mask/Scroll/Card Owner");
}

void UICardGalleryBehaviour::onStart() {
    if (shownCard < 0 && !cardList.empty()) ShowCardDetail(0);
}

void UICardGalleryBehaviour::onUpdate() {
    if (engine().input().backPressed()) BackToMenu();
}

void UICardGalleryBehaviour::ShowCardDetail(int cardId) {
    // An index outside the list, or an empty entry in it, leaves the previous card and shownCard
    // as they were.
    if (cardId < 0 || std::size_t(cardId) >= cardList.size() || !cardList[std::size_t(cardId)])
        return;
    const CardBehaviour& card = *cardList[std::size_t(cardId)];
    shownCard = cardId;
    if (_cardDetail_cardUI) {
        if (auto* a = _cardDetail_cardUI->getComponent<platform::Animator>()) {
            a->setTrigger("hide");
            a->setInteger("cardType", card.GetCardType());
            a->setBool("isVisible", true);
        }
    }
    std::string desc = card.GetCardDesc();
    // Only the special description at index 0 is added, set off from the normal one by a blank
    // line.
    if (card.GetHasSpecial()) desc += "\n\n" + card.GetCardSpecialDesc(0);
    SetText(_cardDetail_cardDescText, desc);
    SetText(_cardDetail_cardNameText, card.GetCardName());
    std::string owner;
    // An exclusive character decides the line first; GetHasSpecial only separates "anyone" from
    // "none" for cards without one.
    if (const content::CharacterData* exclusive = card.GetExclusiveCharacter()) {
        owner = FillIn(onlyForStr, {{"name", exclusive->characterName}});
    } else if (card.GetHasSpecial()) {
        owner = anyoneStr;
    } else {
        owner = noSpecialStr;
    }
    SetText(_cardDetail_cardOwnerText, owner);
}

void UICardGalleryBehaviour::BackToMenu() {
    engine().loadScene(SceneNames::MENU);
}

}  // namespace mt
