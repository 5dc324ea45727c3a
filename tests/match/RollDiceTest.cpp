// The roll: the dice table, the formula mode, presets, the multiplier and what the roll hands on.

#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "tests/match/MatchFixture.h"

namespace mt::test {
namespace {

// Each entry pairs an upper chance with two faces, and the first entry whose chance is above the
// given percentage is used. A last chance of 1.01 lets a percentage of exactly 1.0 still find an
// entry. There is no row for None, and Unlucky has a single entry; the cases below rely on both.
std::vector<content::DiceOutputType> Table() {
    using Row = content::DiceOutputType;
    return {Row{RollDiceOutputType::Random, {{0.5f, {1, 2}}, {1.01f, {5, 3}}}},
            Row{RollDiceOutputType::Unlucky, {{1.01f, {1, 2}}}},
            Row{RollDiceOutputType::Perfect, {{0.5f, {6, 6}}, {1.01f, {3, 3}}}}};
}

class Roll : public ::testing::Test {
protected:
    Roll() {
        // The scene starts with the shipped dice table, so it is replaced here to make the
        // expected faces depend on this file alone.
        dice().diceOutputTypes = Table();
        m.enter(GameplayPhase::RollDice);
    }
    PhaseRollDiceBehaviour& dice() { return m.phase<PhaseRollDiceBehaviour>(); }
    std::array<int, 2> rollOnce(RollDiceOutputType type, float percentage) {
        // The phase is entered anew for each roll because only the first roll of a phase run
        // counts; without this every later call would return the first result.
        m.enter(GameplayPhase::RollDice);
        dice().RandomizeDice(type, percentage);
        return dice().GetRollDiceInput();
    }
    MatchScene m;
};

struct TableCase {
    const char* name;
    RollDiceOutputType type;
    float percentage;
    std::vector<int> presets;
    std::array<int, 2> faces;
    int perfectGain;
    // What is still queued after the roll, which shows whether a preset was used up.
    std::vector<int> presetsLeft;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

// Roll already derives from ::testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RollTable : public Roll, public ::testing::WithParamInterface<TableCase> {};

TEST_P(RollTable, GivesTheFacesOfTheFirstEntryBelowItsChance) {
    const TableCase& c = GetParam();
    dice().SetCustomRollDiceInput(c.presets);
    dice().RandomizeDice(c.type, c.percentage);
    EXPECT_EQ(dice().GetRollDiceInput(), c.faces);
    // Seat 0 is the current player in a new match, so its counter is the one that a perfect roll
    // raises.
    EXPECT_EQ(dice().GetPlayersPerfectCount()[0], c.perfectGain);
    EXPECT_EQ(dice().customRollDiceInput, c.presetsLeft);
}

// At 0.5 the entry with chance 0.5 is passed over, so Perfect gives 3 and 3, which adds nothing to
// the count, while 6 and 6 adds one. A single preset 4 replaces only the first die of the table's
// 1 and 2, giving 4 and 2. A leading zero blocks the queue: the 5 behind it is not used either,
// and both values stay.
INSTANTIATE_TEST_SUITE_P(
    Dice, RollTable,
    ::testing::Values(
        TableCase{"PerfectBelowFirstChance", RollDiceOutputType::Perfect, 0.3f, {}, {6, 6}, 1, {}},
        TableCase{"ChanceIsExclusive", RollDiceOutputType::Perfect, 0.5f, {}, {3, 3}, 0, {}},
        TableCase{"ComputerRollOfExactlyOne", RollDiceOutputType::Random, 1.0f, {}, {5, 3}, 0, {}},
        TableCase{"NoEntryAcceptsLeavesZero", RollDiceOutputType::Unlucky, 2.0f, {}, {0, 0}, 0, {}},
        TableCase{"KindWithoutRowLeavesZero", RollDiceOutputType::None, 0.1f, {}, {0, 0}, 0, {}},
        TableCase{
            "TwoPresetsWhateverTheKind", RollDiceOutputType::Perfect, 0.3f, {2, 5}, {2, 5}, 0, {}},
        TableCase{"OnePresetThenTheTable", RollDiceOutputType::Random, 0.1f, {4}, {4, 2}, 0, {}},
        TableCase{"PresetSixesAreNoPerfectRoll",
                  RollDiceOutputType::Perfect,
                  0.3f,
                  {6, 6},
                  {6, 6},
                  0,
                  {}},
        TableCase{"ZeroPresetIsNeitherUsedNorRemoved",
                  RollDiceOutputType::Random,
                  0.1f,
                  {0, 5},
                  {1, 2},
                  0,
                  {0, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Roll, FormulaPerfectIsAPairOfThreesOrFoursCountedTwice) {
    dice().legacyRollDice = true;
    for (int i = 0; i < 100; ++i) {
        const auto d = rollOnce(RollDiceOutputType::Perfect, 0.0f);
        ASSERT_EQ(d[0], d[1]);
        ASSERT_TRUE(d[0] == 3 || d[0] == 4) << d[0];
    }
    // Each of the 100 rolls adds two to the count in formula mode, hence 200.
    EXPECT_EQ(dice().GetPlayersPerfectCount()[0], 200);
}

TEST_F(Roll, FormulaUnluckyAndRandomNeverGiveAPair) {
    dice().legacyRollDice = true;
    std::set<int> unluckyFaces;
    for (int i = 0; i < 200; ++i) {
        const auto u = rollOnce(RollDiceOutputType::Unlucky, 0.0f);
        ASSERT_NE(u[0], u[1]);
        unluckyFaces.insert({u[0], u[1]});
        const auto r = rollOnce(RollDiceOutputType::Random, 0.0f);
        ASSERT_NE(r[0], r[1]);
        ASSERT_TRUE(r[0] >= 1 && r[0] <= 6 && r[1] >= 1 && r[1] <= 6);
    }
    // The sets are compared for equality, so each of the three faces has to turn up at least once
    // in the 200 rolls and no higher face may appear.
    EXPECT_EQ(unluckyFaces, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(dice().GetPlayersPerfectCount()[0], 0);
}

TEST_F(Roll, FormulaRollEndsWhenOnlyOneFaceIsPossible) {
    dice().legacyRollDice = true;
    // With a maximum of 1 both dice can only show 1, so the rule against pairs cannot be met. The
    // roll has to give up and return the pair instead of trying for ever.
    dice().unluckyMaxOutput = 1;
    EXPECT_EQ(rollOnce(RollDiceOutputType::Unlucky, 0.0f), (std::array<int, 2>{1, 1}));
    // With all chances at zero no threshold accepts a number, and both dice fall back to 3.
    dice().normalRandomChances = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(rollOnce(RollDiceOutputType::Random, 0.0f), (std::array<int, 2>{3, 3}));
}

TEST_F(Roll, NormalDieFollowsTheCumulativeThresholds) {
    // The scripted numbers sit on both sides of the limits: 15 still gives 1 and 16 gives 2, 40
    // still gives 2 and 41 gives 3. 99 is in the range of face 6, while 100 is beyond the last
    // threshold and falls back to 3.
    m.h.random().scriptInts({0, 15, 16, 40, 41, 99, 100});
    std::vector<int> faces;
    for (int i = 0; i < 7; ++i) faces.push_back(dice().GenerateNormalRandomOutput());
    EXPECT_EQ(faces, (std::vector<int>{1, 1, 2, 2, 3, 6, 3}));
}

TEST_F(Roll, OnlyTheFirstRollOfAPhaseRunCounts) {
    dice().RandomizeDice(RollDiceOutputType::Random, 0.1f);
    dice().SyncRollDiceInput(dice().GetRollDiceInput(), RollDiceOutputType::Random);
    // Had this second roll counted, it would have given 6 and 6 and raised the perfect count to 1,
    // so each of the three checks below would fail.
    dice().RandomizeDice(RollDiceOutputType::Perfect, 0.3f);
    EXPECT_EQ(dice().GetRollDiceInput(), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(dice().GetPlayersPerfectCount()[0], 0);
    EXPECT_EQ(dice().GetOutputType(), RollDiceOutputType::Random);
}

struct HandOverCase {
    int multiplier;
    int d0, d1;
    // The sum of the dice times the multiplier: 3 and 4 with multiplier 2 give 14.
    int move;
    bool paired;
};

// The suite below has no name function, so this text, such as "3+4 x2", is what identifies a case
// in the output.
void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << c.d0 << "+" << c.d1 << " x" << c.multiplier;
}

class RollHandOver : public Roll, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(RollHandOver, TheEndOfTheRollGivesTheWalkAndThePairFlag) {
    const HandOverCase& c = GetParam();
    dice().SetMultiplier(c.multiplier);
    // The faces go in as presets, so the dice table has no influence on the result.
    m.roll(c.d0, c.d1);
    dice().RollDiceMovePhase();
    EXPECT_EQ(m.current(), GameplayPhase::RollDice_Move);
    EXPECT_EQ(m.phase<PhaseRollDiceMoveBehaviour>().moveInput, c.move);
    EXPECT_EQ(m.phase<PhaseCheckRollDicePairBehaviour>().isPaired, c.paired);
    EXPECT_TRUE(m.log.contains("roll " + std::to_string(c.d0) + "+" + std::to_string(c.d1) + " x" +
                               std::to_string(c.multiplier) + " = " + std::to_string(c.move)));
}

INSTANTIATE_TEST_SUITE_P(Dice, RollHandOver,
                         ::testing::Values(HandOverCase{2, 3, 4, 14, false},
                                           HandOverCase{1, 5, 5, 10, true}));

TEST_F(Roll, ARestartWithoutARollHandsNothingOn) {
    auto& pair = m.phase<PhaseCheckRollDicePairBehaviour>();
    pair.isPaired = false;
    // The 7 serves as a marker. Handing on two dice that are still zero would replace it with 0,
    // and as equal faces they would also count as a pair.
    m.phase<PhaseRollDiceMoveBehaviour>().SetMoveInput(7);
    dice().RollDicePhase();
    EXPECT_EQ(m.current(), GameplayPhase::RollDice);
    EXPECT_FALSE(pair.isPaired);
    EXPECT_EQ(m.phase<PhaseRollDiceMoveBehaviour>().moveInput, 7);
}

TEST_F(Roll, PerfectZoneIsOfferedOnlyBeforeAPairThisTurn) {
    auto& pair = m.phase<PhaseCheckRollDicePairBehaviour>();
    EXPECT_TRUE(dice().GetPerfectRollDiceIsAvailable());
    // One pair is enough to withdraw the offer, whatever the dice show now.
    pair.pairedCount = 1;
    EXPECT_FALSE(dice().GetPerfectRollDiceIsAvailable());
}

TEST_F(Roll, PerfectRollsAreCountedForTheSeatThatRolls) {
    // The seat changes after the phase has been entered, so the count has to go to the current
    // player at the moment of the roll. A percentage of 0 picks the entry with 6 and 6.
    m.characters->currentPlayer = 2;
    dice().RandomizeDice(RollDiceOutputType::Perfect, 0.0f);
    EXPECT_EQ(dice().GetPlayersPerfectCount(), (std::array<int, 4>{0, 0, 1, 0}));
}

}  // namespace
}  // namespace mt::test
