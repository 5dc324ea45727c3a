// Duels: who loses a question, how a duel ends, who is fought after a walk, and the boss.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/battle/BattleFixture.h"

namespace mt::test {
namespace {

// Duel rules are checked by driving a DuelScene and reading the pieces, the duel behaviour and its
// pending calls. A test either pairs two pieces with start() or places the seats with afterWalk()
// and lets the end of the walk pick the opponents. It then feeds answers, the challenger's first,
// and looks at stamina, at which delayed call is due and at the phase reached. Due times have to
// be read before the scene is stepped on to the next question or phase.
struct QuestionCase {
    const char* name;
    Answer challenger;
    Answer challenged;
    bool challengerLoses;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestionOutcome : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionOutcome, TheLoserLosesOnePointOfStamina) {
    const QuestionCase& c = GetParam();
    DuelScene d;
    d.start(d.m.piece(0), d.m.piece(1));
    d.answer(c.challenger, c.challenged);
    EXPECT_EQ(d.m.piece(0).currentHP, c.challengerLoses ? 4 : 5);
    EXPECT_EQ(d.m.piece(1).currentHP, c.challengerLoses ? 5 : 4);
    EXPECT_EQ(d.duel->GetBattleCount(), 1);
    EXPECT_TRUE(d.duel->isInvoking(PhaseCheckBattleBattleBehaviour::kResetBattle))
        << "the next question follows";
}

// The challenger's answer decides whenever there is one; the challenged piece's answer counts only
// when the challenger gave none. With Wrong against Wrong the challenger drops from 5 to 4 and the
// other keeps 5, while None against Right also costs the challenger its point.
INSTANTIATE_TEST_SUITE_P(
    Duel, QuestionOutcome,
    ::testing::Values(
        QuestionCase{"ChallengerRight", Answer::Right, Answer::None, false},
        QuestionCase{"ChallengerWrong", Answer::Wrong, Answer::None, true},
        QuestionCase{"ChallengedRight", Answer::None, Answer::Right, true},
        QuestionCase{"ChallengedWrong", Answer::None, Answer::Wrong, false},
        QuestionCase{"BothAnsweredChallengerWrongDecides", Answer::Wrong, Answer::Right, true},
        QuestionCase{"BothAnsweredChallengerRightDecides", Answer::Right, Answer::Right, false},
        QuestionCase{"BothWrongChallengerDecides", Answer::Wrong, Answer::Wrong, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Duel, EachQuestionIsPosedOneSecondAfterTheLastAnswer) {
    DuelScene d;
    d.start(d.m.piece(0), d.m.piece(1));
    d.answer(Answer::Right);
    // Taken before untilQuestion() moves the clock, since the later check needs the original due
    // time.
    const double asked = d.m.due("ResetBattle");
    EXPECT_NEAR(asked, d.m.now() + 1.0, 1e-6);
    ASSERT_TRUE(d.untilQuestion());
    EXPECT_GE(d.m.now(), asked);
    EXPECT_EQ(d.duel->challengerChoice, -1) << "the last answer is cleared for the new question";
    EXPECT_EQ(d.duel->challengedChoice, -1);
}

// Stamina is set to 0 once the duel is under way. The challenger's wrong answer costs piece 0 the
// point, so piece 1 stays at 0, yet the knock-out check is pending and no further question is.
TEST(Duel, APieceEnteringWithNoStaminaEndsTheDuelAfterOneQuestionEvenWhenItWins) {
    DuelScene d;
    d.start(d.m.piece(0), d.m.piece(1));
    d.m.piece(1).currentHP = 0;
    d.answer(Answer::Wrong);
    EXPECT_EQ(d.m.piece(1).currentHP, 0);
    EXPECT_EQ(d.duel->GetBattleCount(), 1);
    EXPECT_TRUE(d.duel->isInvoking(PhaseCheckBattleBattleBehaviour::kCheckKOPhase));
    EXPECT_FALSE(d.duel->isInvoking(PhaseCheckBattleBattleBehaviour::kResetBattle));
}

// The first of two duels on one tile ends in one of two ways; the second opponent comes from the
// tile as it was when the walk ended.
struct SecondDuelCase {
    const char* name;
    int firstOpponentHp;
    int questions;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const SecondDuelCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondDuel : public ::testing::TestWithParam<SecondDuelCase> {};

TEST_P(SecondDuel, TheNextOpponentOfTheSnapshotIsFought) {
    const SecondDuelCase& c = GetParam();
    DuelScene d({}, 10);
    d.m.piece(1).currentHP = c.firstOpponentHp;
    // Seats 1 and 2 share tile 4 with the mover, so both are opponents, in seat order; seat 3 on
    // tile 7 is not.
    d.afterWalk(0, {{0, 4}, {1, 4}, {2, 4}, {3, 7}});
    EXPECT_NEAR(d.m.due("BattlePhase"), d.m.now() + 1.0, 1e-9);
    for (int q = 0; q < c.questions; ++q) d.answer(Answer::Right);
    EXPECT_EQ(d.m.piece(1).currentHP, c.firstOpponentHp - c.questions)
        << "stamina lost in the duel stays lost";
    EXPECT_NEAR(d.m.due("CheckKOPhase"), d.m.now() + 1.0, 1e-6);

    ASSERT_TRUE(d.untilQuestion());
    EXPECT_EQ(d.duel->_challenger, &d.m.piece(0));
    EXPECT_EQ(d.duel->_challenged, &d.m.piece(2));
    EXPECT_FALSE(d.duel->GetIsBossBattle());
}

// Five right answers take the first opponent from 10 to 5, so that duel ends with both standing.
// Two take it from 2 to 0, and seat 2 must still come next although the first opponent is knocked
// out.
INSTANTIATE_TEST_SUITE_P(Duel, SecondDuel,
                         ::testing::Values(SecondDuelCase{"AfterFiveQuestions", 10, 5},
                                           SecondDuelCase{"AfterTheFirstIsKnockedOutAndSentBack", 2,
                                                          2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Duel, AKnockedOutMoverFightsNoMoreDuelsThisMove) {
    // Everyone has 1 stamina, so a single wrong answer takes the mover to 0. Seat 2 keeping its 1
    // and the missing log entry both show that the second duel never began.
    DuelScene d({}, 1);
    d.afterWalk(0, {{0, 4}, {1, 4}, {2, 4}, {3, 7}});
    d.answer(Answer::Wrong);
    EXPECT_GE(d.m.stepUntilPhase(GameplayPhase::CheckRollDicePair), 0);
    EXPECT_EQ(d.logCount("battle seat 0 vs seat 2"), 0);
    EXPECT_EQ(d.m.piece(2).currentHP, 1);
}

struct BossCase {
    const char* name;
    int moverHp;
    int bossHp;
    bool finishOccupied;
    std::vector<Answer> answers;
    GameplayPhase after;
    int bossDuels;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const BossCase& c, std::ostream* os) {
    *os << c.name;
}

class BossDuel : public ::testing::TestWithParam<BossCase> {};

TEST_P(BossDuel, EndsAsTheBossFares) {
    const BossCase& c = GetParam();
    DuelScene d({}, c.moverHp, c.bossHp);
    d.afterWalk(
        0,
        {{0, DuelScene::kFinish}, {1, c.finishOccupied ? DuelScene::kFinish : 3}, {2, 3}, {3, 3}});
    for (Answer a : c.answers) d.answer(a);
    if (c.after == GameplayPhase::Win) {
        // Checked before stepping, because stepUntilPhase moves the clock past the due time.
        EXPECT_NEAR(d.m.due("WinPhase"), d.m.now() + 1.0, 1e-6);
    }
    EXPECT_GE(d.m.stepUntilPhase(c.after), 0);
    EXPECT_EQ(d.logCount("vs boss"), c.bossDuels);
}

// The boss falls from 1 to 0 and the game is won, or the mover falls from 1 to 0 and play goes on.
// In the undecided case four right answers leave the boss at 5 of 9 and one wrong leaves the mover
// at 4 of 5. With the finish occupied, the five answers are spent on seat 1.
INSTANTIATE_TEST_SUITE_P(
    Duel, BossDuel,
    ::testing::Values(
        BossCase{"BeatenBossWins", 5, 1, false, {Answer::Right}, GameplayPhase::Win, 1},
        BossCase{"LosingMoverIsKnockedOut",
                 1,
                 3,
                 false,
                 {Answer::Wrong},
                 GameplayPhase::CheckRollDicePair,
                 1},
        BossCase{"FiveUndecidedQuestionsAreNotFoughtAgain",
                 5,
                 9,
                 false,
                 {Answer::Right, Answer::Right, Answer::Wrong, Answer::Right, Answer::Right},
                 GameplayPhase::CheckRollDicePair,
                 1},
        BossCase{"OccupiedFinishHasNoBossDuel",
                 10,
                 3,
                 true,
                 {Answer::Right, Answer::Right, Answer::Right, Answer::Right, Answer::Right},
                 GameplayPhase::CheckRollDicePair,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Duel, TheBossIsChallengedAfterOneSecondOnAnEmptyFinish) {
    DuelScene d;
    // No other seat stands on the finish, which leaves the boss as the only opponent.
    d.afterWalk(0, {{0, DuelScene::kFinish}, {1, 3}, {2, 3}, {3, 3}});
    EXPECT_NEAR(d.m.due("BattlePhase"), d.m.now() + 1.0, 1e-9);
    ASSERT_TRUE(d.untilQuestion());
    EXPECT_TRUE(d.duel->GetIsBossBattle());
    EXPECT_EQ(d.duel->_challenged, d.boss);
}

}  // namespace
}  // namespace mt::test
