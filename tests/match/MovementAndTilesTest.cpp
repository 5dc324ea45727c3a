// The walk and the tile effects that follow it: ladders, snakes, regroup and trap tiles.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/match/MatchFixture.h"

namespace mt::test {
namespace {

// Counts the log lines that begin with `prefix`. Searching backwards from position 0 can match
// only at the very start, so text further inside a line does not count.
int CountLines(const MatchLogCapture& log, const std::string& prefix) {
    return int(std::count_if(log.lines.begin(), log.lines.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// Gives the index of the first line that begins with `prefix`, or the number of lines when there
// is none. A missing line therefore sorts after each found one, which is why the order checks
// below also test that the last line they name lies below the size.
std::size_t IndexOf(const MatchLogCapture& log, const std::string& prefix) {
    for (std::size_t i = 0; i < log.lines.size(); ++i) {
        if (log.lines[i].rfind(prefix, 0) == 0) return i;
    }
    return log.lines.size();
}

// Walks seat 0 `steps` tiles from `from`, recording the tile it stands on every frame.
std::vector<int> Walk(MatchScene& m, int from, int steps) {
    // The piece is placed and the step count given before the phase is entered, since the phase
    // starts from both.
    m.place(0, from);
    m.phase<PhaseRollDiceMoveBehaviour>().SetMoveInput(steps);
    m.enter(GameplayPhase::RollDice_Move);
    std::vector<int> seen;
    // The limit of 2000 frames turns a walk that never ends into a failed check instead of a hang.
    // The phase is tested before each step, so the tile reached in the frame that leaves the phase
    // is recorded too.
    for (int i = 0; i < 2000 && m.current() == GameplayPhase::RollDice_Move; ++i) {
        m.h.step();
        seen.push_back(m.piece(0).position);
    }
    return seen;
}

// The walk goes from 1 by 7 steps to 8, over a ladder on 4 and past seat 2 standing on 6. Neither
// may bend or stop it, because a tile acts only on a piece that ends its walk there.
TEST(Walk, PassesTilesWithoutEffectAndEndsAfterTheRolledSteps) {
    auto track = MatchScene::DefaultTrack();
    track[4] = {TileType::Ladder, 7};
    MatchScene m(track);
    m.place(2, 6);

    const std::vector<int> seen = Walk(m, 1, 7);

    // Folds frames spent on the same tile into one entry. Only neighbours are compared, so a piece
    // that stepped back would show the tile twice and fail the check.
    std::vector<int> reached;
    for (int p : seen) {
        if (reached.empty() || reached.back() != p) reached.push_back(p);
    }
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m.piece(0).position, 8);
    EXPECT_EQ(CountLines(m.log, "ladder"), 0);
    // The walk leaves the mover's moved flag set, which trap and regroup tiles need before they
    // act, and has used up its step count.
    EXPECT_TRUE(m.phase<PhaseCheckTeleportBehaviour>().GetHasMoved(0));
    EXPECT_EQ(m.phase<PhaseRollDiceMoveBehaviour>().moveInput, 0);
}

// From 7, two of the five steps reach the Finish at 9. The other three are still counted down, one
// per frame, while the piece stays there.
TEST(Walk, TheFinishStopsTheWalkAndUsesUpOneStepPerFrame) {
    MatchScene m;  // Finish at 9

    const std::vector<int> seen = Walk(m, 7, 5);

    // The checks below dereference iterators into `seen`, so an empty record has to stop the test
    // here.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 9);
    const auto firstAtFinish = std::find(seen.begin(), seen.end(), 9);
    // Counts the frames recorded after the arriving one: 5 steps less the 2 that moved the piece
    // leaves 3.
    EXPECT_EQ(seen.end() - firstAtFinish - 1, 3) << "frames spent on the Finish after arriving";
    EXPECT_EQ(m.piece(0).position, 9);
    EXPECT_NE(m.current(), GameplayPhase::RollDice_Move);
}

// Seat 0 walks from 3 to 6, slides to 2 and loses 5 of its 3 stamina there. That leaves it below
// zero, so it goes back to tile 0 with its stamina filled to 3 again.
TEST(TileEffects, SnakeOntoATrapHurtsTheMoverWhichIsThenKnockedOut) {
    auto track = MatchScene::DefaultTrack();
    track[6] = {TileType::Snake, 2};
    track[2] = {TileType::Trap, -1, 5};
    MatchScene m(track, Seats{}, 3);

    Walk(m, 3, 3);
    ASSERT_GE(m.stepUntilPhase(GameplayPhase::CheckRollDicePair), 0);

    const std::size_t snake = IndexOf(m.log, "snake 6->2");
    const std::size_t trap = IndexOf(m.log, "trap at 2 seat 0 -5");
    const std::size_t ko = IndexOf(m.log, "knockout seat 0 at 2 -> checkpoint 0");
    // The three lines must come in this order. The last comparison proves the knock-out line was
    // found at all, and with it the two before it.
    EXPECT_LT(snake, trap);
    EXPECT_LT(trap, ko);
    EXPECT_LT(ko, m.log.lines.size());
    EXPECT_TRUE(m.log.contains("notify It's a Trap!: Piece0 tile 2"));
    EXPECT_EQ(m.piece(0).position, 0);
    EXPECT_EQ(m.piece(0).currentHP, 3);
    EXPECT_FALSE(m.phase<PhaseCheckTeleportBehaviour>().GetHasMoved(0));
}

// A person's piece sent down a snake or hurt by a trap nudges that person's pad: the only
// person's every pad, each of two people their own; a computer's piece rumbles no pad, nor
// does a run without a window.
TEST(TileEffects, APersonsPieceOnASnakeOrATrapNudgesThatPersonsPad) {
    using platform::Rumble;
    using platform::RumbleCall;
    struct Case {
        const char* what;
        TileType tile;
        // Indexed by seat; true marks a computer.
        std::array<bool, 4> bots;
        int seat;
        bool headless;
        // The pad number counts people, not seats: with computers on seats 0 and 3, the person on
        // seat 1 holds pad 0.
        std::vector<RumbleCall> rumbles;
    } cases[] = {
        {"snake, the only person",
         TileType::Snake,
         {false, true, true, true},
         0,
         false,
         {{RumbleCall::kEveryPad, Rumble::Nudge}}},
        {"trap, the second of two people",
         TileType::Trap,
         {false, false, true, true},
         1,
         false,
         {{1, Rumble::Nudge}}},
        {"snake, the first of two people",
         TileType::Snake,
         {true, false, false, true},
         1,
         false,
         {{0, Rumble::Nudge}}},
        {"trap, a computer", TileType::Trap, {false, true, true, true}, 2, false, {}},
        {"snake, a computer", TileType::Snake, {false, true, true, true}, 3, false, {}},
        {"snake, no window", TileType::Snake, {false, true, true, true}, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto track = MatchScene::DefaultTrack();
        // The snake leads to 2; the trap leads nowhere (-1) and costs 2, so 8 stamina becomes the
        // 6 checked below.
        track[6] = c.tile == TileType::Snake ? TrackTile{TileType::Snake, 2}
                                             : TrackTile{TileType::Trap, -1, 2};
        // Enough stamina that the trap knocks nobody out (the walk home would nudge again).
        MatchScene m(track, Seats{0, c.bots}, 8);
        m.h.engine.setHeadless(c.headless);
        m.characters->currentPlayer = c.seat;
        m.place(c.seat, 6);
        // The piece was placed, not walked, so its moved flag is set by hand; without it the trap
        // would not act.
        m.phase<PhaseCheckTeleportBehaviour>().SetHasMoved(c.seat, true);
        (void)m.h.engine.input().takeRumbles();
        m.enter(GameplayPhase::CheckTeleport);
        ASSERT_GE(m.stepUntilPhase(GameplayPhase::CheckRollDicePair), 0);
        if (c.tile == TileType::Snake) {
            EXPECT_EQ(m.piece(c.seat).position, 2);
        } else {
            EXPECT_EQ(m.piece(c.seat).currentHP, 6);
        }
        // Compares the whole list, so a nudge too many fails like a missing one. Computers and the
        // run without a window must give an empty list.
        EXPECT_EQ(m.h.engine.input().takeRumbles(), c.rumbles);
    }
}

// Seat 1 ends on the regroup tile at 5 with others behind it and one ahead at 8, which is pulled
// back as well.
TEST(TileEffects, RegroupPullsTheOthersOnceAndClearsEveryMovedFlag) {
    auto track = MatchScene::DefaultTrack();
    track[5] = {TileType::Regroup};
    MatchScene m(track);
    auto& teleport = m.phase<PhaseCheckTeleportBehaviour>();
    m.characters->currentPlayer = 1;
    m.place(1, 5);
    m.place(0, 0);
    m.place(2, 2);
    m.place(3, 8);
    teleport.SetHasMoved(1, true);
    // A flag on a piece other than the mover shows that the regroup clears all four, not just the
    // mover's.
    teleport.SetHasMoved(3, true);

    m.enter(GameplayPhase::CheckTeleport);
    ASSERT_GE(m.stepUntilPhase(GameplayPhase::CheckRollDicePair), 0);

    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(m.piece(s).position, 5) << "seat " << s;
        EXPECT_FALSE(teleport.GetHasMoved(s)) << "seat " << s;
        const platform::Vec3 slot = m.map->GetMapTile(5).GetCharacterSlot(s).position();
        EXPECT_NEAR(m.piece(s).object().position().y, slot.y, 0.11f) << "seat " << s;
    }
    // Three lines, one for each other seat. The pulled pieces now stand on the regroup tile
    // themselves, and with their flags cleared they do not set it off again.
    EXPECT_EQ(CountLines(m.log, "regroup at 5 pulls seat"), 3);
    EXPECT_TRUE(m.log.contains("regroup at 5 pulls seat 0"));
    EXPECT_FALSE(m.log.contains("pulls seat 1"));
    EXPECT_TRUE(m.log.contains("notify Regroup!: Piece1 tile 5"));
}

// Two pieces wait on acting tiles at once. Seat 1 climbs first, then seat 3 slides, and only then
// does the turn go on.
TEST(TileEffects, EffectsChainInSeatOrderUntilNothingIsLeft) {
    auto track = MatchScene::DefaultTrack();
    track[2] = {TileType::Ladder, 6};
    track[7] = {TileType::Snake, 3};
    MatchScene m(track);
    m.place(1, 2);
    m.place(3, 7);

    m.enter(GameplayPhase::CheckTeleport);
    ASSERT_GE(m.stepUntilPhase(GameplayPhase::CheckRollDicePair), 0);

    EXPECT_LT(IndexOf(m.log, "ladder 2->6"), IndexOf(m.log, "snake 7->3"));
    EXPECT_LT(IndexOf(m.log, "snake 7->3"), m.log.lines.size());
    EXPECT_EQ(m.piece(1).position, 6);
    EXPECT_EQ(m.piece(3).position, 3);
    // Each of the two trips enters the move phase once.
    EXPECT_EQ(CountLines(m.log, "phase CheckTeleport_Move"), 2);
}

// Tiles that must not act: the turn goes on to the knock-out check within the call.
struct InertCase {
    const char* name;
    TrackTile tile;
    // The moved flag given to the piece before the check.
    bool moved;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const InertCase& c, std::ostream* os) {
    *os << c.name;
}

class InertTile : public ::testing::TestWithParam<InertCase> {};

// The phase is checked straight after entering, with no frame stepped.
TEST_P(InertTile, LeavesThePieceAlone) {
    const InertCase& c = GetParam();
    auto track = MatchScene::DefaultTrack();
    track[4] = c.tile;
    MatchScene m(track);
    m.place(0, 4);
    m.phase<PhaseCheckTeleportBehaviour>().SetHasMoved(0, c.moved);

    m.enter(GameplayPhase::CheckTeleport);

    EXPECT_EQ(m.current(), GameplayPhase::CheckRollDicePair);
    EXPECT_EQ(m.piece(0).position, 4);
    // The trap case would take all 5 points, so an effect could not go unnoticed.
    EXPECT_EQ(m.piece(0).currentHP, 5);
}

// The first two tiles are held back by the missing flag; the ladder has the flag but no target.
// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    TileEffects, InertTile,
    ::testing::Values(InertCase{"TrapWithoutMovedFlag", {TileType::Trap, -1, 5}, false},
                      InertCase{"RegroupWithoutMovedFlag", {TileType::Regroup}, false},
                      InertCase{"LadderLeadingNowhere", {TileType::Ladder, -1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mt::test
