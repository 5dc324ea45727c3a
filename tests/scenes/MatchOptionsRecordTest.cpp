// The options that change what a match does with a person's input (the duels, the rush, the
// meter) are taken from the profile when the match is set up, travel in its record, and come
// back from the record whatever the profile says by then.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "core/MatchRecord.h"
#include "core/MatchSetup.h"
#include "progression/ProfileData.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchRecordSetup.h"

namespace mt {
namespace {

const content::GameContent& Shipped() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

TEST(MatchOptionsRecordTest, TheProfilesMatchOptionsReachTheSetUpTheRecordAndItsReplay) {
    struct Case {
        int duels;
        bool rushByTap;
        bool meterAtNormal;
    } cases[] = {
        {0, false, false}, {1, false, false}, {0, true, false}, {0, false, true}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.duels) + " " + std::to_string(c.rushByTap) + " " +
                     std::to_string(c.meterAtNormal));
        profile().settings_duel_difficulty = c.duels;
        profile().settings_rush_by_tap = c.rushByTap;
        profile().settings_meter_normal_speed = c.meterAtNormal;
        scenes::SetupPlayerMatch(Shipped(), 0);
        EXPECT_EQ(setup().duelDifficulty, c.duels);
        EXPECT_EQ(setup().rushByTap, c.rushByTap);
        EXPECT_EQ(setup().meterAtNormalSpeed, c.meterAtNormal);

        MatchRecord header = scenes::RecordHeaderFromSetup(Shipped(), 0);
        std::string error;
        auto read = ParseRecord(FormatRecord(header), error);
        ASSERT_TRUE(read) << error;

        // The player changes every option after the match; its replay plays as it was set up.
        profile().settings_duel_difficulty = 1 - c.duels;
        profile().settings_rush_by_tap = !c.rushByTap;
        profile().settings_meter_normal_speed = !c.meterAtNormal;
        setup().ResetSetup();
        ASSERT_TRUE(scenes::ApplyRecordSetup(Shipped(), *read, error)) << error;
        EXPECT_EQ(setup().duelDifficulty, c.duels);
        EXPECT_EQ(setup().rushByTap, c.rushByTap);
        EXPECT_EQ(setup().meterAtNormalSpeed, c.meterAtNormal);
    }
}

}  // namespace
}  // namespace mt
