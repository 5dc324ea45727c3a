// The screens around the match by keyboard alone: the arrows move the focus between the buttons
// as they are drawn, Enter presses, Escape goes back, and an open message takes the first
// Escape for itself.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "frontend/UIMenuScreenBehaviour.h"
#include "frontend/UINotificationBehaviour.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Phone.h"
#include "platform/UiSystem.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

using platform::NavKey;

const std::string kMain = "Canvas/Menu/Main Menu Screen/Buttons/";
const std::string kPlayers = "Canvas/Menu/Multiplayer Screen/Panel/";
const std::string kCharacters = "Canvas/Choose Character Screen/";
const std::string kPrompt = "Notification/Error Notification";

class KeyboardFlowTest : public test::FrontendFixture {
protected:
    void Press(NavKey key) {
        h.engine.input().feedNavigate(key);
        h.step();
    }
    void Escape() {
        h.back();
        h.step();
    }
    platform::Vec2 CentreOf(const platform::UiButton& b) const {
        platform::Rect r = b.object().getComponent<platform::UiRect>()->screenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    // Walks the focus with the arrows to the button at `path`, the way someone looking at the
    // screen would: towards it, the other way round when the first way leads nowhere.
    bool FocusOn(const std::string& path) {
        platform::UiButton* target = &ButtonAt(path);
        platform::UiSystem& ui = h.engine.ui();
        for (int i = 0; i < 24 && ui.focused() != target; ++i) {
            platform::UiButton* from = ui.focused();
            if (!from) {
                Press(NavKey::Down);
                continue;
            }
            const platform::Vec2 a = CentreOf(*from), b = CentreOf(*target);
            const NavKey vertical = b.y > a.y ? NavKey::Down : NavKey::Up;
            const NavKey horizontal = b.x > a.x ? NavKey::Right : NavKey::Left;
            const bool rowFirst = std::fabs(b.y - a.y) > 8.0f;
            Press(rowFirst ? vertical : horizontal);
            if (ui.focused() == from) Press(rowFirst ? horizontal : vertical);
        }
        EXPECT_EQ(ui.focused(), target) << "the keys never reach " << path;
        return ui.focused() == target;
    }
    // Focuses the button and presses Enter.
    void Choose(const std::string& path) {
        if (FocusOn(path)) Press(NavKey::Submit);
    }
    void ChooseAndWaitForScene(const std::string& path) {
        const std::uint64_t before = h.engine.sceneSerial();
        Choose(path);
        h.stepUntil([&] { return h.engine.sceneSerial() != before; }, 150);
        Seconds(0.6);
    }
};

// Two people set up a free-play match and choose their characters without touching the mouse.
TEST_F(KeyboardFlowTest, TwoPeopleSetUpAFreePlayMatchByKeyboard) {
    Open("menuscreen");
    Choose(kMain + "Free Play Button");
    Seconds(0.5);
    Choose(kPlayers + "2 Players Button");
    EXPECT_EQ(ChooseCharacterManagerBehaviour::userCount(), 2);
    ChooseAndWaitForScene(kPlayers + "Choose Map Button");
    ASSERT_EQ(SceneName(), "choosemap");
    ChooseAndWaitForScene("Canvas/Choose Map Screen/Next");
    ASSERT_EQ(SceneName(), "choosecharacter");

    // The prompt for the first person: Escape closes it and leaves the screen where it is.
    ASSERT_TRUE(Find(kPrompt).activeSelf());
    Escape();
    EXPECT_FALSE(Find(kPrompt).activeSelf());
    Seconds(1.5);
    EXPECT_EQ(SceneName(), "choosecharacter")
        << "the press that closed the message went no further";

    Choose(kCharacters + "Next Arrow");
    Seconds(1.7);
    Choose(kCharacters + "Ready");  // Player 1 takes type 1
    h.step();
    // The prompt for the second person opens with the focus on its button: Enter closes it.
    ASSERT_TRUE(Find(kPrompt).activeSelf());
    EXPECT_EQ(TextOf(kPrompt + "/BackPlate/Text"), "Choose character for Player 2");
    Press(NavKey::Submit);
    EXPECT_FALSE(Find(kPrompt).activeSelf());
    EXPECT_EQ(ChooseCharacterManagerBehaviour::userCount(), 2);
    Choose(kCharacters + "Ready");  // Player 2 takes type 1 too
    h.step(2);
    EXPECT_EQ(TextOf(kCharacters + "Ready/Text"), "Start!");
    ChooseAndWaitForScene(kCharacters + "Ready");
    ASSERT_EQ(SceneName(), "loading");
    EXPECT_EQ(setup().playerName,
              (std::array<std::string, MAX_PLAYER>{"Player 1", "Player 2", "CPU 3", "CPU 4"}));
    EXPECT_EQ(setup().initialCharacterData[0].characterType, 1);
    EXPECT_EQ(setup().initialCharacterData[1].characterType, 1);
}

// A new profile's campaign: the menu, character selection and the loading scene by keyboard.
TEST_F(KeyboardFlowTest, ANewCampaignStartsByKeyboard) {
    Open("menuscreen");
    Choose(kMain + "Campaign Button");
    Seconds(0.5);
    // The duel question, answered by keyboard too.
    ChooseAndWaitForScene("Canvas/Menu/Main Menu Screen/Duel Question/Panel/Quick Button");
    ASSERT_EQ(SceneName(), "choosecharacter");
    EXPECT_TRUE(profile().settings_duel_asked);
    // The first Enter shows the focus on Ready, never on Back.
    h.engine.ui().setFocus(nullptr);
    Press(NavKey::Submit);
    EXPECT_EQ(h.engine.ui().focused(), &ButtonAt(kCharacters + "Ready"));
    EXPECT_EQ(SceneName(), "choosecharacter");
    Choose(kCharacters + "Ready");
    h.step(2);
    ChooseAndWaitForScene(kCharacters + "Ready");
    EXPECT_EQ(SceneName(), "loading");
    EXPECT_TRUE(setup().isCampaign);
}

// Escape on each screen: an open message is closed first, then the screen goes back; on the
// main menu the application quits only when no message is open.
TEST_F(KeyboardFlowTest, EscapeClosesAnOpenMessageBeforeGoingBack) {
    struct Case {
        const char* scene;
        const char* backTo;  // "" for the main menu, which asks whether to quit
    };
    for (const Case& c : {Case{"choosemap", "menuscreen"}, Case{"choosecharacter", "menuscreen"},
                          Case{"credits", "menuscreen"}, Case{"menuscreen", ""}}) {
        SCOPED_TRACE(c.scene);
        setup().isCampaign = true;  // no prompt of its own on character selection
        Open(c.scene);
        UINotificationBehaviour::Instance()->ShowWarningNotification("Something to read");
        Escape();
        EXPECT_FALSE(Find("Notification/Warning Notification").activeSelf());
        Seconds(1.5);
        EXPECT_EQ(SceneName(), c.scene);
        EXPECT_FALSE(h.engine.phone().quitRequested());
        Escape();
        if (*c.backTo) {
            h.stepUntil([&] { return SceneName() != c.scene; }, 150);
            EXPECT_EQ(SceneName(), c.backTo);
        } else {
            EXPECT_TRUE(Find("Canvas/Menu/Quit Confirmation").activeSelf());
            EXPECT_FALSE(h.engine.phone().quitRequested());
        }
    }
}

}  // namespace
}  // namespace mt
