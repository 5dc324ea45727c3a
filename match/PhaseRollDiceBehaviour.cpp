/*
 * Produces the two dice of a roll and carries the result to the phases that follow. Activation
 * clears the dice, RandomizeDice fills them from presets, the formula or the table, and
 * SyncRollDiceInput accepts two values as the roll and raises hasRollDiced. Leaving the phase
 * passes on the move length and the pair flag, but only for an accepted roll. RandomizeDice
 * accepts nothing by itself, so dice that were drawn but never synced are not handed on.
 */
#include "match/PhaseRollDiceBehaviour.h"

#include <algorithm>
#include <string>

#include "board/CharacterManagerBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseCheckRollDicePairBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "match/PhaseRollDiceMoveBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "progression/Achievement.h"

namespace mt {

void PhaseRollDiceBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _rollDiceMove = &requireComponent<PhaseRollDiceMoveBehaviour>();
    _checkRollDicePair = &requireComponent<PhaseCheckRollDicePairBehaviour>();
    _phaseNetwork = &requireOwnComponent<PhaseNetworkBehaviour>();
}

void PhaseRollDiceBehaviour::onActivate() {
    hasRollDiced = false;
    rolldiceInput.fill(0);
}

void PhaseRollDiceBehaviour::onDeactivate() {
    // A run left without a roll (a refused meter zone) hands nothing on: two unrolled dice
    // are not a pair.
    if (!hasRollDiced) return;
    // Pairs are judged on the bare dice, while the multiplier only stretches the move: 3 and 4
    // with a multiplier of 2 give 14 steps and no pair.
    const int d0 = rolldiceInput[0];
    const int d1 = rolldiceInput[1];
    _rollDiceMove->SetMoveInput(multiplier * (d0 + d1));
    _checkRollDicePair->SetIsPaired(d0 == d1);
    if (_characterManager)
        Achievement::UpdateRollDiceStats(_characterManager->GetCurrentPlayer(), d0 == d1);
}

int* PhaseRollDiceBehaviour::CurrentPerfectCount() {
    const int seat = _characterManager->GetCurrentPlayer();
    if (seat < 0 || seat >= MAX_PLAYER) return nullptr;
    return &playersPerfectCount[std::size_t(seat)];
}

void PhaseRollDiceBehaviour::RandomizeDice(RollDiceOutputType rollDiceOutputType,
                                           float percentage) {
    // Once a roll is accepted its dice must stay as they are, because onDeactivate reads them
    // again to work out the move.
    if (hasRollDiced) return;
    bool lastDieIsPreset = false;
    for (int i = 0; i < NUMBER_OF_DICE; ++i) {
        lastDieIsPreset = false;
        // Presets are used up from the front, one per die: a list of 4 and 2 fixes both dice, a
        // lone 5 fixes just the first and the second is drawn.
        if (!customRollDiceInput.empty() && customRollDiceInput.front() > 0) {
            rolldiceInput[std::size_t(i)] = customRollDiceInput.front();
            customRollDiceInput.erase(customRollDiceInput.begin());
            lastDieIsPreset = true;
            continue;
        }
        if (legacyRollDice) {
            RollFormulaDie(i, rollDiceOutputType);
        } else {
            RollTableDie(i, rollDiceOutputType, percentage);
        }
    }
    // In table mode two dice at MAX_DICE count as a perfect roll unless the second die was a
    // preset; the flag is reset on each pass, so here it speaks for that die alone.
    if (!legacyRollDice && !lastDieIsPreset && rolldiceInput[0] == MAX_DICE &&
        rolldiceInput[1] == MAX_DICE) {
        if (int* count = CurrentPerfectCount()) ++*count;
    }
}

namespace {

// True when a draw from `faces` can still give something other than `avoid`; redrawing for a
// different second die would never end otherwise.
bool CanDiffer(const std::vector<int>& faces, int avoid) {
    return std::any_of(faces.begin(), faces.end(), [avoid](int f) { return f != avoid; });
}

}  // namespace

