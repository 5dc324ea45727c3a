#pragma once
// Makes the arithmetic questions of a duel: the kind, the dice-face operands and two choices.

#include <span>

#include "core/Types.h"
#include "platform/Component.h"

namespace mt {

// Sits beside the duel; one question per call, the right answer in the slot the duel chose.
class BattleGeneratorBehaviour : public platform::Component {
public:
    bool canAdditionType = true;
    bool canSubstractionType = true;
    bool canMultiplicationType = true;
    // Offsets of a wrong answer: from the first (included) to the second (excluded).
    int minRandomWrongChoice = -5;
    int maxRandomWrongChoice = 6;

    // One of the allowed kinds, each equally likely; addition when none is allowed.
    BattleType GenerateBattleType();
    // Fills every operand and every choice for this kind; an unknown kind fills nothing.
    void GenerateBattleQuestion(BattleType battleType, std::span<int> num, std::span<int> choiceNum,
                                int trueChoice);
    // Operands summed; wrong numbers never below 1.
    void HandleBattleTypeAddition(std::span<int> num, std::span<int> choiceNum, int trueChoice);
    // The first operand minus the others; answers and wrong numbers may be negative.
    void HandleBattleTypeSubstraction(std::span<int> num, std::span<int> choiceNum, int trueChoice);
    // Operands multiplied; wrong numbers are multiples of the product of the later operands.
    void HandleBattleTypeMultiplication(std::span<int> num, std::span<int> choiceNum,
                                        int trueChoice);

private:
    // A uniform integer in [min, maxExclusive) from the match's random source.
    int Draw(int min, int maxExclusive);
};

}  // namespace mt
