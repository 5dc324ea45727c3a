// The question generator: kinds, operands and the two answer slots.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "battle/BattleGeneratorBehaviour.h"
#include "tests/Harness.h"

namespace mt {
// Question kinds print by number in test listings, not as raw bytes.
inline void PrintTo(BattleType t, std::ostream* os) {
    *os << "kind " << int(t);
}
}  // namespace mt

namespace mt::test {
namespace {

// A scene holding only the generator and the harness's random source, so that scripted numbers go
// to the generator alone.
struct GeneratorScene {
    GeneratorScene() {
        h.load([this](platform::Scene& s) {
            gen = &s.root().createChild("Duel").addComponent<BattleGeneratorBehaviour>();
        });
    }
    // The answer of the question in `num` for that kind.
    static int Answer(BattleType type, const std::vector<int>& num) {
        // Works from left to right, as the question reads: {5, 2, 3} gives 5 - 2 - 3 = 0 for
        // subtraction. This is worked out apart from the generator, so that its own result is not
        // used to check itself.
        int a = num[0];
        for (std::size_t i = 1; i < num.size(); ++i) {
            a = type == BattleType::Addition       ? a + num[i]
                : type == BattleType::Substraction ? a - num[i]
                                                   : a * num[i];
        }
        return a;
    }
    Harness h;
    BattleGeneratorBehaviour* gen = nullptr;
};

class Question : public ::testing::TestWithParam<BattleType> {};

// Runs once for each kind of question. ASSERT stops at the first bad round, since the rounds after
// it would mostly repeat the same failure.
TEST_P(Question, HoldsTheAnswerInExactlyTheChosenSlotAndAWrongNumberInTheOther) {
    const BattleType type = GetParam();
    GeneratorScene g;
    // A fixed seed gives the same 400 questions on every run, so a failure can be repeated.
    g.h.random().setSeed(7);
    for (int round = 0; round < 400; ++round) {
        // The size of the list tells the generator how many operands to draw. Even rounds have two
        // operands and the answer in slot 0, odd rounds three and the answer in slot 1.
        std::vector<int> num(std::size_t(2 + round % 2), 0);
        std::array<int, 2> choices{};
        const int trueChoice = round % 2;
        g.gen->GenerateBattleQuestion(type, num, choices, trueChoice);
        for (int n : num) {
            // The operands are shown as dice, so they must stay within the faces 1 to 6.
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 6);
        }
        const int answer = GeneratorScene::Answer(type, num);
        const int wrong = choices[std::size_t(1 - trueChoice)];
        ASSERT_EQ(choices[std::size_t(trueChoice)], answer);
        ASSERT_NE(wrong, answer);
        // Subtraction is left out of this check because its wrong number may be zero or negative.
        if (type == BattleType::Addition) {
            ASSERT_GE(wrong, 1);
        }
        if (type == BattleType::Multiplication) {
            // Dividing by the first operand leaves the product of the others, with no remainder.
            // For {2, 3, 4} the answer is 24 and q is 12, so the wrong number must be 12 or a
            // higher multiple of 12, but not 24.
            const int q = answer / num[0];
            ASSERT_GE(wrong, q) << "never 0 or negative";
            ASSERT_EQ(wrong % q, 0) << "a multiple of the later operands' product";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Generator, Question,
                         ::testing::Values(BattleType::Addition, BattleType::Substraction,
                                           BattleType::Multiplication));

TEST(Generator, SubtractionMayOfferNegativeNumbers) {
    GeneratorScene g;
    std::vector<int> num(2);
    std::array<int, 2> choices{};
    // The script is used in order, operands first and then the offset. The offset is added to the
    // answer: -5 + -5 = -10, which is kept although it is below zero.
    g.h.random().scriptInts({1, 6, -5});  // 1 - 6, offset -5
    g.gen->HandleBattleTypeSubstraction(num, choices, 0);
    EXPECT_EQ(choices[0], -5);
    EXPECT_EQ(choices[1], -10);
}

// The answer 5 goes into slot 1. The offset 0 is thrown away and the next draw, 1, makes the wrong
// number 5 + 1 = 6 in slot 0.
TEST(Generator, AZeroOffsetIsDrawnAgain) {
    GeneratorScene g;
    std::vector<int> num(2);
    std::array<int, 2> choices{};
    g.h.random().scriptInts({2, 3, 0, 1});  // 2 + 3; offset 0 would repeat the answer
    g.gen->HandleBattleTypeAddition(num, choices, 1);
    EXPECT_EQ(choices[0], 6);
    // An empty script proves that the last number was really drawn, so the zero was replaced and
    // not merely adjusted.
    EXPECT_TRUE(g.h.random().scriptEmpty());
}

TEST(Generator, MultiplicationScalesTheWrongNumberByTheLaterOperands) {
    GeneratorScene g;
    std::vector<int> num(2);
    std::array<int, 2> choices{};
    // The low offset would push the factor below 1, so it is held at 1. The wrong number becomes 3
    // x 1 = 3, beside the answer 6.
    g.h.random().scriptInts({2, 3, -4});  // 2 x 3, q = 3, 3 x max(1, -1)
    g.gen->HandleBattleTypeMultiplication(num, choices, 0);
    EXPECT_EQ(choices[0], 6);
    EXPECT_EQ(choices[1], 3);
}

// The draw is an index into the allowed kinds only, listed as addition, subtraction,
// multiplication. Draw 1 therefore means subtraction when all are allowed, but multiplication once
// addition is switched off.
TEST(Generator, PicksAmongTheAllowedKindsInTheirOrder) {
    struct Case {
        bool add, sub, mul;
        int draw;
        BattleType expected;
    };
    for (const Case& c : {Case{true, true, true, 2, BattleType::Multiplication},
                          Case{true, true, true, 1, BattleType::Substraction},
                          Case{false, true, true, 1, BattleType::Multiplication},
                          Case{false, true, false, 0, BattleType::Substraction}}) {
        GeneratorScene g;
        g.gen->canAdditionType = c.add;
        g.gen->canSubstractionType = c.sub;
        g.gen->canMultiplicationType = c.mul;
        g.h.random().scriptInts({c.draw});
        EXPECT_EQ(g.gen->GenerateBattleType(), c.expected) << c.add << c.sub << c.mul << c.draw;
    }
}

// Settings that leave nothing to choose would read outside the list or redraw forever.
TEST(Generator, SettingsWithoutChoiceStillMakeAQuestion) {
    GeneratorScene g;
    g.gen->canAdditionType = g.gen->canSubstractionType = g.gen->canMultiplicationType = false;
    // With every kind switched off there is no list to draw from, and addition is the fallback.
    EXPECT_EQ(g.gen->GenerateBattleType(), BattleType::Addition);

    // This range leaves only the offset 0, which would be refused each time. The generator must
    // still finish and offer two different numbers for every kind.
    g.gen->minRandomWrongChoice = 0;
    g.gen->maxRandomWrongChoice = 1;
    for (BattleType type :
         {BattleType::Addition, BattleType::Substraction, BattleType::Multiplication}) {
        std::vector<int> num(2);
        std::array<int, 2> choices{};
        g.gen->GenerateBattleQuestion(type, num, choices, 0);
        EXPECT_NE(choices[1], choices[0]) << int(type);
    }
}

}  // namespace
}  // namespace mt::test
