// The result step after a campaign match: unlocks, the saved campaign, coins and progress.

#include <gtest/gtest.h>

#include <string>

#include "core/MatchSetup.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/CampaignStage.h"
#include "progression/ProfileData.h"
#include "progression/ResultScreenBehaviour.h"
#include "tests/Harness.h"

namespace mt {
namespace {

// Stands in for the campaign set-up beside the result step and counts its calls.
class FakeCampaign : public platform::Component, public CampaignStage {
public:
    // Counts each call and reports success, so a test can tell both what the result step returned
    // and whether it asked for a map at all.
    bool ContinueButton() override {
        ++calls;
        return true;
    }
    int calls = 0;
};

// Levels unlock at maps 2, 4 and 8 (the fixture's own, so each rule shows plainly).
SeatCharacter Character(int type) {
    SeatCharacter c;
    c.characterType = type;
    c.characterName = "Char " + std::to_string(type);
    // Indexed by level, so the loop below relies on MAX_CHARACTER_LEVEL being no more than the
    // four entries here.
    const int need[] = {0, 2, 4, 8};
    for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
        c.characterLevels[std::size_t(l)].levelItemName = "Item " + std::to_string(l);
        c.characterLevels[std::size_t(l)].mapIdRequirement = need[l];
        c.characterLevels[std::size_t(l)].coinRequirement = 1000 * l;
    }
    return c;
}

// A test sets the profile, then calls Seats and Outcome, and calls Open last, because the result
// step runs during Open and works from what was set before it.
class ResultStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store goes in before the three loads so that they read this empty one. Each test
        // then starts from default values, such as zero coins, and saves land where Saved can see
        // them.
        ProfileData::SetStore(store);
        profile().LoadMapData();
        profile().LoadCharacterData();
        profile().LoadProfileData();
    }
    // Seats 0-3 play the given types; the owner sits in `owner`.
    void Seats(int owner, std::array<int, MAX_PLAYER> types) {
        // The owner is a seat index, not a character type: owner 1 with types {0, 2, 1, 3} credits
        // the match to character 2.
        setup().playerIdTurn = owner;
        for (int s = 0; s < MAX_PLAYER; ++s)
            setup().initialCharacterData[std::size_t(s)] = Character(types[std::size_t(s)]);
    }
    // Places count from zero, so 0 is a win and anything higher a loss.
    void Outcome(int place, int perfect, int reward) {
        ResultScreenBehaviour::playerOrder() = place;
        ResultScreenBehaviour::gamePerfectCount() = perfect;
        ResultScreenBehaviour::mapRewardCoin() = reward;
    }
    // Opens a result scene: the step runs on activation.
    ResultScreenBehaviour& Open() {
        // Each call loads a new scene and points `campaign` at that scene's fake, so use the
        // returned reference and the pointer only until the next Open.
        h.load([this](platform::Scene& s) {
            auto& o = s.root().createChild("Result Screen");
            campaign = &o.addComponent<FakeCampaign>();
            o.addComponent<ResultScreenBehaviour>();
        });
        return *h.engine.scene()->findComponent<ResultScreenBehaviour>();
    }
    // The fallback is a value no test expects, so a key that was never written fails the check
    // instead of passing as zero.
    int Saved(const std::string& key) const { return store.getInt(key, -1000); }
    std::string SavedText(const std::string& key) const { return store.getString(key, "?"); }

    // Declared before the harness so that it is destroyed after it; the profile is still using
    // this store while the harness is torn down.
    platform::MemoryPreferenceStore store;
    test::Harness h;
    FakeCampaign* campaign = nullptr;
};

