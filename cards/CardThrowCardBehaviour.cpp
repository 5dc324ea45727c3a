/*
 * Makes each target drop random cards, with the number worked out once from the user's Marbles
 * before the cost is charged. Every target faces the same number, however many cards it holds.
 */
#include "cards/CardThrowCardBehaviour.h"

#include "board/CharacterBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardTrace.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void CardThrowCardBehaviour::onCreate() {
    CardEffectBehaviour::onCreate();
    _cardDeck = &requireComponent<CardDeckBehaviour>();
}

void CardThrowCardBehaviour::Apply() {
    const int amount = AmountPerCost();
    for (CharacterBehaviour* target : Targets()) {
        target->SetAnimation(AnimationType::CardLoss);
        platform::Object* hand = target->GetCards();
        std::string lost;
        // 17 Marbles at a cost of 5 ask for three cards; a hand of two loses both and the loop
        // stops early.
        for (int i = 0; i < amount; ++i) {
            if (!hand || hand->childCount() == 0) break;
            const int r = engine().random().Range(0, int(hand->childCount()));
            auto* card = hand->child(std::size_t(r)).getComponent<CardBehaviour>();
            if (!card) break;
            // The label is taken before the card leaves the hand.
            lost += (lost.empty() ? "" : ", ") + CardLabel(*card);
            card->PutCardToDeck(*_cardDeck);
        }
        Report(SeatLabel(*target) + (lost.empty() ? " has no card to drop" : " drops " + lost));
    }
}

}  // namespace mt
