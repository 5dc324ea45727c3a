// The computer's card play: its own exclusive card first, then the ranked table with the worth
// rules, the special-move draw, the random decision, and the target it aims at.

#include <gtest/gtest.h>

#include <optional>

#include "cards/CardHealBehaviour.h"
#include "cards/PanelSelectTargetAIController.h"
#include "cards/PanelUseCardAIController.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "tests/cards/CardFixture.h"

namespace mt::test {
namespace {

// Needs at least one tile, since back() on an empty vector is undefined. The finish is the tile
// numbered tiles - 1, which is the last tile the worth rules measure to.
std::vector<TrackTile> Track(int tiles) {
    std::vector<TrackTile> t(std::size_t(tiles), TrackTile{});
    t.back().type = TileType::Finish;
    return t;
}

// Seat 1 is a computer (a Tarsi, character type 2) in its UseCard phase.
struct AIScene : CardScene {
    explicit AIScene(int tiles = 10)
        : CardScene(Track(tiles), Seats{0, {false, true, true, true}}) {
        m.characters->currentPlayer = 1;
        m.piece(1).characterType = 2;
        // With 40 Marbles the default cost of 5 is payable and a cost of 41 is not.
        m.piece(1).currentPoint = 40;
        m.enter(GameplayPhase::UseCard);
        // Drops delayed calls left by entering the phase, so the decision starts when a test calls
        // HandleUseCard and not by itself during a step.
        for (platform::Component* c : m.h.engine.scene()->components()) c->cancelInvoke();
        ai = &m.phase<PanelUseCardAIController>();
    }
    // The effect is the heal whatever the type, because these tests look at the choice and not at
    // what the card does. Cards take hand slots in the order of the calls.
    CardBehaviour& hold(int type, int cost = 5) {
        return make<CardHealBehaviour>(type, TargetType::Self, cost, &hand(1));
    }
    // Decides and reports the card type used (-1: none) and whether with the special move.
    std::pair<int, bool> decide() {
        const int before = int(hand(1).childCount());
        ai->HandleUseCard();
        m.h.step(2);
        // A used card leaves the hand, so an unchanged count means that nothing was played, and
        // then the seat must have gone on to roll. The card and the special flag are read from the
        // action phase, which already holds them when a target still has to be picked.
        if (int(hand(1).childCount()) == before) {
            EXPECT_TRUE(m.log.contains("phase RollDice"));
            return {-1, false};
        }
        const auto& action = m.phase<PhaseUseCardActionBehaviour>();
        return {action.GetCardUsed()->GetCardType(), action.GetIsUseSpecial()};
    }
    PanelUseCardAIController* ai = nullptr;
};

// The result has one rank per hand slot, and a lower number is better. Types 0, 1 and 2 have no
// rank, and a hand of two cards fills its last two entries with NO_PRIORITY.
TEST(CardAI, PrioritiesFollowTheTableAndEmptySlotsRankLast) {
    AIScene s;
    const int max = PanelUseCardAIController::NO_PRIORITY;
    const std::pair<std::vector<int>, std::array<int, 4>> cases[] = {
        {{3, 9, 17, 5}, {1, 2, 3, 4}},
        {{20, 11, 13, 15}, {5, 6, 7, 8}},
        {{7, 19}, {9, 10, max, max}},
        {{0, 2, 1}, {max, max, max, max}},
    };
    for (const auto& [types, expected] : cases) {
        std::vector<CardBehaviour*> hand;
        for (int t : types) hand.push_back(&s.make(t));
        EXPECT_EQ(s.ai->GenerateCardPriorities(hand), expected);
    }
}

// The cases sit on both sides of each limit. A swap needs the nearest rival at least 6 tiles
// ahead, and a multiplier needs the last tile at least 6 away: from tile 23 it is 29 - 23 = 6,
// from tile 24 just 5. A heal is worth it at 3 stamina or less, a duel at 3 or more. For a swap
// the nearest rival counts in either direction, so one 2 tiles behind rules it out even with
// others 15 ahead.
TEST(CardAI, WorthRules) {
    // On a track of 30 tiles (the last is tile 29); seat 1 is the computer.
    struct Case {
        const char* what;
        int type;
        std::array<int, 4> tiles;
        int hp;
        bool worth;
    } cases[] = {
        {"swap, nearest rival 6 ahead", 3, {16, 10, 25, 25}, 5, true},
        {"swap, nearest rival 5 ahead", 4, {15, 10, 25, 25}, 5, false},
        {"swap, nearest rival behind", 3, {8, 10, 25, 25}, 5, false},
        {"multiplier, last tile 6 away", 9, {0, 23, 0, 0}, 5, true},
        {"multiplier, last tile 5 away", 10, {0, 24, 0, 0}, 5, false},
        {"heal at 3 stamina", 17, {}, 3, true},
        {"heal at 4 stamina", 18, {}, 4, false},
        {"duel at 3 stamina", 20, {}, 3, true},
        {"duel at 2 stamina", 20, {}, 2, false},
        {"anything else", 13, {}, 1, true},
    };
    for (const Case& c : cases) {
        AIScene s(30);
        for (int seat = 0; seat < 4; ++seat) s.m.place(seat, c.tiles[std::size_t(seat)]);
        s.m.piece(1).currentHP = c.hp;
        EXPECT_EQ(s.ai->GenerateCardValuable(s.m.piece(1), s.make(c.type)), c.worth) << c.what;
    }
}

TEST(CardAI, TheBestRankedCardWorthUsingIsUsed) {
    // 13 (priority 7) and 9 (priority 2), far from the finish: the multiplier.
    AIScene s;
    // The better card goes into the second slot, so taking the first slot would fail the test.
    s.hold(13);
    s.hold(9);
    EXPECT_EQ(s.decide(), std::make_pair(9, false));
}

TEST(CardAI, ANearFinishMakesTheMultiplierWorthlessAndTheSeatRolls) {
    AIScene s;
    // Both cards are payable with 40 Marbles, so the roll can come from the worth rule alone.
    s.m.place(1, 4);  // 5 tiles before the last
    s.hold(9);
    s.hold(10);
    EXPECT_EQ(s.decide().first, -1);
}

// The search takes one slot per rank. When that slot's card is too dear it goes on to the next
// rank, not to another slot of the same rank, so card 12 stays in the hand although 5 Marbles
// would pay for it.
TEST(CardAI, OnlyTheFirstSlotOfASharedPriorityIsLookedAt) {
    AIScene s;
    s.hold(11, 41);  // priority 6, one Marble too dear
    s.hold(12, 5);   // priority 6 as well: never examined
    EXPECT_EQ(s.decide().first, -1);
}

// At level 1 the special cost is the second entry, 30. With 29 Marbles the seat could pay the
// normal cost of 5 for either card, but it keeps its Marbles and rolls. With 30 it plays the
// special move.
TEST(CardAI, ItsOwnExclusiveCardComesFirstAndWaitsForItsSpecialCost) {
    struct Case {
        const char* what;
        int marbles;
        std::pair<int, bool> used;
    } cases[] = {
        {"cannot pay its level's special cost", 29, {-1, false}},
        {"pays it", 30, {17, true}},
    };
    for (const Case& c : cases) {
        AIScene s;
        // Stamina 2 meets the heal rule, which leaves the price as the one thing that differs
        // between the cases.
        s.m.piece(1).currentHP = 2;
        s.m.piece(1).currentLevel = 1;
        s.m.piece(1).currentPoint = c.marbles;
        s.hold(9, 5);  // affordable and worth using, but the own card decides
        CardBehaviour& own = s.hold(17, 5);
        CardScene::special(own, TargetType::Self, {10, 30, 40, 50}, &s.records[2]);
        EXPECT_EQ(s.decide(), c.used) << c.what;
    }
}

// An exclusive card whose data gives it no special move is ranked like any other card instead of
// being started as a special move on nobody.
TEST(CardAI, AnOwnExclusiveCardWithoutASpecialMoveIsUsedNormally) {
    AIScene s;
    CardBehaviour& own = s.hold(20, 5);
    // Set directly because the special helper would also give the card a special move name, and
    // this case needs a card without one.
    own._exclusiveCharacter = &s.records[2];
    own._cardTargetType = TargetType::Target;
    EXPECT_EQ(s.decide(), std::make_pair(20, false));
    // The normal move is aimed at a player, so the turn goes to target selection before the
    // action.
    EXPECT_EQ(s.m.current(), GameplayPhase::UseCard_SelectTarget);
}

// A draw of 95 still gives the special move and 96 is the first that does not. The cost is 10 at
// every level, so the Marbles never decide the result.
TEST(CardAI, TheSpecialMoveIsDrawnWhenAllowedAndAffordable) {
    struct Case {
        int draw;
        const content::CharacterData* exclusive;
        bool special;
    } cases[] = {
        {95, nullptr, true},
        {96, nullptr, false},
        {0, nullptr, true},
    };
    for (const Case& c : cases) {
        AIScene s;
        CardBehaviour& card = s.hold(5, 5);
        CardScene::special(card, TargetType::Self, {10, 10, 10, 10}, c.exclusive);
        // Scripted after the scene is built, so that setting up the match cannot use up the value
        // meant for the decision.
        s.m.h.random().scriptInts({c.draw});
        EXPECT_EQ(s.decide(), std::make_pair(5, c.special)) << c.draw;
    }
    // Another character's exclusive card: its normal move only.
    AIScene s;
    CardBehaviour& card = s.hold(5, 5);
    CardScene::special(card, TargetType::Self, {10, 10, 10, 10}, &s.records[3]);
    // A draw of 0 would grant the special move, so the normal move here comes from the card
    // belonging to character type 3 while the seat plays type 2.
    s.m.h.random().scriptInts({0});
    EXPECT_EQ(s.decide(), std::make_pair(5, false));
}

// The first draw decides between using and rolling: 74 uses, 75 rolls. The second is an index into
// the payable cards, here 5 and 13, so 1 gives 13. If the card costing 99 were counted, index 1
// would give 5 instead.
TEST(CardAI, TheRandomDecisionUsesAnAffordableCardThreeTimesInFour) {
    struct Case {
        std::initializer_list<int> draws;
        int used;
    } cases[] = {
        {{74, 1, 99}, 13},  // uses; picks the second affordable card
        {{75}, -1},         // rolls
    };
    for (const Case& c : cases) {
        AIScene s;
        // Switches from the ranked table to the random decision.
        s.ai->isManagementOnUseCard = false;
        s.hold(9, 99);  // not affordable
        s.hold(5, 5);
        s.hold(13, 5);
        s.m.h.random().scriptInts(c.draws);
        EXPECT_EQ(s.decide().first, c.used);
    }
}

TEST(CardAI, AnEmptyHandOrAUsedTurnRolls) {
    AIScene s;
    EXPECT_EQ(s.decide().first, -1);
    AIScene used;
    used.hold(5);
    // The hand holds a payable card, so the roll comes from this flag and not from a lack of
    // choice.
    used.m.phase<PhaseUseCardBehaviour>().SetCanUseCard(false);
    EXPECT_EQ(used.decide().first, -1);
}

// The choosing seat stands on tile 30, ahead of everyone, so it would pick itself if it were not
// left out. With seat 0 on 25 that seat leads. With seat 0 on 18, seats 1 and 3 share the lead on
// 20 and the lower seat is taken.
TEST(CardAI, TheTargetIsTheLeadingRivalTheLowestSeatOnItsTile) {
    struct Case {
        int seat0Tile;
        int target;
    } cases[] = {{25, 0}, {18, 1}};
    for (const Case& c : cases) {
        // Thirty-two tiles put the finish on tile 31, which keeps tile 30 an ordinary one.
        CardScene s(Track(32), Seats{0, {false, true, true, true}});
        s.m.characters->currentPlayer = 2;
        s.m.place(2, 30);
        s.m.place(0, c.seat0Tile);
        s.m.place(1, 20);
        s.m.place(3, 20);
        auto& ai = s.m.h.engine.scene()
                       ->instantiate(std::make_unique<platform::Object>("Select Target AI"))
                       .addComponent<PanelSelectTargetAIController>();
        EXPECT_EQ(ai.ChooseTarget(), c.target);
        // Without the leader rule the target is drawn at random, so the check is repeated and asks
        // just that the seat never aims at itself.
        ai.isFirstPosTarget = false;
        for (int i = 0; i < 20; ++i) EXPECT_NE(ai.ChooseTarget(), 2);
    }
}

// Sets one seat's strength for a test and puts Normal back after it.
struct SeatStrength {
    // The match setup outlives a single scene, so a strength left behind would change how later
    // tests decide.
    SeatStrength(int seat, AILevel level) : seat_(seat) {
        setup().aiLevel[std::size_t(seat)] = level;
    }
    // Runs at the end of the scope, also when a failed ASSERT returns early. It writes Normal and
    // not the earlier value, so nesting two of these on one seat would lose the outer one's level.
    ~SeatStrength() { setup().aiLevel[std::size_t(seat_)] = AILevel::Normal; }
    int seat_;
};

// The draw is an index into the payable cards, so the card costing 99 in the first slot does not
// shift it: 0 gives 5 and 1 gives 13.
TEST(CardAI, AnEasySeatPlaysAnyCardItCanAffordWithItsNormalMove) {
    struct Case {
        std::initializer_list<int> draws;
        int used;
    } cases[] = {
        {{0}, 5},   // the first affordable card
        {{1}, 13},  // the second; the unaffordable one is never drawn
    };
    for (const Case& c : cases) {
        AIScene s;
        SeatStrength easy(1, AILevel::Easy);
        s.hold(9, 99);
        CardBehaviour& five = s.hold(5, 5);
        // Gives card 5 a special move that the seat may use and can pay for, so playing it
        // normally shows that an Easy seat passes over special moves.
        CardScene::special(five, TargetType::Self, {10, 10, 10, 10}, nullptr);
        s.hold(13, 5);
        s.m.h.random().scriptInts(c.draws);
        EXPECT_EQ(s.decide(), std::make_pair(c.used, false));
    }
    AIScene poor;
    SeatStrength easy(1, AILevel::Easy);
    poor.hold(9, 99);
    EXPECT_EQ(poor.decide().first, -1);
}

// A Hard seat takes its decision from a command and holds the turn until one arrives for its own
// seat. A plan with no card, or with a slot beyond the hand, ends in a roll, so a bad plan cannot
// stall the turn.
TEST(CardAI, AHardSeatWaitsForItsPlanAndPlaysIt) {
    using AI = PanelUseCardAIController;
    struct Case {
        const char* what;
        // After the command come the seat, the hand slot, 1 for the special move, and the target
        // seat. A slot of -1 means no card, and a target of -1 means none was chosen.
        platform::CommandArgs plan;
        int used;
        bool special;
    } cases[] = {
        {"the second card, special", {AI::CARD_PLAN_COMMAND, 1, 1, 1, -1}, 13, true},
        {"no card", {AI::CARD_PLAN_COMMAND, 1, -1, 0, -1}, -1, false},
        {"a slot the hand does not have", {AI::CARD_PLAN_COMMAND, 1, 7, 0, -1}, -1, false},
        {"out of time: the Normal rule's card",
         {AI::CARD_PLAN_COMMAND, 1, AI::PLAN_NORMAL_RULE, 0, -1},
         5,
         false},
    };
    for (const Case& c : cases) {
        AIScene s;
        SeatStrength hard(1, AILevel::Hard);
        s.hold(5, 5);
        CardBehaviour& thirteen = s.hold(13, 5);
        CardScene::special(thirteen, TargetType::Self, {10, 10, 10, 10}, nullptr);
        // Called directly because decide expects a card or a roll within two steps, while this
        // seat must do neither yet.
        s.ai->HandleUseCard();
        s.m.h.step(3);
        // Nothing bound to work the plan out: the seat waits, whatever else arrives.
        EXPECT_TRUE(s.ai->WaitingForPlan()) << c.what;
        EXPECT_FALSE(s.m.log.contains("phase RollDice")) << c.what;
        // Names slot 0, which this hand does have, so ignoring the command can come only from the
        // seat number.
        s.m.h.engine.input().feedCommand({AI::CARD_PLAN_COMMAND, 2, 0, 0, -1});  // another seat's
        s.m.h.step(1);
        EXPECT_TRUE(s.ai->WaitingForPlan()) << c.what;
        s.m.h.engine.input().feedCommand(c.plan);
        s.m.h.step(1);
        EXPECT_FALSE(s.ai->WaitingForPlan()) << c.what;
        // The two cards held above; the count must not change when the plan plays nothing.
        const int before = 2;
        if (c.used < 0) {
            EXPECT_EQ(int(s.hand(1).childCount()), before) << c.what;
            s.m.h.step(2);
            EXPECT_TRUE(s.m.log.contains("phase RollDice")) << c.what;
            continue;
        }
        s.m.h.step(2);
        const auto& action = s.m.phase<PhaseUseCardActionBehaviour>();
        // An ASSERT because the next line dereferences the card.
        ASSERT_NE(action.GetCardUsed(), nullptr) << c.what;
        EXPECT_EQ(action.GetCardUsed()->GetCardType(), c.used) << c.what;
        EXPECT_EQ(action.GetIsUseSpecial(), c.special) << c.what;
    }
}

TEST(CardAI, TheTargetOfAPlanOrOfAnEasySeat) {
    CardScene s(Track(32), Seats{0, {false, true, true, true}});
    s.m.characters->currentPlayer = 2;
    s.m.place(2, 30);
    s.m.place(0, 25);
    auto& object = s.m.h.engine.scene()->instantiate(std::make_unique<platform::Object>("AI"));
    auto& useCardAI = object.addComponent<PanelUseCardAIController>();
    auto& ai = object.addComponent<PanelSelectTargetAIController>();
    // Linked by hand since both components are made in code. ChooseTarget reads the planned target
    // through this pointer.
    ai._useCardAI = &useCardAI;
    EXPECT_EQ(ai.ChooseTarget(), 0) << "the leading rival";
    // Seat 3 is not the leader, so getting it back shows that a plan overrides the usual rule.
    // Setting -1 afterwards removes the plan, so that it cannot hide the Easy seat's random
    // choice.
    useCardAI.plannedTarget = 3;
    EXPECT_EQ(ai.ChooseTarget(), 3) << "a plan's target";
    useCardAI.plannedTarget = -1;
    SeatStrength easy(2, AILevel::Easy);
    std::array<int, MAX_PLAYER> seen{};
    // The choice is random, so the counts are gathered over 60 calls. The checks ask that the seat
    // never picks itself and that a rival other than the leader, seat 0, turns up at least once.
    for (int i = 0; i < 60; ++i) seen[std::size_t(ai.ChooseTarget())]++;
    EXPECT_EQ(seen[2], 0);
    EXPECT_GT(seen[1] + seen[3], 0) << "an Easy seat aims at any rival, not only the leader";
}

}  // namespace
}  // namespace mt::test