TEST_F(ResultStepTest, AWinOpensTheMapMovesTheCampaignOnPaysAndAnnouncesTheLevel) {
    // Map 3 is the one just won: it opens, and both the campaign and character 2 move on to 4,
    // which is exactly what level 2 requires.
    profile().profile_campaign_lastMap = 3;
    profile().character_campaign_lastMapUnlocked[2] = 3;
    profile().profile_coin = 500;
    Seats(1, {0, 2, 1, 3});
    Outcome(0, 3, 17500);
    ResultScreenBehaviour& r = Open();

    EXPECT_TRUE(profile().map_unlocked[3]);
    EXPECT_EQ(profile().profile_campaign_lastMap, 4);
    EXPECT_EQ(profile().profile_campaign_playerId, 1);
    EXPECT_EQ(profile().profile_campaign_lastCharacters, (std::array<int, 4>{0, 2, 1, 3}));
    EXPECT_EQ(r.GetRewardCoin(), 17500);
    EXPECT_EQ(r.GetPerfectRollDiceRewardCoin(), 300);
    // Three perfect rolls at 100 each add 300 to the 17500 reward; with the 500 already held, the
    // profile ends at 18300.
    EXPECT_EQ(r.GetTotalCoin(), 17800);
    EXPECT_EQ(profile().profile_coin, 18300);
    EXPECT_EQ(profile().character_campaign_lastMapUnlocked[2], 4);
    ASSERT_NE(r.GetNewCharacterLevel(), nullptr);
    EXPECT_EQ(r.GetNewCharacterLevel()->GetLevelItemName(), "Item 2");
    EXPECT_EQ(r.GetNewCharacterUnlocked(), "");
    // Every group reached the store, not only the fields in memory.
    EXPECT_EQ(SavedText("map_unlocked3"), "True");
    EXPECT_EQ(Saved("profile_campaign_lastMap"), 4);
    EXPECT_EQ(Saved("profile_coin"), 18300);
    EXPECT_EQ(Saved("profile_campaign_lastCharacter1"), 2);
    EXPECT_EQ(Saved("character_campaign_lastMapUnlocked2"), 4);
    // Writing the keys is not enough; the step must also flush the store.
    EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(ResultStepTest, ALossKeepsTheMapButPaysThePerfectRollsAndSavesTheSeats) {
    profile().profile_campaign_lastMap = 2;
    profile().character_campaign_lastMapUnlocked[3] = 2;
    Seats(0, {3, 1, 0, 2});
    Outcome(2, 3, 15000);
    ResultScreenBehaviour& r = Open();

    EXPECT_FALSE(profile().map_unlocked[2]);
    EXPECT_EQ(profile().profile_campaign_lastMap, 2);
    EXPECT_EQ(r.GetRewardCoin(), 0);
    EXPECT_EQ(r.GetPerfectRollDiceRewardCoin(), 300);
    EXPECT_EQ(profile().profile_coin, 300);
    EXPECT_EQ(profile().character_campaign_lastMapUnlocked[3], 2);
    EXPECT_EQ(r.GetNewCharacterLevel(), nullptr);
    EXPECT_EQ(Saved("profile_campaign_lastCharacter0"), 3);
    EXPECT_EQ(Saved("profile_campaign_lastCharacter3"), 2);
    EXPECT_EQ(Saved("profile_coin"), 300);
    // The map group is saved win or lose.
    EXPECT_EQ(SavedText("map_unlocked2"), "False");
    // A retry prepares the same map again.
    EXPECT_TRUE(r.NextStage());
    // Exactly one call in total, so opening the screen does not prepare a map by itself; only
    // NextStage does.
    EXPECT_EQ(campaign->calls, 1);
}

TEST_F(ResultStepTest, WinningTheLastMapCompletesTheCampaignAndLeavesNoStage) {
    profile().profile_campaign_lastMap = 8;
    profile().character_campaign_lastMapUnlocked[0] = 8;
    Seats(0, {0, 1, 2, 3});
    Outcome(0, 0, 30000);
    ResultScreenBehaviour& r = Open();

    EXPECT_TRUE(profile().map_unlocked[8]);
    // 9 is one past the last map and marks a finished campaign.
    EXPECT_EQ(profile().profile_campaign_lastMap, 9);
    EXPECT_EQ(profile().character_campaign_lastMapUnlocked[0], 9);
    EXPECT_EQ(r.GetNewCharacterLevel(), nullptr) << "no level asks for map 9";
    EXPECT_FALSE(r.NextStage());
    EXPECT_EQ(campaign->calls, 0) << "a complete campaign has no map to prepare";
}

TEST_F(ResultStepTest, AResultOnACompleteCampaignIndexesNoMapPastTheLast) {
    profile().profile_campaign_lastMap = 9;
    Seats(0, {0, 1, 2, 3});
    Outcome(0, 1, 30000);
    Open();
    EXPECT_EQ(profile().profile_campaign_lastMap, 9);
    // The win must leave every map flag from 1 up closed, since 9 stands for no map to open.
    for (int m = 1; m < AVAILABLE_CAMPAIGN_MAP; ++m)
        EXPECT_FALSE(profile().map_unlocked[std::size_t(m)]);
}

TEST_F(ResultStepTest, ACharacterAheadOfTheCampaignGainsNothingAndHearsNothing) {
    profile().profile_campaign_lastMap = 3;
    // The character's mark is already beyond the 4 this win would give. It must not drop back, and
    // passing level 2's requirement again must not announce it.
    profile().character_campaign_lastMapUnlocked[1] = 9;
    Seats(0, {1, 0, 2, 3});
    Outcome(0, 0, 17500);
    ResultScreenBehaviour& r = Open();
    EXPECT_EQ(profile().character_campaign_lastMapUnlocked[1], 9);
    EXPECT_EQ(r.GetNewCharacterLevel(), nullptr);
}

// Both unlock rules: the first when every starting character has finished a campaign, the second
// when the first extra character has; each announced once.
TEST_F(ResultStepTest, TheTwoExtraCharactersUnlockByTheirRules) {
    struct Case {
        const char* what;
        int ownerType;
        // Indexed by character type. The owner's entry is the one the win raises, so an 8 there
        // becomes 9, a finished campaign.
        std::array<int, AVAILABLE_CHARACTER> progressBefore;
        std::array<bool, 2> unlockedBefore;
        std::string announced;
        std::array<bool, 2> unlockedAfter;
    };
    // In the first row character 3 goes from 8 to 9, all four starters are then at 9, and
    // character 4 opens. In the second, character 2 is still at 7, so the same win opens nothing.
    const Case cases[] = {
        {"the fourth starter finishes",
         3,
         {9, 9, 9, 8, 0, 0},
         {false, false},
         "Uwa-uwa",
         {true, false}},
        {"a starter is still short", 3, {9, 9, 7, 8, 0, 0}, {false, false}, "", {false, false}},
        {"the first extra finishes", 4, {9, 9, 9, 9, 8, 0}, {true, false}, "Kaloong", {true, true}},
        {"both already open", 4, {9, 9, 9, 9, 8, 9}, {true, true}, "", {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one profile and each win moves the campaign to 9, so everything the rules
        // read is set again for each row.
        profile().profile_campaign_lastMap = 8;
        profile().character_campaign_lastMapUnlocked = c.progressBefore;
        profile().character_unlocked[4] = c.unlockedBefore[0];
        profile().character_unlocked[5] = c.unlockedBefore[1];
        Seats(0, {c.ownerType, 0, 1, 2});
        Outcome(0, 0, 30000);
        ResultScreenBehaviour& r = Open();
        EXPECT_EQ(r.GetNewCharacterUnlocked(), c.announced);
        EXPECT_EQ(profile().character_unlocked[4], c.unlockedAfter[0]);
        EXPECT_EQ(profile().character_unlocked[5], c.unlockedAfter[1]);
        // The flag is saved even when locked: the second row has to replace the "True" left by the
        // first.
        EXPECT_EQ(SavedText("character_unlocked4"), c.unlockedAfter[0] ? "True" : "False");
    }
}

TEST_F(ResultStepTest, TheAdvertOfferComesOnTheFirstAndEveryThirdScreenAfter) {
    Seats(0, {0, 1, 2, 3});
    std::string offers;
    for (int i = 0; i < 7; ++i) {
        Outcome(1, 0, 10000);
        offers += Open().GetAdsAvailable() ? 'x' : '.';
    }
    // Screens 1, 4 and 7 make the offer. The count has to survive each scene load, and the string
    // holds only if it starts at zero.
    EXPECT_EQ(offers, "x..x..x");
    EXPECT_EQ(ResultScreenBehaviour::currentRepeatGame(), 7);
}

TEST_F(ResultStepTest, AWatchedAdvertPaysByAudienceAndIsSaved) {
    Seats(0, {0, 1, 2, 3});
    // A loss without perfect rolls pays nothing, so the coins below come from the adverts alone:
    // 10000 for false, then 25000 more for true.
    Outcome(1, 0, 10000);
    ResultScreenBehaviour& r = Open();
    r.GiveRewardWatchAds(false);
    EXPECT_EQ(profile().profile_coin, 10000);
    r.GiveRewardWatchAds(true);
    EXPECT_EQ(profile().profile_coin, 35000);
    EXPECT_EQ(Saved("profile_coin"), 35000);
}

}  // namespace
}  // namespace mt
