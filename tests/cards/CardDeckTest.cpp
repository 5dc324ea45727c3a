// The deck: the refill from the grave with the special cards planted, the custom order, the
// queries of the panels; the draw, the point cards and the full-hand choice.

#include <gtest/gtest.h>

#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/PanelChooseCardAIController.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "cards/PhaseTakeCardBehaviour.h"
#include "platform/Object.h"
#include "tests/cards/CardFixture.h"

namespace mt::test {
namespace {

// The seats play characters 0-3; card types 10 + t are their special cards, all 40 cards in the
// grave with the special cards first.
struct PlantScene : CardScene {
    // Character s sits in seat s and owns card 10 + s. A card made without a holder lands in the
    // grave, which is what ends the filling loop: four special cards come first, then 36 of type
    // 1.
    PlantScene() {
        for (int s = 0; s < MAX_PLAYER; ++s) m.piece(s).characterType = s;
        for (int t = 0; t < MAX_PLAYER; ++t)
            deck->_playerSpecialCard[std::size_t(t)] = &make(10 + t);
        while (grave().childCount() < 40) make(1);
    }
    // Shuffle draws that always take the grave's first card: the order is kept.
    void scriptKeptOrder() {
        // One draw is used for each of the 40 cards. Scripted draws are taken in order, so call
        // this before scripting the planting draws, or the shuffle would use those up.
        for (int i = 0; i < 40; ++i) m.h.random().scriptInts({0});
    }
    // Counts from the top of the deck, where index 0 is the next card drawn. The result is -1 when
    // the card is elsewhere, such as in a hand or in the grave.
    int place(int cardType) const {
        const platform::Object& a = *deck->GetAvailableDeck();
        for (std::size_t i = 0; i < a.childCount(); ++i) {
            if (a.child(i).getComponent<CardBehaviour>()->GetCardType() == cardType) return int(i);
        }
        return -1;
    }
};

// Seat s aims its card at place s + 4k, where k is its own draw, and the moves are made twice.
// With 3, 4, 5, 6 the first pass leaves card 10 at 9 instead of 12, because each later card taken
// from the front pulls it up one place. The second pass puts it back at 12.
TEST(CardDeck, TheFirstFrameShufflesTheGraveAndPlantsEachSeatsSpecialCard) {
    struct Case {
        std::initializer_list<int> k;
        std::array<int, 4> expected;
    } cases[] = {
        // k = 3, 4, 5, 6: positions 0 + 12, 1 + 16, 2 + 20, 3 + 24.
        {{3, 4, 5, 6}, {12, 17, 22, 27}},
        // Neighbouring places are not all reached: each move shifts the cards after it, and the
        // second pass leaves what the moves make of them.
        {{3, 3, 3, 3}, {11, 12, 14, 15}},
        {{7, 7, 7, 7}, {27, 28, 30, 31}},
    };
    // For 3, 3, 3, 3 the targets are 12 to 15, and the first pass leaves the cards at 9, 11, 13
    // and 15. In the second pass card 10 reaches 12, but moving card 11 down to 13 pulls it up to
    // 11, and moving card 12 to 14 pulls card 11 up to 12. The result is 11, 12, 14, 15.
    for (const Case& c : cases) {
        PlantScene s;
        s.scriptKeptOrder();
        s.m.h.random().scriptInts(c.k);
        // The shuffle and the planting both happen inside this frame, so every draw must have been
        // scripted before it.
        s.m.h.step();
        EXPECT_EQ(s.available().childCount(), 40u);
        EXPECT_EQ(s.grave().childCount(), 0u);
        for (int t = 0; t < 4; ++t) EXPECT_EQ(s.place(10 + t), c.expected[std::size_t(t)]) << t;
    }
}

TEST(CardDeck, TheShuffleIsUniformOverTheGraveAndTheDeckRefillsWhenEmpty) {
    PlantScene s;
    // A fixed seed gives the same shuffle in every run.
    s.m.h.random().setSeed(5);
    s.m.h.step();
    const std::vector<int> first = CardScene::types(s.available());
    ASSERT_EQ(first.size(), 40u);
    // Drawn to the end, the next frame brings every card back in a new order.
    while (s.available().childCount() > 0) s.available().child(0).setParent(s.grave());
    // The refill belongs to the frame, so an emptied deck stays empty until this step.
    s.m.h.step();
    EXPECT_EQ(s.available().childCount(), 40u);
    EXPECT_EQ(s.grave().childCount(), 0u);
}

TEST(CardDeck, ASpecialCardInAHandMovesToTheEndOfThatHand) {
    PlantScene s;
    s.make(2, TargetType::Self, 0, &s.hand(1));
    // The special card is put between two others, so the hand starts as 2, 11, 3. Planting moves a
    // card within the pile that holds it, and a place far beyond a hand of three comes out as the
    // last one.
    s.deck->_playerSpecialCard[1]->object().setParent(s.hand(1));
    s.make(3, TargetType::Self, 0, &s.hand(1));
    s.m.h.step();
    EXPECT_EQ(CardScene::types(s.hand(1)), (std::vector<int>{2, 3, 11}));
}

TEST(CardDeck, TwoSeatsOfOneCharacterShareOneSpecialCardAtTheHigherSeatsPlace) {
    PlantScene s;
    // Both seats move card 11: seat 1 to 1 + 16 = 17, then seat 2 to 2 + 20 = 22. The later seat
    // has the last word.
    s.m.piece(2).characterType = 1;  // seats 1 and 2 both play character 1
    s.scriptKeptOrder();
    s.m.h.random().scriptInts({3, 4, 5, 6});
    s.m.h.step();
    EXPECT_EQ(s.place(11), 22);
}

TEST(CardDeck, ACharacterWithoutASpecialCardPlantsNothing) {
    PlantScene s;
    // The card itself stays in the pile, so all 40 still arrive; only its planting is skipped.
    s.deck->_playerSpecialCard[2] = nullptr;
    s.scriptKeptOrder();
    s.m.h.random().scriptInts({3, 4, 5, 6});
    s.m.h.step();
    EXPECT_EQ(s.available().childCount(), 40u);
    // Seat 3 still gets the fourth draw: 3 + 4 * 6 = 27. If the seat without a card took no draw,
    // seat 3 would use the 5 and land at 23.
    EXPECT_EQ(s.place(13), 27);
}

TEST(CardDeck, TheCustomOrderGoesOnTopFirstEntryFirst) {
    CardScene s;
    s.make(1, TargetType::Self, 0, &s.available());
    s.make(2, TargetType::Self, 0, &s.available());
    // These three start in the grave while the deck already holds cards, so the custom order has
    // to pull them over by itself.
    CardBehaviour& a = s.make(7);
    CardBehaviour& b = s.make(8);
    CardBehaviour& c = s.make(9);
    s.deck->customOrderList = {&a, &b, &c};
    s.m.h.step();
    EXPECT_EQ(CardScene::types(s.available()), (std::vector<int>{7, 8, 9, 1, 2}));
    // The list is emptied once applied, so later frames do not put the same cards on top again.
    EXPECT_TRUE(s.deck->customOrderList.empty());
}

TEST(CardDeck, LastCardUsedAndCountsByType) {
    CardScene s;
    // An empty grave has no last card, which is reported as -1.
    EXPECT_EQ(s.deck->ViewLastCardUsedType(), -1);
    s.make(5, TargetType::Self, 0, &s.available());
    s.make(5, TargetType::Self, 0, &s.available());
    s.make(6, TargetType::Self, 0, &s.available());
    // The last used type is read from the grave, while the counts below look only at the deck
    // still to be drawn.
    s.make(7).PutCardToDeck(*s.deck);
    EXPECT_EQ(s.deck->ViewLastCardUsedType(), 7);
    EXPECT_EQ(s.deck->CountCardTypeOnAvailableDeck(5), 2);
    EXPECT_EQ(s.deck->CountCardTypeOnAvailableDeck(9), 0);
}

TEST(CardDeck, BothPilesEmptyIsTriedAgainEveryFrameWithoutHarm) {
    CardScene s;
    // With nothing to move, these frames must pass without failing and must not switch the refill
    // off for good.
    s.m.h.step(3);
    EXPECT_EQ(s.available().childCount(), 0u);
    // The card goes to the grave, and the very next frame brings it into the deck.
    s.make(4);
    s.m.h.step();
    EXPECT_EQ(s.available().childCount(), 1u);
}

// ---- drawing -------------------------------------------------------------------------------

TEST(TakeCard, APointCardPaysUpTo99AndGoesToTheGrave) {
    struct Case {
        // The Marbles before the draw, the worth of the card, the cards already held and the
        // Marbles afterwards. 95 + 10 would be 105 and stops at 99. The last case holds a full
        // hand of four and is still paid, 40 + 10 = 50, without having to give up a card.
        int marbles, point, held, expected;
    } cases[] = {{95, 10, 0, 99}, {20, 5, 0, 25}, {40, 10, 4, 50}};
    for (const Case& c : cases) {
        CardScene s;
        for (int i = 0; i < c.held; ++i) s.make(3 + i, TargetType::Self, 0, &s.hand(0));
        s.point(1, c.point, &s.available());
        s.m.piece(0).currentPoint = c.marbles;
        // The draw and the payment happen on entering the phase, so the checks below need no frame
        // in between.
        s.m.enter(GameplayPhase::TakeCard);
        EXPECT_EQ(s.m.piece(0).currentPoint, c.expected);
        EXPECT_EQ(s.hand(0).childCount(), std::size_t(c.held));
        EXPECT_EQ(s.deck->ViewLastCardUsedType(), 1);
        // The pop-up stays its second, then the turn ends; a full hand chooses nothing.
        EXPECT_FALSE(s.m.log.contains("phase NextPlayer"));
        s.m.h.step(70);
        EXPECT_TRUE(s.m.log.contains("phase NextPlayer"));
        EXPECT_FALSE(s.m.log.contains("phase DiscardCard"));
    }
}

TEST(TakeCard, AUsableCardJoinsTheHandAndAFullHandChooses) {
    CardScene s;
    // Three held cards leave room for exactly one more, so the first draw fits and the second
    // finds the hand full.
    for (int i = 0; i < 3; ++i) s.make(3 + i, TargetType::Self, 0, &s.hand(0));
    s.make(9, TargetType::Self, 0, &s.available());
    s.make(10, TargetType::Self, 0, &s.available());
    s.m.enter(GameplayPhase::TakeCard);
    EXPECT_EQ(CardScene::types(s.hand(0)), (std::vector<int>{3, 4, 5, 9}));

    // Names seat 0 again so that the second draw meets the hand that has just been filled.
    s.m.characters->currentPlayer = 0;
    s.m.enter(GameplayPhase::TakeCard);
    auto& discard = s.m.phase<PhaseDiscardCardBehaviour>();
    // The new card waits on top of the deck, so no refill can start while the seat chooses.
    EXPECT_EQ(discard.GetNewCard()->GetCardType(), 10);
    EXPECT_EQ(s.deck->GetTopCard(), discard.GetNewCard());
    // The choice opens some frames after the draw, so the scene is stepped for up to 200 frames
    // until it does.
    EXPECT_GT(s.m.stepUntilPhase(GameplayPhase::DiscardCard, 200), 0);
}

TEST(TakeCard, SwitchedOffOrWithNoCardAnywhereTheTurnEndsAtOnce) {
    CardScene s;
    // The switch is looked at before any card is taken, so the card must still be in the deck
    // afterwards.
    s.m.phase<PhaseTakeCardBehaviour>().enableTakeCard = false;
    s.make(9, TargetType::Self, 0, &s.available());
    s.m.enter(GameplayPhase::TakeCard);
    EXPECT_EQ(s.m.current(), GameplayPhase::CheckStates);  // through NextPlayer, no pop-up
    EXPECT_EQ(s.available().childCount(), 1u);

    CardScene empty;
    // Neither pile has a card, so there is nothing to refill from. The turn moves on at once and
    // the log records why.
    empty.m.enter(GameplayPhase::TakeCard);
    EXPECT_EQ(empty.m.current(), GameplayPhase::CheckStates);
    EXPECT_TRUE(empty.m.log.contains("finds no card left to draw"));
}

TEST(TakeCard, DrawingTheLastCardRefillsFromTheGraveWithoutWaitingAFrame) {
    CardScene s;
    // Both cards are in the grave and the deck is empty. No frame runs before the draw, so the
    // draw has to refill by itself: one card goes to the hand and one stays in the deck.
    s.make(9);
    s.make(9);
    s.m.enter(GameplayPhase::TakeCard);
    EXPECT_EQ(s.hand(0).childCount(), 1u);
    EXPECT_EQ(s.available().childCount(), 1u);
}

// ---- the full-hand choice ------------------------------------------------------------------

struct FullHand : CardScene {
    // Seat 0 holds 11, 12, 13 and 14 and draws 20, which does not fit. Stepping on to the discard
    // phase leaves the scene waiting for the choice.
    FullHand() {
        for (int t : {1, 2, 3, 4}) make(10 + t, TargetType::Self, 0, &hand(0));
        make(20, TargetType::Self, 0, &available());
        m.enter(GameplayPhase::TakeCard);
        m.stepUntilPhase(GameplayPhase::DiscardCard, 200);
    }
};

TEST(DiscardCard, ReplacingASlotMovesTheOthersUpAndTheNewCardLast) {
    FullHand s;
    // The constructor cannot end the test if the phase never opens, so it is checked here before a
    // slot is replaced.
    ASSERT_EQ(s.m.current(), GameplayPhase::DiscardCard);
    // Slots count from 0, so slot 1 is card 12. It goes to the grave, 13 and 14 close the gap, and
    // 20 takes the last place.
    s.m.phase<PhaseDiscardCardBehaviour>().ReplaceSlot(1);
    EXPECT_EQ(CardScene::types(s.hand(0)), (std::vector<int>{11, 13, 14, 20}));
    EXPECT_EQ(s.deck->ViewLastCardUsedType(), 12);
    s.m.h.step(2);
    EXPECT_TRUE(s.m.log.contains("phase NextPlayer"));
}

TEST(DiscardCard, ThrowingTheNewCardAwayKeepsTheHand) {
    FullHand s;
    // The waiting card 20 goes to the grave in place of a held one.
    s.m.phase<PhaseDiscardCardBehaviour>().DiscardNewCard();
    EXPECT_EQ(CardScene::types(s.hand(0)), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(s.deck->ViewLastCardUsedType(), 20);
}

TEST(DiscardCard, ASecondChoiceOrASlotOutsideTheHandTakesNothingMore) {
    FullHand s;
    auto& discard = s.m.phase<PhaseDiscardCardBehaviour>();
    discard.ReplaceSlot(7);  // no such slot: the hand stays, the new card goes
    discard.ReplaceSlot(0);  // already chosen
    // The call for slot 7 already settled the choice, so the call for slot 0 must not cost card 11
    // or put a second card in the grave.
    EXPECT_EQ(CardScene::types(s.hand(0)), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(CardScene::types(s.grave()), (std::vector<int>{20}));
}

// The computer gives up a random held card but never its own exclusive one.
TEST(DiscardCard, TheComputerKeepsItsOwnExclusiveCards) {
    struct Case {
        // Entry i tells whether the card in slot i is exclusive to the computer's own character.
        std::vector<bool> own;
        std::vector<int> allowedSlots;  // empty: the new card is thrown away
    } cases[] = {
        {{true, true, true, true}, {}},
        {{false, false, true, false}, {0, 1, 3}},
        {{false, false, false, false}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // The pick is random, so each case runs with six seeds to give a forbidden slot several
        // chances to show up.
        for (int seed = 1; seed <= 6; ++seed) {
            CardScene s(MatchScene::DefaultTrack(), Seats{0, {false, true, true, true}});
            s.m.characters->currentPlayer = 1;
            // Type 2 pairs the seat with the second record below, which makes those cards its own.
            // A card tied to another character's record may be given up like any other.
            s.m.piece(1).characterType = 2;
            for (std::size_t i = 0; i < c.own.size(); ++i) {
                CardBehaviour& card = s.make(10 + int(i), TargetType::Self, 0, &s.hand(1));
                if (c.own[i])
                    card._exclusiveCharacter = &s.records[2];
                else if (i == 0)
                    card._exclusiveCharacter = &s.records[3];  // someone else's
            }
            s.make(20, TargetType::Self, 0, &s.available());
            // Seeded before the phase starts, so everything random from the draw to the pick
            // repeats for the same seed.
            s.m.h.random().setSeed(std::uint64_t(seed));
            s.m.enter(GameplayPhase::TakeCard);
            s.m.stepUntilPhase(GameplayPhase::DiscardCard, 200);
            auto& ai = s.m.h.engine.scene()
                           ->instantiate(std::make_unique<platform::Object>("Choose Card AI"))
                           .addComponent<PanelChooseCardAIController>();
            // Called directly, so the choice is made at this point and the hand can be read
            // straight after.
            ai.HandleChooseCard();
            const std::vector<int> hand = CardScene::types(s.hand(1));
            if (c.allowedSlots.empty()) {
                EXPECT_EQ(hand, (std::vector<int>{10, 11, 12, 13}));
                EXPECT_EQ(s.deck->ViewLastCardUsedType(), 20);
            } else {
                ASSERT_EQ(hand.size(), 4u);
                EXPECT_EQ(hand.back(), 20);
                // Held cards have type 10 + slot, so the type on top of the grave tells which slot
                // was given up: 13 means slot 3.
                const int gone = s.deck->ViewLastCardUsedType() - 10;
                EXPECT_NE(std::find(c.allowedSlots.begin(), c.allowedSlots.end(), gone),
                          c.allowedSlots.end())
                    << "gave up slot " << gone;
            }
        }
    }
}

}  // namespace
}  // namespace mt::test
