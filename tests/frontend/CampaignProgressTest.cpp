// What keeps a player's campaign progress safe across the screens around it: one rule for an
// earned level on both upgrade screens, a finished campaign closed only by a new game, and the
// unlock-all control that never takes progress back.

#include <gtest/gtest.h>

#include <string>

#include "frontend/UIMenuScreenBehaviour.h"
#include "progression/ResultScreenBehaviour.h"
#include "scenes/CharacterTemplates.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

const std::string kCampaignPanel = "Canvas/Menu/Campaign Screen/Panel/";
const std::string kNotAvailable = "Item is not available";

class CampaignProgressTest : public test::FrontendFixture {
protected:
    // The buy button's caption on the result screen after a lost match on the first map, which
    // leaves every progress as it is.
    std::string ResultScreenOffer() {
        setup().isCampaign = true;
        setup().playerIdTurn = 0;
        for (int s = 0; s < MAX_PLAYER; ++s) {
            setup().initialCharacterData[std::size_t(s)] = scenes::CharacterTemplates::Seat(
                test::ShippedContent(), test::ShippedContent().characters[std::size_t(s)]);
        }
        ResultScreenBehaviour::playerOrder() = 1;
        ResultScreenBehaviour::gamePerfectCount() = 0;
        Open("resultscreen");
        return TextOf("Result Screen/Upgrade Panel/BackPlate/OK Button/Text");
    }
    // The same caption on the campaign's character selection, showing the first character.
    std::string SelectionOffer() {
        setup().isCampaign = true;
        Open("choosecharacter");
        return TextOf("Canvas/Choose Character Screen/Upgrade Panel/BackPlate/OK Button/Text");
    }
};

// A level whose map requirement the character's progress has just reached is on sale on both
// screens; one map short, on neither.
TEST_F(CampaignProgressTest, BothUpgradeScreensEarnALevelByTheSameRule) {
    const auto& levels = test::ShippedContent().characters[0].characterLevels;
    const int need = levels[1].mapIdRequirement;
    ASSERT_GT(need, 0);
    const std::string onSale =
        "<size='8'>Upgrade " + test::ShippedContent().characters[0].characterName +
        " for\n</size>Rp " + std::to_string(levels[1].coinRequirement) + ",-";
    for (int progress : {need - 1, need, need + 1}) {
        SCOPED_TRACE("progress " + std::to_string(progress) + ", requirement " +
                     std::to_string(need));
        profile().profile_campaign_lastMap = 0;
        profile().character_level[0] = 0;
        profile().character_campaign_lastMapUnlocked[0] = progress;
        const std::string expected = progress >= need ? onSale : kNotAvailable;
        EXPECT_EQ(ResultScreenOffer(), expected);
        ASSERT_EQ(profile().character_campaign_lastMapUnlocked[0], progress);
        EXPECT_EQ(SelectionOffer(), expected);
    }
}

// With every map won the campaign sub-screen offers the credits in Continue's place; neither
// opening it nor watching the credits throws the finished campaign away, and New Game starts
// a fresh one from character selection.
TEST_F(CampaignProgressTest, AFinishedCampaignIsClosedOnlyByANewGame) {
    profile().settings_duel_asked = true;  // asked when the campaign began
    profile().profile_campaign_lastMap = 9;
    Open("menuscreen");
    Tap("Canvas/Menu/Main Menu Screen/Buttons/Campaign Button");
    Seconds(1.5);
    ASSERT_EQ(SceneName(), "menuscreen") << "no new campaign starts by itself";
    EXPECT_EQ(TextOf(kCampaignPanel + "Continue Button/Text"), "Credits");
    EXPECT_EQ(profile().profile_campaign_lastMap, 9);

    TapAndWaitForScene(kCampaignPanel + "Continue Button");
    ASSERT_EQ(SceneName(), "credits");
    TapAndWaitForScene("Canvas/Skip Button");
    ASSERT_EQ(SceneName(), "menuscreen");
    EXPECT_EQ(profile().profile_campaign_lastMap, 9);
    EXPECT_EQ(store.getInt("profile_campaign_lastMap", -1), -1) << "nothing was written";

    Tap("Canvas/Menu/Main Menu Screen/Buttons/Campaign Button");
    Seconds(0.6);
    TapAndWaitForScene(kCampaignPanel + "New Game Button");
    EXPECT_EQ(SceneName(), "choosecharacter");
    EXPECT_EQ(profile().profile_campaign_lastMap, 0);
    EXPECT_EQ(store.getInt("profile_campaign_lastMap", -1), 0);
    EXPECT_EQ(ChooseCharacterManagerBehaviour::userCount(), 1);
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), test::ShippedContent().maps[0].mapName);
}

