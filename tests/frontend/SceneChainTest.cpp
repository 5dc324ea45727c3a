// The chain of scenes from the splash to the match, through the real scenes and their buttons,
// and what the match receives from each way in.

#include <gtest/gtest.h>

#include <cstdint>

#include "board/CharacterBehaviour.h"
#include "core/ChildNames.h"
#include "frontend/SceneNames.h"
#include "frontend/UIMenuScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/UiButton.h"
#include "progression/ResultScreenBehaviour.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/FrontendScenes.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

using test::FrontendFixture;

const char* const kMain = "Canvas/Menu/Main Menu Screen/Buttons/";
const char* const kReady = "Canvas/Choose Character Screen/Ready";
const char* const kPrompt = "Notification/Error Notification/BackPlate";

// The character a seat was handed: its template and the type recorded beside it must agree.
int TemplateType(int seat) {
    const platform::Template& t = setup().initialCharacter[std::size_t(seat)];
    const int type = setup().initialCharacterData[std::size_t(seat)].characterType;
    if (!t) return -1;
    auto piece = t();
    EXPECT_EQ(piece->getComponent<CharacterBehaviour>()->characterName,
              setup().initialCharacterData[std::size_t(seat)].characterName);
    return type;
}

class SceneChainTest : public FrontendFixture {};

TEST_F(SceneChainTest, EveryNameTheChainLoadsIsRegistered) {
    EXPECT_TRUE(scenes::MissingScenes(h.engine, test::ShippedContent()).empty());
    for (const std::string& name : scenes::RequiredSceneNames(test::ShippedContent()))
        EXPECT_TRUE(h.engine.hasScene(name)) << name;
}

// A map with a storyline but no storyline scene is found before anything runs, with its reason.
TEST_F(SceneChainTest, AMissingStorylineSceneIsReportedByName) {
    test::Harness bare;
    const content::GameContent& c = test::ShippedContent();
    for (const content::MapData& m : c.maps)
        bare.engine.registerScene(SceneNames::Gameplay(m.mapName), [](platform::Scene&) {});
    std::vector<std::string> missing = scenes::MissingScenes(bare.engine, c);
    bool storyline = false;
    for (const std::string& m : missing)
        storyline |= m ==
                     "scene 'storyline - hutan tropis' is not registered (map 'hutan tropis' "
                     "has a storyline)";
    EXPECT_TRUE(storyline) << ::testing::PrintToString(missing);
    bool menu = false;
    for (const std::string& m : missing) menu |= m == "scene 'menuscreen' is not registered";
    EXPECT_TRUE(menu);
}

TEST_F(SceneChainTest, TheSplashLoadsTheProfileAndOpensTheMenuAfterTwoSeconds) {
    store.setString("map_unlocked1", "True");
    h.engine.loadSceneNow(std::string(SceneNames::SPLASH));
    EXPECT_TRUE(profile().map_unlocked[1]) << "the splash reads the profile";
    h.step(int(1.9 / test::Harness::kFrame));
    EXPECT_EQ(SceneName(), "splashscreen");
    h.step(12);
    EXPECT_EQ(SceneName(), "menuscreen");
}

