/*
 * Fills a read-only view of the draw deck each time the panel is activated. onCreate looks up the
 * fixed objects once, and onActivate copies the last used card, the number of available cards and
 * a count per card type into them. The figures are a snapshot: nothing here refreshes them while
 * the panel stays open.
 */
#include "cards/PanelDeckDetailBehaviour.h"

#include <string>

#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiAccess.h"
#include "platform/UiText.h"

namespace mt {

namespace {

using platform::SetText;

void ShowFace(platform::Object* o, int cardType) {
    if (auto* a = o ? o->getComponent<platform::Animator>() : nullptr) {
        a->setInteger("cardType", cardType);
        a->setBool("isVisible", true);
    }
}

}  // namespace

void PanelDeckDetailBehaviour::onCreate() {
    _cardDeck = &requireComponent<CardDeckBehaviour>();
    platform::Object* frame = object().findChild("Frame");
    // Both levels are checked before the descent, since either may have no children. _content then
    // stays null and activation leaves the panel as it is.
    if (frame && frame->childCount() > 0 && frame->child(0).childCount() > 0)
        _content = &frame->child(0).child(0);
    _cardDetail = _content ? _content->findChild("Card Detail") : nullptr;
}

void PanelDeckDetailBehaviour::onActivate() {
    if (!_content) return;
    ShowFace(_content->findChild("Last Card UI"), _cardDeck->ViewLastCardUsedType());
    const platform::Object* available = _cardDeck->GetAvailableDeck();
    SetText(_content->findChild("Available Card Text"),
            std::to_string(available ? available->childCount() : 0));
    if (!_cardDetail) return;
    const auto& records = _cardDeck->GetCardTypes();
    // Row i stands for entry i of the deck's type records, and the same i is used to ask for the
    // count, so the rows must keep the order of the records.
    for (std::size_t i = 0; i < _cardDetail->childCount(); ++i) {
        platform::Object& row = _cardDetail->child(i);
        // A row past the card types, or a type the deck has no record of, stays empty.
        const CardBehaviour* record = i < records.size() ? records[i] : nullptr;
        row.setActive(record != nullptr);
        if (!record) continue;
        SetText(row.findChild("Card Name"), record->GetCardName());
        ShowFace(row.findChild("Card UI"), record->GetCardType());
        SetText(row.findChild("Card Count"),
                std::to_string(_cardDeck->CountCardTypeOnAvailableDeck(int(i))));
    }
}

void PanelDeckDetailBehaviour::CloseButton() {
    object().setActive(false);
}

}  // namespace mt
