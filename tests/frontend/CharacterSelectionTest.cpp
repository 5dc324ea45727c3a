// Character selection on the shipped scene: the people's seats, the computer seats' distinct
// characters, locked characters, the captions of the ready button, upgrades in the campaign,
// and the back key.

#include <gtest/gtest.h>

#include <set>

#include "board/CharacterBehaviour.h"
#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "frontend/UIChooseCharacterScreenBehaviour.h"
#include "presentation/SwipeToChangeObjectBehaviour.h"
#include "scenes/Texts.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

const std::string kScreen = "Canvas/Choose Character Screen/";

class CharacterSelectionTest : public test::FrontendFixture {
protected:
    void Enter(bool campaign, int people) {
        setup().isCampaign = campaign;
        ChooseCharacterManagerBehaviour::userCount() = people;
        Open("choosecharacter");
        manager = h.engine.scene()->findComponent<ChooseCharacterManagerBehaviour>();
        screen = h.engine.scene()->findComponent<UIChooseCharacterScreenBehaviour>();
        carousel = h.engine.scene()->findComponent<SwipeToChangeObjectBehaviour>();
    }
    // Brings the character of this type into view without the slide's wait.
    void Show(int type) {
        while (carousel->GetCurrentSlide() != type) {
            carousel->NextSlide();
            h.step(100);
        }
        h.step();
    }
    void Choose(int type) {
        Show(type);
        screen->ReadyButton();
        h.step(2);
    }
    std::string Caption() const { return TextOf(kScreen + "Ready/Text"); }
    std::string LockText() const { return TextOf(kScreen + "Ready/Text/Lock Text"); }

    ChooseCharacterManagerBehaviour* manager = nullptr;
    UIChooseCharacterScreenBehaviour* screen = nullptr;
    SwipeToChangeObjectBehaviour* carousel = nullptr;
};

// One person takes type 2; the computer seats draw the other three starting characters once
// each, at the levels the profile holds (outside the campaign) or at level 0 (in it).
TEST_F(CharacterSelectionTest, ComputerSeatsDrawDistinctStartingCharactersAtTheRightLevel) {
    for (bool campaign : {false, true}) {
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE(std::string(campaign ? "campaign" : "free play") + " seed " +
                         std::to_string(seed));
            profile().character_level = {1, 2, 0, 3, 0, 0};
            h.random().setSeed(seed);
            Enter(campaign, 1);
            Choose(2);
            ASSERT_TRUE(manager->GetCanPlay());
            std::set<int> cpu;
            for (int s = 1; s < MAX_PLAYER; ++s) {
                const int type = manager->GetCharacterType(s);
                cpu.insert(type);
                EXPECT_TRUE(manager->GetPlayerIsBot(s));
                EXPECT_EQ(manager->GetPlayerName(s), "CPU " + std::to_string(s + 1));
                EXPECT_EQ(manager->GetCharacterLevel(s),
                          campaign ? 0 : profile().character_level[std::size_t(type)]);
            }
            EXPECT_EQ(cpu, (std::set<int>{0, 1, 3}));
            EXPECT_EQ(manager->GetPlayerName(0), "Player 1");
            EXPECT_FALSE(manager->GetPlayerIsBot(0));
            EXPECT_EQ(Find(kScreen + "Upgrade").activeSelf(), campaign);
            EXPECT_EQ(Caption(), "Start!");
        }
    }
}

TEST_F(CharacterSelectionTest, FourPeopleLeaveNoComputerSeat) {
    Enter(false, 4);
    const char* captions[] = {"Next Player", "Next Player", "Next Player", "Ready!"};
    for (int person = 0; person < 4; ++person) {
        EXPECT_EQ(Caption(), captions[person]);
        EXPECT_FALSE(manager->GetCanPlay());
        Choose(person == 3 ? 0 : person);  // two people may take the same character
    }
    EXPECT_TRUE(manager->GetCanPlay());
    EXPECT_EQ(Caption(), "Start!");
    for (int s = 0; s < MAX_PLAYER; ++s) {
        EXPECT_FALSE(manager->GetPlayerIsBot(s));
        EXPECT_EQ(manager->GetPlayerName(s), "Player " + std::to_string(s + 1));
    }
    EXPECT_EQ(manager->GetCharacterType(3), 0);
    EXPECT_FALSE(carousel->GetEnabled()) << "no more swiping once everyone has chosen";
}

