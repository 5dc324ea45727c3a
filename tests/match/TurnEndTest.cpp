// The end of a turn: knock-outs, checkpoint heal, pairs and overluck, states, the cycle bonus.

#include <gtest/gtest.h>

#include <ostream>

#include "progression/ProfileData.h"
#include "tests/match/MatchFixture.h"

namespace mt::test {
namespace {

// Returns the position of the first line starting with `prefix`, or the line count if none does.
// An order check alone would pass with its later line missing, so that line is also compared with
// the count.
std::size_t IndexOf(const MatchLogCapture& log, const std::string& prefix) {
    for (std::size_t i = 0; i < log.lines.size(); ++i) {
        if (log.lines[i].rfind(prefix, 0) == 0) return i;
    }
    return log.lines.size();
}

// The default track with a checkpoint on 3: a piece knocked out beyond it returns to 3, while one
// standing on it goes back to 0.
std::vector<TrackTile> TrackWithCheckpoint() {
    auto t = MatchScene::DefaultTrack();
    t[3] = {TileType::Checkpoint};
    return t;
}

// Seats 1 and 3 are both out, one at exactly 0 stamina and one below it. Neither is the mover, so
// the phase set as next is kept.
TEST(KnockOut, PiecesSlideBackOneAfterTheOtherInSeatOrder) {
    // The knock-out's words as the game first wrote them, in Indonesian.
    profile().language_of_run = int(content::Language::Indonesian);
    MatchScene m(TrackWithCheckpoint());
    m.screen->notificationDelay = 1.5f;
    m.place(1, 7);
    m.place(3, 3);
    m.piece(1).currentHP = 0;
    m.piece(3).currentHP = -1;
    m.phase<PhaseCheckKOBehaviour>().SetNextPhase(GameplayPhase::CheckStates);

    m.enter(GameplayPhase::CheckKO);
    m.h.step();
    const double announced = m.now();
    EXPECT_TRUE(m.log.contains(
        "notify Yahh: Piece1 lelah dan harus kembali ke pos istirahat terakhir ..."));
    // The first slide is planned for one notification delay after the announcement.
    EXPECT_NEAR(m.due("ChangeCheckKOToMove"), announced + 1.5, 1e-9);
    EXPECT_FALSE(m.log.contains("knockout seat 3")) << "the second piece waits for the first";

    ASSERT_GE(m.stepUntilPhase(GameplayPhase::CheckStates), 0);

    // Seat 1 falls from 7 to the checkpoint on 3. Seat 3 already stands there and falls to 0,
    // since its own tile does not count.
    EXPECT_LT(IndexOf(m.log, "knockout seat 1 at 7 -> checkpoint 3"),
              IndexOf(m.log, "knockout seat 3 at 3 -> checkpoint 0"));
    EXPECT_LT(IndexOf(m.log, "knockout seat 3"), m.log.lines.size());
    EXPECT_EQ(m.piece(1).position, 3);
    EXPECT_EQ(m.piece(3).position, 0);
    EXPECT_EQ(m.piece(1).currentHP, 5);
    EXPECT_EQ(m.piece(3).currentHP, 5);
    // The second announcement starts only after the first is over, so the two delays add up: 1.5 +
    // 1.5 = 3 seconds at the least.
    EXPECT_GE(m.now() - announced, 3.0) << "two announcements of 1.5 s each";
}

// The mover itself is out here, so the phase planned to come next is replaced by the pair check.
TEST(KnockOut, AKnockedOutMoverCutsTheTurnShortToThePairCheck) {
    MatchScene m(TrackWithCheckpoint());
    auto& ko = m.phase<PhaseCheckKOBehaviour>();
    m.place(0, 5);
    m.piece(0).currentHP = 0;
    ko.SetNextPhase(GameplayPhase::CheckCheckpoint);

    m.enter(GameplayPhase::CheckKO);
    ASSERT_GE(m.stepUntilPhase(GameplayPhase::CheckRollDicePair), 0);

    EXPECT_EQ(m.piece(0).position, 3);
    EXPECT_EQ(ko.GetNextPhase(), GameplayPhase::CheckRollDicePair);
    // The piece has landed on the checkpoint at 3, yet the checkpoint phase must not run and heal
    // it. Whole lines are compared, not beginnings.
    for (const auto& l : m.log.lines) EXPECT_NE(l, "phase CheckCheckpoint");
}

struct HealCase {
    int hp;
    int expected;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const HealCase& c, std::ostream* os) {
    *os << "stamina " << c.hp;
}

class CheckpointHeal : public ::testing::TestWithParam<HealCase> {};

// The heal happens while the phase is being entered, so no frame is stepped before the checks.
TEST_P(CheckpointHeal, GivesOnePointUpToTheLimitAndWaitsASecond) {
    MatchScene m(TrackWithCheckpoint());
    m.place(0, 3);
    m.piece(0).currentHP = GetParam().hp;

    m.enter(GameplayPhase::CheckCheckpoint);

    EXPECT_EQ(m.piece(0).currentHP, GetParam().expected);
    // The line reads +1 even at the limit, where stamina stays at 5; only the hp part shows the
    // real result.
    EXPECT_TRUE(m.log.contains("heal seat 0 +1 hp=" + std::to_string(GetParam().expected)));
    EXPECT_NEAR(m.due("CheckRollDicePairPhase"), m.now() + 1.0, 1e-9);
}

// One piece below the limit, 2 to 3, and one already at it, 5 to 5.
INSTANTIATE_TEST_SUITE_P(Checkpoint, CheckpointHeal,
                         ::testing::Values(HealCase{2, 3}, HealCase{5, 5}));

// The paired mark is set once and still stands at the second check, so entering the phase twice
// counts as two pairs running. The first raises the count to 1; the second resets it to 0 and
// attaches the skip.
TEST(Pair, SecondPairInARowIsAnOverluckThatCostsTheNextTurn) {
    MatchScene m;
    auto& pair = m.phase<PhaseCheckRollDicePairBehaviour>();
    pair.isPaired = true;
    m.enter(GameplayPhase::CheckRollDicePair);
    EXPECT_EQ(pair.GetPairedCount(), 1);
    EXPECT_TRUE(m.log.contains("pair"));

    m.enter(GameplayPhase::CheckRollDicePair);

    EXPECT_EQ(pair.GetPairedCount(), 0);
    EXPECT_TRUE(m.log.contains("text Overluck!"));
    auto* skip = m.piece(0).GetState<StateSkipBehaviour>();
    // The next line reads through the pointer, so a missing state must stop the test here.
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->isOverluckState);
    EXPECT_TRUE(m.log.contains("state skip on seat 0"));
    // A negative due time means that no such call is planned.
    EXPECT_LT(m.due("TakeCardPhase"), 0.0) << "no card after an overluck";
}

// A count of 1 stands for a pair rolled before. One roll without a pair clears it, so a later pair
// is again the first and no overluck.
TEST(Pair, NoPairEndsTheRunOfPairs) {
    MatchScene m;
    auto& pair = m.phase<PhaseCheckRollDicePairBehaviour>();
    pair.pairedCount = 1;
    pair.isPaired = false;
    m.enter(GameplayPhase::CheckRollDicePair);
    EXPECT_EQ(pair.GetPairedCount(), 0);
}

// Ends the turns of seats 1 to 3 at once, then lets seat 0's CheckStates run.
void PassOthers(MatchScene& m) {
    // Needs seat 1 to be on turn: three ends of turn then lead over 2 and 3 back to 0. Entering
    // the phase again at once leaves no time for the others' own turns. The function must return
    // void, as the ASSERT macros leave it with a plain return.
    ASSERT_EQ(m.characters->GetCurrentPlayer(), 1);
    for (int s = 1; s <= 3; ++s) m.enter(GameplayPhase::NextPlayer);
    ASSERT_GE(m.stepUntilPhase(GameplayPhase::CheckStates), 0);
    ASSERT_EQ(m.characters->GetCurrentPlayer(), 0);
}

// The state starts at 2 because the turn that brought the overluck counts too: its end leaves 1,
// which skips seat 0's next turn, and the end of that turn uses up the rest.
TEST(States, AnOverluckStateSkipsExactlyTheNextTurnAndThenExpires) {
    MatchScene m;
    m.attach(0, SkipState(2, true));
    m.enter(GameplayPhase::NextPlayer);  // the overluck turn ends: 2 -> 1

    PassOthers(m);
    EXPECT_GT(m.due("SkipPlayer"), 0.0);
    // The skip is given up to 70 frames to pass the turn to seat 1, and 70 more frames follow for
    // the spent state to be removed.
    ASSERT_TRUE(m.h.stepUntil([&] { return m.characters->GetCurrentPlayer() == 1; }, 70));
    EXPECT_TRUE(m.log.contains("skip seat 0"));
    m.h.step(70);
    EXPECT_TRUE(m.log.contains("state expired seat 0"));
    EXPECT_EQ(m.piece(0).GetState<StateSkipBehaviour>(), nullptr);

    // One round later seat 0 plays again: its card phase is planned and no skip is.
    PassOthers(m);
    EXPECT_GT(m.due("UseCardPhase"), 0.0);
    EXPECT_LT(m.due("SkipPlayer"), 0.0);
}

// Seat 0's state doubles the roll. Seat 1 has none, so its check must put the shared multiplier
// back to 1 and not leave the 2 behind.
TEST(States, TheMultiplierIsReadAnewAtEveryStateCheck) {
    MatchScene m;
    auto& dice = m.phase<PhaseRollDiceBehaviour>();
    m.attach(0, RollDiceState(1, 2));
    m.enter(GameplayPhase::CheckStates);
    EXPECT_EQ(dice.multiplier, 2);

    m.characters->currentPlayer = 1;
    m.enter(GameplayPhase::CheckStates);
    EXPECT_EQ(dice.multiplier, 1);
}

// Both states start at 3. Ending seat 0's turn takes one from its own state and leaves seat 1's
// untouched.
TEST(States, OnlyThePieceWhoseTurnEndsCountsDown) {
    MatchScene m;
    m.attach(0, SkipState(3, false));
    m.attach(1, SkipState(3, false));
    m.enter(GameplayPhase::NextPlayer);
    EXPECT_EQ(m.piece(0).GetState<StateBehaviour>()->turnRemain, 2);
    EXPECT_EQ(m.piece(1).GetState<StateBehaviour>()->turnRemain, 3);
}

struct CycleCase {
    const char* name;
    int bonus;
    // Points by seat, before and after the cycle ends.
    std::array<int, 4> before;
    std::array<int, 4> after;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class CycleBonus : public ::testing::TestWithParam<CycleCase> {};

// Seat 3 is on turn, so ending its turn closes the cycle. The bonus, the new count, the shown text
// and the change to seat 0 all come within the one call.
TEST_P(CycleBonus, AfterSeatThreeEveryPieceGainsUpToTheCapAndTheCycleIsShown) {
    const CycleCase& c = GetParam();
    MatchScene m;
    auto& next = m.phase<PhaseNextPlayerBehaviour>();
    next.nextTurnPoint = c.bonus;
    // Switched off first, so that finding it on afterwards proves the change of turn did it.
    m.phase<PhaseUseCardBehaviour>().SetCanUseCard(false);
    for (int s = 0; s < 4; ++s) m.piece(s).currentPoint = c.before[std::size_t(s)];
    m.characters->currentPlayer = 3;

    m.enter(GameplayPhase::NextPlayer);

    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(m.piece(s).currentPoint, c.after[std::size_t(s)]) << "seat " << s;
    EXPECT_EQ(next.GetTurnCount(), 2);
    EXPECT_TRUE(m.log.contains("text Turn-2"));
    EXPECT_EQ(m.characters->GetCurrentPlayer(), 0);
    EXPECT_TRUE(m.phase<PhaseUseCardBehaviour>().GetCanUseCard());
    // The next phase does not start within the call.
    EXPECT_EQ(m.current(), GameplayPhase::NextPlayer);
}

// With a bonus of 10, 95 would become 105 and is cut to 99, 40 becomes 50, and 99 stays.
INSTANTIATE_TEST_SUITE_P(
    Cycle, CycleBonus,
    ::testing::Values(CycleCase{"CappedAt99", 10, {95, 40, 0, 99}, {99, 50, 10, 99}},
                      CycleCase{"NoBonus", 0, {95, 40, 0, 99}, {95, 40, 0, 99}}),
    [](const auto& info) { return std::string(info.param.name); });

// A match that nobody wins (a boss nobody beats, pieces that keep knocking each other back) still
// ends: the last allowed cycle hands over to the ranking, further along first, Marbles on a tile.
TEST(CycleLimit, TheLastCycleEndsTheMatchByTheRanking) {
    struct Case {
        int turnCount;
        bool ends;
    };
    // The two sides of the limit: one cycle before it the match goes on, at the limit it ends.
    for (const Case& c : {Case{PhaseNextPlayerBehaviour::MAX_TURN_COUNT - 1, false},
                          Case{PhaseNextPlayerBehaviour::MAX_TURN_COUNT, true}}) {
        SCOPED_TRACE(c.turnCount);
        MatchScene m;
        m.phase<PhaseNextPlayerBehaviour>().turnCount = c.turnCount;
        // No bonus, so the points below still stand as written when the ranking is made.
        m.phase<PhaseNextPlayerBehaviour>().nextTurnPoint = 0;
        // Each pair is tile, then points. Seats 1 and 2 share tile 6, where 20 beats 10; seat 0 on
        // 4 follows, and seat 3 comes last on 2 in spite of its 99 points. That gives 2, 1, 0, 3.
        const std::array<std::array<int, 2>, 4> seats{{{4, 30}, {6, 10}, {6, 20}, {2, 99}}};
        for (int s = 0; s < 4; ++s) {
            m.place(s, seats[std::size_t(s)][0]);
            m.piece(s).currentPoint = seats[std::size_t(s)][1];
        }
        m.characters->currentPlayer = 3;

        m.enter(GameplayPhase::NextPlayer);

        EXPECT_EQ(m.log.contains("cycle limit 200 reached without a winner: the match ends by "
                                 "the ranking"),
                  c.ends);
        // Below the limit the count just goes up by one, and there is no ranking to look at.
        if (!c.ends) {
            EXPECT_EQ(m.phase<PhaseNextPlayerBehaviour>().GetTurnCount(), c.turnCount + 1);
            EXPECT_NE(m.current(), GameplayPhase::Win);
            continue;
        }
        EXPECT_EQ(m.current(), GameplayPhase::Win);
        std::vector<int> ranking;
        for (const CharacterBehaviour* piece : m.phase<PhaseWinBehaviour>().GetCharacterOrder())
            ranking.push_back(piece ? piece->playerId : -1);
        EXPECT_EQ(ranking, (std::vector<int>{2, 1, 0, 3}));
        EXPECT_TRUE(m.log.contains("win seat 2 by ranking"));
    }
}

}  // namespace
}  // namespace mt::test
