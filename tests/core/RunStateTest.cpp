// The run state: every class-wide field starts from its default in each run, a run made inside
// another has its own values and gives the outer ones back at its end, and parts live as long
// as their run.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/MatchLog.h"
#include "core/RunState.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelBehaviour.h"
#include "progression/ProfileData.h"
#include "progression/ResultScreenBehaviour.h"

namespace mt {
namespace {

// Whether the class-wide fields of the current run hold their defaults.
void ExpectDefaults() {
    EXPECT_TRUE(setup().isCampaign);
    EXPECT_EQ(setup().playerIdTurn, -1);
    EXPECT_EQ(setup().aiDifficulty, 1);
    EXPECT_EQ(setup().playerName[2], "");
    EXPECT_FALSE(setup().playerIsBot[1]);
    EXPECT_EQ(profile().profile_coin, 0);
    EXPECT_FALSE(profile().map_unlocked[0]);
    EXPECT_TRUE(PanelBehaviour::userCanInput());
    EXPECT_EQ(GameplaySpeedController::gameSpeed(), 1);
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "hutan tropis");
    EXPECT_FALSE(LoadingScreenBehaviour::skipStoryline());
    EXPECT_EQ(ResultScreenBehaviour::mapRewardCoin(), 10000);
    EXPECT_FALSE(MatchLog::enabled());
}

void ChangeEverything() {
    setup().isCampaign = false;
    setup().playerIdTurn = 3;
    setup().aiDifficulty = 2;
    setup().playerName[2] = "Citra";
    setup().playerIsBot[1] = true;
    profile().profile_coin = 500;
    profile().map_unlocked[0] = true;
    PanelBehaviour::userCanInput() = false;
    GameplaySpeedController::gameSpeed() = 4;
    LoadingScreenBehaviour::changeScene() = "pantai";
    LoadingScreenBehaviour::skipStoryline() = true;
    ResultScreenBehaviour::mapRewardCoin() = 7;
    MatchLog::sink() = [](const std::string&) {};
}

// Run twice (in either order, shuffled or not): each run of the test starts from the defaults
// whatever the other left, with no fixture putting anything back.
class EveryTestStartsFresh : public testing::TestWithParam<int> {};

TEST_P(EveryTestStartsFresh, AndLeavesNothingForTheNext) {
    ExpectDefaults();
    ChangeEverything();
}

INSTANTIATE_TEST_SUITE_P(RunState, EveryTestStartsFresh, testing::Values(1, 2));

TEST(RunState, ARunMadeInsideAnotherHasItsOwnValuesAndGivesTheOuterOnesBack) {
    ChangeEverything();
    {
        RunState inner;
        EXPECT_EQ(&RunState::Current(), &inner);
        ExpectDefaults();
        ChangeEverything();
        setup().aiDifficulty = 0;
    }
    EXPECT_EQ(setup().aiDifficulty, 2);
    EXPECT_EQ(profile().profile_coin, 500);
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "pantai");
}

// A part is made on first use and ended with its run, the last made first.
TEST(RunState, PartsLiveAsLongAsTheirRunAndEndInReverse) {
    struct First {
        int value = 1;
        std::vector<std::string>* ended = nullptr;
        ~First() { ended->push_back("first"); }
    };
    struct Second {
        std::vector<std::string>* ended = nullptr;
        ~Second() { ended->push_back("second"); }
    };
    std::vector<std::string> ended;
    {
        RunState run;
        EXPECT_EQ(run.part<First>().value, 1);
        run.part<First>().value = 5;
        run.part<First>().ended = &ended;
        run.part<Second>().ended = &ended;
        EXPECT_EQ(run.part<First>().value, 5);  // the same part, not a new one
        EXPECT_TRUE(ended.empty());
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"second", "first"}));
}

TEST(RunStateDeathTest, WithoutARunTheFirstUseStopsAndSaysSo) {
    EXPECT_DEATH(
        {
            // Another thread has no run of its own.
            std::thread([] { setup().aiDifficulty = 3; }).join();
        },
        "no run state on this thread");
}

}  // namespace
}  // namespace mt
