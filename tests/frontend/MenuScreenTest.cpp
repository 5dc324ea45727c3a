// The menu: sub-screens and the back key, the hidden unlock-all control, web links, the
// settings and the achievements screen.

#include <gtest/gtest.h>

#include "frontend/UIMenuScreenBehaviour.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/Phone.h"
#include "platform/UiImage.h"
#include "progression/AudioManagerBehaviour.h"
#include "scenes/Texts.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

using Screen = UIMenuScreenBehaviour::CurrentScreen;
const std::string kMenu = "Canvas/Menu/";

class MenuScreenTest : public test::FrontendFixture {
protected:
    // The reference is good only until the next scene is opened; a test that calls Enter twice
    // must look the component up again.
    UIMenuScreenBehaviour& Enter() {
        Open("menuscreen");
        return *h.engine.scene()->findComponent<UIMenuScreenBehaviour>();
    }
    // Reads the screen's own switch, with the path given relative to the menu object.
    bool Shown(const std::string& screen) const { return Find(kMenu + screen).activeSelf(); }
};

// The back key acts in the frame it goes down: a sub-screen returns to the main menu, a press
// on the main menu asks "Quit Marble Trail?", the back key on that question stays, and only its
// Quit button closes the game.
TEST_F(MenuScreenTest, TheBackKeyLeavesASubScreenAndOnTheMainMenuAsksBeforeQuitting) {
    UIMenuScreenBehaviour& menu = Enter();
    EXPECT_TRUE(Shown("Main Menu Screen"));
    Tap(kMenu + "Main Menu Screen/Buttons/Settings Button");
    EXPECT_EQ(menu.GetCurrentScreen(), Screen::SettingScreen);
    EXPECT_FALSE(Shown("Main Menu Screen"));
    h.back();
    h.step();
    EXPECT_EQ(menu.GetCurrentScreen(), Screen::MainMenuScreen);
    EXPECT_TRUE(Shown("Main Menu Screen"));
    EXPECT_FALSE(Shown("Setting Screen"));
    // One press may do one thing only. Thirty frames without a new press would reveal the question
    // if the same press were counted again on the main menu.
    h.step(30);
    EXPECT_FALSE(Shown("Quit Confirmation")) << "the key held on from a sub-screen";
    const std::string question = kMenu + "Quit Confirmation/Panel/";
    h.back();
    h.step();
    EXPECT_FALSE(h.engine.phone().quitRequested()) << "the back key asks first";
    ASSERT_TRUE(Shown("Quit Confirmation"));
    EXPECT_EQ(TextOf(question + "Text"), "Quit Marble Trail?");
    // The second press closes the question and must not count as a yes, hence the check that no
    // quit was requested.
    h.back();
    h.step();
    EXPECT_FALSE(Shown("Quit Confirmation")) << "the back key on the question stays";
    EXPECT_FALSE(h.engine.phone().quitRequested());
    EXPECT_TRUE(Shown("Main Menu Screen"));
    h.back();
    h.step();
    h.step(20);  // the panel slides in before it takes taps
    Tap(question + "Stay Button");
    EXPECT_FALSE(Shown("Quit Confirmation"));
    EXPECT_FALSE(h.engine.phone().quitRequested());
    // Opens the question a third time, as the Stay button has just closed it; the 20 frames cover
    // the slide of the panel here as well.
    h.back();
    h.step(20);
    Tap(question + "Quit Button");
    EXPECT_TRUE(h.engine.phone().quitRequested());
}

