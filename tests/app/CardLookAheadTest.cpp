// The Hard seat's look-ahead on the shipped content: the choices it weighs, the deal of the
// cards it cannot see (which never depends on where they really are and never puts a point card
// in a hand), the time limit's fallback to the Normal rule, and records of matches with Hard
// seats replaying to the same trace.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CardLookAhead.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardPointBehaviour.h"
#include "cards/PanelUseCardAIController.h"
#include "content/ContentLoader.h"
#include "core/MatchRecorder.h"
#include "core/MatchSetup.h"
#include "core/RecordPlayer.h"
#include "core/RunState.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchRecordSetup.h"
#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"

namespace mt {
namespace {

const content::GameContent& Shipped() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

// Takes the Hard seat's requests without answering them.
struct HeldPlanner : CardPlanner {
    bool RequestCardPlan(platform::Engine&, int seat) override {
        seats.push_back(seat);
        return true;
    }
    std::vector<int> seats;
};

// A recorded match of four computers, seat 0 Hard, stepped until seat 0 first asks for a plan
// while holding cards it can play (or, without `weighing`, while it has nothing to weigh: no card
// is the only choice).
struct HardMatch {
    explicit HardMatch(bool weighing = true) : weighing_(weighing) {
        engine.setHeadless(true);
        scenes::RegisterGameScenes(engine, Shipped());
        scenes::SetupHeadlessMatch(Shipped(), 0);
        setup().aiLevel[0] = AILevel::Hard;
        MatchRecord header = scenes::RecordHeaderFromSetup(Shipped(), 0);
        header.seed = 5;
        engine.random().setSeed(5);
        recorder.Begin(engine, std::move(header));
        engine.input().setListener([this](const platform::InputEvent& e) { recorder.Input(e); });
        engine.setStepListener([this](double s) { recorder.Step(s); });
        CardPlanner::Bind(&held);
        engine.loadSceneNow(scenes::GameplaySceneName(Shipped().maps.front()));
        engine.input().feedPointerDown({640.0f, 260.0f});
        // The other requests are answered with "no card" at once.
        for (int f = 0; f < 60 * 60 * 20 && !Asked(); ++f) {
            const std::size_t before = held.seats.size();
            engine.step(1.0 / 60.0);
            if (held.seats.size() > before && !Asked())
                engine.input().feedCommand(app::CardLookAhead::PlanCommand(0, {}));
        }
    }
    ~HardMatch() {
        CardPlanner::Bind(nullptr);
        engine.setStepListener({});
        engine.input().setListener({});
    }
    bool Asked() {
        return !held.seats.empty() &&
               (app::CardLookAhead::Choices(engine, 0).size() >= 2) == weighing_;
    }
    bool weighing_;
    platform::Engine engine;
    MatchRecorder recorder;
    HeldPlanner held;
};

// The card types of each seat's hand, and of the deck after them.
std::vector<std::vector<int>> Layout(platform::Engine& engine) {
    auto* seats = engine.scene()->findComponent<CharacterManagerBehaviour>();
    auto* deck = engine.scene()->findComponent<CardDeckBehaviour>();
    std::vector<std::vector<int>> out;
    auto types = [](platform::Object& holder) {
        std::vector<int> t;
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            t.push_back(holder.child(i).getComponent<CardBehaviour>()->GetCardType());
        return t;
    };
    for (int s = 0; s < MAX_PLAYER; ++s) out.push_back(types(*seats->GetCharacter(s).GetCards()));
    out.push_back(types(*deck->GetAvailableDeck()));
    return out;
}

TEST(CardLookAhead, ChoicesStartWithNoCardAndNameEveryRivalOfATargetedMove) {
    HardMatch m;
    ASSERT_TRUE(m.Asked());
    const auto choices = app::CardLookAhead::Choices(m.engine, 0);
    EXPECT_EQ(choices.front(), app::CardChoice{});
    auto* seats = m.engine.scene()->findComponent<CharacterManagerBehaviour>();
    const CharacterBehaviour& me = seats->GetCharacter(0);
    const auto hand = PanelUseCardAIController::HandOf(me);
    for (std::size_t i = 1; i < choices.size(); ++i) {
        const app::CardChoice& c = choices[i];
        ASSERT_GE(c.slot, 0);
        ASSERT_LT(std::size_t(c.slot), hand.size());
        const CardBehaviour& card = *hand[std::size_t(c.slot)];
        EXPECT_TRUE(c.special ? card.CheckSpecialRequirement(me) : card.CheckNormalRequirement(me));
        const TargetType kind =
            c.special ? card.GetCardSpecialTargetType() : card.GetCardTargetType();
        EXPECT_EQ(c.target >= 0, kind == TargetType::Target);
        EXPECT_NE(c.target, 0) << "never itself";
    }
}

// A planted hand: two matches alike but for which hidden cards a rival holds and which lie in
// the deck. What the Hard seat's play-outs deal is the same for both, its own hand stays as it
// is, and every hand keeps its size.
TEST(CardLookAhead, TheHiddenDealNeverDependsOnWhereTheHiddenCardsAre) {
    HardMatch m;
    ASSERT_TRUE(m.Asked());
    const MatchRecord record = m.recorder.Record();
    auto replayed = [&](platform::Engine& engine) {
        engine.setHeadless(true);
        scenes::RegisterGameScenes(engine, Shipped());
        std::string error;
        ASSERT_TRUE(scenes::ApplyRecordSetup(Shipped(), record, error)) << error;
        RecordPlayer player(engine, record);
        player.Start(scenes::GameplaySceneName(Shipped().maps.front()));
        while (player.StepFrame()) {
        }
    };
    RunState runA;
    platform::Engine a;
    replayed(a);
    RunState runB;
    platform::Engine b;
    replayed(b);
    ASSERT_EQ(Layout(a), Layout(b));

    // Plant: the first rival with a card swaps it for the deck's first card of another type.
    auto* seats = b.scene()->findComponent<CharacterManagerBehaviour>();
    auto* deck = b.scene()->findComponent<CardDeckBehaviour>();
    platform::Object& available = *deck->GetAvailableDeck();
    bool planted = false;
    for (int s = 1; s < MAX_PLAYER && !planted; ++s) {
        platform::Object& hand = *seats->GetCharacter(s).GetCards();
        if (hand.childCount() == 0) continue;
        platform::Object& held = hand.child(0);
        const int heldType = held.getComponent<CardBehaviour>()->GetCardType();
        for (std::size_t i = 0; i < available.childCount() && !planted; ++i) {
            platform::Object& other = available.child(i);
            if (other.getComponent<CardBehaviour>()->GetCardType() == heldType) continue;
            held.setParent(available);
            other.setParent(hand);
            planted = true;
        }
    }
    ASSERT_TRUE(planted);
    ASSERT_NE(Layout(a), Layout(b));
    const auto before = Layout(a);

    app::CardLookAhead::DealHiddenCards(a, 0, 77);
    app::CardLookAhead::DealHiddenCards(b, 0, 77);
    EXPECT_EQ(Layout(a), Layout(b));
    const auto after = Layout(a);
    EXPECT_EQ(after[0], before[0]) << "its own hand is its own";
    for (std::size_t s = 1; s < after.size(); ++s) EXPECT_EQ(after[s].size(), before[s].size());
    // Another seed deals otherwise.
    RunState runC;
    platform::Engine c;
    replayed(c);
    app::CardLookAhead::DealHiddenCards(c, 0, 78);
    EXPECT_NE(Layout(c), after);
}

// A point card pays when it is drawn and never sits in a hand: however the hidden cards fall, the
// deal leaves every point card in the deck, keeps which cards are hidden, and keeps the sizes.
TEST(CardLookAhead, TheHiddenDealLeavesEveryPointCardInTheDeck) {
    HardMatch m;
    ASSERT_TRUE(m.Asked());
    auto* seats = m.engine.scene()->findComponent<CharacterManagerBehaviour>();
    auto* deck = m.engine.scene()->findComponent<CardDeckBehaviour>();
    auto points = [](platform::Object& holder) {
        int n = 0;
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            n += holder.child(i).getComponent<CardPointBehaviour>() != nullptr;
        return n;
    };
    auto hidden = [&](const std::vector<std::vector<int>>& layout) {
        std::vector<int> all;
        for (std::size_t s = 1; s < layout.size(); ++s)
            all.insert(all.end(), layout[s].begin(), layout[s].end());
        std::sort(all.begin(), all.end());
        return all;
    };
    const auto before = Layout(m.engine);
    const int deckPoints = points(*deck->GetAvailableDeck());
    ASSERT_GT(deckPoints, 0) << "the fixture's deck holds point cards";
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        app::CardLookAhead::DealHiddenCards(m.engine, 0, seed);
        const auto after = Layout(m.engine);
        for (int s = 1; s < MAX_PLAYER; ++s)
            EXPECT_EQ(points(*seats->GetCharacter(s).GetCards()), 0) << "seed " << seed;
        EXPECT_EQ(points(*deck->GetAvailableDeck()), deckPoints) << "seed " << seed;
        EXPECT_EQ(after[0], before[0]) << "seed " << seed;
        for (std::size_t s = 1; s < after.size(); ++s)
            EXPECT_EQ(after[s].size(), before[s].size()) << "seed " << seed;
        EXPECT_EQ(hidden(after), hidden(before)) << "seed " << seed;
    }
}

TEST(CardLookAhead, OutOfTimeTheNormalRuleDecides) {
    HardMatch m;
    ASSERT_TRUE(m.Asked());
    app::LookAheadSettings settings;
    settings.timeLimit = 1e-9;
    app::CardLookAhead planner(Shipped(), m.recorder, settings);
    CardPlanner::Bind(&planner);
    ASSERT_TRUE(planner.RequestCardPlan(m.engine, 0));
    EXPECT_TRUE(planner.LastResult().timedOut);
    EXPECT_EQ(planner.Stats().timedOut, 1);
    EXPECT_EQ(planner.Stats().decisions, 1);
    EXPECT_EQ(planner.Stats().withoutChoice, 0);
    EXPECT_EQ(m.recorder.Record().inputs.back().event.args,
              app::CardLookAhead::PlanCommand(
                  0, {PanelUseCardAIController::PLAN_NORMAL_RULE, false, -1}));
    // The seat decides by the Normal rule and the turn goes on to the roll.
    auto* ai = m.engine.scene()->findComponent<PanelUseCardAIController>();
    for (int f = 0; f < 600 && (ai->WaitingForPlan() || ai->object().activeInHierarchy()); ++f)
        m.engine.step(1.0 / 60.0);
    EXPECT_FALSE(ai->WaitingForPlan());
    CardPlanner::Bind(&m.held);
}

// With no card as the only choice there is nothing to weigh: the plan is "no card" at once, and
// the request stays out of the decisions and their times (so the mean is that of real decisions).
TEST(CardLookAhead, ARequestWithNothingToWeighIsAnsweredAtOnceAndKeptOutOfTheTimes) {
    HardMatch m(false);
    ASSERT_TRUE(m.Asked());
    app::CardLookAhead planner(Shipped(), m.recorder, {});
    CardPlanner::Bind(&planner);
    ASSERT_TRUE(planner.RequestCardPlan(m.engine, 0));
    EXPECT_EQ(planner.Stats().decisions, 0);
    EXPECT_EQ(planner.Stats().withoutChoice, 1);
    EXPECT_EQ(planner.Stats().playOuts, 0);
    EXPECT_EQ(m.recorder.Record().inputs.back().event.args, app::CardLookAhead::PlanCommand(0, {}));
    CardPlanner::Bind(&m.held);
}

using test::Game;
using test::Ran;

// A match with Hard and Easy seats is recorded with their strengths and plans, and replays to
// the very trace it printed.
TEST(CardLookAhead, RecordsOfMatchesWithHardSeatsReplayToTheSameTrace) {
    test::TempDir dir;
    const std::string record = dir.file("hard.mtrec");
    const Ran played =
        Game("--headless --trace --seed 8 --levels hard,easy,normal,hard --look-ahead 4 --record " +
             record);
    ASSERT_EQ(played.status, 0);
    const Ran replayed = Game("--headless --trace --replay " + record);
    ASSERT_EQ(replayed.status, 0);
    EXPECT_EQ(replayed.out, played.out);
    FILE* f = std::fopen(record.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string text;
    char buf[4096];
    std::size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    EXPECT_NE(text.find("\ncpu 2 0 1 2\n"), std::string::npos);
    EXPECT_NE(text.find(" cmd 1 0 "), std::string::npos) << "seat 0's plans are in the record";
}

}  // namespace
}  // namespace mt
