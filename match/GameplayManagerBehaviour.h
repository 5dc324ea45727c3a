#pragma once
// The match root: the game's constants, the match set-up handed over by the front-end, and
// the phase machine. Each phase is one child object; exactly one is switched on.

#include <array>
#include <string>

#include "core/GameplayPhase.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt {

class CharacterManagerBehaviour;
class MapBehaviour;
class PhaseCheckStatesBehaviour;
class PhaseUseCardBehaviour;
class PhaseUseCardSelectTargetBehaviour;
class PhaseUseCardActionBehaviour;
class PhaseRollDiceBehaviour;
class PhaseRollDiceMoveBehaviour;
class PhaseCheckBattleBehaviour;
class PhaseCheckBattleBattleBehaviour;
class PhaseCheckTeleportBehaviour;
class PhaseCheckTeleportMoveBehaviour;
class PhaseCheckCheckpointBehaviour;
class PhaseCheckKOBehaviour;
class PhaseCheckRollDicePairBehaviour;
class PhaseTakeCardBehaviour;
class PhaseDiscardCardBehaviour;
class PhaseNextPlayerBehaviour;
class PhaseWinBehaviour;

// The root of a match scene; one child object per phase of the turn.
class GameplayManagerBehaviour : public platform::Component {
public:
    static constexpr int MAX_PLAYER = 4;
    static constexpr int MIN_GAMESPEED = 1;
    static constexpr int MAX_GAMESPEED = 4;
    static constexpr int RUSH_GAMESPEED = 6;
    static constexpr float STANDARD_TIME = 1.0f;
    static constexpr int START_POSITION = 0;
    static constexpr int MAX_POINT = 99;
    static constexpr int NUMBER_OF_DICE = 2;
    static constexpr int MAX_DICE = 6;
    static constexpr int AVAILABLE_CARD_TYPE = 21;
    static constexpr int MAX_CARD_SLOT = 4;
    static constexpr int BATTLE_TOTAL_CHOICE = 2;
    static constexpr int BATTLE_MAX_COUNT = 5;
    static constexpr int MIN_AI_DIFFICULTY = 1;
    static constexpr int MAX_AI_DIFFICULTY = 2;
    static constexpr int AVAILABLE_CAMPAIGN_MAP = 9;
    static constexpr int AVAILABLE_CHARACTER = 6;
    static constexpr int AVAILABLE_CHARACTER_DEFAULT = 4;
    static constexpr int MAX_CHARACTER_LEVEL = 4;
    static constexpr int OVERLUCK_DICE_PAIRED = 2;

    // The match set-up: written by the front-end before the scene loads, read by the match.
    static bool isCampaign;
    static int playerIdTurn;
    static int aiDifficulty;
    static int initialGameSpeed;
    static std::array<std::string, MAX_PLAYER> playerName;
    static std::array<bool, MAX_PLAYER> playerIsBot;
    static std::array<platform::Template, MAX_PLAYER> initialCharacter;
    static std::array<int, MAX_PLAYER> initialCharacterLevel;
    // Puts the set-up back to its defaults (tests and the simulator start from a clean one).
    static void ResetSetup();

    // Finds the board and every phase component under the root, switched-off ones included.
    void onCreate() override;
    // Match start: the pieces come in on the start tile and the first phase is switched on.
    void onActivate() override;

    // The direct way to move the turn on: every phase off, then the new one on.
    void ChangePhase(GameplayPhase phase);
    // Switches on the phase's object; a value outside the phases switches nothing on.
    void ActivatePhase(GameplayPhase phase);
    // Switches off every direct child of the root (the phase objects).
    void DeactiveAllPhase();
    // The phase switched on last.
    GameplayPhase GetCurrentPhase() const { return _currentPhase; }
    // The component that stands for a phase, or null when the scene has none for it.
    platform::Component* PhaseComponent(GameplayPhase phase) const;

    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    GameplayPhase _currentPhase = GameplayPhase::CheckStates;
    PhaseCheckStatesBehaviour* _checkStates = nullptr;
    PhaseUseCardBehaviour* _useCard = nullptr;
    PhaseUseCardSelectTargetBehaviour* _useCardSelectTarget = nullptr;
    PhaseUseCardActionBehaviour* _useCardAction = nullptr;
    PhaseRollDiceBehaviour* _rollDice = nullptr;
    PhaseRollDiceMoveBehaviour* _rollDiceMove = nullptr;
    PhaseCheckBattleBehaviour* _checkBattle = nullptr;
    PhaseCheckBattleBattleBehaviour* _checkBattleBattle = nullptr;
    PhaseCheckTeleportBehaviour* _checkTeleport = nullptr;
    PhaseCheckTeleportMoveBehaviour* _checkTeleportMove = nullptr;
    PhaseCheckCheckpointBehaviour* _checkCheckpoint = nullptr;
    PhaseCheckKOBehaviour* _checkKO = nullptr;
    PhaseCheckRollDicePairBehaviour* _checkRollDicePair = nullptr;
    PhaseTakeCardBehaviour* _takeCard = nullptr;
    PhaseDiscardCardBehaviour* _discardCard = nullptr;
    PhaseNextPlayerBehaviour* _nextPlayer = nullptr;
    PhaseWinBehaviour* _win = nullptr;
};

}  // namespace mt
