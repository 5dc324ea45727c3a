// The campaign played headless through the real result screen, from a new profile to its end.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CampaignRun.h"
#include "content/ContentLoader.h"
#include "core/MatchSetup.h"
#include "core/RunState.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "platform/Engine.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "scenes/GameScenes.h"
#include "tests/Harness.h"

namespace mt {
namespace {

const content::GameContent& Shipped() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

struct Played {
    int code = -1;
    std::string out;
    std::vector<std::string> lines;  // the per-match lines
    ProfileData profile;             // the profile as the run left it
};

// Plays the campaign from a new profile with this seed, for at most `frames` frames.
Played PlayCampaign(unsigned long long seed, std::optional<long long> frames,
                    platform::MemoryPreferenceStore& store) {
    RunState run;  // a program run of its own
    test::Harness h;
    GameContext context(&store, &h.engine.gameServices());
    profile().LoadMapData();
    profile().LoadCharacterData();
    profile().LoadProfileData();
    h.engine.setHeadless(true);
    scenes::RegisterGameScenes(h.engine, Shipped());
    if (!h.engine.hasScene("loading")) {
        h.engine.registerScene("loading", [](platform::Scene& s) {
            s.root().createChild("Loading").addComponent<LoadingScreenBehaviour>();
        });
    }
    app::Options options;
    options.profile = "named";  // progress goes to the bound store
    options.frames = frames;
    // As --seed gives it: the engine's numbers start from it.
    options.seed = seed;
    Played p;
    testing::internal::CaptureStdout();
    p.code = app::RunCampaign(h.engine, Shipped(), options);
    p.out = testing::internal::GetCapturedStdout();
    std::istringstream in(p.out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("match ", 0) == 0) p.lines.push_back(line);
    }
    p.profile = profile();
    return p;
}

TEST(CampaignRun, ANewProfilePlaysEveryMapInOrderToTheEnd) {
    platform::MemoryPreferenceStore store;
    const Played p = PlayCampaign(5, std::nullopt, store);
    EXPECT_EQ(p.code, 0) << p.out;
    EXPECT_EQ(p.profile.profile_campaign_lastMap, 9) << p.out;
    for (int m = 0; m < AVAILABLE_CAMPAIGN_MAP; ++m)
        EXPECT_TRUE(p.profile.map_unlocked[std::size_t(m)]);
    EXPECT_EQ(store.committed().at("profile_campaign_lastMap"),
              platform::MemoryPreferenceStore::Value(9));
    EXPECT_NE(p.out.find("campaign complete"), std::string::npos) << p.out;
    // Each map is played until it is won, then the next one.
    static const std::regex line(R"(^match (\d+) map (\d) \D+ place (\d) .*)");
    int expectedMap = 0;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(p.lines[i], m, line)) << p.lines[i];
        EXPECT_EQ(std::stoi(m[1]), int(i) + 1);
        EXPECT_EQ(std::stoi(m[2]), expectedMap) << p.lines[i];
        if (m[3] == "1") ++expectedMap;
    }
    EXPECT_EQ(expectedMap, 9);
}

TEST(CampaignRun, OneSeedPlaysTheSameCampaignAndTheFrameLimitStopsIt) {
    platform::MemoryPreferenceStore a, b, c;
    const Played first = PlayCampaign(9, 40000, a);
    const Played again = PlayCampaign(9, 40000, b);
    const Played other = PlayCampaign(10, 40000, c);
    ASSERT_GE(first.lines.size(), 3u) << first.out;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.lines, other.lines);
    EXPECT_NE(first.out.find("campaign stopped"), std::string::npos) << first.out;
    EXPECT_EQ(first.code, 0);
}

}  // namespace
}  // namespace mt
