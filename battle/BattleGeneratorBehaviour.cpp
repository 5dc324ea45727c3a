#include "battle/BattleGeneratorBehaviour.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Engine.h"

namespace mt {

namespace {

// Enough redraws that a usable offset range practically never runs out; a range that cannot
// give a different number at all (no offset but 0) then falls back instead of looping forever.
constexpr int kMaxWrongDraws = 1000;

// Writes the answer into its slot and a wrong number into every other slot.
void FillChoices(std::span<int> choiceNum, int trueChoice, int answer,
                 const std::function<int()>& wrong) {
    for (std::size_t i = 0; i < choiceNum.size(); ++i) {
        choiceNum[i] = int(i) == trueChoice ? answer : wrong();
    }
}

}  // namespace

int BattleGeneratorBehaviour::Draw(int min, int maxExclusive) {
    return engine().random().Range(min, maxExclusive);
}

BattleType BattleGeneratorBehaviour::GenerateBattleType() {
    std::vector<BattleType> kinds;
    if (canAdditionType) kinds.push_back(BattleType::Addition);
    if (canSubstractionType) kinds.push_back(BattleType::Substraction);
    if (canMultiplicationType) kinds.push_back(BattleType::Multiplication);
    // With every kind switched off there is nothing to pick from; addition keeps the duel going.
    if (kinds.empty()) return BattleType::Addition;
    return kinds[std::size_t(Draw(0, int(kinds.size())))];
}

void BattleGeneratorBehaviour::GenerateBattleQuestion(BattleType battleType, std::span<int> num,
                                                      std::span<int> choiceNum, int trueChoice) {
    switch (battleType) {
        case BattleType::Addition:
            HandleBattleTypeAddition(num, choiceNum, trueChoice);
            break;
        case BattleType::Substraction:
            HandleBattleTypeSubstraction(num, choiceNum, trueChoice);
            break;
        case BattleType::Multiplication:
            HandleBattleTypeMultiplication(num, choiceNum, trueChoice);
            break;
    }
}

void BattleGeneratorBehaviour::HandleBattleTypeAddition(std::span<int> num,
                                                        std::span<int> choiceNum, int trueChoice) {
    int answer = 0;
    for (int& n : num) {
        n = Draw(1, 7);
        answer += n;
    }
    FillChoices(choiceNum, trueChoice, answer, [&] {
        for (int tries = 0; tries < kMaxWrongDraws; ++tries) {
            const int wrong =
                std::max(1, answer + Draw(minRandomWrongChoice, maxRandomWrongChoice));
            if (wrong != answer) return wrong;
        }
        return answer + 1;
    });
}

void BattleGeneratorBehaviour::HandleBattleTypeSubstraction(std::span<int> num,
                                                            std::span<int> choiceNum,
                                                            int trueChoice) {
    int answer = 0;
    for (std::size_t i = 0; i < num.size(); ++i) {
        num[i] = Draw(1, 7);
        answer = i == 0 ? num[i] : answer - num[i];
    }
    FillChoices(choiceNum, trueChoice, answer, [&] {
        for (int tries = 0; tries < kMaxWrongDraws; ++tries) {
            const int d = Draw(minRandomWrongChoice, maxRandomWrongChoice);
            if (d != 0) return answer + d;
        }
        return answer + 1;
    });
}

void BattleGeneratorBehaviour::HandleBattleTypeMultiplication(std::span<int> num,
                                                              std::span<int> choiceNum,
                                                              int trueChoice) {
    int answer = 1;
    for (int& n : num) {
        n = Draw(1, 7);
        answer *= n;
    }
    // The product of the later operands; without operands the question is 1 and q is 1.
    const int q = num.empty() ? 1 : answer / num[0];
    FillChoices(choiceNum, trueChoice, answer, [&] {
        for (int tries = 0; tries < kMaxWrongDraws; ++tries) {
            const int wrong = q * std::max(1, q + Draw(minRandomWrongChoice, maxRandomWrongChoice));
            if (wrong != answer) return wrong;
        }
        return answer + q;
    });
}

}  // namespace mt
