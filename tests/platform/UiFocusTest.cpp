// Keyboard focus on the interface: arrows move it to the nearest button that way, Enter clicks
// the focused one, and covered, switched-off or disabled buttons are passed over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "tests/Harness.h"

namespace mt {
namespace {

using platform::NavKey;

// Three buttons in a row at the top, one below the middle one, and a shade that can cover it.
class UiFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.load([this](platform::Scene& s) {
            auto& canvas = s.root().createChild("Canvas");
            canvas.addComponent<platform::Canvas>();
            canvas.addComponent<platform::UiRect>().stretch();
            auto add = [&](const std::string& name, float x, float y) {
                auto& o = canvas.createChild(name);
                o.addComponent<platform::UiRect>().place({0, 0}, {0.5f, 0.5f}, {x, y}, {100, 60});
                o.addComponent<platform::UiButton>().onClick = [this, name] {
                    clicks.push_back(name);
                };
            };
            add("Left", 200, 100);
            add("Middle", 640, 100);
            add("Right", 1080, 100);
            add("Below", 640, 400);
            auto& shade = canvas.createChild("Shade");
            shade.addComponent<platform::UiRect>().place({0, 0}, {0.5f, 0.5f}, {640, 400},
                                                         {300, 200});
            shade.addComponent<platform::UiImage>().blocksPointer = true;
            shade.setActive(false);
        });
    }
    void Key(NavKey k) {
        h.engine.input().feedNavigate(k);
        h.step();
    }
    platform::UiButton* button(const char* name) {
        return h.find(std::string("Canvas/") + name)->getComponent<platform::UiButton>();
    }
    // The buttons one shortcut key pressed.
    std::vector<std::string> press(char key) {
        clicks.clear();
        h.engine.input().feedShortcut(key);
        h.step();
        return clicks;
    }
    std::string Focused() {
        platform::UiButton* b = h.engine.ui().focused();
        return b ? b->object().name() : "";
    }
    test::Harness h;
    std::vector<std::string> clicks;
};

TEST_F(UiFocusTest, ArrowsMoveTheFocusAndEnterClicks) {
    Key(NavKey::Right);
    EXPECT_EQ(Focused(), "Left") << "the first key gives the focus to the first button";
    Key(NavKey::Right);
    EXPECT_EQ(Focused(), "Middle");
    Key(NavKey::Down);
    EXPECT_EQ(Focused(), "Below");
    Key(NavKey::Down);
    EXPECT_EQ(Focused(), "Below") << "nothing further down";
    Key(NavKey::Up);
    EXPECT_EQ(Focused(), "Middle");
    Key(NavKey::Right);
    Key(NavKey::Submit);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
}

// Tab and Shift+Tab go round the buttons in reading order, past the covered one; a button
// marked as the first stop takes the first key of either kind.
TEST_F(UiFocusTest, TabAndShiftTabGoRoundInReadingOrderFromTheFirstStop) {
    h.find("Canvas/Shade")->setActive(true);  // covers "Below"
    const std::vector<std::string> forward = {"Left", "Middle", "Right", "Left"};
    for (const std::string& expected : forward) {
        Key(NavKey::Next);
        EXPECT_EQ(Focused(), expected);
    }
    Key(NavKey::Previous);
    EXPECT_EQ(Focused(), "Right") << "back round from the first";
    Key(NavKey::Previous);
    EXPECT_EQ(Focused(), "Middle");

    for (NavKey first : {NavKey::Next, NavKey::Previous, NavKey::Submit, NavKey::Left}) {
        h.engine.ui().setFocus(nullptr);
        h.find("Canvas/Right")->getComponent<platform::UiButton>()->firstFocus = true;
        Key(first);
        EXPECT_EQ(Focused(), "Right") << "the first stop, by key " << int(first);
    }
    EXPECT_TRUE(clicks.empty()) << "the first Enter only shows where the focus is";
}

TEST_F(UiFocusTest, CoveredDisabledAndHiddenButtonsArePassedOver) {
    h.find("Canvas/Middle")->getComponent<platform::UiButton>()->interactable = false;
    h.find("Canvas/Shade")->setActive(true);
    Key(NavKey::Right);
    EXPECT_EQ(Focused(), "Left");
    Key(NavKey::Right);
    EXPECT_EQ(Focused(), "Right") << "the disabled middle button is skipped";
    Key(NavKey::Down);
    EXPECT_EQ(Focused(), "Right") << "the covered button below is out of reach";
    h.find("Canvas/Right")->setActive(false);
    Key(NavKey::Submit);
    EXPECT_TRUE(clicks.empty()) << "a hidden button is not clicked";
    EXPECT_EQ(Focused(), "Left");
}

