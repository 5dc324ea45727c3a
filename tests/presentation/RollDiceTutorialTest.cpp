// The dice lesson: hints, shaking after a failed attempt, widening the zones, counting perfects.

#include <gtest/gtest.h>

#include "tests/presentation/PresentationFixtures.h"

namespace mt::test {
namespace {

using K = RollDiceOutputType;
using Step = RollDiceTutorialState;

platform::Object& Hint(const MatchFixture& f, const char* name) {
    return *f.panelObject().findChild(name);
}

// Ends this attempt and opens the next, as a fresh entry into the roll phase does.
void NextAttempt(MatchFixture& f) {
    f.roll->cancelInvoke();
    f.EnterRollDice();
    f.Step(2);
}

TEST(RollDiceTutorial, AFailedAttemptShakesTheHintsWhenTheNextOpens) {
    const std::pair<int, bool> attempts[] = {{5, true},
                                             {15, false}};  // unlucky fails, random succeeds
    for (auto [moves, shakes] : attempts) {
        MatchFixture f({false, true, true, true}, true);
        f.EnterRollDice();
        f.Step(2);
        EXPECT_TRUE(Hint(f, "Tutorial Roll Dice Random").activeSelf());
        EXPECT_FALSE(Hint(f, "Tutorial Roll Dice Perfect").activeSelf());
        f.HoldAndRelease(moves);
        f.Step();
        EXPECT_EQ(f.tutorial->hasWrong, shakes) << moves;
        NextAttempt(f);
        EXPECT_EQ(Hint(f, "Tutorial Roll Dice Random")
                      .getComponent<platform::Animator>()
                      ->currentStateName(),
                  shakes ? "Shake" : "Idle")
            << moves;
    }
}

TEST(RollDiceTutorial, OnlyARandomRollWidensTheZones) {
    MatchFixture f({false, true, true, true}, true);
    f.tutorial->rollDiceTutorialState = Step::RandomRollDice;
    f.EnterRollDice();
    f.HoldAndRelease(17);  // perfect: not what this step asks for
    f.Step();
    EXPECT_EQ(f.tutorial->rollDiceTutorialState, Step::RandomRollDice);
    EXPECT_EQ(f.panel->perfectChance, 5);
    EXPECT_EQ(f.panel->randomChance, 20);

    NextAttempt(f);
    f.HoldAndRelease(15);  // random
    f.Step(3);
    EXPECT_EQ(f.tutorial->rollDiceTutorialState, Step::PerfectRollDice);
    // The rest of this successful attempt no longer counts as wrong under the new step.
    EXPECT_FALSE(f.tutorial->hasWrong);
    // With the start at 40 the random zone now spans 40 to 90 and the perfect zone 59 to 71.
    NextAttempt(f);
    ASSERT_EQ(f.panel->diceMeterStartChance, 40);
    const std::pair<float, K> zones[] = {
        {39.9f, K::Unlucky}, {40.0f, K::Random}, {58.9f, K::Random}, {59.0f, K::Perfect},
        {70.9f, K::Perfect}, {71.0f, K::Random}, {89.9f, K::Random}, {90.0f, K::Unlucky}};
    for (auto [meter, kind] : zones) {
        f.panel->diceMeter = meter;
        EXPECT_EQ(f.panel->GetMeterOutputType(), kind) << meter;
    }
    EXPECT_TRUE(Hint(f, "Tutorial Roll Dice Perfect").activeSelf());
    EXPECT_FALSE(Hint(f, "Tutorial Roll Dice Random").activeSelf());
}

TEST(RollDiceTutorial, CountsOnePerfectRollPerAttemptThenEnds) {
    MatchFixture f({false, true, true, true}, true);
    f.tutorial->rollDiceTutorialState = Step::PerfectRollDice;
    f.EnterRollDice();
    f.HoldAndRelease(17);
    f.Step(5);
    EXPECT_EQ(f.tutorial->doneCount, 1);
    NextAttempt(f);
    f.HoldAndRelease(17);
    f.Step();
    EXPECT_EQ(f.tutorial->doneCount, 0);
    f.Step();
    EXPECT_EQ(f.tutorial->rollDiceTutorialState, Step::Done);
}

TEST(RollDiceTutorial, DoesNothingOnAComputerSeat) {
    MatchFixture f({false, true, true, true}, true);
    f.tutorial->rollDiceTutorialState = Step::RandomRollDice;
    f.seats->currentPlayer = 1;
    f.Step();                       // the panels learn that a computer has the turn
    f.h.random().scriptInts({99});  // the computer rolls random, the kind this step asks for
    f.EnterRollDice();
    ASSERT_TRUE(f.h.stepUntil([&] { return f.roll->GetHasRollDiced(); }, 80,
                              platform::Time::fixedDeltaTime));
    f.Step(3);
    EXPECT_FALSE(Hint(f, "Tutorial Roll Dice Random").activeSelf());
    EXPECT_FALSE(Hint(f, "Tutorial Roll Dice Perfect").activeSelf());
    EXPECT_EQ(f.tutorial->rollDiceTutorialState, Step::RandomRollDice);
    EXPECT_FALSE(f.tutorial->hasWrong);
    EXPECT_EQ(f.panel->randomChance, 20);
}

}  // namespace
}  // namespace mt::test
