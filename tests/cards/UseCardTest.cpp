// Using a card: the targets of every kind, choosing a target, one card a turn, refused uses, the
// pop-up's wait, and what the achievements hear.

#include <gtest/gtest.h>

#include <optional>

#include "cards/CardBehaviour.h"
#include "cards/CardHealBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "platform/LocalGameServices.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/GameContext.h"
#include "tests/cards/CardFixture.h"

namespace mt::test {
namespace {

// Keeps the order of the list, so a comparison against it checks the order of the targets as well
// as who they are. Each pointer is dereferenced, so the list must hold no null; an empty list
// gives an empty vector.
std::vector<int> SeatsOf(const std::vector<CharacterBehaviour*>& list) {
    std::vector<int> out;
    for (const CharacterBehaviour* c : list) out.push_back(c->playerId);
    return out;
}

TEST(UseCard, EveryTargetKindGivesItsList) {
    CardScene s;
    s.m.characters->currentPlayer = 2;
    // The array is indexed by seat: seat 0 stands on tile 7, seat 1 on 3, the current seat 2 on 5
    // and seat 3 on 6.
    for (int seat : {0, 1, 2, 3}) s.m.place(seat, std::array<int, 4>{7, 3, 5, 6}[seat]);
    auto& phase = s.m.phase<PhaseUseCardBehaviour>();
    // An empty list is the expected answer for three kinds. For Target it is no failure: the
    // target is picked later, in the select phase.
    struct Case {
        TargetType kind;
        std::vector<int> seats;
    } cases[] = {
        {TargetType::None, {}},
        {TargetType::Self, {2}},
        {TargetType::Target, {}},
        {TargetType::AllExceptSelf, {0, 1, 3}},
        {TargetType::All, {0, 1, 2, 3}},
        // Seat 3's tile 6 is one away; seats 0 and 1 are two away.
        {TargetType::ClosestPlayer, {3}},
        {TargetType::TargetWithSelf, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeatsOf(phase.GenerateListTarget(c.kind)), c.seats) << int(c.kind);
    // Two rivals on the nearest tile come in seat order.
    s.m.place(0, 6);
    // Seats 0 and 3 now share tile 6, one away from seat 2 on tile 5, while seat 1 on tile 3 is
    // still two away and stays out.
    EXPECT_EQ(SeatsOf(phase.GenerateListTarget(TargetType::ClosestPlayer)),
              (std::vector<int>{0, 3}));
}

// Puts seat 0 in the card choice as the only person; a true flag marks a seat that is not played
// by a person. The 30 Marbles are what costs are held against, so a cost of 5 can be paid and one
// of 31 cannot.
struct UseScene : CardScene {
    UseScene() : CardScene(MatchScene::DefaultTrack(), Seats{0, {false, true, true, true}}) {
        m.piece(0).currentPoint = 30;
        m.enter(GameplayPhase::UseCard);
    }
    PhaseUseCardBehaviour& phase() { return m.phase<PhaseUseCardBehaviour>(); }
    PhaseUseCardActionBehaviour& action() { return m.phase<PhaseUseCardActionBehaviour>(); }
};

TEST(UseCard, AChosenTargetIsTheOnlyTargetOfTheUse) {
    UseScene s;
    CardBehaviour& card = s.make<CardHealBehaviour>(17, TargetType::Target, 5, &s.hand(0));
    // The arguments are the slot in the hand and whether the special move is meant, so this is the
    // normal move of the first card.
    ASSERT_TRUE(s.phase().UseCard(0, false));
    EXPECT_EQ(s.deck->ViewLastCardUsedType(), 17);
    ASSERT_GT(s.m.stepUntilPhase(GameplayPhase::UseCard_SelectTarget, 10), -1);
    auto& select = s.m.phase<PhaseUseCardSelectTargetBehaviour>();
    EXPECT_EQ(select.GetCardUsed(), &card);
    // The user's own seat and seats that do not exist are refused.
    EXPECT_FALSE(select.UseCardActionPhase(0));
    EXPECT_FALSE(select.UseCardActionPhase(4));
    EXPECT_FALSE(select.UseCardActionPhase(-1));
    // The refusals above leave the choice open, so a valid seat is still accepted. Once it is,
    // even another valid rival is refused, which keeps the target list at seat 3 alone.
    EXPECT_TRUE(select.UseCardActionPhase(3));
    EXPECT_FALSE(select.UseCardActionPhase(2));
    ASSERT_GT(s.m.stepUntilPhase(GameplayPhase::UseCard_Action, 10), -1);
    EXPECT_EQ(SeatsOf(s.action().GetListTarget()), (std::vector<int>{3}));
}

TEST(UseCard, OneCardATurnAndOnlySlotsOfTheHand) {
    UseScene s;
    s.make<CardHealBehaviour>(17, TargetType::Self, 5, &s.hand(0));
    s.make<CardHealBehaviour>(18, TargetType::Self, 5, &s.hand(0));
    // Two cards fill slots 0 and 1, so 2 is the first index past the end.
    EXPECT_FALSE(s.phase().UseCard(2, false));
    EXPECT_FALSE(s.phase().UseCard(-1, false));
    // The last slot is used first so that slot 0 still holds a card for the second press. That
    // refusal then comes from the one-card rule and not from an empty slot.
    EXPECT_TRUE(s.phase().UseCard(1, false));
    // A second press before the phase has moved on uses nothing more.
    EXPECT_FALSE(s.phase().UseCard(0, false));
    EXPECT_EQ(s.hand(0).childCount(), 1u);
    ASSERT_GT(s.m.stepUntilPhase(GameplayPhase::UseCard_Action, 10), -1);
    EXPECT_FALSE(s.phase().GetCanUseCard());
    // Back at the same seat's state check and card choice: only the roll is left.
    ASSERT_GT(s.m.stepUntilPhase(GameplayPhase::UseCard, 400), -1);
    EXPECT_EQ(s.m.characters->GetCurrentPlayer(), 0);
    // The card in slot 0 is the one left over from before, so it is the used-up turn that refuses
    // it, not a missing card.
    EXPECT_FALSE(s.phase().CanUseSlot(0, false));
    EXPECT_FALSE(s.phase().UseCard(0, false));
    EXPECT_EQ(s.hand(0).childCount(), 1u);
    // The next turn may use a card again.
    s.m.enter(GameplayPhase::NextPlayer);
    EXPECT_TRUE(s.phase().GetCanUseCard());
}

TEST(UseCard, AMoveThatIsNotAllowedOrNotAffordableIsRefused) {
    UseScene s;
    // One Marble more than the 30 held, the smallest cost that must fail.
    CardBehaviour& costly = s.make<CardHealBehaviour>(17, TargetType::Self, 31, &s.hand(0));
    CardBehaviour& plain = s.make<CardHealBehaviour>(18, TargetType::Self, 5, &s.hand(0));
    CardBehaviour& theirs = s.make<CardHealBehaviour>(16, TargetType::Self, 5, &s.hand(0));
    // The special move costs 1 at every level, so its refusal below can only come from its being
    // exclusive to the character of record 3.
    CardScene::special(theirs, TargetType::Self, {1, 1, 1, 1}, &s.records[3]);
    (void)costly;
    (void)plain;
    EXPECT_FALSE(s.phase().UseCard(0, false));  // 31 Marbles, 30 held
    EXPECT_FALSE(s.phase().UseCard(1, true));   // no special move
    EXPECT_FALSE(s.phase().UseCard(2, true));   // another character's special move
    EXPECT_EQ(s.hand(0).childCount(), 3u);
    // No refused use was recorded as the last card used; -1 stands for none.
    EXPECT_EQ(s.deck->ViewLastCardUsedType(), -1);
    // Being exclusive binds the special move alone: the same card's normal move is open to this
    // user.
    EXPECT_TRUE(s.phase().UseCard(2, false));
}

// A move that would act on nobody is not started: no pop-up, no cost, the card stays, the roll.
TEST(UseCard, AMoveWithNobodyToActOnGoesOnToTheRoll) {
    // GenerateListTarget gives an empty list for both kinds, and neither leads to choosing a
    // target as Target does.
    for (TargetType kind : {TargetType::None, TargetType::TargetWithSelf}) {
        UseScene s;
        s.make<CardHealBehaviour>(17, kind, 5, &s.hand(0));
        EXPECT_FALSE(s.phase().UseCard(0, false));
        EXPECT_EQ(s.hand(0).childCount(), 1u);
        ASSERT_GT(s.m.stepUntilPhase(GameplayPhase::RollDice, 10), -1);
        // The log is searched as well as the final phase, because the action phase could have been
        // entered and left on the way to the roll.
        EXPECT_FALSE(s.m.log.contains("phase UseCard_Action"));
        EXPECT_EQ(s.m.piece(0).currentPoint, 30);
    }
}

// The action phase on its own refuses to start without a card or a target.
TEST(UseCard, TheActionWithoutATargetGoesStraightToTheRoll) {
    UseScene s;
    // The card is set directly and belongs to no hand, so UseCard's own checks are passed over and
    // the empty target list is what stops the action.
    s.action()._cardUsed = &s.make<CardHealBehaviour>(17, TargetType::Self, 5);
    s.action().SetListTarget({});
    s.m.enter(GameplayPhase::UseCard_Action);
    // Nothing is stepped in between: entering the action phase must itself hand over to the roll.
    // No ActivateCard wait may be left behind, which due reports as -1.
    EXPECT_EQ(s.m.current(), GameplayPhase::RollDice);
    EXPECT_EQ(s.m.due("ActivateCard"), -1.0);
}

TEST(UseCard, TheOwnExclusiveSpecialMoveIsShownLonger) {
    // The longer wait needs both conditions. The second row drops the special move and the third
    // drops the exclusive character, and each falls back to 1.0.
    struct Case {
        const char* what;
        int exclusiveTo;  // -1: no exclusive character
        bool special;
        double wait;
    } cases[] = {
        {"own special", 0, true, 5.0},
        {"own normal move", 0, false, 1.0},
        {"special open to anyone", -1, true, 1.0},
    };
    for (const Case& c : cases) {
        UseScene s;
        s.m.piece(0).characterType = 0;
        CardBehaviour& card = s.make<CardHealBehaviour>(4, TargetType::Self, 5, &s.hand(0));
        CardScene::special(card, TargetType::Self, {5, 5, 5, 5},
                           c.exclusiveTo >= 0 ? &s.records[c.exclusiveTo] : nullptr);
        ASSERT_TRUE(s.phase().UseCard(0, c.special)) << c.what;
        ASSERT_GT(s.m.stepUntilPhase(GameplayPhase::UseCard_Action, 10), -1) << c.what;
        // Measures the wait still to run from the moment the action phase is reached, with 0.02
        // allowed for the stepping.
        EXPECT_NEAR(s.m.due("ActivateCard") - s.m.now(), c.wait, 0.02) << c.what;
        // Read from the expected wait: 5.0 means an own exclusive special, 1.0 does not.
        EXPECT_EQ(s.action().IsOwnExclusiveSpecial(), c.wait > 1.0) << c.what;
    }
}

TEST(UseCard, APersonsSpecialMovesOfTheFourCardsUnlockTheirAchievements) {
    // The last three rows each break one condition: a normal move, a seat not played by a person,
    // and a card type outside the four.
    struct Case {
        int cardType;
        bool person;
        bool special;
        const char* unlocked;  // null: nothing
    } cases[] = {
        {4, true, true, "secret_ninjutsu"},
        {6, true, true, "anyone_want_snack"},
        {8, true, true, "dont_forget_to_pay_debt"},
        {10, true, true, "lets_play_skipping_rope"},
        {4, true, false, nullptr},
        {4, false, true, nullptr},
        {5, true, true, nullptr},
    };
    const char* ids[] = {"secret_ninjutsu", "anyone_want_snack", "dont_forget_to_pay_debt",
                         "lets_play_skipping_rope"};
    for (const Case& c : cases) {
        // Built anew for each case so that no unlock carries over. The scene is declared after the
        // context and both services, so it is destroyed before them.
        platform::MemoryPreferenceStore store;
        platform::LocalGameServices services;
        GameContext context(&store, &services);
        CardScene s(MatchScene::DefaultTrack(), Seats{0, {!c.person, true, true, true}});
        s.m.piece(0).currentPoint = 30;
        s.m.enter(GameplayPhase::UseCard);
        CardBehaviour& card =
            s.make<CardHealBehaviour>(c.cardType, TargetType::Self, 5, &s.hand(0));
        // No exclusive character is passed, so seat 0 may use the special move whatever its
        // character is.
        CardScene::special(card, TargetType::Self, {5, 5, 5, 5});
        ASSERT_TRUE(s.m.phase<PhaseUseCardBehaviour>().UseCard(0, c.special));
        for (const char* id : ids) {
            // The null test must come first, since comparing a string with a null pointer is
            // undefined. All four ids are checked in each case, so unlocking a wrong one fails
            // too.
            const bool expected = c.unlocked && std::string(id) == c.unlocked;
            EXPECT_EQ(services.isUnlocked(id), expected) << c.cardType << " " << id;
        }
    }
}

}  // namespace
}  // namespace mt::test