TEST_F(CharacterSelectionTest, ALockedCharacterIsShownAsLockedAndCannotBeChosen) {
    Enter(false, 1);
    Show(4);
    EXPECT_EQ(Caption(), scenes::Tr(test::ShippedContent(), "select.locked"));
    EXPECT_EQ(LockText(), scenes::Words(test::ShippedContent(),
                                        test::ShippedContent().frontend.characterLockDesc[4]));
    EXPECT_FALSE(LockText().empty());
    EXPECT_FALSE(ButtonAt(kScreen + "Ready").interactable);
    screen->ReadyButton();
    h.step(2);
    EXPECT_FALSE(manager->GetIsReady(0));
    Show(0);
    EXPECT_EQ(Caption(), "Ready!");
    EXPECT_EQ(LockText(), "");
    EXPECT_TRUE(ButtonAt(kScreen + "Ready").interactable);

    profile().character_unlocked[4] = true;
    Show(4);
    EXPECT_EQ(Caption(), "Ready!") << "an unlocked character can be chosen";
}

// "Start!" hands the seats over and opens the loading scene after the transition.
TEST_F(CharacterSelectionTest, StartHandsTheSeatsToTheMatchAndOpensTheLoadingScene) {
    Enter(false, 1);
    Choose(3);
    TapAndWaitForScene(kScreen + "Ready");
    EXPECT_EQ(SceneName(), "loading");
    EXPECT_EQ(setup().playerIdTurn, 0);
    EXPECT_EQ(setup().playerName[0], "Player 1");
    EXPECT_EQ(setup().initialCharacterData[0].characterType, 3);
    EXPECT_EQ(setup().playerIsBot, (std::array<bool, MAX_PLAYER>{false, true, true, true}));
}

// In free play each computer seat's strength button steps through Easy, Normal and Hard, is
// remembered in the profile (a new screen opens with it) and goes to the match; people's seats
// and the campaign's play Normal, and the campaign shows no such button.
TEST_F(CharacterSelectionTest, AComputerSeatsStrengthIsChosenRememberedAndHandedOver) {
    Enter(false, 1);
    EXPECT_FALSE(Find(kScreen + "Player 1/Strength").activeSelf()) << "a person's seat";
    ASSERT_TRUE(Find(kScreen + "Player 2/Strength").activeSelf());
    EXPECT_EQ(TextOf(kScreen + "Player 2/Strength/Text"), "CPU: Normal");
    ButtonAt(kScreen + "Player 2/Strength").onClick();
    h.step();
    EXPECT_EQ(TextOf(kScreen + "Player 2/Strength/Text"), "CPU: Hard");
    for (int i = 0; i < 2; ++i) ButtonAt(kScreen + "Player 4/Strength").onClick();
    h.step();
    EXPECT_EQ(TextOf(kScreen + "Player 4/Strength/Text"), "CPU: Easy");
    EXPECT_EQ(profile().settings_cpu_level, (std::array<int, MAX_PLAYER>{1, 2, 1, 0}));
    EXPECT_EQ(store.getInt("settings_cpu_level1", -1), 2);
    EXPECT_EQ(store.getInt("settings_cpu_level3", -1), 0);

    // A profile read again, a value no strength has among them.
    store.setInt("settings_cpu_level0", 2);
    store.setInt("settings_cpu_level2", 7);
    profile().LoadOptionsData();
    EXPECT_EQ(profile().settings_cpu_level, (std::array<int, MAX_PLAYER>{2, 2, 1, 0}));
    Enter(false, 1);
    EXPECT_EQ(TextOf(kScreen + "Player 2/Strength/Text"), "CPU: Hard");
    Choose(3);
    TapAndWaitForScene(kScreen + "Ready");
    EXPECT_EQ(setup().aiLevel, (std::array<AILevel, MAX_PLAYER>{AILevel::Normal, AILevel::Hard,
                                                                AILevel::Normal, AILevel::Easy}));

    Enter(true, 1);
    EXPECT_FALSE(Find(kScreen + "Player 2/Strength").activeSelf()) << "the campaign";
    Choose(3);
    TapAndWaitForScene(kScreen + "Ready");
    EXPECT_EQ(setup().aiLevel, (std::array<AILevel, MAX_PLAYER>{AILevel::Normal, AILevel::Normal,
                                                                AILevel::Normal, AILevel::Normal}));
}

