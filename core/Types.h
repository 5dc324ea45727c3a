#pragma once
// Enumerations shared across the game's subsystems. Values are stored and compared as integers
// in several places, so they never change.

namespace mt {

enum class RollDiceOutputType { Random = 0, Unlucky = 1, Perfect = 2, None = 3 };

enum class TileType {
    Normal = 0,
    Checkpoint = 1,
    Ladder = 2,
    Snake = 3,
    Regroup = 4,
    Trap = 5,
    Finish = 6
};

enum class AnimationType {
    Idle = 0,
    Run = 1,
    Ladder = 2,
    Snake = 3,
    Win = 4,
    Lose = 5,
    TakePoint = 6,
    TakeCard = 7,
    Overluck = 8,
    UseCard = 9,
    Skipped = 10,
    Heal = 11,
    Stolen = 12,
    MultiplySpeed = 13,
    Hit = 14,
    CardLoss = 15,
};

enum class TargetType {
    None = 0,
    Self = 1,
    Target = 2,
    AllExceptSelf = 3,
    All = 4,
    ClosestPlayer = 5,
    TargetWithSelf = 6,
};

enum class BattlePhase {
    Idle = 0,
    SetupQuestion = 1,
    ChooseAnswer = 2,
    ProcessAnswer = 3,
    CheckExit = 4
};

enum class BattleType { Addition = 0, Substraction = 1, Multiplication = 2 };

enum class GameplayPanel {
    NoPanel = 0,
    SelectTargetPanel = 1,
    UseCardPanel = 2,
    RollDicePanel = 3,
    BattlePanel = 4,
    ChooseCardPanel = 5,
    WinPanel = 6,
};

enum class CameraType {
    AllPlayer = 0,
    CurrentPlayer = 1,
    FreeRoam = 2,
    UseCard = 3,
    CheckKO = 4,
    Battle = 5,
    CheckTeleportMove = 6,
    // The whole board, framed below the HUD: the opening overview and the end of the match.
    Board = 7,
};

// Names as the match log prints them.
const char* TileTypeName(TileType t);
const char* AnimationTypeName(AnimationType a);
const char* RollDiceOutputTypeName(RollDiceOutputType r);

}  // namespace mt