// A tap on a plate that blocks the pointer does not press the button drawn beneath it.
TEST_F(UiFocusTest, APlateOverAButtonTakesTheTap) {
    h.tap({640, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
    h.find("Canvas/Shade")->setActive(true);
    h.tap({640, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below"})) << "the shade covers it";
    h.tap({640, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Middle"})) << "uncovered ones still work";
}

TEST_F(UiFocusTest, APointerPressPutsTheFocusAway) {
    Key(NavKey::Down);
    ASSERT_FALSE(Focused().empty());
    h.tap({10, 700});
    EXPECT_EQ(Focused(), "");
    Key(NavKey::Submit);
    EXPECT_TRUE(clicks.empty()) << "Enter without a focus only gives the focus";
    EXPECT_EQ(Focused(), "Left");
}

// A shortcut key presses its button at once, without the focus; a covered, disabled or hidden
// button is not pressed, and of two sharing a key only the one that can be reached is.
TEST_F(UiFocusTest, AShortcutPressesTheButtonThatCanBeReached) {
    button("Left")->shortcut = '1';
    button("Right")->shortcut = '2';
    button("Below")->shortcut = '2';
    EXPECT_EQ(press('1'), (std::vector<std::string>{"Left"}));
    EXPECT_EQ(Focused(), "") << "a shortcut leaves the focus alone";
    EXPECT_EQ(press('2'), (std::vector<std::string>{"Right"})) << "one key, one button";
    button("Right")->interactable = false;
    EXPECT_EQ(press('2'), (std::vector<std::string>{"Below"}));
    h.find("Canvas/Shade")->setActive(true);
    EXPECT_TRUE(press('2').empty()) << "covered";
    h.find("Canvas/Left")->setActive(false);
    EXPECT_TRUE(press('1').empty()) << "switched off";
    EXPECT_TRUE(press('3').empty()) << "no button has it";
    h.engine.input().feedShortcut('#');  // not a shortcut key at all
    h.step();
    EXPECT_TRUE(h.engine.input().shortcutsPressed().empty());
}

// A pad's face button presses the buttons given that pad's shortcut, and no other pad's.
TEST_F(UiFocusTest, APadsFaceButtonPressesTheButtonsMeantForThatPad) {
    using platform::PadFace;
    using platform::PadShortcut;
    button("Left")->padShortcuts = {PadShortcut(0, PadFace::X)};
    button("Right")->padShortcuts = {PadShortcut(1, PadFace::X), PadShortcut(1, PadFace::Y)};
    button("Below")->shortcut = '2';
    button("Below")->padShortcuts = {PadShortcut(0, PadFace::Y), PadShortcut(1, PadFace::Y)};
    struct Case {
        int slot;
        PadFace face;
        std::vector<std::string> pressed;
    };
    for (const Case& c : {Case{0, PadFace::X, {"Left"}}, Case{1, PadFace::X, {"Right"}},
                          Case{0, PadFace::Y, {"Below"}}, Case{2, PadFace::X, {}},
                          Case{1, PadFace::Y, {"Right"}}}) {
        EXPECT_EQ(press(PadShortcut(c.slot, c.face)), c.pressed)
            << "pad " << c.slot << " face " << int(c.face);
    }
    EXPECT_EQ(press('2'), (std::vector<std::string>{"Below"})) << "its key still works";
}

// The pad shortcuts are their own characters, apart from the keys, and name their pad and face.
TEST(PadShortcutTest, EachPadAndFaceHasItsOwnCharacterApartFromTheKeys) {
    using platform::PadFace;
    std::string seen;
    for (int slot = 0; slot < platform::kPadShortcutPads; ++slot) {
        for (PadFace face : {PadFace::X, PadFace::Y}) {
            const char symbol = platform::PadShortcut(slot, face);
            EXPECT_EQ(seen.find(symbol), std::string::npos) << symbol;
            seen += symbol;
            EXPECT_TRUE(platform::IsShortcutSymbol(symbol)) << symbol;
            int gotSlot = -1;
            PadFace gotFace = PadFace::Y;
            ASSERT_TRUE(platform::PadShortcutOf(symbol, gotSlot, gotFace)) << symbol;
            EXPECT_EQ(gotSlot, slot);
            EXPECT_EQ(gotFace, face);
        }
    }
    for (char key : std::string("0123456789 abcxyz#")) {
        int slot = 0;
        PadFace face = PadFace::X;
        EXPECT_FALSE(platform::PadShortcutOf(key, slot, face)) << key;
    }
}

}  // namespace
}  // namespace mt
