/*
 * Checks what the match reports of Achievement do: the ids they unlock, the progress they pass on
 * and how often they save. The reports are static and take their circumstances from setup() and
 * profile(), so a test sets those first, then reports, then asks the services and the store what
 * arrived. The fixture keeps both in memory; the commit test builds its own on a SQLite file, to
 * count commits and read the result back after reopening.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/RunState.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/LocalGameServices.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "progression/Achievement.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "tests/TempDir.h"

namespace mt {
namespace {

// Unlocked() asks about these ids and no others, so an id missing here could be unlocked by
// mistake without the table test noticing.
const char* const kAllIds[] = {
    "lets_go_to_the_school", "lets_play_together",           "lets_play_together_2",
    "why_the_dice_is_cube",  "mommy_i_win_yeaaay",           "i_lose_because_youre_cheating",
    "im_speedrunner",        "its_really_tough_competition", "secret_ninjutsu",
    "anyone_want_snack",     "dont_forget_to_pay_debt",      "lets_play_skipping_rope",
};

// UpdateCardUsed accepts these local types, so that form of it is a template that finds playerId
// and cardType by name; renaming either field stops the test compiling.
struct FakeCharacter {
    int playerId;
};
struct FakeCard {
    int cardType;
};

// The context is given the addresses of the store and the services, so they are declared before it
// and TearDown drops it while both still exist.
class AchievementTest : public ::testing::Test {
protected:
    void SetUp() override { context.emplace(&store, &services); }
    void TearDown() override { context.reset(); }
    static std::set<std::string> Unlocked(const platform::GameServices& from) {
        std::set<std::string> out;
        for (const char* id : kAllIds) {
            if (from.isUnlocked(id)) out.insert(id);
        }
        return out;
    }
    std::set<std::string> Unlocked() const { return Unlocked(services); }
    platform::MemoryPreferenceStore store;
    platform::LocalGameServices services;
    std::optional<GameContext> context;
};

// Which unlocks each report makes, in and outside the campaign, for humans and computers.
TEST_F(AchievementTest, EachReportUnlocksExactlyItsAchievements) {
    struct Case {
        const char* name;
        bool campaign;
        std::function<void()> report;
        std::set<std::string> expected;
    };
    // Turn 29 counts as fast and turn 30 as long, so the line between im_speedrunner and
    // its_really_tough_competition runs there. That pair needs no campaign, while the win and loss
    // ids do. For cards, type 5 with the special flag or type 4 without it unlocks nothing. Seat 2
    // is the computer, and seat -1 must not reach playerIsBot as an index.
    const std::vector<Case> cases = {
        {"campaign start", true, [] { Achievement::UpdateGameStats(); }, {"lets_go_to_the_school"}},
        {"human pair in campaign",
         true,
         [] { Achievement::UpdateRollDiceStats(1, true); },
         {"why_the_dice_is_cube"}},
        {"human no pair", true, [] { Achievement::UpdateRollDiceStats(1, false); }, {}},
        {"computer pair in campaign", true, [] { Achievement::UpdateRollDiceStats(2, true); }, {}},
        {"pair outside campaign", false, [] { Achievement::UpdateRollDiceStats(1, true); }, {}},
        {"campaign win turn 29",
         true,
         [] { Achievement::UpdateWinStats(true, 29); },
         {"mommy_i_win_yeaaay", "im_speedrunner"}},
        {"campaign win turn 31",
         true,
         [] { Achievement::UpdateWinStats(true, 31); },
         {"mommy_i_win_yeaaay", "its_really_tough_competition"}},
        {"campaign loss turn 30",
         true,
         [] { Achievement::UpdateWinStats(false, 30); },
         {"i_lose_because_youre_cheating", "its_really_tough_competition"}},
        {"free play end turn 5",
         false,
         [] { Achievement::UpdateWinStats(true, 5); },
         {"im_speedrunner"}},
        {"free play end turn 30",
         false,
         [] { Achievement::UpdateWinStats(false, 30); },
         {"its_really_tough_competition"}},
        {"human special type 4",
         false,
         [] { Achievement::UpdateCardUsed(0, 4, true); },
         {"secret_ninjutsu"}},
        {"human special type 6",
         true,
         [] { Achievement::UpdateCardUsed(0, 6, true); },
         {"anyone_want_snack"}},
        {"human special type 8",
         false,
         [] { Achievement::UpdateCardUsed(3, 8, true); },
         {"dont_forget_to_pay_debt"}},
        {"human special type 10",
         false,
         [] { Achievement::UpdateCardUsed(1, 10, true); },
         {"lets_play_skipping_rope"}},
        {"human special type 5", false, [] { Achievement::UpdateCardUsed(0, 5, true); }, {}},
        {"human normal type 4", false, [] { Achievement::UpdateCardUsed(0, 4, false); }, {}},
        {"computer special type 4", false, [] { Achievement::UpdateCardUsed(2, 4, true); }, {}},
        {"seat outside the table", false, [] { Achievement::UpdateCardUsed(-1, 4, true); }, {}},
        {"piece and card records",
         false,
         [] { Achievement::UpdateCardUsed(FakeCharacter{1}, FakeCard{10}, true); },
         {"lets_play_skipping_rope"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LocalGameServices fresh;
        Achievement::SetServices(fresh);
        setup().isCampaign = c.campaign;
        // Seat 1 has the turn in every case, yet cards from seats 0 and 3 still unlock: for cards
        // the seat passed in decides, not the turn.
        setup().playerIdTurn = 1;
        setup().playerIsBot = {false, false, true, false};
        c.report();
        EXPECT_EQ(Unlocked(fresh), c.expected);
    }
}

TEST_F(AchievementTest, CampaignStartCountsNoFreePlayMatch) {
    setup().isCampaign = true;
    Achievement::UpdateGameStats();
    EXPECT_EQ(profile().achievement_multiplayer_play_count, 0);
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_EQ(services.progress("lets_play_together"), 0);
}

// Each free-play start saves the counter and reports where the progress stands, not a sum.
TEST_F(AchievementTest, FreePlayStartsReportProgressFromTheSavedCounter) {
    setup().isCampaign = false;
    // Match n gives n * 20 for the first id and n * 10 for the second. The figures run on past
    // 100: match 11 reports 220 and 110.
    const int expected5[] = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220};
    const int expected10[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
    for (int match = 1; match <= 11; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        Achievement::UpdateGameStats();
        EXPECT_EQ(store.saveCount(), match);
        EXPECT_EQ(store.committed().at("achievement_multiplayer_play_count"),
                  platform::MemoryPreferenceStore::Value(match));
        EXPECT_EQ(services.progress("lets_play_together"), expected5[match - 1]);
        EXPECT_EQ(services.progress("lets_play_together_2"), expected10[match - 1]);
    }
    // Progress beyond 100 is not an unlock as isUnlocked tells it: both ids have passed 100 here
    // and still do not count as unlocked.
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(AchievementTest, ProgressRoundsDownAndReportingAgainChangesNothing) {
    setup().isCampaign = false;
    profile().achievement_multiplayer_play_count = 2;  // the third match: 60 and 30
    Achievement::UpdateGameStats();
    EXPECT_EQ(services.progress("lets_play_together"), 60);
    EXPECT_EQ(services.progress("lets_play_together_2"), 30);

    // A profile restored from an older copy counts lower than the platform already has.
    profile().achievement_multiplayer_play_count = 0;
    // The count goes from 0 to 1, which by itself would report 20 and 10; the services keep the
    // higher 60 and 30.
    Achievement::UpdateGameStats();
    EXPECT_EQ(services.progress("lets_play_together"), 60);
    EXPECT_EQ(services.progress("lets_play_together_2"), 30);
}

TEST_F(AchievementTest, UnlockingTwiceAnnouncesOnce) {
    int announced = 0;
    services.onUnlocked = [&](std::string_view) { ++announced; };
    setup().isCampaign = true;
    Achievement::UpdateGameStats();
    Achievement::UpdateGameStats();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(services.isUnlocked("lets_go_to_the_school"));
}

TEST_F(AchievementTest, WithoutServicesReportsAreLostButTheCounterStillCounts) {
    Achievement::UnbindServices();
    setup().isCampaign = false;
    Achievement::UpdateGameStats();
    // With no services bound this has nowhere to report to. It must not save either, so the save
    // count below stays at the one made by the match start.
    Achievement::UpdateWinStats(true, 3);
    EXPECT_EQ(profile().achievement_multiplayer_play_count, 1);
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_TRUE(Unlocked().empty());
}

// With the real profile, a match start's counter and the progress it drives reach the disk in one
// commit, and so do a match end's unlocks: a crash keeps all of them or none.
TEST(AchievementSaves, EachReportIsOneCommitOfTheProfile) {
    struct Case {
        const char* name;
        bool campaign;
        std::function<void()> report;
        std::vector<std::string> unlocked;
    };
    const std::vector<Case> cases = {
        {"free-play start", false, [] { Achievement::UpdateGameStats(); }, {}},
        {"campaign win",
         true,
         [] { Achievement::UpdateWinStats(true, 12); },
         {"mommy_i_win_yeaaay", "im_speedrunner"}},
        {"free-play end",
         false,
         [] { Achievement::UpdateWinStats(false, 40); },
         {"its_really_tough_competition"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunState run;  // each case a program run of its own
        mt::test::TempDir dir("mt-achievements");
        const std::string path = dir.file("profile.db");
        // Set after the new run is made, because setup() and profile() belong to the current run.
        // With 4 matches already counted, the free-play start makes the fifth.
        setup().isCampaign = c.campaign;
        profile().achievement_multiplayer_play_count = 4;
        {
            // This scope ends before the file is opened again, so the checks after it read what is
            // on disk, not what is in memory.
            platform::SqlitePreferenceStore store(path);
            // Given the store, the services keep unlocks and progress in the same database;
            // without that, one commit could not cover them and the counter together.
            platform::LocalGameServices services(store);
            ASSERT_TRUE(services.persistent()) << services.lastError();
            GameContext context(&store, &services);
            int commits = 0;
            // Installed once the store, services and context are set up, so that commits made
            // while opening do not count. Returning 0 lets the commit go ahead; anything else
            // would turn it into a rollback.
            sqlite3_commit_hook(
                store.handle(),
                [](void* count) {
                    ++*static_cast<int*>(count);
                    return 0;
                },
                &commits);
            c.report();
            EXPECT_EQ(commits, 1);
        }
        platform::SqlitePreferenceStore reopened(path);
        platform::LocalGameServices services(reopened);
        // True for the free-play start alone: 4 + 1 = 5 matches, hence 5 * 20 = 100 and 5 * 10 =
        // 50.
        if (!c.campaign && c.unlocked.empty()) {
            EXPECT_EQ(reopened.getInt("achievement_multiplayer_play_count", 0), 5);
            EXPECT_EQ(services.progress("lets_play_together"), 100);
            EXPECT_EQ(services.progress("lets_play_together_2"), 50);
        }
        for (const std::string& id : c.unlocked) EXPECT_TRUE(services.isUnlocked(id)) << id;
    }
}

// A counter at the very top keeps counting without wrapping round.
TEST_F(AchievementTest, ACounterAtItsLimitStaysThere) {
    setup().isCampaign = false;
    profile().achievement_multiplayer_play_count = INT_MAX;
    // One more would overflow an int, so the count stays put. The exact progress is left open;
    // above 100 shows that multiplying so large a count did not wrap to a negative figure.
    Achievement::UpdateGameStats();
    EXPECT_EQ(profile().achievement_multiplayer_play_count, INT_MAX);
    EXPECT_GT(services.progress("lets_play_together"), 100);
}

}  // namespace
}  // namespace mt
