#pragma once
// The roll: two dice from the dice table (or the formula), presets first, and the move they give.

#include <array>
#include <vector>

#include "content/ContentTypes.h"
#include "core/Types.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class PhaseRollDiceMoveBehaviour;
class PhaseCheckRollDicePairBehaviour;
class PhaseNetworkBehaviour;

// Turns a roll request (where the meter stopped) into two dice and hands the move on.
class PhaseRollDiceBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseRollDiceMoveBehaviour* _rollDiceMove = nullptr;
    PhaseCheckRollDicePairBehaviour* _checkRollDicePair = nullptr;
    PhaseNetworkBehaviour* _phaseNetwork = nullptr;
    std::array<int, NUMBER_OF_DICE> rolldiceInput{};
    int multiplier = 1;
    bool hasRollDiced = false;
    std::array<int, MAX_PLAYER> playersPerfectCount{};
    RollDiceOutputType outputType = RollDiceOutputType::None;
    std::vector<content::DiceOutputType> diceOutputTypes;
    bool legacyRollDice = false;
    int unluckyMaxOutput = 3;
    int perfectMinOutput = 3;
    int perfectMaxOutput = 4;
    std::array<int, 6> normalRandomChances{16, 41, 71, 94, 99, 100};
    std::vector<int> customRollDiceInput;

    // Finds the root, the seats, the move and pair phases and the hand-off beside it.
    void onCreate() override;
    // A fresh roll attempt: no dice yet.
    void onActivate() override;
    // Hands the move length to the walk and the pair flag to the pair check.
    void onDeactivate() override;

    // Fills the two dice for this kind of roll; once per phase run.
    void RandomizeDice(RollDiceOutputType rollDiceOutputType, float percentage);
    // Takes the dice as the roll of this phase run.
    void SyncRollDiceInput(std::array<int, NUMBER_OF_DICE> input,
                           RollDiceOutputType rollDiceOutputType);
    // A normal die of the formula mode, weighted by the cumulative thresholds.
    int GenerateNormalRandomOutput();
    // The two dice; 0 means not rolled.
    const std::array<int, NUMBER_OF_DICE>& GetRollDiceInput() const { return rolldiceInput; }
    bool GetHasRollDiced() const { return hasRollDiced; }
    RollDiceOutputType GetOutputType() const { return outputType; }
    // The perfect zone is offered only on the first roll of a turn.
    bool GetPerfectRollDiceIsAvailable() const;
    // Hands the turn to the walk (the roll-dice panel schedules it once the dice show).
    void RollDiceMovePhase();
    MT_OPERATION(PhaseRollDiceBehaviour, RollDiceMovePhase);
    // Starts the roll over (a refused kind of roll).
    void RollDicePhase();
    MT_OPERATION(PhaseRollDiceBehaviour, RollDicePhase);
    void SetMultiplier(int newMultiplier) { multiplier = newMultiplier; }
    void SetCustomRollDiceInput(std::vector<int> input) { customRollDiceInput = std::move(input); }
    const std::array<int, MAX_PLAYER>& GetPlayersPerfectCount() const {
        return playersPerfectCount;
    }

private:
    // Draws die `index` of the formula mode.
    void RollFormulaDie(int index, RollDiceOutputType type);
    // Gives die `index` its face from the table row of this kind.
    void RollTableDie(int index, RollDiceOutputType type, float percentage);
    // The current seat's perfect-roll counter, or null before the seats exist.
    int* CurrentPerfectCount();
};

}  // namespace mt