// Two people in free play on the first map: the match gets both people, two computer seats
// with different characters, seat 0 as the owner and the speed the map selection sets.
TEST_F(SceneChainTest, FreePlayHandsTheMatchEverySeatChosenOnTheWay) {
    Open("menuscreen");
    Tap(std::string(kMain) + "Free Play Button");
    Seconds(0.5);
    EXPECT_FALSE(setup().isCampaign);
    Tap("Canvas/Menu/Multiplayer Screen/Panel/2 Players Button");
    EXPECT_EQ(ChooseCharacterManagerBehaviour::userCount(), 2);
    TapAndWaitForScene("Canvas/Menu/Multiplayer Screen/Panel/Choose Map Button");
    ASSERT_EQ(SceneName(), "choosemap");
    TapAndWaitForScene("Canvas/Choose Map Screen/Next");
    ASSERT_EQ(SceneName(), "choosecharacter");
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "hutan tropis");
    EXPECT_TRUE(LoadingScreenBehaviour::skipStoryline()) << "free play never shows a storyline";

    EXPECT_EQ(TextOf(std::string(kReady) + "/Text"), "Next Player");
    // Each person is asked in turn; the prompt is closed before choosing.
    EXPECT_EQ(TextOf(std::string(kPrompt) + "/Text"), "Choose character for Player 1");
    Tap(std::string(kPrompt) + "/Close Button");
    Tap("Canvas/Choose Character Screen/Next Arrow");
    Seconds(1.7);
    Tap(kReady);  // Player 1 takes type 1
    EXPECT_EQ(TextOf(std::string(kReady) + "/Text"), "Ready!");
    h.step();
    EXPECT_EQ(TextOf(std::string(kPrompt) + "/Text"), "Choose character for Player 2");
    Tap(std::string(kPrompt) + "/Close Button");
    Tap("Canvas/Choose Character Screen/Next Arrow");
    Seconds(1.7);
    Tap(kReady);  // Player 2 takes type 2
    h.step(2);
    EXPECT_EQ(TextOf(std::string(kReady) + "/Text"), "Start!");
    TapAndWaitForScene(kReady);
    ASSERT_EQ(SceneName(), "loading");
    h.stepUntil([&] { return SceneName() != "loading"; }, 200);
    EXPECT_EQ(SceneName(), "gameplay - hutan tropis");

    EXPECT_FALSE(setup().isCampaign);
    EXPECT_EQ(setup().playerIdTurn, 0);
    EXPECT_EQ(setup().initialGameSpeed, 2);
    EXPECT_EQ(setup().playerName,
              (std::array<std::string, MAX_PLAYER>{"Player 1", "Player 2", "CPU 3", "CPU 4"}));
    EXPECT_EQ(setup().playerIsBot, (std::array<bool, MAX_PLAYER>{false, false, true, true}));
    EXPECT_EQ(TemplateType(0), 1);
    EXPECT_EQ(TemplateType(1), 2);
    const int cpu3 = TemplateType(2), cpu4 = TemplateType(3);
    EXPECT_NE(cpu3, cpu4);
    for (int t : {cpu3, cpu4}) EXPECT_TRUE(t == 0 || t == 3) << t;
}

// The prompt to choose is the selection screen's own: started with it still open (the Ready
// button pressed from the keyboard), the match does not open under it.
TEST_F(SceneChainTest, ThePromptToChooseClosesWithTheSelectionScreen) {
    Open("menuscreen");
    Tap(std::string(kMain) + "Free Play Button");
    Seconds(0.5);
    Tap("Canvas/Menu/Multiplayer Screen/Panel/2 Players Button");
    TapAndWaitForScene("Canvas/Menu/Multiplayer Screen/Panel/Choose Map Button");
    TapAndWaitForScene("Canvas/Choose Map Screen/Next");
    ASSERT_EQ(SceneName(), "choosecharacter");
    ASSERT_TRUE(h.find("Notification/Error Notification")->activeInHierarchy());
    auto* ready = Find(kReady).getComponent<platform::UiButton>();
    ready->click();  // the first person's choice; the prompt then names the second
    h.step(2);
    ready->click();
    h.step(2);
    const std::uint64_t before = h.engine.sceneSerial();
    ready->click();
    h.stepUntil([&] { return h.engine.sceneSerial() != before; }, 120);
    ASSERT_EQ(SceneName(), "loading");
    EXPECT_FALSE(h.find("Notification/Error Notification")->activeInHierarchy());
}

