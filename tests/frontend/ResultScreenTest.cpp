// The result screen as the shipped scene builds it: titles, the coin count-ups, the news and the
// upgrade sale.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "core/MatchSetup.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/UINotificationBehaviour.h"
#include "frontend/UIResultScreenBehaviour.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "progression/ProfileData.h"
#include "progression/ResultScreenBehaviour.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/ResultScene.h"
#include "tests/Harness.h"

namespace mt {
namespace {

// Plays the end of a campaign match into the real result scene and checks what the person then
// sees and can do. The fixture binds a fresh preference store and loads the profile from it, then
// seats four characters; each test adjusts that profile, sets the outcome and only then opens the
// scene. Stepping the harness runs the count-ups, the labels and the scene changes, so most checks
// follow a step. Profile, match setup and outcome are reached through static accessors, not
// through the scene. The shipped content is loaded once, on first use, and shared by the tests.
const content::GameContent& Shipped() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

class ResultScreenTest : public ::testing::Test {
protected:
    // The store is bound before the three loads, so they read this test's empty store and the
    // profile starts from its defaults. Seat s gets character s, which puts the person, in seat 0,
    // on character 0 (Kancil).
    void SetUp() override {
        ProfileData::SetStore(store);
        profile().LoadMapData();
        profile().LoadCharacterData();
        profile().LoadProfileData();
        setup().isCampaign = true;
        setup().playerIdTurn = 0;
        for (int s = 0; s < MAX_PLAYER; ++s) {
            setup().initialCharacterData[std::size_t(s)] =
                scenes::CharacterTemplates::Seat(Shipped(), Shipped().characters[std::size_t(s)]);
        }
    }
    // Call this before Open(). Places count from 0, so 0 is the win and 2 reads as "3rd Place".
    void Outcome(int place, int perfect, int reward) {
        ResultScreenBehaviour::playerOrder() = place;
        ResultScreenBehaviour::gamePerfectCount() = perfect;
        ResultScreenBehaviour::mapRewardCoin() = reward;
    }
    // The three ways out are registered as empty scenes, so a test can leave the result screen and
    // recognise where it went by name alone. The returned reference belongs to the loaded scene
    // and must not be used once another scene has replaced it.
    UIResultScreenBehaviour& Open() {
        for (const char* name : {"loading", "menuscreen", "credits"}) {
            h.engine.registerScene(name, [](platform::Scene&) {});
        }
        scenes::RegisterResultScene(h.engine, Shipped());
        h.engine.loadSceneNow("resultscreen");
        return *h.engine.scene()->findComponent<UIResultScreenBehaviour>();
    }
    // A wrong path comes back as a readable marker, so the comparison fails with the path in its
    // message.
    std::string TextOf(const std::string& path) const {
        auto* o = h.find("Result Screen/" + path);
        return o ? o->getComponent<platform::UiText>()->text : "<missing " + path + ">";
    }
    // Unlike TextOf, this needs the path to exist, since the result is dereferenced at once.
    platform::UiButton& ButtonOf(const std::string& path) const {
        return *h.find("Result Screen/" + path)->getComponent<platform::UiButton>();
    }

