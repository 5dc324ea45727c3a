#pragma once
// The small match of the match tests with its card deck in use: cards made in code, put in the
// piles or in hands, and helpers to play a use from the action phase to its end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardPointBehaviour.h"
#include "tests/match/MatchFixture.h"

namespace mt::test {

class CardScene {
public:
    explicit CardScene(std::vector<TrackTile> track = MatchScene::DefaultTrack(), Seats seats = {},
                       int hp = 5)
        : m(std::move(track), seats, hp), deck(&m.phase<CardDeckBehaviour>()) {
        for (int t = 0; t < AVAILABLE_CHARACTER; ++t) records[t].characterType = t;
    }

    // A card in `into` (the grave pile when null) with an effect component of type E.
    template <class E = void>
    CardBehaviour& make(int type, TargetType kind = TargetType::Self, int cost = 0,
                        platform::Object* into = nullptr) {
        auto o = std::make_unique<platform::Object>("Card " + std::to_string(type));
        auto& card = o->addComponent<CardBehaviour>();
        card.cardType = type;
        card.cardNormalMoveName = "Move " + std::to_string(type);
        card._cardTargetType = kind;
        card.cardReqPoint = cost;
        if constexpr (!std::is_void_v<E>) o->addComponent<E>();
        return *m.h.engine.scene()
                    ->instantiate(std::move(o), into ? into : deck->GetGraveDeck())
                    .getComponent<CardBehaviour>();
    }
    CardBehaviour& point(int type, int marbles, platform::Object* into = nullptr) {
        CardBehaviour& c = make(type, TargetType::None, 0, into);
        c.object().addComponent<CardPointBehaviour>().point = marbles;
        return c;
    }
    // Gives the card a special move exclusive to a character type (-1: anyone may use it).
    static void special(CardBehaviour& card, TargetType kind, std::array<int, 4> costs,
                        const content::CharacterData* exclusive = nullptr) {
        card.cardSpecialMoveName = "Special " + std::to_string(card.cardType);
        card._cardSpecialTargetType = kind;
        card.cardSpecialReqPoint = costs;
        card._exclusiveCharacter = exclusive;
    }
    platform::Object& hand(int seat) { return *m.piece(seat).GetCards(); }
    platform::Object& available() { return *deck->GetAvailableDeck(); }
    platform::Object& grave() { return *deck->GetGraveDeck(); }
    // The card types of a container, first to last.
    static std::vector<int> types(const platform::Object& container) {
        std::vector<int> out;
        for (std::size_t i = 0; i < container.childCount(); ++i)
            out.push_back(container.child(i).getComponent<CardBehaviour>()->GetCardType());
        return out;
    }
    static std::vector<const CardBehaviour*> cards(const platform::Object& container) {
        std::vector<const CardBehaviour*> out;
        for (std::size_t i = 0; i < container.childCount(); ++i)
            out.push_back(container.child(i).getComponent<CardBehaviour>());
        return out;
    }

    // Runs one use of `card` by the current seat on `targets` from the action phase: the pop-up,
    // the effect and its end. Returns the phase the action handed the turn to.
    GameplayPhase play(CardBehaviour& card, std::vector<int> targets, bool special = false) {
        auto& action = m.phase<PhaseUseCardActionBehaviour>();
        card.PutCardToDeck(*deck);
        action._cardUsed = &card;
        action.isUseSpecial = special;
        std::vector<CharacterBehaviour*> list;
        for (int seat : targets) list.push_back(&m.piece(seat));
        action.SetListTarget(list);
        m.enter(GameplayPhase::UseCard_Action);
        m.log.lines.clear();
        for (int i = 0; i < 2000 && m.current() == GameplayPhase::UseCard_Action; ++i) m.h.step();
        for (const std::string& l : m.log.lines) {
            for (int p = 0; p < kGameplayPhaseCount; ++p) {
                if (l == std::string("phase ") + GameplayPhaseName(GameplayPhase(p)))
                    return GameplayPhase(p);
            }
        }
        return GameplayPhase::UseCard_Action;
    }

    MatchScene m;
    CardDeckBehaviour* deck = nullptr;
    // Character records by type, for exclusive cards.
    content::CharacterData records[AVAILABLE_CHARACTER];
};

}  // namespace mt::test
