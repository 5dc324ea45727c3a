// The ten card effects: what each does to stamina, Marbles, states, tiles and hands, what the
// user pays, and where the turn goes afterwards.

#include <gtest/gtest.h>

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/StateRollDiceBehaviour.h"
#include "board/StateSkipBehaviour.h"
#include "cards/CardDamagePlayerBehaviour.h"
#include "cards/CardForceBattleBehaviour.h"
#include "cards/CardHealBehaviour.h"
#include "cards/CardMultiplierSpeedBehaviour.h"
#include "cards/CardRandomizeCardBehaviour.h"
#include "cards/CardReversePositionBehaviour.h"
#include "cards/CardSkipTurnBehaviour.h"
#include "cards/CardStealPointBehaviour.h"
#include "cards/CardSwapPositionBehaviour.h"
#include "cards/CardThrowCardBehaviour.h"
#include "tests/cards/CardFixture.h"

namespace mt::test {
namespace {

// Plays one card per scene and compares the pieces, hands and log with figures worked out by hand.
// A test sets stamina, Marbles and tiles first, because the effects read them during play(), which
// puts the card in the grave pile, runs the action phase and returns the first phase logged after
// it. Seat 0 is the user throughout, and the seats hit are those in the list given to play().
// Every case builds its own CardScene, so nothing carries over. LongTrack gives the movement cards
// 16 tiles with the finish at index 15, beyond every tile they use.
std::vector<TrackTile> LongTrack() {
    std::vector<TrackTile> t(16);
    t.back().type = TileType::Finish;
    return t;
}

TEST(CardEffects, DamageIsTheUsersMarblesPerCost) {
    // One row per rule. hpAfter is indexed by seat, and marblesAfter is what seat 0 has left once
    // it has paid.
    struct Case {
        const char* what;
        int marbles, cost;
        TargetType kind;
        std::array<int, 4> hpAfter;
        int marblesAfter;
    } cases[] = {
        // 37 / 5 = 7: seat 1 (10 stamina) keeps 3, seat 2 (5) stops at 0.
        {"rivals", 37, 5, TargetType::AllExceptSelf, {10, 3, 0, 3}, 32},
        {"cost 0 does nothing", 37, 0, TargetType::AllExceptSelf, {10, 10, 5, 10}, 37},
        // The user is hit by the amount of its Marbles before paying.
        {"everyone", 37, 5, TargetType::All, {3, 3, 0, 3}, 32},
        {"less than one cost's worth", 4, 5, TargetType::AllExceptSelf, {10, 10, 5, 10}, 0},
    };
    for (const Case& c : cases) {
        // Stamina 10 instead of the fixture's 5 lets a hit of 7 leave 3, so the exact amount
        // shows. At 5 every piece hit would just read 0.
        CardScene s(MatchScene::DefaultTrack(), {}, 10);
        s.m.piece(2).currentHP = 5;
        s.m.piece(0).currentPoint = c.marbles;
        // The order of hit and payment shows in the "everyone" row: 37 / 5 = 7 leaves the user 3,
        // while paying first would give 32 / 5 = 6 and leave it 4.
        CardBehaviour& card = s.make<CardDamagePlayerBehaviour>(5, c.kind, c.cost);
        std::vector<int> targets =
            c.kind == TargetType::All ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{1, 2, 3};
        EXPECT_EQ(s.play(card, targets), GameplayPhase::CheckTeleport) << c.what;
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(s.m.piece(seat).currentHP, c.hpAfter[std::size_t(seat)])
                << c.what << " seat " << seat;
        // With 4 Marbles and a cost of 5 the division gives 0 damage, yet the payment still takes
        // what there is and stops at 0 instead of going to -1.
        EXPECT_EQ(s.m.piece(0).currentPoint, c.marblesAfter) << c.what;
        EXPECT_FALSE(card.cardActive);
    }
}

TEST(CardEffects, HealStopsAtTheStaminaLimit) {
    struct Case {
        // amount goes into the limit of the move being played. The last row would reach 4 + 3 = 7
        // and is held at 5, the stamina the fixture starts with.
        int hp, amount;
        bool special;
        int expected;
    } cases[] = {{5, 1, false, 5}, {3, 1, false, 4}, {1, 3, true, 4}, {4, 3, true, 5}};
    for (const Case& c : cases) {
        CardScene s;
        s.m.piece(0).currentHP = c.hp;
        s.m.piece(0).currentPoint = 20;
        CardBehaviour& card = s.make<CardHealBehaviour>(17, TargetType::Self, 5);
        CardScene::special(card, TargetType::Self, {8, 8, 8, 8});
        auto& heal = *card.object().getComponent<CardHealBehaviour>();
        // The move not played gets a different amount, so a mix-up shows: from 1 stamina the
        // special must reach 4, where the normal amount of 1 would give 2.
        heal.maxHealHP = c.special ? 1 : c.amount;
        heal.maxSpecialHealHP = c.special ? c.amount : 0;
        s.play(card, {0}, c.special);
        EXPECT_EQ(s.m.piece(0).currentHP, c.expected);
        // The two costs differ as well: 20 - 8 = 12 for the special move, 20 - 5 = 15 for the
        // normal one.
        EXPECT_EQ(s.m.piece(0).currentPoint, c.special ? 12 : 15);
    }
}

TEST(CardEffects, StealPaysFirstThenTakesUpToTheCapAndNeverPast99) {
    CardScene s;
    // Starting at 90 makes the order of steps visible. Paying last would hit the 99 limit first
    // and end at 89.
    s.m.piece(0).currentPoint = 90;
    s.m.piece(1).currentPoint = 15;
    s.m.piece(2).currentPoint = 30;
    CardBehaviour& card = s.make<CardStealPointBehaviour>(7, TargetType::Target, 10);
    card.object().getComponent<CardStealPointBehaviour>()->maxStolePoint = 20;
    s.play(card, {1, 2});
    // Seat 1 has only 15 of the 20 that may be taken, so it ends at 0 and not below. Seat 2 loses
    // the full 20 even though the user can't keep all of it.
    EXPECT_EQ(s.m.piece(1).currentPoint, 0);
    EXPECT_EQ(s.m.piece(2).currentPoint, 10);
    // 80 after paying, 95 after the first, 99 after the second (16 lost over the top).
    EXPECT_EQ(s.m.piece(0).currentPoint, 99);
    EXPECT_TRUE(s.m.log.contains("takes 15 Marbles from P1"));
    EXPECT_TRUE(s.m.log.contains("(80 -> 95"));
}

TEST(CardEffects, StealTheSpecialCapOfTheUsersLevelAndAUserAmongItsTargets) {
    CardScene s;
    s.m.piece(0).currentLevel = 2;
    s.m.piece(0).currentPoint = 50;
    s.m.piece(3).currentPoint = 40;
    // The user's level 2 picks index 2 of both arrays below, a cost of 6 and a cap of 12. The
    // other entries differ from these, so a wrong index changes the totals.
    CardBehaviour& card = s.make<CardStealPointBehaviour>(8, TargetType::Target, 10);
    CardScene::special(card, TargetType::All, {9, 9, 6, 9});
    card.object().getComponent<CardStealPointBehaviour>()->maxSpecialStolePoint = {1, 2, 12, 4};
    s.play(card, {0, 3}, true);
    // Paid 6 (44), takes 12 from itself (56, then back to 44), then 12 from seat 3 (56).
    EXPECT_EQ(s.m.piece(0).currentPoint, 56);
    EXPECT_EQ(s.m.piece(3).currentPoint, 28);
}

TEST(CardEffects, SkipAndMultiplierAttachTheStateOfTheMoveAndLevel) {
    // Builds a template that makes a new state when called. The number of turns marks which
    // template was used: 1 for the normal move, 10 to 13 for the special move at levels 0 to 3.
    auto state = [](int turns, bool rollDice) -> platform::Template {
        return [turns, rollDice] {
            return rollDice ? RollDiceState(turns, turns + 1) : SkipState(turns, false);
        };
    };
    for (bool rollDice : {false, true}) {
        CardScene s;
        s.m.piece(0).currentLevel = 2;
        s.m.piece(0).currentPoint = 30;
        CardBehaviour* card = nullptr;
        if (rollDice) {
            card = &s.make<CardMultiplierSpeedBehaviour>(9, TargetType::Self, 5);
            auto& e = *card->object().getComponent<CardMultiplierSpeedBehaviour>();
            e._rollDiceState = state(1, true);
            for (int l = 0; l < 4; ++l)
                e._specialRollDiceState[std::size_t(l)] = state(10 + l, true);
        } else {
            card = &s.make<CardSkipTurnBehaviour>(11, TargetType::Target, 5);
            auto& e = *card->object().getComponent<CardSkipTurnBehaviour>();
            e._skipState = state(1, false);
            for (int l = 0; l < 4; ++l) e._specialSkipState[std::size_t(l)] = state(10 + l, false);
        }
        CardScene::special(*card, TargetType::AllExceptSelf, {7, 7, 7, 7});
        // Seat 2 is left out although the card's kind is AllExceptSelf. The effect must follow the
        // list it is given, not work out targets from the kind.
        s.play(*card, {1, 3}, true);
        for (int seat : {1, 3}) {
            auto* st = s.m.piece(seat).GetState<StateBehaviour>();
            ASSERT_NE(st, nullptr) << seat;
            EXPECT_EQ(st->turnRemain, 12) << "the level-2 template";
            if (rollDice)
                EXPECT_NE(s.m.piece(seat).GetState<StateRollDiceBehaviour>(), nullptr);
            else
                EXPECT_NE(s.m.piece(seat).GetState<StateSkipBehaviour>(), nullptr);
        }
        EXPECT_EQ(s.m.piece(2).GetState<StateBehaviour>(), nullptr);
        // 30 - 7 is the special price, charged once for two targets. The normal cost of 5 would
        // leave 25.
        EXPECT_EQ(s.m.piece(0).currentPoint, 23);
    }
}

TEST(CardEffects, SwapTradesTilesAndChargesOnceEveryoneHasArrived) {
    struct Case {
        const char* what;
        // Tiles are indexed by seat. With two rivals on tile 9 the user goes there and both rivals
        // come to tile 4. The last row moves nobody but must still finish and charge.
        std::vector<int> targets;
        std::array<int, 4> tilesBefore, tilesAfter;
    } cases[] = {
        {"one rival", {1}, {4, 9, 0, 0}, {9, 4, 0, 0}},
        {"two on the nearest tile", {1, 2}, {4, 9, 9, 0}, {9, 4, 4, 0}},
        {"a rival on the user's tile", {3}, {6, 0, 0, 6}, {6, 0, 0, 6}},
    };
    for (const Case& c : cases) {
        CardScene s(LongTrack());
        for (int seat = 0; seat < 4; ++seat) s.m.place(seat, c.tilesBefore[std::size_t(seat)]);
        s.m.piece(0).currentPoint = 25;
        CardBehaviour& card = s.make<CardSwapPositionBehaviour>(3, TargetType::ClosestPlayer, 15);
        EXPECT_EQ(s.play(card, c.targets), GameplayPhase::CheckTeleport) << c.what;
        for (int seat = 0; seat < 4; ++seat) {
            const int tile = c.tilesAfter[std::size_t(seat)];
            EXPECT_EQ(s.m.piece(seat).position, tile) << c.what << " seat " << seat;
            // The piece's object must also stand at its own seat's slot on the new tile, within a
            // small tolerance, since position alone would change even if the walk had not ended.
            const platform::Vec3 spot = s.m.map->GetMapTile(tile).GetCharacterSlot(seat).position();
            EXPECT_NEAR(s.m.piece(seat).object().position().x, spot.x, 0.11f) << c.what;
        }
        EXPECT_EQ(s.m.piece(0).currentPoint, 10) << c.what;
    }
}

TEST(CardEffects, SwapWithTheUserInItsListStillMovesTheUserOneWay) {
    CardScene s(LongTrack());
    s.m.place(0, 4);
    s.m.place(2, 9);
    s.m.piece(0).currentPoint = 25;
    CardBehaviour& card = s.make<CardSwapPositionBehaviour>(3, TargetType::All, 15);
    // Listing the user first must not make its own tile 4 the destination, nor send it back after
    // it has reached 9.
    EXPECT_EQ(s.play(card, {0, 2}), GameplayPhase::CheckTeleport);
    EXPECT_EQ(s.m.piece(0).position, 9);
    EXPECT_EQ(s.m.piece(2).position, 4);
}

TEST(CardEffects, ReverseWalksBackOneTilePerCostsWorthNeverBeforeTheStart) {
    CardScene s(LongTrack());
    s.m.place(1, 2);
    s.m.place(3, 12);
    s.m.piece(0).currentPoint = 30;
    // 30 / 10 = 3 tiles, counted before paying, as 20 / 10 would be only 2. Seat 3 goes from 12 to
    // 9, and seat 1 would go from 2 to -1 but stops at 0.
    CardBehaviour& card = s.make<CardReversePositionBehaviour>(13, TargetType::Target, 10);
    EXPECT_EQ(s.play(card, {1, 3}), GameplayPhase::CheckTeleport);
    EXPECT_EQ(s.m.piece(1).position, 0);
    EXPECT_EQ(s.m.piece(3).position, 9);
    EXPECT_EQ(s.m.piece(0).currentPoint, 20);
}

TEST(CardEffects, ThrowDropsRandomCardsUntilTheHandIsEmpty) {
    CardScene s;
    s.m.piece(0).currentPoint = 20;
    s.make(3, TargetType::Self, 0, &s.hand(1));
    s.make(4, TargetType::Self, 0, &s.hand(2));
    s.make(5, TargetType::Self, 0, &s.hand(2));
    s.make(6, TargetType::Self, 0, &s.hand(2));
    s.make(9, TargetType::Self, 0, &s.available());  // no refill takes the grave away
    CardBehaviour& card = s.make<CardThrowCardBehaviour>(15, TargetType::Target, 10);
    // Seat 1 runs out after its single card and seat 2 loses two of three. Only counts are
    // compared because the cards are picked at random.
    s.play(card, {1, 2});
    EXPECT_EQ(s.hand(1).childCount(), 0u);
    EXPECT_EQ(s.hand(2).childCount(), 1u);
    // The used card first, then the three thrown.
    EXPECT_EQ(s.grave().childCount(), 4u);
    EXPECT_EQ(s.m.piece(0).currentPoint, 10);
}

TEST(CardEffects, RandomizeDealsThePoolAgainOnlyIntoHandsWithRoom) {
    struct Case {
        // Four cards each leaves no room, so nothing may change hands. Two each leaves room, and
        // the log must then report two moves.
        int eachHolds;
        int moves;
    } cases[] = {{4, 0}, {2, 2}};
    for (const Case& c : cases) {
        CardScene s;
        s.m.piece(0).currentPoint = 10;
        for (int seat : {1, 2})
            for (int i = 0; i < c.eachHolds; ++i)
                s.make(10 * seat + i, TargetType::Self, 0, &s.hand(seat));
        CardBehaviour& card = s.make<CardRandomizeCardBehaviour>(19, TargetType::AllExceptSelf, 5);
        s.play(card, {1, 2});
        EXPECT_TRUE(s.m.log.contains("(" + std::to_string(c.moves) + " moved)")) << c.eachHolds;
        // Only the sum is checked, since a deal may split the cards unevenly: none may be lost or
        // added. The user pays 5 even when nothing moved.
        EXPECT_EQ(s.hand(1).childCount() + s.hand(2).childCount(), std::size_t(2 * c.eachHolds));
        EXPECT_EQ(s.m.piece(0).currentPoint, 5);
    }
}

TEST(CardEffects, ForceBattleChallengesTheLastTargetAndGoesToTheDuel) {
    CardScene s;
    s.m.piece(0).currentPoint = 20;
    auto& duel = s.m.phase<PhaseCheckBattleBattleBehaviour>();
    // Set beforehand so that the check below proves the card clears the flag, not that it merely
    // started out false.
    duel.SetIsBossBattle(true);
    CardBehaviour& card = s.make<CardForceBattleBehaviour>(20, TargetType::AllExceptSelf, 10);
    EXPECT_EQ(s.play(card, {1, 3}), GameplayPhase::CheckBattle_Battle);
    EXPECT_EQ(duel._challenger, &s.m.piece(0));
    EXPECT_EQ(duel._challenged, &s.m.piece(3));
    EXPECT_FALSE(duel.GetIsBossBattle());
    EXPECT_EQ(s.m.piece(0).currentPoint, 10);
}

// A duel needs an opponent: one left over from an earlier duel, or the user itself, is never it.
TEST(CardEffects, ForceBattleWithoutARivalEndsLikeAnyCard) {
    CardScene s;
    auto& duel = s.m.phase<PhaseCheckBattleBattleBehaviour>();
    // Plants an opponent from an earlier duel. With only the user as target, the card must reset
    // it to null and move on without a duel.
    duel._challenged = &s.m.piece(2);
    CardBehaviour& card = s.make<CardForceBattleBehaviour>(20, TargetType::Self, 0);
    EXPECT_EQ(s.play(card, {0}), GameplayPhase::CheckTeleport);
    EXPECT_EQ(duel._challenged, nullptr);
}

}  // namespace
}  // namespace mt::test

