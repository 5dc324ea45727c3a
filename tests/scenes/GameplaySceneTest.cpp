// The shipped match scene, end to end: four computer seats on the first map.

#include <gtest/gtest.h>

#include <regex>

#include "content/ContentLoader.h"
#include "board/CharacterManagerBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "scenes/GameScenes.h"
#include "tests/Harness.h"

namespace {

const mt::content::GameContent& Shipped() {
    static const mt::content::GameContent content = mt::content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

std::vector<std::string> PlayTrace(unsigned long long seed, int frames) {
    mt::MatchLogCapture log;
    mt::test::Harness h;
    h.random().setSeed(seed);
    mt::scenes::RegisterGameScenes(h.engine, Shipped());
    mt::scenes::SetupHeadlessMatch(Shipped(), 0);
    h.engine.loadSceneNow(mt::scenes::GameplaySceneName(Shipped().maps[0]));
    std::vector<std::string> lines;
    mt::MatchLog::sink = [&](const std::string& l) {
        lines.push_back(std::to_string(h.engine.time().frameCount) + " " + l);
    };
    h.step(frames);
    mt::MatchLog::sink = nullptr;
    return lines;
}

TEST(GameplayScene, SameSeedSameMatchAndOtherSeedOtherMatch) {
    auto a = PlayTrace(7, 4000);
    auto b = PlayTrace(7, 4000);
    auto c = PlayTrace(8, 4000);
    ASSERT_GT(a.size(), 50u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(GameplayScene, SeatsTakeTurnsInOrderAndTheCycleCountsUp) {
    mt::MatchLogCapture log;
    mt::test::Harness h;
    h.random().setSeed(11);
    mt::scenes::RegisterGameScenes(h.engine, Shipped());
    mt::scenes::SetupHeadlessMatch(Shipped(), 0);
    h.engine.loadSceneNow(mt::scenes::GameplaySceneName(Shipped().maps[0]));
    auto* manager = h.engine.scene()->findComponent<mt::GameplayManagerBehaviour>();
    ASSERT_NE(manager, nullptr);
    std::vector<int> seatsAtTurnStart;
    int lastTurnText = 1;
    bool turnTextsAscend = true;
    auto* cm = h.engine.scene()->findComponent<mt::CharacterManagerBehaviour>();
    mt::MatchLog::sink = [&](const std::string& l) {
        if (l == "phase CheckStates") seatsAtTurnStart.push_back(cm->GetCurrentPlayer());
        static const std::regex turn("text Turn-([0-9]+)");
        std::smatch m;
        if (std::regex_search(l, m, turn)) {
            int n = std::stoi(m[1]);
            turnTextsAscend &= n == lastTurnText + 1;
            lastTurnText = n;
        }
    };
    h.step(12000);
    mt::MatchLog::sink = nullptr;
    ASSERT_GT(seatsAtTurnStart.size(), 8u);
    // CheckStates also opens again after a card; without cards each opening is a new turn.
    for (std::size_t i = 1; i < seatsAtTurnStart.size(); ++i) {
        EXPECT_EQ(seatsAtTurnStart[i], (seatsAtTurnStart[i - 1] + 1) % 4) << "turn " << i;
    }
    EXPECT_GE(lastTurnText, 3);
    EXPECT_TRUE(turnTextsAscend);
}

}  // namespace
