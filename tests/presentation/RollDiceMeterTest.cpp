// The dice meter: its zones, the fraction inside a zone, the arrow, the layout, refused kinds,
// and what the panel shows and schedules once the dice are rolled.

#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "tests/presentation/PresentationFixtures.h"

namespace mt::test {
namespace {

using K = RollDiceOutputType;

struct ZoneCase {
    float meter;
    int pairsThisTurn;
    K kind;
};

TEST(RollDiceMeter, ZoneUnderTheArrowGivesTheKind) {
    MatchFixture f;
    f.panel->diceMeterStartChance = 40;  // defaults: random 20 wide, perfect 5 wide
    const ZoneCase cases[] = {
        {0.0f, 0, K::Unlucky},
        {39.9f, 0, K::Unlucky},
        {40.0f, 0, K::Random},
        {49.9f, 0, K::Random},
        {50.0f, 0, K::Perfect},
        {54.9f, 0, K::Perfect},
        {55.0f, 0, K::Random},
        {64.9f, 0, K::Random},
        {65.0f, 0, K::Unlucky},
        {99.0f, 0, K::Unlucky},
        // After a pair the whole middle range is random.
        {39.9f, 1, K::Unlucky},
        {50.0f, 1, K::Random},
        {54.9f, 1, K::Random},
        {64.9f, 1, K::Random},
        {65.0f, 1, K::Unlucky},
    };
    for (const ZoneCase& c : cases) {
        f.pair->pairedCount = c.pairsThisTurn;
        f.panel->diceMeter = c.meter;
        EXPECT_EQ(f.panel->GetMeterOutputType(), c.kind)
            << "meter " << c.meter << " pairs " << c.pairsThisTurn;
    }
}

struct FractionCase {
    float meter;
    int pairsThisTurn;
    int randomChance;
    K kind;
    float fraction;
};

TEST(RollDiceMeter, FractionInsideTheZone) {
    MatchFixture f;
    f.panel->diceMeterStartChance = 40;
    const FractionCase cases[] = {
        {45.0f, 0, 20, K::Random, 0.25f},
        {60.0f, 0, 20, K::Random, 0.75f},
        {52.0f, 0, 20, K::Perfect, 0.4f},
        {20.0f, 0, 20, K::Unlucky, 0.25f},
        {80.0f, 0, 20, K::Unlucky, 0.5f + 15.0f / 35.0f * 0.5f},
        {50.0f, 1, 20, K::Random, 0.4f},
        {40.0f, 1, 20, K::Random, 0.0f},
        {50.0f, 0, 20, K::None, 0.0f},
        // An odd random width: the far end of the right random part stays inside the table.
        {65.9f, 0, 21, K::Random, 1.0f},
    };
    for (const FractionCase& c : cases) {
        f.pair->pairedCount = c.pairsThisTurn;
        f.panel->randomChance = c.randomChance;
        f.panel->diceMeter = c.meter;
        EXPECT_NEAR(f.panel->GenerateOutputTypeChance(c.kind), c.fraction, 1e-4f)
            << "meter " << c.meter << " kind " << int(c.kind);
    }
}

TEST(RollDiceMeter, ArrowSweepsAndTurnsAtBothEnds) {
    MatchFixture f;
    f.EnterRollDice();
    f.h.press({640, 400});
    ASSERT_TRUE(
        f.h.stepUntil([&] { return f.panel->hasInput; }, 5, platform::Time::fixedDeltaTime));
    EXPECT_EQ(f.panel->diceMeter, 0.0f);  // the press itself does not move the arrow
    const std::pair<int, float> marks[] = {
        {1, 3.0f}, {33, 99.0f}, {34, 96.0f}, {66, 0.0f}, {67, 3.0f}};
    int moved = 0;
    for (auto [moves, meter] : marks) {
        f.Step(moves - moved);
        moved = moves;
        EXPECT_FLOAT_EQ(f.panel->diceMeter, meter) << "after " << moves << " steps";
    }
    // The arrow is drawn where the meter stands, in bar units of 500 / 100.
    EXPECT_FLOAT_EQ(f.meterPart("Arrow").anchoredPosition.x, 3.0f * 5.0f);
}

TEST(RollDiceMeter, LayoutFollowsTheZonesAndHidesThePairMarksAfterAPair) {
    for (int pairs : {0, 1}) {
        MatchFixture f;
        f.pair->pairedCount = pairs;
        f.EnterRollDice();
        f.Step(2);
        ASSERT_EQ(f.panel->diceMeterStartChance, 40);
        EXPECT_TRUE(f.panelObject().findChild("Roll Dice Meter")->activeSelf());
        const float u = MatchFixture::kBarWidth / 100.0f;
        EXPECT_FLOAT_EQ(f.meterPart("Random Meter").anchoredPosition.x, 40 * u);
        EXPECT_FLOAT_EQ(f.meterPart("Random Meter").sizeDelta.x, 25 * u);
        platform::UiRect& pairMark = f.meterPart("Pair Meter");
        platform::UiRect& perfectMark = f.meterPart("Perfect Meter");
        if (pairs == 0) {
            EXPECT_FLOAT_EQ(pairMark.anchoredPosition.x, 50 * u);
            EXPECT_FLOAT_EQ(pairMark.sizeDelta.x, 5 * u);
            EXPECT_FLOAT_EQ(perfectMark.anchoredPosition.x, 52 * u);
            EXPECT_TRUE(perfectMark.object().activeSelf());
        } else {
            EXPECT_EQ(pairMark.anchoredPosition, (platform::Vec2{0, 0}));
            EXPECT_FLOAT_EQ(pairMark.sizeDelta.x, 0.0f);
            EXPECT_FLOAT_EQ(pairMark.sizeDelta.y, 40.0f);  // keeps its height
            EXPECT_FALSE(perfectMark.object().activeSelf());
        }
    }
}

TEST(RollDiceMeter, RandomStartStaysOnTheBar) {
    // Drawn from 40 up to 100 - 20 - 5 - 1; the scripted draws are clamped into the asked range.
    const std::pair<int, int> draws[] = {{99, 74}, {0, 40}, {57, 57}};
    for (auto [scripted, start] : draws) {
        MatchFixture f;
        f.panel->useRandomStart = true;
        f.h.random().scriptInts({scripted});
        f.EnterRollDice();
        f.Step(2);
        EXPECT_EQ(f.panel->diceMeterStartChance, start) << "scripted " << scripted;
    }
    // A start of 0 is laid out again, and drawn again, in every step before the first press.
    MatchFixture f;
    f.panel->useRandomStart = true;
    f.panel->minStartChance = 0;
    f.h.random().scriptInts({0, 0, 12});
    f.EnterRollDice();
    f.Step(5);
    EXPECT_EQ(f.panel->diceMeterStartChance, 12);
}

struct RollCase {
    int moves;  // arrow steps of 3 units before the release
    K kind;
    std::array<int, 2> dice;
};

TEST(RollDiceMeter, ReleaseRollsTheKindUnderTheArrow) {
    const RollCase cases[] = {
        {17, K::Perfect, {4, 4}},  // m 51: perfect, fraction 0.2
        {15, K::Random, {1, 2}},   // m 45: random, fraction 0.25
        {20, K::Random, {3, 5}},   // m 60: random, fraction 0.75
        {5, K::Unlucky, {1, 3}},   // m 15: unlucky, fraction 0.1875
        {27, K::Unlucky, {2, 1}},  // m 81: unlucky, fraction above 0.5
    };
    for (const RollCase& c : cases) {
        MatchFixture f;
        f.EnterRollDice();
        f.HoldAndRelease(c.moves);
        ASSERT_TRUE(f.roll->GetHasRollDiced()) << c.moves;
        EXPECT_EQ(f.roll->GetOutputType(), c.kind) << c.moves;
        EXPECT_EQ(f.panel->GetRollDiceOutputType(), c.kind) << c.moves;
        EXPECT_EQ(f.roll->GetRollDiceInput(), c.dice) << c.moves;
    }
}

TEST(RollDiceMeter, ATapWithoutAHeldStepDoesNotRoll) {
    MatchFixture f;
    f.EnterRollDice();
    f.Step(2);
    f.h.press({640, 400});
    f.h.release({640, 400});  // down and up within one frame: never held
    f.Step(3);
    EXPECT_FALSE(f.panel->hasInput);
    EXPECT_FALSE(f.roll->GetHasRollDiced());
}

TEST(RollDiceMeter, RefusedKindStartsTheAttemptOver) {
    MatchFixture f;
    f.panel->SetNotForceOutputType(K::Unlucky);
    f.EnterRollDice();
    f.HoldAndRelease(5);  // unlucky: refused
    EXPECT_FALSE(f.roll->GetHasRollDiced());
    EXPECT_FALSE(f.panel->hasInput);  // a fresh attempt
    EXPECT_EQ(f.panel->GetRollDiceOutputType(), K::None);
    EXPECT_TRUE(f.panelObject().activeInHierarchy());
    f.HoldAndRelease(17);  // perfect: rolled
    EXPECT_TRUE(f.roll->GetHasRollDiced());
    EXPECT_EQ(f.roll->GetOutputType(), K::Perfect);
}

TEST(RollDiceMeter, PressHeldAsThePanelOpensStillLaysOutTheZones) {
    MatchFixture f;
    f.h.press({640, 400});
    f.Step();
    f.EnterRollDice();
    f.Step(3);
    EXPECT_TRUE(f.panel->hasInput);
    EXPECT_EQ(f.panel->diceMeterStartChance, 40);
}

struct ResultCase {
    int moves;
    std::vector<int> presets;
    const char* effect;  // null: no text effect
    double effectLife;
    double handOver;
};

TEST(RollDiceMeter, TextEffectAndHandOverFollowTheResult) {
    const ResultCase cases[] = {
        {17, {6, 6}, "Perfect Effect", 4.0, 3.0},
        {17, {4, 4}, "Pair Effect", 2.0, 1.0},
        {5, {1, 3}, "Unlucky Effect", 2.0, 1.0},
        {15, {2, 5}, nullptr, 0.0, 1.0},
    };
    for (const ResultCase& c : cases) {
        MatchFixture f;
        f.roll->SetCustomRollDiceInput(c.presets);
        f.EnterRollDice();
        f.HoldAndRelease(c.moves);
        ASSERT_TRUE(
            f.h.stepUntil([&] { return f.panel->isEnded; }, 10, platform::Time::fixedDeltaTime));
        const double now = f.h.engine.time().time;
        int handOvers = 0;
        for (const platform::PendingCall& call : f.h.pending()) {
            if (call.owner != f.roll || call.name != "RollDiceMovePhase") continue;
            ++handOvers;
            EXPECT_NEAR(call.dueTime - now, c.handOver, 0.05) << c.presets[0];
        }
        EXPECT_EQ(handOvers, 1);
        f.roll->cancelInvoke();
        f.panelObject().setActive(false);  // as the next phase would; the effect keeps its own time
        platform::Object* effect = c.effect ? f.panelObject().findChild(c.effect) : nullptr;
        for (const char* name : {"Perfect Effect", "Pair Effect", "Unlucky Effect"}) {
            if (!c.effect || std::string(name) != c.effect) {
                EXPECT_EQ(f.panelObject().findChild(name), nullptr);
            }
        }
        if (!c.effect) continue;
        ASSERT_NE(effect, nullptr) << c.effect;
        const double age = f.h.engine.time().time - now;
        f.h.step(int((c.effectLife - age - 0.1) / 0.05), 0.05);
        EXPECT_NE(f.panelObject().findChild(c.effect), nullptr) << c.effect;
        f.h.step(4, 0.05);
        EXPECT_EQ(f.panelObject().findChild(c.effect), nullptr) << c.effect;
    }
}

// The panel finds its meter's parts once, when it is made; a meter that lacks one stops the scene
// with the part named, instead of a meter that silently never moves.
TEST(RollDiceMeter, AMeterWithoutOneOfItsPartsStopsTheScene) {
    const char* parts[] = {"Random Meter", "Pair Meter", "Perfect Meter", "Arrow"};
    for (const char* missing : parts) {
        Harness h;
        try {
            h.load([&](platform::Scene& scene) {
                platform::Object& p = scene.root().createChild("Roll Dice Panel");
                p.addComponent<platform::Animator>();
                p.addComponent<platform::AudioSource>();
                p.addComponent<PanelRollDiceBehaviour>();
                platform::Object& meter = p.createChild("Roll Dice Meter");
                meter.addComponent<platform::UiRect>();
                platform::Object& bar = meter.createChild("Bar");
                bar.addComponent<platform::UiRect>();
                for (const char* part : parts) {
                    if (std::string(part) != missing)
                        bar.createChild(part).addComponent<platform::UiRect>();
                }
            });
            ADD_FAILURE() << "a meter without '" << missing << "' was taken";
        } catch (const platform::SceneDataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Roll Dice Panel/Roll Dice Meter/Bar"), std::string::npos) << what;
            EXPECT_NE(what.find(std::string("'") + missing + "'"), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace mt::test
