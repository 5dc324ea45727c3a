/*
 * Builds a small notification object in a test scene and checks which of its four panels is
 * active, and with what text, after calls on its behaviour. The fixture's helper loads the scene
 * first and only then reads the static instance, and the panels are looked up by path from the
 * object's default name. That instance is shared state: it outlives a scene load and is expected
 * to be null once its engine is gone, so the lifetime test uses two harnesses one after the other.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "frontend/UINotificationBehaviour.h"
#include "platform/UiText.h"
#include "tests/Harness.h"

namespace mt {
namespace {

using P = GameplayPhase;

const char* const kPanels[] = {"Error Notification", "Warning Notification", "Ping Notification",
                               "Wait For Other Player Notification"};

// The notification object as scenes build it: four panels, each with a text on its back plate.
void BuildNotification(platform::Scene& s, const std::string& name = "Notification") {
    auto& root = s.root().createChild(name);
    for (const char* panel : kPanels) {
        auto& p = root.createChild(panel);
        // The text sits at BackPlate/Text, the same path the fixture's Text() looks up, so a
        // change to this nesting has to be made there too.
        p.createChild("BackPlate").createChild("Text").addComponent<platform::UiText>();
        // Panels start switched off, so a panel found active later was switched on by the
        // behaviour and not by this setup.
        p.setActive(false);
    }
    root.addComponent<UINotificationBehaviour>();
}

class UINotificationTest : public ::testing::Test {
protected:
    UINotificationBehaviour& Load() {
        h.load([](platform::Scene& s) { BuildNotification(s); });
        return *UINotificationBehaviour::Instance();
    }
    // The path begins with the default object name and the result is dereferenced at once, so this
    // works only for a scene built with that name and for a panel listed in kPanels.
    bool Shown(const char* panel) const {
        return h.find(std::string("Notification/") + panel)->activeSelf();
    }
    std::string Text(const char* panel) const {
        return h.find(std::string("Notification/") + panel + "/BackPlate/Text")
            ->getComponent<platform::UiText>()
            ->text;
    }
    test::Harness h;
};

TEST_F(UINotificationTest, EachMessageReplacesWhateverWasShown) {
    UINotificationBehaviour& n = Load();
    n.ShowWarningNotification("Careful");
    EXPECT_TRUE(Shown("Warning Notification"));
    EXPECT_EQ(Text("Warning Notification"), "Careful");

    n.ShowErrorNotification("Choose character for Ana");
    EXPECT_TRUE(Shown("Error Notification"));
    EXPECT_FALSE(Shown("Warning Notification")) << "an error hides a shown warning";

    // The error panel is already on here, so this checks that its text is replaced in place, line
    // break included.
    n.ShowErrorNotification("Cheat activated!\nAll maps and characters has been unlocked!");
    EXPECT_EQ(Text("Error Notification"),
              "Cheat activated!\nAll maps and characters has been unlocked!");

    n.ShowWarningNotification("Again");
    EXPECT_FALSE(Shown("Error Notification"));
    EXPECT_TRUE(Shown("Warning Notification"));

    n.HideNotification();
    EXPECT_FALSE(Shown("Error Notification"));
    EXPECT_FALSE(Shown("Warning Notification"));
}

TEST_F(UINotificationTest, WaitPanelShowsWhileNeighbouringSeatsDisagree) {
    struct Case {
        std::array<GameplayPhase, 4> phases;
        bool shown;
    };
    // The rows run in order on one object, so the last row also checks that the panel goes away
    // again after three rows that showed it. In the fourth row seats 0 and 3 agree while the
    // middle seats differ, so comparing only the two ends would miss it.
    const Case cases[] = {
        {{P::RollDice, P::RollDice, P::RollDice, P::RollDice}, false},
        {{P::UseCard, P::RollDice, P::RollDice, P::RollDice}, true},
        {{P::RollDice, P::RollDice, P::RollDice, P::UseCard}, true},
        {{P::RollDice, P::UseCard, P::UseCard, P::RollDice}, true},
        {{P::CheckStates, P::CheckStates, P::CheckStates, P::CheckStates}, false},
    };
    UINotificationBehaviour& n = Load();
    for (const Case& c : cases) {
        n.HandlePlayerCurrentPhase(c.phases);
        EXPECT_EQ(Shown("Wait For Other Player Notification"), c.shown)
            << GameplayPhaseName(c.phases[0]) << " " << GameplayPhaseName(c.phases[3]);
    }
}

// The first copy lives on through later scenes; their own copies remove themselves.
TEST_F(UINotificationTest, FirstCopySurvivesSceneLoadsAndLaterCopiesGo) {
    UINotificationBehaviour& first = Load();
    first.ShowErrorNotification("kept");
    h.load(
        [](platform::Scene& s) {
            // The second copy has its own name so that the lookup below can tell it from the one
            // that was kept.
            BuildNotification(s, "Notification Copy");
            s.root().createChild("Menu");
        },
        "menu");
    // The checks come one frame after the load, which leaves the later copy that frame to be
    // removed.
    h.step();
    EXPECT_EQ(UINotificationBehaviour::Instance(), &first);
    EXPECT_EQ(h.find("Notification Copy"), nullptr);
    EXPECT_EQ(h.engine.scene()->findComponents<UINotificationBehaviour>().size(), 1u);
    EXPECT_EQ(Text("Error Notification"), "kept");
}

TEST(UINotificationLifetime, InstanceIsClearedWhenItsEngineGoes) {
    {
        test::Harness h;
        h.load([](platform::Scene& s) { BuildNotification(s); });
        // Without this, the null check after the block would also pass if no instance had ever
        // been set.
        ASSERT_NE(UINotificationBehaviour::Instance(), nullptr);
    }
    EXPECT_EQ(UINotificationBehaviour::Instance(), nullptr);
    test::Harness next;
    next.load([](platform::Scene& s) { BuildNotification(s); });
    EXPECT_NE(UINotificationBehaviour::Instance(), nullptr) << "a new run gets its own instance";
    // The panel pointer has to lead into the new scene, not to an object of the engine that was
    // destroyed above.
    EXPECT_EQ(UINotificationBehaviour::Instance()->_errorNotification,
              next.find("Notification/Error Notification"));
}

}  // namespace
}  // namespace mt