// A new profile's campaign: straight to character selection for one person, then the loading
// scene with the campaign's progress, the unseen storyline, and the match.
TEST_F(SceneChainTest, ANewCampaignGoesThroughCharacterSelectionAndTheStoryline) {
    Open("menuscreen");
    // A new profile is asked once how quick its duels should be, before the campaign starts.
    Tap(std::string(kMain) + "Campaign Button");
    Seconds(0.5);
    ASSERT_EQ(SceneName(), "menuscreen");
    const std::string question = "Canvas/Menu/Main Menu Screen/Duel Question";
    ASSERT_TRUE(Find(question).activeSelf());
    EXPECT_EQ(TextOf(question + "/Panel/Title"), "Duels");
    TapAndWaitForScene(question + "/Panel/Relaxed Button");
    ASSERT_EQ(SceneName(), "choosecharacter");
    EXPECT_EQ(profile().settings_duel_difficulty, ProfileData::DUEL_RELAXED);
    EXPECT_TRUE(profile().settings_duel_asked);
    EXPECT_EQ(store.getString("settings_duel_asked", ""), "True") << "saved at once";
    EXPECT_TRUE(setup().isCampaign);
    EXPECT_EQ(ChooseCharacterManagerBehaviour::userCount(), 1);
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "hutan tropis");
    EXPECT_FALSE(LoadingScreenBehaviour::skipStoryline()) << "map 0's storyline is not seen yet";
    EXPECT_TRUE(Find("Canvas/Choose Character Screen/Upgrade").activeSelf());
    Tap(kReady);
    h.step(2);
    TapAndWaitForScene(kReady);
    ASSERT_EQ(SceneName(), "loading");
    EXPECT_TRUE(Find("Canvas/Loading/Story Progress").activeSelf());
    EXPECT_EQ(TextOf("Canvas/Loading/Story Progress/Level Name Text"), "hutan tropis");
    EXPECT_EQ(Find("Canvas/Loading/Story Progress")
                  .getComponent<platform::Animator>()
                  ->currentStateName(),
              "hutan tropis");
    h.stepUntil([&] { return SceneName() != "loading"; }, 200);
    ASSERT_EQ(SceneName(), "storyline - hutan tropis");
    EXPECT_FALSE(profile().map_storyline_done[0]);
    Tap("Storyline/Skip Button");
    Seconds(1.0);
    ASSERT_EQ(SceneName(), "storyline - hutan tropis") << "the tutorial is offered first";
    TapAndWaitForScene("Storyline/Tutorial Confirmation/Panel/Match Button");
    EXPECT_EQ(SceneName(), "gameplay - hutan tropis");
    EXPECT_TRUE(profile().map_storyline_done[0]) << "a skipped storyline counts as seen";
    EXPECT_TRUE(setup().isCampaign);
    EXPECT_EQ(setup().playerIsBot, (std::array<bool, MAX_PLAYER>{false, true, true, true}));
    EXPECT_EQ(setup().initialCharacterLevel, (std::array<int, MAX_PLAYER>{0, 0, 0, 0}))
        << "the first campaign match is against level-0 computer seats";
    EXPECT_EQ(setup().duelDifficulty, ProfileData::DUEL_RELAXED) << "the answer given";
}

// Asked once: a profile that answered (or chose in the settings) goes straight on, and the back
// key on the question closes it without an answer, to be asked again.
TEST_F(SceneChainTest, TheDuelQuestionIsAskedOnceAndTheBackKeyLeavesItUnanswered) {
    const std::string question = "Canvas/Menu/Main Menu Screen/Duel Question";
    Open("menuscreen");
    Tap(std::string(kMain) + "Campaign Button");
    Seconds(0.5);
    ASSERT_TRUE(Find(question).activeSelf());
    h.back();
    h.step();
    EXPECT_FALSE(Find(question).activeSelf());
    EXPECT_EQ(SceneName(), "menuscreen");
    EXPECT_FALSE(profile().settings_duel_asked);
    Tap(std::string(kMain) + "Campaign Button");
    Seconds(0.5);
    ASSERT_TRUE(Find(question).activeSelf()) << "still to be asked";
    TapAndWaitForScene(question + "/Panel/Quick Button");
    EXPECT_EQ(SceneName(), "choosecharacter");
    EXPECT_EQ(profile().settings_duel_difficulty, ProfileData::DUEL_NORMAL);

    Open("menuscreen");
    TapAndWaitForScene(std::string(kMain) + "Campaign Button");
    EXPECT_EQ(SceneName(), "choosecharacter") << "asked once only";
}