namespace mt::test {
namespace {

// A piece knocked out by its own card reaches the pair check without a roll of its own: that is
// no pair, whatever the turn before rolled.
TEST(CardEffects, KnockedOutByItsOwnCardTheTurnIsJudgedAsNoPair) {
    CardScene s;
    s.make(9, TargetType::Self, 0, &s.available());
    s.m.characters->currentPlayer = 3;
    // The stale result belongs to seat 3. Entering NextPlayer then wraps the turn round to seat 0,
    // which never rolls in this test.
    s.m.phase<PhaseCheckRollDicePairBehaviour>().SetIsPaired(true);  // seat 3 rolled a pair
    s.m.enter(GameplayPhase::NextPlayer);
    ASSERT_EQ(s.m.characters->GetCurrentPlayer(), 0);
    s.m.piece(0).currentHP = 1;
    s.m.piece(0).currentPoint = 10;
    // 10 / 5 = 2 damage knocks out the user at 1 stamina, while the others go from 5 to 3.
    CardBehaviour& card = s.make<CardDamagePlayerBehaviour>(5, TargetType::All, 5);
    s.play(card, {0, 1, 2, 3});
    ASSERT_GT(s.m.stepUntilPhase(GameplayPhase::TakeCard, 1000), -1);
    // play() clears the log as the action phase begins, so these checks cover only what follows
    // the card. A roll phase here would mean the old pair had earned another throw.
    EXPECT_FALSE(s.m.log.contains("pair"));
    EXPECT_FALSE(s.m.log.contains("phase RollDice"));
}

}  // namespace
}  // namespace mt::test