    // Declared before the harness, so it is destroyed after it and outlives the scene.
    platform::MemoryPreferenceStore store;
    test::Harness h;
};

TEST_F(ResultScreenTest, TheThreeLinesCountUpOneAfterAnotherAtAHundredAFrame) {
    struct Case {
        int perfect;
        int reward;
        int rewardFrames;  // frames until the first line shows its final value
    };
    // At 100 a frame, 10000 takes 100 frames; 10050 takes 100 full steps and one of 50, so 101; a
    // reward of 0 already shows its final value after the first frame.
    for (const Case& c : {Case{3, 10000, 100}, Case{0, 10050, 101}, Case{2, 0, 1}}) {
        SCOPED_TRACE(c.reward);
        // A win moves the campaign on, so each round puts the progress back to 1 before opening
        // the scene again.
        profile().profile_campaign_lastMap = 1;
        Outcome(0, c.perfect, c.reward);
        UIResultScreenBehaviour& ui = Open();
        const int perfectCoins = 100 * c.perfect;
        std::vector<std::array<int, 3>> shown;
        // 400 frames leave room for all three lines: the longest case needs about 101 for the
        // reward and 101 more for the total.
        for (int frame = 0; frame < 400; ++frame) {
            h.step();
            shown.push_back(
                {ui.currentRewardCoin, ui.currentPerfectRollDiceRewardCoin, ui.currentTotalCoin});
        }
        int firstDone = -1;
        for (std::size_t f = 0; f < shown.size(); ++f) {
            const auto& s = shown[f];
            // Index f holds the state after f + 1 frames, hence the added one.
            if (firstDone < 0 && s[0] == c.reward) firstDone = int(f) + 1;
            EXPECT_LE(s[0], c.reward);
            if (s[0] != c.reward) {
                EXPECT_EQ(s[1], 0) << "frame " << f;
            }
            // With no perfect rolls the second line is complete at 0, so the total waits only for
            // the reward.
            if (s[0] != c.reward || s[1] != perfectCoins) {
                EXPECT_EQ(s[2], 0) << "frame " << f;
            }
            if (f > 0) {
                for (int k = 0; k < 3; ++k) {
                    const int grew = s[std::size_t(k)] - shown[f - 1][std::size_t(k)];
                    // Two bounds in one: a line never runs backwards, and never jumps by more than
                    // 100, while a shorter last step such as the 50 of 10050 is allowed.
                    EXPECT_TRUE(grew >= 0 && grew <= 100) << "line " << k << " frame " << f;
                }
            }
        }
        EXPECT_EQ(firstDone, c.rewardFrames);
        const int total = c.reward + perfectCoins;
        EXPECT_EQ(shown.back(), (std::array<int, 3>{c.reward, perfectCoins, total}));
        EXPECT_EQ(TextOf("Coin Text"), "Rp " + std::to_string(c.reward) + ",-\nRp " +
                                           std::to_string(perfectCoins) + ",-\n\nRp " +
                                           std::to_string(total) + ",-");
        EXPECT_EQ(TextOf("Title Text"), "You Win!");
        EXPECT_EQ(TextOf("Next Stage Button/Text"), "Next");
    }
}

TEST_F(ResultScreenTest, ALossSaysSoNamesThePlaceAndOffersARetry) {
    profile().profile_campaign_lastMap = 2;
    // The reward of 15000 is set on purpose: a loss must show 0 in spite of it.
    Outcome(2, 1, 15000);
    UIResultScreenBehaviour& ui = Open();
    h.step();
    EXPECT_EQ(TextOf("Title Text"), "You Lose :(");
    EXPECT_EQ(TextOf("Rank Text"), "3rd Place");
    EXPECT_EQ(TextOf("Next Stage Button/Text"), "Retry");
    EXPECT_EQ(ui.currentRewardCoin, 0) << "the first line is 0 at once";
    // The first line has nothing to count, so the second starts in the same frame and reaches 100
    // * 1 in a single step.
    EXPECT_EQ(ui.currentPerfectRollDiceRewardCoin, 100);
}

// Beside the person's own place the screen names the winner and lists the four places with
// character, tile (or the Finish) and Marbles, the person's own place picked out.
TEST_F(ResultScreenTest, TheStandingsNameTheWinnerAndEveryPlace) {
    Outcome(1, 0, 10000);
    auto& standings = ResultScreenBehaviour::standings();
    // A row's place is its position in the list. Tile 30 of 30 is printed as the Finish, 29 of 30
    // as "tile 29".
    standings = {ResultStanding{true, "CPU 3", "Tarsi", 2, 30, 30, 40},
                 ResultStanding{true, "Player", "Kancil", 0, 29, 30, 55},
                 ResultStanding{true, "CPU 2", "Komo", 1, 12, 30, 99},
                 ResultStanding{true, "CPU 4", "Jalak", 3, 12, 30, 20}};
    Open();
    h.step();
    EXPECT_EQ(TextOf("Standings/Winner Text"), "CPU 3 wins!");
    EXPECT_EQ(TextOf("Standings/Place 1"), "1. CPU 3 (Tarsi): the Finish, 40 Marbles");
    EXPECT_EQ(TextOf("Standings/Place 2"), "2. Player (Kancil): tile 29, 55 Marbles");
    EXPECT_EQ(TextOf("Standings/Place 4"), "4. CPU 4 (Jalak): tile 12, 20 Marbles");
    auto colour = [&](const char* row) {
        return h.find(std::string("Result Screen/Standings/") + row)
            ->getComponent<platform::UiText>()
            ->color;
    };
    EXPECT_NE(colour("Place 2"), colour("Place 1")) << "the person's place stands out";
    EXPECT_EQ(colour("Place 3"), colour("Place 1"));
    // The standings are static and SetUp does not clear them, so the rows are removed here for the
    // tests that follow.
    standings = {};
}

TEST_F(ResultScreenTest, AnUpgradeTakesTheCoinsSavesTheLevelAndOffersTheNextOne) {
    // Kancil's second level asks for map 2 and 15000 coins; progress 2 equals the requirement.
    profile().profile_campaign_lastMap = 1;
    // One short of the requirement; the win on map 1 raises it to 2.
    profile().character_campaign_lastMapUnlocked[0] = 1;
    profile().profile_coin = 20000;
    Outcome(0, 0, 12500);
    Open();
    h.step(2);
    // The sale checked below depends on this progress, so the test stops here if it is missing.
    ASSERT_EQ(profile().character_campaign_lastMapUnlocked[0], 2);
    platform::UiButton& buy = ButtonOf("Upgrade Panel/BackPlate/OK Button");
    EXPECT_TRUE(ButtonOf("Upgrade Button").interactable);
    EXPECT_TRUE(buy.interactable) << "equal progress is enough";
    EXPECT_EQ(TextOf("Upgrade Panel/BackPlate/OK Button/Text"),
              "<size='8'>Upgrade Kancil for\n</size>Rp 15000,-");
    // rfind with position 0 matches only at the start, so this checks the beginning of the text
    // and leaves the rest open.
    EXPECT_EQ(TextOf("Upgrade Panel/BackPlate/Previous Level Text")
                  .rfind("From Leaf Cap\n\nStamina : 3", 0),
              0u);
    EXPECT_EQ(TextOf("Upgrade Panel/BackPlate/Next Level Text")
                  .rfind("Upgrade to Rattan Sandals\n\nStamina : 4", 0),
              0u);

    ButtonOf("Upgrade Button").click();
    ASSERT_TRUE(h.find("Result Screen/Upgrade Panel")->activeSelf());
    h.step();
    buy.click();
    EXPECT_EQ(profile().character_level[0], 1);
    // The reward is paid in before the purchase: 20000 + 12500 - 15000 = 17500.
    EXPECT_EQ(profile().profile_coin, 12500 + 20000 - 15000);
    // Read from the store, not the profile, to show that the purchase was saved.
    EXPECT_EQ(store.committed().at("character_level0"), platform::MemoryPreferenceStore::Value(1));
    EXPECT_EQ(store.committed().at("profile_coin"), platform::MemoryPreferenceStore::Value(17500));
    h.step();
    // The next level asks for map 5: not earned yet, so not for sale.
    EXPECT_EQ(TextOf("Upgrade Panel/BackPlate/OK Button/Text"), "Item is not available");
    EXPECT_FALSE(buy.interactable);
    EXPECT_EQ(TextOf("Upgrade Panel/BackPlate/Current Money Text/Text"), "Rp 17500,-");
}

TEST_F(ResultScreenTest, AnUpgradeTheCoinsDoNotCoverIsRefused) {
    profile().profile_campaign_lastMap = 3;
    // Progress 3 is above the required 2, so only the coins, 1000 against 15000, stand in the way.
    // The lost match adds none.
    profile().character_campaign_lastMapUnlocked[0] = 3;
    profile().profile_coin = 1000;
    Outcome(1, 0, 12500);
    UIResultScreenBehaviour& ui = Open();
    h.step();
    EXPECT_FALSE(ButtonOf("Upgrade Panel/BackPlate/OK Button").interactable);
    // Calls the handler directly, past the disabled button, so the refusal has to come from the
    // handler itself.
    ui.UpgradeButton();
    EXPECT_EQ(profile().character_level[0], 0);
    EXPECT_EQ(profile().profile_coin, 1000);
}

TEST_F(ResultScreenTest, ACharacterAtTheTopLevelIsNotOfferedMore) {
    profile().character_level[0] = 3;
    // Plenty of coins, so the price cannot be the reason for the refusal.
    profile().profile_coin = 500000;
    Outcome(1, 0, 12500);
    UIResultScreenBehaviour& ui = Open();
    h.step();
    EXPECT_FALSE(ButtonOf("Upgrade Button").interactable);
    ui.UpgradeButton();
    EXPECT_EQ(profile().character_level[0], 3);
    EXPECT_EQ(profile().profile_coin, 500000);
}

TEST_F(ResultScreenTest, TheLevelNewsWinsOverTheCharacterNews) {
    // Kancil wins map 1 (its level needs map 2) as the last starter to finish... in a profile
    // where the others have finished: both a level and "Uwa-uwa" are new.
    profile().profile_campaign_lastMap = 1;
    profile().character_campaign_lastMapUnlocked = {1, 9, 9, 9, 0, 0};
    Outcome(0, 0, 12500);
    Open();
    auto* result = h.engine.scene()->findComponent<ResultScreenBehaviour>();
    // Already set before the first step: the news is worked out while the scene loads, and only
    // its display waits.
    ASSERT_NE(result->GetNewCharacterLevel(), nullptr);
    h.step(20);
    platform::Object* error = h.find("Notification/Error Notification");
    EXPECT_FALSE(error->activeSelf()) << "the news waits half a second";
    h.step(20);
    ASSERT_TRUE(error->activeSelf());
    EXPECT_EQ(error->find("BackPlate/Text")->getComponent<platform::UiText>()->text,
              "Congratulations! You've unlocked Rattan Sandals, an upgrade for Kancil. Buy it for "
              "Rp 15000,-");
}

TEST_F(ResultScreenTest, TheLocalAdvertServiceHasNoAdvertSoNoOfferIsShown) {
    Outcome(1, 0, 12500);
    Open();
    h.step();
    // The availability check passes, yet the button stays hidden: that check alone does not bring
    // up the offer.
    EXPECT_TRUE(h.engine.scene()->findComponent<ResultScreenBehaviour>()->GetAdsAvailable());
    EXPECT_FALSE(h.find("Result Screen/Watch Ads Button")->activeSelf());
}

TEST_F(ResultScreenTest, HomeLeavesForTheMenuAtTheEndOfTheExit) {
    Outcome(1, 0, 12500);
    UIResultScreenBehaviour& ui = Open();
    h.step();
    ui.HomeButton();
    h.step();
    EXPECT_EQ(h.engine.scene()->name(), "resultscreen") << "the exit animation plays first";
    EXPECT_TRUE(h.stepUntil([&] { return h.engine.scene()->name() == "menuscreen"; }, 60));
}

TEST_F(ResultScreenTest, NextAfterAWinPreparesTheNextMapAndLeavesThroughTheLoadingScene) {
    profile().profile_campaign_lastMap = 1;
    // Deliberately different from the seats set below, {2, 0, 1, 3}: had the saved order been
    // used, seat 0 would get character 3 instead of 2.
    profile().profile_campaign_lastCharacters = {3, 2, 1, 0};
    setup().initialCharacterData = {};
    setup().initialCharacterData[0] =
        scenes::CharacterTemplates::Seat(Shipped(), Shipped().characters[2]);
    setup().initialCharacterData[1] =
        scenes::CharacterTemplates::Seat(Shipped(), Shipped().characters[0]);
    setup().initialCharacterData[2] =
        scenes::CharacterTemplates::Seat(Shipped(), Shipped().characters[1]);
    setup().initialCharacterData[3] =
        scenes::CharacterTemplates::Seat(Shipped(), Shipped().characters[3]);
    // Levels are stored by character, not by seat. Character 2 sits in seat 0, so that seat must
    // receive level 1, while seat 1 takes the map's computer level.
    profile().character_level[2] = 1;
    Outcome(0, 0, 12500);
    Open();
    h.step();
    ButtonOf("Next Stage Button").click();
    EXPECT_TRUE(h.stepUntil([&] { return h.engine.scene()->name() == "loading"; }, 60));
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), Shipped().maps[2].mapName);
    EXPECT_EQ(setup().playerName, (std::array<std::string, 4>{"Player", "CPU", "CPU", "CPU"}));
    EXPECT_EQ(setup().initialCharacterData[0].characterType, 2) << "the seats just played";
    EXPECT_EQ(setup().initialCharacterLevel[0], 1);
    EXPECT_EQ(setup().initialCharacterLevel[1], Shipped().maps[2].botLevel);
}

TEST_F(ResultScreenTest, ARetryPreparesTheSameMap) {
    // A loss leaves the progress at 5, so the same index picks the map again.
    profile().profile_campaign_lastMap = 5;
    Outcome(3, 0, 22500);
    Open();
    h.step();
    ButtonOf("Next Stage Button").click();
    EXPECT_TRUE(h.stepUntil([&] { return h.engine.scene()->name() == "loading"; }, 60));
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), Shipped().maps[5].mapName);
}

TEST_F(ResultScreenTest, NextAfterTheLastMapGoesToTheCreditsWithoutAStage) {
    // Index 8 is the last map; winning it moves the progress to 9, which is past the end of the
    // map list and must not be used to look one up.
    profile().profile_campaign_lastMap = 8;
    Outcome(0, 0, 30000);
    Open();
    h.step();
    EXPECT_EQ(profile().profile_campaign_lastMap, 9);
    ButtonOf("Next Stage Button").click();
    EXPECT_TRUE(h.stepUntil([&] { return h.engine.scene()->name() == "credits"; }, 60));
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "hutan tropis") << "no tenth map prepared";
}

}  // namespace
}  // namespace mt