// A saved campaign is continued with its seats, the bought level and the map's computer level.
TEST_F(SceneChainTest, ContinuingASavedCampaignLoadsItsMapWithItsSeats) {
    profile().settings_duel_asked = true;  // asked when the campaign began
    profile().profile_campaign_lastMap = 4;
    profile().profile_campaign_playerId = 0;
    profile().profile_campaign_lastCharacters = {2, 0, 1, 3};
    profile().character_level[2] = 1;
    profile().map_storyline_done[4] = true;
    Open("menuscreen");
    Tap(std::string(kMain) + "Campaign Button");
    Seconds(0.5);
    EXPECT_EQ(SceneName(), "menuscreen") << "a saved campaign waits for continue or new game";
    TapAndWaitForScene("Canvas/Menu/Campaign Screen/Panel/Continue Button");
    ASSERT_EQ(SceneName(), "loading");
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "rawa bakau");
    EXPECT_TRUE(LoadingScreenBehaviour::skipStoryline());
    EXPECT_EQ(setup().playerName,
              (std::array<std::string, MAX_PLAYER>{"Player", "CPU", "CPU", "CPU"}));
    const int botLevel = test::ShippedContent().maps[4].botLevel;
    EXPECT_EQ(setup().initialCharacterLevel,
              (std::array<int, MAX_PLAYER>{1, botLevel, botLevel, botLevel}));
    EXPECT_EQ(TemplateType(0), 2);
    EXPECT_EQ(TemplateType(3), 3);
    // In the match each seat's card along the top shows that seat's own character.
    h.stepUntil([&] { return SceneName().rfind("gameplay - ", 0) == 0; }, 400);
    ASSERT_EQ(SceneName(), "gameplay - rawa bakau");
    h.step(3);
    const std::array<int, MAX_PLAYER> types{2, 0, 1, 3};
    for (int s = 0; s < MAX_PLAYER; ++s) {
        SCOPED_TRACE(s);
        platform::Object& card = Find("Gameplay Screen/Player HUD/" + names::hud::Seat(s));
        EXPECT_EQ(card.getComponent<platform::Animator>()->getInteger("characterType"),
                  types[std::size_t(s)]);
    }
}

// After a won campaign match, "Next" on the result screen opens the next map with the same
// seats, each seat's card showing its own character.
TEST_F(SceneChainTest, NextOnTheResultScreenPlaysTheNextMapWithTheSameSeats) {
    const std::array<int, MAX_PLAYER> types{0, 3, 1, 2};
    profile().profile_campaign_lastMap = 0;
    profile().map_storyline_done[1] = true;
    setup().isCampaign = true;
    setup().playerIdTurn = 0;
    for (int s = 0; s < MAX_PLAYER; ++s) {
        setup().initialCharacterData[std::size_t(s)] = scenes::CharacterTemplates::Seat(
            test::ShippedContent(),
            test::ShippedContent().characters[std::size_t(types[std::size_t(s)])]);
    }
    ResultScreenBehaviour::playerOrder() = 0;
    ResultScreenBehaviour::gamePerfectCount() = 0;
    Open("resultscreen");
    TapAndWaitForScene("Result Screen/Next Stage Button", 4.0);
    ASSERT_EQ(SceneName(), "loading");
    h.stepUntil([&] { return SceneName().rfind("gameplay - ", 0) == 0; }, 400);
    ASSERT_EQ(SceneName(), SceneNames::Gameplay(test::ShippedContent().maps[1].mapName));
    h.step(3);
    for (int s = 0; s < MAX_PLAYER; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(TemplateType(s), types[std::size_t(s)]);
        platform::Object& card = Find("Gameplay Screen/Player HUD/" + names::hud::Seat(s));
        EXPECT_EQ(card.getComponent<platform::Animator>()->getInteger("characterType"),
                  types[std::size_t(s)]);
    }
}

// The credits only show who made the trail: a campaign with its last map still to win, or one
// already won, is kept as it is; starting a new campaign is what closes a finished one.
TEST_F(SceneChainTest, TheCreditsKeepTheSavedCampaignAndReturnToTheMenu) {
    for (int lastMap : {7, 8, 9}) {
        SCOPED_TRACE(lastMap);
        profile().profile_campaign_lastMap = lastMap;
        Open("credits");
        h.step(2);
        EXPECT_EQ(profile().profile_campaign_lastMap, lastMap);
        EXPECT_EQ(store.getInt("profile_campaign_lastMap", -1), -1) << "nothing was written";
        TapAndWaitForScene("Canvas/Skip Button");
        EXPECT_EQ(SceneName(), "menuscreen");
        EXPECT_EQ(profile().profile_campaign_lastMap, lastMap);
    }
}

TEST_F(SceneChainTest, TheCreditsEndByThemselves) {
    Open("credits");
    h.stepUntil([&] { return SceneName() != "credits"; }, 60 * 60);
    EXPECT_EQ(SceneName(), "menuscreen");
}

}  // namespace
}  // namespace mt