TEST_F(MenuScreenTest, TheUnlockAllControlOpensEverythingOnTheNeededTapAndEveryTapAfter) {
    UIMenuScreenBehaviour& menu = Enter();
    const int need = menu.cheatCodesCountNeed;
    // With a count of 1 the loop below would not tap at all, and the checks that nothing is
    // unlocked yet would prove nothing.
    ASSERT_GT(need, 1);
    const std::string message = "Notification/Error Notification";
    // Stops one tap short of the count. For a count of 5 the loop taps 4 times, and the single tap
    // after the checks is the fifth.
    for (int tap = 1; tap < need; ++tap) Tap(kMenu + "Main Menu Screen/Logo");
    EXPECT_FALSE(Find(message).activeSelf());
    // Index 8 is the last campaign map, which a new profile has locked.
    EXPECT_FALSE(profile().map_unlocked[8]);
    Tap(kMenu + "Main Menu Screen/Logo");
    EXPECT_TRUE(Find(message).activeSelf());
    EXPECT_EQ(TextOf(message + "/BackPlate/Text"),
              "Cheat activated!\nAll maps and characters has been unlocked!");
    for (int i = 0; i < AVAILABLE_CAMPAIGN_MAP; ++i)
        EXPECT_TRUE(profile().map_unlocked[std::size_t(i)]);
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        EXPECT_TRUE(profile().character_unlocked[std::size_t(t)]);
        EXPECT_EQ(profile().character_level[std::size_t(t)], 3);
        EXPECT_EQ(profile().character_campaign_lastMapUnlocked[std::size_t(t)], 8);
    }
    // Looks in the store rather than in the profile object, so the unlocking is known to be
    // written out. The flag is kept as the text "True" under the field name followed by the index.
    EXPECT_EQ(store.getString("map_unlocked8", ""), "True") << "saved";
    Tap(message + "/BackPlate/Close Button");
    EXPECT_FALSE(Find(message).activeSelf());
    Tap(kMenu + "Main Menu Screen/Logo");
    EXPECT_TRUE(Find(message).activeSelf()) << "every tap after the count says it again";
    // The tap counter belongs to the screen and starts again at 0 with a new scene, unlike the
    // unlocking, which the profile keeps. The component is looked up afresh because menu refers to
    // the earlier scene.
    Enter();
    EXPECT_EQ(h.engine.scene()->findComponent<UIMenuScreenBehaviour>()->cheatCodeCount, 0);
}

// A button's scene change plays the curtain once, however often it is pressed meanwhile.
TEST_F(MenuScreenTest, ASceneChangeStartsOnceAndLoadsAfterOneSecond) {
    UIMenuScreenBehaviour& menu = Enter();
    menu.ChangeScene("credits");
    // Asked for while the first change is under way, this one is dropped: it neither replaces the
    // target nor waits its turn, so the scene reached in the end is "credits".
    menu.ChangeScene("choosemap");
    // After 50 frames the menu must still be there, and after 70 in total the change must be done.
    h.step(50);
    EXPECT_EQ(SceneName(), "menuscreen");
    h.step(20);
    EXPECT_EQ(SceneName(), "credits");
}

TEST_F(MenuScreenTest, WebLinksOpenThroughThePhoneAndARefusalIsTold) {
    UIMenuScreenBehaviour& menu = Enter();
    Tap(kMenu + "Main Menu Screen/Link Button");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], test::ShippedContent().frontend.links.front().url);
    // Called directly, as no button carries such an address. The list of opened links stays at one
    // entry, and the warning repeats the refused address.
    menu.OpenWWW("file:///etc/passwd");
    EXPECT_EQ(opened.size(), 1u) << "only web addresses are opened";
    EXPECT_TRUE(Find("Notification/Warning Notification").activeSelf());
    EXPECT_EQ(TextOf("Notification/Warning Notification/BackPlate/Text"),
              "Could not open file:///etc/passwd");
}

TEST_F(MenuScreenTest, TheSettingsSwitchMusicSoundAndTheFullScreen) {
    Enter();
    Tap(kMenu + "Main Menu Screen/Buttons/Settings Button");
    Seconds(0.5);
    const std::string panel = kMenu + "Setting Screen/Panel/";
    EXPECT_EQ(TextOf(panel + "Music Button/Text"), "Music: On");
    Tap(panel + "Music Button");
    // Off is stored as the lowest volume, not as a separate flag, so the label and the icon have
    // to follow from that value.
    EXPECT_EQ(profile().settings_music, AudioManagerBehaviour::MIN_VOLUME_IN_FLOAT);
    EXPECT_EQ(TextOf(panel + "Music Button/Text"), "Music: Off");
    EXPECT_EQ(Find(panel + "Music Button/Icon").getComponent<platform::UiImage>()->picture,
              "icon.music.off");
    Tap(panel + "Sound Button");
    EXPECT_EQ(profile().settings_sfx, AudioManagerBehaviour::MIN_VOLUME_IN_FLOAT);
    EXPECT_EQ(TextOf(panel + "Sound Button/Text"), "Sound: Off");
    // Checked before the tap, so the check after it shows a real change.
    EXPECT_FALSE(h.engine.display().fullscreen);
    Tap(panel + "Fullscreen Button");
    EXPECT_TRUE(h.engine.display().fullscreen);
    EXPECT_EQ(TextOf(panel + "Fullscreen Button/Text"), "Full screen: On");
}

