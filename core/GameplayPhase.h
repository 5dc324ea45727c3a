#pragma once
// The phases of a turn, in the order the match root holds their objects.

namespace mt {

enum class GameplayPhase {
    CheckStates = 0,
    UseCard = 1,
    UseCard_SelectTarget = 2,
    UseCard_Action = 3,
    RollDice = 4,
    RollDice_Move = 5,
    CheckBattle = 6,
    CheckBattle_Battle = 7,
    CheckTeleport = 8,
    CheckTeleport_Move = 9,
    CheckCheckpoint = 10,
    CheckKO = 11,
    CheckRollDicePair = 12,
    TakeCard = 13,
    DiscardCard = 14,
    NextPlayer = 15,
    Win = 16,
};

constexpr int kGameplayPhaseCount = 17;

// The phase's name as the match log prints it ("RollDice_Move"); "?" outside the range.
const char* GameplayPhaseName(GameplayPhase phase);

}  // namespace mt
