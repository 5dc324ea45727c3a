// The window's replay controls: pause holds the frame, speeds step more or fewer record frames
// per window frame, and "next phase" plays on to the next phase and holds there.

#include <gtest/gtest.h>

#include "app/Replay.h"
#include "content/ContentLoader.h"
#include "core/MatchSetup.h"
#include "core/RecordPlayer.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "progression/GameContext.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchRecordSetup.h"

namespace mt {
namespace {

const content::GameContent& Shipped() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

class ReplayViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setHeadless(true);
        scenes::RegisterGameScenes(engine, Shipped());
        // Four computer seats playing on their own for a minute: no input needed.
        scenes::SetupHeadlessMatch(Shipped(), 0);
        record = scenes::RecordHeaderFromSetup(Shipped(), 0);
        record.seed = 3;
        record.frameTicks.assign(3600, 1000000);
        player.Start(scenes::GameplaySceneName(Shipped().maps.front()));
    }

    GameplayPhase Phase() {
        return engine.scene()->findComponent<GameplayManagerBehaviour>()->GetCurrentPhase();
    }

    GameContext quiet{nullptr, nullptr};
    platform::Engine engine;
    MatchRecord record;
    RecordPlayer player{engine, record};
    app::ReplayViewer viewer{player};
};

TEST_F(ReplayViewerTest, PauseAndSpeedSetHowManyFramesAWindowFramePlays) {
    viewer.Advance(engine);
    EXPECT_EQ(player.FramesPlayed(), 1);
    viewer.Pause();
    for (int i = 0; i < 5; ++i) viewer.Advance(engine);
    EXPECT_EQ(player.FramesPlayed(), 1);
    EXPECT_NE(viewer.Title(engine).find("paused"), std::string::npos) << viewer.Title(engine);
    viewer.Pause();
    viewer.Faster();
    viewer.Faster();
    EXPECT_EQ(viewer.Speed(), 4.0);
    viewer.Advance(engine);
    EXPECT_EQ(player.FramesPlayed(), 5);
    // Slower than real time, a record frame every few window frames.
    for (int i = 0; i < 5; ++i) viewer.Slower();
    EXPECT_EQ(viewer.Speed(), 0.125);
    for (int i = 0; i < 16; ++i) viewer.Advance(engine);
    EXPECT_EQ(player.FramesPlayed(), 7);
    // The fastest runs to the record's end and stops there.
    for (int i = 0; i < 20; ++i) viewer.Faster();
    for (int i = 0; i < 20; ++i) viewer.Advance(engine);
    EXPECT_TRUE(player.AtEnd());
    EXPECT_EQ(player.FramesPlayed(), 3600);
    EXPECT_NE(viewer.Title(engine).find("end"), std::string::npos);
}

TEST_F(ReplayViewerTest, NextPhasePlaysToTheNextPhaseAndHolds) {
    viewer.Advance(engine);
    for (int step = 0; step < 6; ++step) {
        const GameplayPhase before = Phase();
        const long long at = player.FramesPlayed();
        viewer.NextPhase();
        viewer.Advance(engine);
        EXPECT_NE(Phase(), before) << "step " << step;
        EXPECT_GT(player.FramesPlayed(), at);
        EXPECT_TRUE(viewer.Paused());
        // Held there until asked again.
        const long long held = player.FramesPlayed();
        viewer.Advance(engine);
        EXPECT_EQ(player.FramesPlayed(), held);
    }
}

// The bar's jump plays on to that share of the record, paused or not, and keeps the pause; a
// share already behind is left alone.
TEST_F(ReplayViewerTest, AJumpPlaysOnToThatShareOfTheRecordAndNeverBack) {
    viewer.Advance(engine);
    viewer.Pause();
    viewer.JumpTo(0.5);
    EXPECT_TRUE(viewer.Jumping());
    EXPECT_NE(viewer.Title(engine).find("jumping"), std::string::npos) << viewer.Title(engine);
    viewer.Advance(engine);
    EXPECT_EQ(player.FramesPlayed(), 1800);
    EXPECT_FALSE(viewer.Jumping());
    EXPECT_TRUE(viewer.Paused()) << "the pause holds at the new place";
    viewer.Advance(engine);
    EXPECT_EQ(player.FramesPlayed(), 1800);
    viewer.JumpTo(0.25);
    EXPECT_FALSE(viewer.Jumping()) << "behind: nothing to do";
    viewer.Advance(engine);
    EXPECT_EQ(player.FramesPlayed(), 1800);
    // Past the end is the end.
    viewer.JumpTo(7.0);
    viewer.Advance(engine);
    EXPECT_TRUE(player.AtEnd());
    EXPECT_EQ(player.FramesPlayed(), 3600);
}

}  // namespace
}  // namespace mt