// The back key acts on its press, once: a transition and then the menu. Held on, or pressed
// again while the curtain falls, it starts nothing more. The open prompt to choose takes the
// first press.
TEST_F(CharacterSelectionTest, TheBackKeyStartsOneTransitionToTheMenu) {
    Enter(false, 2);
    ASSERT_TRUE(Find("Notification/Error Notification").activeSelf());
    h.back();
    h.step();
    EXPECT_FALSE(Find("Notification/Error Notification").activeSelf());
    EXPECT_EQ(Find(kScreen.substr(0, kScreen.size() - 1)).findChild("Transition"), nullptr);
    h.back();
    h.step();
    auto transitions = [&] {
        int n = 0;
        for (std::size_t i = 0; i < Find(kScreen.substr(0, kScreen.size() - 1)).childCount(); ++i)
            n += Find(kScreen.substr(0, kScreen.size() - 1)).child(i).name() == "Transition";
        return n;
    };
    EXPECT_EQ(transitions(), 1);
    h.step(10);
    h.back();
    h.step();
    EXPECT_EQ(transitions(), 1);
    EXPECT_EQ(SceneName(), "choosecharacter");
    h.stepUntil([&] { return SceneName() != "choosecharacter"; }, 90);
    EXPECT_EQ(SceneName(), "menuscreen");
}

// Whose turn it is to choose is said only while several people share the device: one person,
// in free play or the campaign, just chooses.
TEST_F(CharacterSelectionTest, ThePromptToChooseComesOnlyWhenSeveralPeopleChoose) {
    struct Case {
        bool campaign;
        int people;
        bool prompt;
    };
    for (const Case& c : {Case{true, 1, false}, Case{false, 1, false}, Case{false, 2, true},
                          Case{false, 4, true}}) {
        SCOPED_TRACE(std::to_string(c.people) +
                     (c.campaign ? " in the campaign" : " in free play"));
        Enter(c.campaign, c.people);
        h.step(5);
        EXPECT_EQ(Find("Notification/Error Notification").activeSelf(), c.prompt);
    }
}

// Leaving by the Back button with the prompt to choose still open: the menu does not show it.
TEST_F(CharacterSelectionTest, ThePromptToChooseGoesWithTheScreen) {
    Enter(false, 2);
    ASSERT_TRUE(Find("Notification/Error Notification").activeSelf());
    TapAndWaitForScene(kScreen + "Back");
    ASSERT_EQ(SceneName(), "menuscreen");
    EXPECT_FALSE(Find("Notification/Error Notification").activeSelf());
}

// In the campaign the next level is offered when the character's campaign progress has
// reached its map requirement, and bought with coins.
TEST_F(CharacterSelectionTest, TheUpgradePanelSellsTheNextEarnedLevel) {
    const auto& levels = test::ShippedContent().characters[0].characterLevels;
    profile().character_campaign_lastMapUnlocked[0] = levels[1].mapIdRequirement;
    profile().profile_coin = levels[1].coinRequirement + 5;
    Enter(true, 1);
    const std::string ok = kScreen + "Upgrade Panel/BackPlate/OK Button";
    EXPECT_TRUE(ButtonAt(kScreen + "Upgrade").interactable);
    EXPECT_EQ(TextOf(ok + "/Text"), "<size='8'>Upgrade Kancil for\n</size>Rp " +
                                        std::to_string(levels[1].coinRequirement) + ",-");
    EXPECT_EQ(TextOf(kScreen + "Upgrade Panel/BackPlate/Current Money Text/Text"),
              "Rp " + std::to_string(profile().profile_coin) + ",-");
    EXPECT_TRUE(ButtonAt(ok).interactable);
    // The caption, drawn larger than its size tags say, stays on its button.
    const platform::Rect button = Find(ok).getComponent<platform::UiRect>()->screenRect();
    const platform::Rect caption =
        Find(ok + "/Text").getComponent<platform::UiRect>()->screenRect();
    EXPECT_GE(caption.x, button.x);
    EXPECT_GE(caption.y, button.y);
    EXPECT_LE(caption.x + caption.w, button.x + button.w);
    EXPECT_LE(caption.y + caption.h, button.y + button.h);
    screen->UpgradeButton();
    h.step();
    EXPECT_EQ(profile().character_level[0], 1);
    EXPECT_EQ(profile().profile_coin, 5);
    EXPECT_EQ(screen->GetShownCharacter()->GetCurrentLevel(), 1);
    EXPECT_EQ(store.getInt("character_level0", -1), 1);
    EXPECT_EQ(TextOf(ok + "/Text"), "Item is not available")
        << "level 2 is not earned by this progress";
    EXPECT_FALSE(ButtonAt(ok).interactable);
    screen->UpgradeButton();
    EXPECT_EQ(profile().character_level[0], 1) << "what is not offered is not sold";

    profile().character_level[0] = 3;
    screen->onActivate();
    h.step();
    EXPECT_FALSE(ButtonAt(kScreen + "Upgrade").interactable) << "no level above the last";
}

}  // namespace
}  // namespace mt