// New Game on a campaign in progress asks first: keeping it (by the button or the back key)
// changes nothing; only "Start over" throws the journey away.
TEST_F(CampaignProgressTest, ANewGameOverACampaignInProgressAsksFirst) {
    profile().settings_duel_asked = true;  // asked when the campaign began
    profile().profile_campaign_lastMap = 4;
    const std::string confirm = kCampaignPanel + "New Game Confirmation";
    Open("menuscreen");
    Tap("Canvas/Menu/Main Menu Screen/Buttons/Campaign Button");
    Seconds(0.6);
    Tap(kCampaignPanel + "New Game Button");
    Seconds(0.6);
    ASSERT_EQ(SceneName(), "menuscreen");
    ASSERT_TRUE(Find(confirm).activeInHierarchy());
    EXPECT_EQ(TextOf(confirm + "/Text"),
              "Start a new campaign?\nThe journey so far (map 5) is lost.");
    Tap(confirm + "/Keep Button");
    h.step();
    EXPECT_FALSE(Find(confirm).activeInHierarchy());
    EXPECT_EQ(profile().profile_campaign_lastMap, 4);

    Tap(kCampaignPanel + "New Game Button");
    h.step();
    ASSERT_TRUE(Find(confirm).activeInHierarchy());
    h.back();
    h.step();
    EXPECT_FALSE(Find(confirm).activeInHierarchy());
    EXPECT_TRUE(Find("Canvas/Menu/Campaign Screen").activeSelf())
        << "the back key closed only the question";
    EXPECT_EQ(profile().profile_campaign_lastMap, 4);
    EXPECT_EQ(store.getInt("profile_campaign_lastMap", -1), -1) << "nothing was written";

    Tap(kCampaignPanel + "New Game Button");
    h.step();
    TapAndWaitForScene(confirm + "/Start Over Button");
    EXPECT_EQ(SceneName(), "choosecharacter");
    EXPECT_EQ(profile().profile_campaign_lastMap, 0);
    EXPECT_EQ(store.getInt("profile_campaign_lastMap", -1), 0);
}

// The unlock-all control lifts every character to the last map's progress, but one that has
// already finished a campaign (progress 9, which counts for the extra characters) keeps it.
TEST_F(CampaignProgressTest, TheUnlockAllControlNeverLowersProgress) {
    profile().character_campaign_lastMapUnlocked = {9, 3, 0, 8, 9, 0};
    Open("menuscreen");
    auto& menu = *h.engine.scene()->findComponent<UIMenuScreenBehaviour>();
    for (int tap = 0; tap < menu.cheatCodesCountNeed; ++tap) menu.UseCheatCodes();
    EXPECT_EQ(profile().character_campaign_lastMapUnlocked,
              (std::array<int, AVAILABLE_CHARACTER>{9, 8, 8, 8, 9, 8}));
    EXPECT_EQ(store.getInt("character_campaign_lastMapUnlocked0", -1), 9);
    EXPECT_EQ(store.getInt("character_campaign_lastMapUnlocked1", -1), 8);
}

}  // namespace
}  // namespace mt
