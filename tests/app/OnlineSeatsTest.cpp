// Who may act in an online match: a duel's two fighters and nobody else, and each of them only
// with its own side's buttons when both are people.

#include <gtest/gtest.h>

#include <string>

#include "app/OnlineSeats.h"
#include "platform/Canvas.h"
#include "platform/UiRect.h"
#include "tests/battle/BattleFixture.h"

namespace mt::test {
namespace {

TEST(OnlineSeats, ADuelIsItsFightersToAnswerEachOnItsOwnSide) {
    PanelDuelScene s({0, {false, false, true, true}});
    s.d.start(s.d.m.piece(0), s.d.m.piece(1));
    s.d.m.h.step();
    platform::Scene& scene = *s.d.m.h.engine.scene();
    EXPECT_TRUE(app::SeatMayAct(scene, 0));
    EXPECT_TRUE(app::SeatMayAct(scene, 1));
    EXPECT_FALSE(app::SeatMayAct(scene, 2));
    EXPECT_FALSE(app::SeatMayAct(scene, 3));
    EXPECT_EQ(app::DuelSide(scene, 0), 1);
    EXPECT_EQ(app::DuelSide(scene, 1), 2);
    EXPECT_EQ(app::DuelSide(scene, 2), 0);
    s.panel->ReadyBattleButton(true);
    s.panel->ReadyBattleButton(false);
    ASSERT_TRUE(s.untilQuestion());
    s.d.m.h.step();
    const struct {
        const char* button;
        int side;
    } cases[] = {{"Battle/Player 1 Choice 1", 1},
                 {"Battle/Player 1 Choice 2", 1},
                 {"Battle/Player 2 Choice 1", 2},
                 {"Battle/Player 2 Choice 2", 2}};
    // The fixture's panel has no layout: each button gets a place of its own on a canvas.
    s.panel->object().addComponent<platform::Canvas>();
    float x = 100.0f;
    for (const auto& c : cases) {
        s.child(c.button).addComponent<platform::UiRect>().place({0, 0}, {0, 0}, {x, 100},
                                                                 {120, 60});
        x += 200.0f;
    }
    for (const auto& c : cases) {
        const platform::Rect r = s.child(c.button).getComponent<platform::UiRect>()->screenRect();
        EXPECT_EQ(app::PressSide(s.d.m.h.engine, scene, r.x + r.w / 2, r.y + r.h / 2), c.side)
            << c.button;
    }
    EXPECT_EQ(app::PressSide(s.d.m.h.engine, scene, -50.0f, -50.0f), 0);
}

TEST(OnlineSeats, OutsideAChoiceNobodyActs) {
    PanelDuelScene s({0, {false, false, true, true}});
    s.d.m.characters->currentPlayer = 1;
    s.d.m.enter(GameplayPhase::CheckTeleport);
    platform::Scene& scene = *s.d.m.h.engine.scene();
    for (int seat = 0; seat < MAX_PLAYER; ++seat) EXPECT_FALSE(app::SeatMayAct(scene, seat));
    s.d.m.enter(GameplayPhase::DiscardCard);
    for (int seat = 0; seat < MAX_PLAYER; ++seat)
        EXPECT_EQ(app::SeatMayAct(scene, seat), seat == 1) << seat;
}

}  // namespace
}  // namespace mt::test
