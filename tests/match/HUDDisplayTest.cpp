// The player HUD: each seat's display, the highlight that follows the turn, and the way out.

#include <gtest/gtest.h>

#include <memory>

#include "match/PanelPlayerHUDBehaviour.h"
#include "platform/Animator.h"
#include "platform/UiText.h"
#include "tests/match/HUDFixture.h"
#include "tests/match/MatchFixture.h"

namespace mt::test {
namespace {

// Checks the player HUD against a live match scene, without playing a match. Each test builds its
// own HUDScene, which makes the match first, then drops the pending delayed calls and adds the HUD
// to the same scene. Tests then change pieces, the current player or the set-up directly, and
// mostly step frames before reading texts, markers, the highlight's position or the scene name.
struct HUDScene {
    HUDScene() {
        for (platform::Component* c : m.h.engine.scene()->components())
            c->cancelInvoke();  // the turn stands still
        hud = m.h.engine.scene()->instantiate(HUDObject()).getComponent<PanelPlayerHUDBehaviour>();
    }
    // Seats count from 0 but the display objects from 1: seat 2 is "Player 3", though its name
    // text reads "P2", as MatchScene names it.
    platform::Object& display(int seat) const {
        return *hud->object().findChild("Player " + std::to_string(seat + 1));
    }
    std::string text(int seat, const char* name) const {
        return display(seat).findChild(name)->getComponent<platform::UiText>()->text;
    }
    float highlightX() const { return hud->object().findChild("Highlight")->position().x; }
    MatchScene m;
    PanelPlayerHUDBehaviour* hud = nullptr;
};

TEST(HUD, EachDisplayFollowsItsSeatWithinTheFrame) {
    HUDScene s;
    CharacterBehaviour& piece = s.m.piece(2);
    // Three cards in hand light markers 0 to 2 and leave the fourth off.
    for (int c = 0; c < 3; ++c) piece.GetCards()->createChild("Card");
    piece.currentHP = 0;
    piece.currentPoint = 45;
    s.m.h.step();
    EXPECT_EQ(s.text(2, "Health"), "0");
    EXPECT_EQ(s.text(2, "Point"), "45");
    EXPECT_EQ(s.text(2, "Name"), "P2");
    platform::Object& markers = *s.display(2).findChild("CardsCount");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(markers.child(std::size_t(k)).activeSelf(), k < 3) << k;
    EXPECT_FALSE(s.display(1).findChild("CardsCount")->child(0).activeSelf());

    piece.currentHP = 3;
    s.m.h.step();
    EXPECT_EQ(s.text(2, "Health"), "3");
}

TEST(HUD, SetupShowsEachSeatsCharacter) {
    HUDScene s;
    s.m.piece(3).characterType = 5;
    // The type changed after the HUD was made and no frame is stepped, so the 5 read below has to
    // come from this call.
    s.hud->SetupHUD();
    auto& animator = *s.display(3).getComponent<platform::Animator>();
    EXPECT_TRUE(animator.getBool("isReady"));
    EXPECT_EQ(animator.getInteger("characterType"), 5);
}

TEST(HUD, TheHighlightGlidesToTheSeatWhoseTurnItIsAndStopsThere) {
    HUDScene s;
    s.hud->highlightSpeed = 60.0f;  // one unit per frame
    s.m.characters->currentPlayer = 3;
    s.m.h.step(10);
    EXPECT_NEAR(s.highlightX(), 10.0f, 1e-3);
    // Displays stand 10 units apart, so seat 3 is at x = 30; 40 more frames from 10 would reach 50
    // without the stop.
    s.m.h.step(40);
    EXPECT_NEAR(s.highlightX(), 30.0f, 1e-4) << "never past the display";
    s.m.characters->currentPlayer = 0;
    s.m.h.step(5);
    EXPECT_NEAR(s.highlightX(), 25.0f, 1e-3);
    s.m.h.step(40);
    EXPECT_NEAR(s.highlightX(), 0.0f, 1e-4);
}

TEST(HUD, LeavesForTheResultsAfterACampaignMatchAndForTheMenuOtherwise) {
    for (bool campaign : {true, false}) {
        // A new scene for each pass, because ResultScreen leads away from the one holding the HUD.
        HUDScene s;
        s.m.h.engine.registerScene("resultscreen", [](platform::Scene&) {});
        s.m.h.engine.registerScene("menuscreen", [](platform::Scene&) {});
        setup().isCampaign = campaign;
        s.hud->ResultScreen();
        s.m.h.step();
        EXPECT_EQ(s.m.h.engine.scene()->name(), campaign ? "resultscreen" : "menuscreen");
    }
}

}  // namespace
}  // namespace mt::test
