/*
 * Each late update takes a fresh look at which cards lie in the deck, the grave and the hands,
 * along with each seat's stamina and Marbles, and compares it with the look kept from the frame
 * before. Cards that changed place become flights, which onUpdate then moves and finally destroys;
 * changed numbers float over the pieces while a card action is on and one frame longer. onCreate
 * has to fill the pointers first, and onStart sets the first look so that later comparisons have a
 * base.
 */
#include "presentation/CardTableBehaviour.h"

#include <algorithm>
#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "core/MatchSetup.h"
#include "core/TextFill.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiRect.h"

namespace mt {

namespace {

// Keeps the container's child order, which later sets the order of the moves. A null container
// gives an empty list, and children without a card component are skipped.
std::vector<const CardBehaviour*> CardsIn(const platform::Object* container) {
    std::vector<const CardBehaviour*> out;
    if (!container) return out;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        if (const auto* c = container->child(i).getComponent<CardBehaviour>()) out.push_back(c);
    }
    return out;
}

bool Holds(const std::vector<const CardBehaviour*>& cards, const CardBehaviour* card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// Where a card was in a look: a seat, the deck, the grave, or nowhere (-3).
int WhereIn(const CardTableBehaviour::Seen& seen, const CardBehaviour* card) {
    // Cards are matched by address alone, so a card of the earlier look is never read here, only
    // compared.
    for (int s = 0; s < MAX_PLAYER; ++s) {
        if (Holds(seen.hands[std::size_t(s)], card)) return s;
    }
    if (Holds(seen.available, card)) return CardTableBehaviour::kDeck;
    if (Holds(seen.grave, card)) return CardTableBehaviour::kGrave;
    return -3;
}

// Ease in and out.
float Ease(float t) {
    // The last frame of a flight can run past its end, and the clamp stops the card from
    // overshooting. An input of 0.25 gives 0.0625 * 2.5, about 0.16.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A negative number brings its own minus, so 3 gives "+3" and -2 gives "-2".
std::string Signed(int n) {
    return (n > 0 ? "+" : "") + std::to_string(n);
}

}  // namespace

void CardTableBehaviour::onCreate() {
    _cardDeck = &requireComponent<CardDeckBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCardAction = &requireComponent<PhaseUseCardActionBehaviour>();
}

CardTableBehaviour::Seen CardTableBehaviour::Look() const {
    Seen s;
    if (_cardDeck) {
        s.available = CardsIn(_cardDeck->GetAvailableDeck());
        s.grave = CardsIn(_cardDeck->GetGraveDeck());
    }
    if (_characterManager) {
        for (int seat = 0; seat < MAX_PLAYER; ++seat) {
            const CharacterBehaviour& c = _characterManager->GetCharacter(seat);
            s.hands[std::size_t(seat)] = CardsIn(c.GetCards());
            s.hp[std::size_t(seat)] = c.currentHP;
            s.marbles[std::size_t(seat)] = c.currentPoint;
        }
    }
    return s;
}

// Works from the later look: each card now in a hand or the grave is searched for in the earlier
// one. A card that was in the deck and is now in seat 2's hand gives from -1, to 2. Cards now in
// the deck are not visited, so going back there starts no flight.
std::vector<CardTableBehaviour::Move> CardTableBehaviour::MovesBetween(const Seen& before,
                                                                       const Seen& after) {
    std::vector<Move> moves;
    auto visit = [&](const std::vector<const CardBehaviour*>& cards, int to) {
        for (const CardBehaviour* card : cards) {
            // A card the earlier look did not hold comes back as -3 and is skipped, as it has no
            // place to fly from.
            const int from = WhereIn(before, card);
            // A reshuffle of the grave into the deck is no flight of one card.
            if (from == to || from == -3 || (from == kGrave && to == kDeck)) continue;
            moves.push_back({card, from, to});
        }
    };
    for (int s = 0; s < MAX_PLAYER; ++s) visit(after.hands[std::size_t(s)], s);
    visit(after.grave, kGrave);
    return moves;
}

void CardTableBehaviour::onStart() {
    last_ = Look();
    UpdatePiles();
}

platform::Vec2 CardTableBehaviour::PlaceOf(int where) const {
    // The two negative codes are tested before the seat range, so neither can index the seat
    // array.
    const platform::Object* o = where == kDeck                     ? _deckPile
                                : where == kGrave                  ? _gravePile
                                : where >= 0 && where < MAX_PLAYER ? _seatHand[std::size_t(where)]
                                                                   : nullptr;
    const auto* rect = o ? o->getComponent<platform::UiRect>() : nullptr;
    // Stands in when the place has no object or the object has no rectangle, so a flight still
    // gets an end point.
    if (!rect) return {640.0f, 360.0f};
    platform::Rect r = rect->screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

void CardTableBehaviour::UpdatePiles() {
    if (auto* a = _gravePile ? _gravePile->getComponent<platform::Animator>() : nullptr) {
        a->setInteger("cardType", _cardDeck->ViewLastCardUsedType());
        a->setBool("isVisible", true);
    }
    if (_deckPile) {
        const platform::Object* available = _cardDeck->GetAvailableDeck();
        const bool any = available && available->childCount() > 0;
        if (auto* a = _deckPile->getComponent<platform::Animator>()) {
            // An empty deck shows its empty place until the grave is shuffled back in.
            a->setInteger("cardType", -1);
            a->setBool("isVisible", !any);
        }
    }
}

void CardTableBehaviour::StartFlight(const Move& move) {
    if (!_flightTemplate || !_flightParent) return;
    platform::Object& o = scene().instantiate(_flightTemplate, _flightParent);
    // A card going into a computer's hand keeps its face down; once used or thrown it is
    // everyone's to see.
    bool visible = true;
    // Only a move into a hand can hide the face, and the receiving seat decides it, not the one
    // the card leaves.
    if (move.to >= 0) visible = !setup().playerIsBot[std::size_t(move.to)];
    if (auto* a = o.getComponent<platform::Animator>()) {
        a->setInteger("cardType", move.card->GetCardType());
        a->setBool("isVisible", visible);
    }
    // Both ends are measured once, here, so a hand or pile that moves later does not bend a flight
    // under way.
    Flight f{&o, PlaceOf(move.from), PlaceOf(move.to)};
    if (auto* rect = o.getComponent<platform::UiRect>()) rect->anchoredPosition = f.from;
    flights_.push_back(f);
}

void CardTableBehaviour::onUpdate() {
    const double dt = engine().time().deltaTime;
    for (Flight& f : flights_) {
        f.age += dt;
        // The floor of 0.05 keeps a flight time of 0 from dividing by zero.
        const float t = Ease(float(f.age / std::max(0.05f, flightTime)));
        platform::Vec2 at{f.from.x + (f.to.x - f.from.x) * t, f.from.y + (f.to.y - f.from.y) * t};
        // A little arc over the straight line, and a card that shrinks as it lands.
        at.y -= 60.0f * 4.0f * t * (1.0f - t);
        if (auto* rect = f.object->getComponent<platform::UiRect>()) rect->anchoredPosition = at;
        // Goes from 1 at the start to 0.65 on landing; the arc above is 0 at both ends and 60
        // units at the halfway point.
        const float scale = 1.0f - 0.35f * t;
        f.object->localScale = {scale, scale};
    }
    // This test also destroys the object of a finished flight. remove_if calls it exactly once per
    // flight, and the erase then drops the entry, so no pointer to a destroyed card face stays in
    // the list.
    auto done = [this](const Flight& f) {
        if (f.age < flightTime) return false;
        engine().destroy(*f.object);
        return true;
    };
    flights_.erase(std::remove_if(flights_.begin(), flights_.end(), done), flights_.end());
}

void CardTableBehaviour::ShowNumbers(const Seen& before, const Seen& after) {
    for (int s = 0; s < MAX_PLAYER; ++s) {
        const std::size_t i = std::size_t(s);
        std::string text;
        auto amount = [](const std::string& form, int n) {
            return FillIn(form, {{"n", Signed(n)}});
        };
        if (after.hp[i] != before.hp[i]) text += amount(staminaStr, after.hp[i] - before.hp[i]);
        if (after.marbles[i] != before.marbles[i]) {
            if (!text.empty()) text += "\n";
            text += amount(marblesStr, after.marbles[i] - before.marbles[i]);
        }
        // Only a loss is written; a hand that grew or kept its size adds no line. Going from 3
        // cards to 2 gives -1 and the singular form, from 4 to 2 gives -2 and the plural.
        const int cards = int(after.hands[i].size()) - int(before.hands[i].size());
        if (cards < 0) {
            if (!text.empty()) text += "\n";
            text += amount(cards == -1 ? cardStr : cardsStr, cards);
        }
        if (!text.empty()) _characterManager->GetCharacter(s).ShowTextEffect(text);
    }
}

void CardTableBehaviour::onLateUpdate() {
    Seen now = Look();
    for (const Move& m : MovesBetween(last_, now)) StartFlight(m);
    const bool actionOn = _useCardAction->object().activeInHierarchy();
    // The cost is paid as the effect ends, in the frame the turn moves on: look one frame past.
    if (actionOn || actionWasOn_) ShowNumbers(last_, now);
    actionWasOn_ = actionOn;
    UpdatePiles();
    // Has to come last, since the flights and the numbers above both compare against the old look.
    last_ = std::move(now);
}

}  // namespace mt
