// Map selection on the shipped scene: what can be chosen, what the loading scene is told, and
// the way back.

#include <gtest/gtest.h>

#include "frontend/UIChooseMapScreenBehaviour.h"
#include "frontend/UIMenuScreenBehaviour.h"
#include "presentation/SwipeToChangeObjectBehaviour.h"
#include "scenes/Texts.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

const std::string kScreen = "Canvas/Choose Map Screen/";

// Opens the shipped map selection scene for free play and turns its carousel to a wanted map.
class MapSelectionTest : public test::FrontendFixture {
protected:
    void Enter() {
        setup().isCampaign = false;
        Open("choosemap");
        // Taken again on every Enter, because opening the scene anew leaves the earlier pointer
        // with the old one.
        carousel = h.engine.scene()->findComponent<SwipeToChangeObjectBehaviour>();
    }
    // Moves forward only, giving each slide 100 frames to settle: from map 3 to map 5 that is two
    // slides. Going to a lower index would need the carousel to wrap round. The closing step also
    // runs when the map is already showing.
    void Show(int map) {
        while (carousel->GetCurrentSlide() != map) {
            carousel->NextSlide();
            h.step(100);
        }
        h.step();
    }
    SwipeToChangeObjectBehaviour* carousel = nullptr;
};

TEST_F(MapSelectionTest, TheBoardsAreTheNineMapsInCampaignOrder) {
    Enter();
    ASSERT_EQ(carousel->_slide.size(), test::ShippedContent().maps.size());
    auto* ui = h.engine.scene()->findComponent<UIChooseMapScreenBehaviour>();
    // Slide i has to stand for map i of the content, since the screen looks up both the name and
    // the storyline flag by slide index.
    for (std::size_t i = 0; i < carousel->_slide.size(); ++i) {
        EXPECT_EQ(ui->GetStageName(int(i)), test::ShippedContent().maps[i].mapName);
        EXPECT_EQ(ui->GetStageHasStoryline(int(i)), test::ShippedContent().maps[i].mapHasStoryline);
    }
}

// On a new profile only the first map is open; a locked one still becomes the loading target,
// but shows its lock and offers no "Next".
TEST_F(MapSelectionTest, ANewProfileCanChooseOnlyTheFirstMap) {
    Enter();
    EXPECT_EQ(TextOf(kScreen + "Stage Name/Text"),
              scenes::MapTitle(test::ShippedContent(), test::ShippedContent().maps[0]));
    EXPECT_EQ(TextOf(kScreen + "Stage Name/Text"), "Tropical Forest");
    EXPECT_TRUE(ButtonAt(kScreen + "Next").interactable);
    // Starts at 1 because map 0 is the open one, checked above.
    for (int map = 1; map < AVAILABLE_CAMPAIGN_MAP; ++map) {
        SCOPED_TRACE(map);
        Show(map);
        EXPECT_EQ(TextOf(kScreen + "Stage Name/Text"),
                  scenes::Tr(test::ShippedContent(), "select.locked"));
        EXPECT_EQ(
            TextOf(kScreen + "Stage Name/Text/Lock Text"),
            scenes::Words(test::ShippedContent(), test::ShippedContent().frontend.mapLockDesc));
        EXPECT_FALSE(ButtonAt(kScreen + "Next").interactable);
        EXPECT_EQ(LoadingScreenBehaviour::changeScene(),
                  test::ShippedContent().maps[std::size_t(map)].mapName);
        EXPECT_EQ(setup().initialGameSpeed, 2);
        EXPECT_TRUE(LoadingScreenBehaviour::skipStoryline());
    }
    // Calls the handler directly and so goes past the disabled button: the handler itself has to
    // refuse a locked map. The wait of 1.5 seconds is longer than the transition an open map
    // needs.
    h.engine.scene()->findComponent<UIChooseMapScreenBehaviour>()->NextButton();
    Seconds(1.5);
    EXPECT_EQ(SceneName(), "choosemap") << "a locked map goes nowhere";
}

// After the hidden unlock-all control every map is open.
TEST_F(MapSelectionTest, AfterTheUnlockAllControlEveryMapCanBeChosen) {
    Open("menuscreen");
    // The number of taps comes from the content, so the test follows a change of that setting.
    for (int tap = 0; tap < test::ShippedContent().frontend.cheatCodesCountNeed; ++tap)
        Tap("Canvas/Menu/Main Menu Screen/Logo");
    // The unlocking was done in the menu scene and has to reach this one through the profile.
    Enter();
    for (int map = 0; map < AVAILABLE_CAMPAIGN_MAP; ++map) {
        Show(map);
        EXPECT_EQ(TextOf(kScreen + "Stage Name/Text"),
                  scenes::MapTitle(test::ShippedContent(),
                                   test::ShippedContent().maps[std::size_t(map)]));
        EXPECT_TRUE(ButtonAt(kScreen + "Next").interactable);
    }
}

TEST_F(MapSelectionTest, NextOpensCharacterSelectionAfterTheTransitionAndBackTheMenuAtOnce) {
    Enter();
    h.back();
    // Two frames are enough for going back, which plays no transition.
    h.step(2);
    EXPECT_EQ(SceneName(), "menuscreen");

    Enter();
    Tap(kScreen + "Next");
    // Brackets the transition: still on map selection after 0.8 seconds, changed after 1.2 in
    // total.
    Seconds(0.8);
    EXPECT_EQ(SceneName(), "choosemap");
    Seconds(0.4);
    EXPECT_EQ(SceneName(), "choosecharacter");
}

}  // namespace
}  // namespace mt