// The duel difficulty is offered beside the audio: it says which is on, flips, and is kept in
// the profile so the next start reads it back.
TEST_F(MenuScreenTest, TheSettingsOfferTheDuelDifficultyAndTheProfileKeepsIt) {
    // Fixes the starting value before the menu is opened, so both the first label and the
    // direction of the first flip are known.
    profile().settings_duel_difficulty = ProfileData::DUEL_NORMAL;
    Enter();
    Tap(kMenu + "Main Menu Screen/Buttons/Settings Button");
    Seconds(0.5);
    const std::string button = kMenu + "Setting Screen/Panel/Duel Difficulty Button";
    // rfind with position 0 can match only at the very start, so this is a prefix test; whatever
    // the label says after the name of the difficulty is left open.
    EXPECT_EQ(TextOf(button + "/Text").rfind("Duels: Normal", 0), 0u);
    Tap(button);
    EXPECT_EQ(profile().settings_duel_difficulty, ProfileData::DUEL_RELAXED);
    EXPECT_EQ(TextOf(button + "/Text").rfind("Duels: Relaxed", 0), 0u);
    // The default of -1 tells a missing key apart from a stored value.
    EXPECT_EQ(store.getInt("settings_duel_difficulty", -1), ProfileData::DUEL_RELAXED);
    // Changes the value in memory only, while the store still holds Relaxed. Without this line the
    // check after loading would pass even if nothing had been read back.
    profile().settings_duel_difficulty = ProfileData::DUEL_NORMAL;
    profile().LoadOptionsData();
    EXPECT_EQ(profile().settings_duel_difficulty, ProfileData::DUEL_RELAXED);
    Tap(button);
    EXPECT_EQ(store.getInt("settings_duel_difficulty", -1), ProfileData::DUEL_NORMAL);
}

// The local game services keep the achievements; the game's own screen lists each with its
// progress and whether it is unlocked.
TEST_F(MenuScreenTest, TheAchievementsScreenListsEachAchievementWithItsState) {
    // Both achievements are set before the menu opens, so the rows must take their state from the
    // game services. One is fully unlocked and one is part of the way, which leaves the rest of
    // the list to show the untouched state.
    h.engine.gameServices().unlockAchievement("mommy_i_win_yeaaay");
    h.engine.gameServices().incrementAchievement("lets_play_together", 40);
    Enter();
    Tap(kMenu + "Main Menu Screen/Buttons/Settings Button");
    Seconds(0.5);
    Tap(kMenu + "Setting Screen/Panel/Achievements Button");
    h.step(2);
    ASSERT_TRUE(Find(kMenu + "Achievement Screen").activeSelf());
    const auto& list = test::ShippedContent().frontend.achievements;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Rows count from 1 and the list from 0, so list[0] is shown in "Row 1".
        const std::string row =
            kMenu + "Achievement Screen/Panel/List/Row " + std::to_string(i + 1);
        SCOPED_TRACE(list[i].id);
        EXPECT_EQ(TextOf(row + "/Title"), scenes::Words(test::ShippedContent(), list[i].title));
        const std::string state = TextOf(row + "/State");
        if (list[i].id == "mommy_i_win_yeaaay") {
            EXPECT_EQ(state, "Unlocked");
        } else if (list[i].id == "lets_play_together") {
            EXPECT_EQ(state, "40%");
            // The bar is filled with a fraction, so 40% becomes 0.4, compared with a tolerance
            // because a float cannot hold 0.4 exactly.
            EXPECT_FLOAT_EQ(Find(row + "/Bar").getComponent<platform::UiImage>()->fill, 0.4f);
        } else {
            // An untouched achievement reads "0%" when it is counted in steps and "Locked" when it
            // is won all at once.
            EXPECT_EQ(state, list[i].incremental ? "0%" : "Locked");
        }
    }
    h.back();
    h.step();
    EXPECT_FALSE(Find(kMenu + "Achievement Screen").activeSelf()) << "back closes it first";
    EXPECT_FALSE(h.engine.phone().quitRequested());
}

TEST_F(MenuScreenTest, TheCardGalleryButtonSaysWhenTheGalleryIsNotThere) {
    Enter();
    // The expected state depends on whether the engine knows the gallery scene. Only when it does
    // not are the label and the tap without effect checked.
    const bool gallery = h.engine.hasScene("cardgallery");
    const std::string button = kMenu + "Main Menu Screen/Buttons/Card Gallery Button";
    EXPECT_EQ(ButtonAt(button).interactable, gallery);
    if (!gallery) {
        EXPECT_NE(TextOf(button + "/Text").find("coming soon"), std::string::npos);
        Tap(button);
        // Longer than the one-second curtain, so a scene change started by the tap would have
        // shown by now.
        Seconds(1.5);
        EXPECT_EQ(SceneName(), "menuscreen");
    }
}

}  // namespace
}  // namespace mt