void PhaseRollDiceBehaviour::RollFormulaDie(int index, RollDiceOutputType type) {
    platform::Random& random = engine().random();
    int& die = rolldiceInput[std::size_t(index)];
    const int first = rolldiceInput[0];
    if (type == RollDiceOutputType::Perfect) {
        // The second die copies the first, so this kind of roll ends in a pair: 3+3 or 4+4 with
        // the default bounds.
        die = index == 0 ? random.Range(perfectMinOutput, perfectMaxOutput + 1) : first;
        if (int* count = CurrentPerfectCount()) ++*count;
        return;
    }
    if (type == RollDiceOutputType::Unlucky) {
        std::vector<int> faces;
        // Lists the faces the draw below can give, so that CanDiffer knows whether a redraw can
        // help. With a maximum of 1 both dice are 1 and the loop stops after one draw.
        for (int f = 1; f <= std::max(1, unluckyMaxOutput); ++f) faces.push_back(f);
        do {
            die = random.Range(1, unluckyMaxOutput + 1);
        } while (index == 1 && die == first && CanDiffer(faces, first));
        return;
    }
    std::vector<int> faces;
    if (index == 1) {
        // Walks through every value GenerateNormalRandomOutput can draw, 0 to 100, and collects
        // the resulting faces. The mapping here has to match that method, or the redraw loop could
        // run forever or give up on a pair too early.
        for (int r = 0; r <= 100; ++r) {
            int face = 3;
            for (int i = 0; i < 6; ++i) {
                if (r < normalRandomChances[std::size_t(i)]) {
                    face = i + 1;
                    break;
                }
            }
            faces.push_back(face);
        }
    }
    do {
        die = GenerateNormalRandomOutput();
    } while (index == 1 && die == first && CanDiffer(faces, first));
}

void PhaseRollDiceBehaviour::RollTableDie(int index, RollDiceOutputType type, float percentage) {
    auto row =
        std::find_if(diceOutputTypes.begin(), diceOutputTypes.end(),
                     [type](const content::DiceOutputType& t) { return t.outputType == type; });
    if (row == diceOutputTypes.end()) return;
    for (const content::DiceOutputTypeDatabase& entry : row->diceOutputTypeDatabases) {
        // The chances act as rising upper bounds and the first one above the percentage wins. Both
        // dice are looked up with the same percentage, so they come from the same entry. When no
        // entry matches, the die keeps the value it had.
        if (percentage < entry.chance) {
            rolldiceInput[std::size_t(index)] = entry.diceOutput[std::size_t(index)];
            return;
        }
    }
}

int PhaseRollDiceBehaviour::GenerateNormalRandomOutput() {
    const int r = engine().random().Range(0, 101);
    for (int i = 0; i < 6; ++i) {
        // With the default thresholds a draw of 50 passes 16 and 41 and stops at 71, giving face
        // 3. A draw of 100 is below none of them and falls through to the 3 at the end.
        if (r < normalRandomChances[std::size_t(i)]) return i + 1;
    }
    return 3;
}

void PhaseRollDiceBehaviour::SyncRollDiceInput(std::array<int, NUMBER_OF_DICE> input,
                                               RollDiceOutputType rollDiceOutputType) {
    // Remembered before the flag is raised, so a repeated sync in the same run replaces the dice
    // but writes no second log line.
    const bool first = !hasRollDiced;
    rolldiceInput = input;
    hasRollDiced = true;
    outputType = rollDiceOutputType;
    if (first) {
        MatchLog::Write("roll " + std::to_string(input[0]) + "+" + std::to_string(input[1]) + " x" +
                        std::to_string(multiplier) + " = " +
                        std::to_string(multiplier * (input[0] + input[1])) + " (" +
                        RollDiceOutputTypeName(rollDiceOutputType) + ")");
    }
}

bool PhaseRollDiceBehaviour::GetPerfectRollDiceIsAvailable() const {
    return _checkRollDicePair->GetPairedCount() <= 0;
}

void PhaseRollDiceBehaviour::RollDiceMovePhase() {
    _phaseNetwork->ChangePhase(GameplayPhase::RollDice_Move);
}

void PhaseRollDiceBehaviour::RollDicePhase() {
    _phaseNetwork->ChangePhase(GameplayPhase::RollDice);
}

}  // namespace mt
