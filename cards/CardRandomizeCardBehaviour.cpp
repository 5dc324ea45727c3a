/*
 * Pools the cards of every target's hand, then repeatedly picks a random target and gives it a
 * random card from the pool. The targets serve both as the source of the cards and as their
 * possible receivers. A closing log line gives the hand sizes that result.
 */
#include "cards/CardRandomizeCardBehaviour.h"

#include <vector>

#include "board/CharacterBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardTrace.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void CardRandomizeCardBehaviour::onCreate() {
    CardEffectBehaviour::onCreate();
    _cardDeck = &requireComponent<CardDeckBehaviour>();
}

void CardRandomizeCardBehaviour::Apply() {
    const std::vector<CharacterBehaviour*>& targets = Targets();
    // Also keeps the target pick below from drawing out of an empty range.
    if (targets.empty()) return;
    std::vector<CardBehaviour*> pool;
    for (CharacterBehaviour* target : targets) {
        platform::Object* hand = target->GetCards();
        for (std::size_t i = 0; hand && i < hand->childCount(); ++i) {
            if (auto* card = hand->child(i).getComponent<CardBehaviour>()) pool.push_back(card);
        }
    }
    // Each pick looks at one random target; a full hand lets the pick pass, so cards that are
    // never picked stay where they were.
    platform::Random& random = engine().random();
    int moved = 0;
    // The bound shrinks with each card moved while i grows: six pooled cards with no full hand met
    // give three moves. A pick that passes still uses up a step.
    for (std::size_t i = 0; i < pool.size(); ++i) {
        CharacterBehaviour& to = *targets[std::size_t(random.Range(0, int(targets.size())))];
        platform::Object* hand = to.GetCards();
        if (!hand || hand->childCount() > std::size_t(MAX_CARD_SLOT - 1)) continue;
        const int c = random.Range(0, int(pool.size()));
        pool[std::size_t(c)]->AddCardToCharacter(to);
        // Leaving the pool keeps a card from being dealt twice in one use.
        pool.erase(pool.begin() + c);
        ++moved;
    }
    std::string hands;
    for (const CharacterBehaviour* target : targets) {
        const platform::Object* hand = target->GetCards();
        hands += (hands.empty() ? "" : ", ") + SeatLabel(*target) + " holds " +
                 std::to_string(hand ? hand->childCount() : 0);
    }
    Report("the cards are dealt again (" + std::to_string(moved) + " moved): " + hands);
}

}  // namespace mt
