#include "match/GameplayManagerBehaviour.h"

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "cards/PhaseTakeCardBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "core/MatchLog.h"
#include "match/PhaseCheckBattleBehaviour.h"
#include "match/PhaseCheckCheckpointBehaviour.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "match/PhaseCheckRollDicePairBehaviour.h"
#include "match/PhaseCheckStatesBehaviour.h"
#include "match/PhaseCheckTeleportBehaviour.h"
#include "match/PhaseCheckTeleportMoveBehaviour.h"
#include "match/PhaseNextPlayerBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "match/PhaseRollDiceMoveBehaviour.h"
#include "match/PhaseWinBehaviour.h"
#include "platform/Object.h"
#include "progression/Achievement.h"

namespace mt {

bool GameplayManagerBehaviour::isCampaign = true;
int GameplayManagerBehaviour::playerIdTurn = -1;
int GameplayManagerBehaviour::aiDifficulty = 1;
int GameplayManagerBehaviour::initialGameSpeed = 1;
std::array<std::string, GameplayManagerBehaviour::MAX_PLAYER>
    GameplayManagerBehaviour::playerName{};
std::array<bool, GameplayManagerBehaviour::MAX_PLAYER> GameplayManagerBehaviour::playerIsBot{};
std::array<platform::Template, GameplayManagerBehaviour::MAX_PLAYER>
    GameplayManagerBehaviour::initialCharacter{};
std::array<int, GameplayManagerBehaviour::MAX_PLAYER>
    GameplayManagerBehaviour::initialCharacterLevel{};

void GameplayManagerBehaviour::ResetSetup() {
    isCampaign = true;
    playerIdTurn = -1;
    aiDifficulty = 1;
    initialGameSpeed = 1;
    playerName = {};
    playerIsBot = {};
    initialCharacter = {};
    initialCharacterLevel = {};
}

namespace {

template <class T>
T* FirstBelow(const platform::Object& root) {
    auto all = root.getComponentsInChildren<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace

void GameplayManagerBehaviour::onCreate() {
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _map = scene().findComponent<MapBehaviour>();
    _checkStates = FirstBelow<PhaseCheckStatesBehaviour>(object());
    _useCard = FirstBelow<PhaseUseCardBehaviour>(object());
    _useCardSelectTarget = FirstBelow<PhaseUseCardSelectTargetBehaviour>(object());
    _useCardAction = FirstBelow<PhaseUseCardActionBehaviour>(object());
    _rollDice = FirstBelow<PhaseRollDiceBehaviour>(object());
    _rollDiceMove = FirstBelow<PhaseRollDiceMoveBehaviour>(object());
    _checkBattle = FirstBelow<PhaseCheckBattleBehaviour>(object());
    _checkBattleBattle = FirstBelow<PhaseCheckBattleBattleBehaviour>(object());
    _checkTeleport = FirstBelow<PhaseCheckTeleportBehaviour>(object());
    _checkTeleportMove = FirstBelow<PhaseCheckTeleportMoveBehaviour>(object());
    _checkCheckpoint = FirstBelow<PhaseCheckCheckpointBehaviour>(object());
    _checkKO = FirstBelow<PhaseCheckKOBehaviour>(object());
    _checkRollDicePair = FirstBelow<PhaseCheckRollDicePairBehaviour>(object());
    _takeCard = FirstBelow<PhaseTakeCardBehaviour>(object());
    _discardCard = FirstBelow<PhaseDiscardCardBehaviour>(object());
    _nextPlayer = FirstBelow<PhaseNextPlayerBehaviour>(object());
    _win = FirstBelow<PhaseWinBehaviour>(object());
}

void GameplayManagerBehaviour::onActivate() {
    if (_characterManager) {
        _characterManager->InstantiateInitialCharacter(initialCharacter, initialCharacterLevel);
        if (_map && _map->GetMapTileCount() > 0) {
            _characterManager->SetCharacterToPosition(_map->GetMapTile(START_POSITION));
        }
    }
    DeactiveAllPhase();
    ActivatePhase(_currentPhase);
    Achievement::UpdateGameStats();
}

void GameplayManagerBehaviour::ChangePhase(GameplayPhase phase) {
    DeactiveAllPhase();
    ActivatePhase(phase);
}

platform::Component* GameplayManagerBehaviour::PhaseComponent(GameplayPhase phase) const {
    switch (phase) {
        case GameplayPhase::CheckStates:
            return _checkStates;
        case GameplayPhase::UseCard:
            return _useCard;
        case GameplayPhase::UseCard_SelectTarget:
            return _useCardSelectTarget;
        case GameplayPhase::UseCard_Action:
            return _useCardAction;
        case GameplayPhase::RollDice:
            return _rollDice;
        case GameplayPhase::RollDice_Move:
            return _rollDiceMove;
        case GameplayPhase::CheckBattle:
            return _checkBattle;
        case GameplayPhase::CheckBattle_Battle:
            return _checkBattleBattle;
        case GameplayPhase::CheckTeleport:
            return _checkTeleport;
        case GameplayPhase::CheckTeleport_Move:
            return _checkTeleportMove;
        case GameplayPhase::CheckCheckpoint:
            return _checkCheckpoint;
        case GameplayPhase::CheckKO:
            return _checkKO;
        case GameplayPhase::CheckRollDicePair:
            return _checkRollDicePair;
        case GameplayPhase::TakeCard:
            return _takeCard;
        case GameplayPhase::DiscardCard:
            return _discardCard;
        case GameplayPhase::NextPlayer:
            return _nextPlayer;
        case GameplayPhase::Win:
            return _win;
    }
    return nullptr;
}

void GameplayManagerBehaviour::ActivatePhase(GameplayPhase phase) {
    _currentPhase = phase;
    const int index = static_cast<int>(phase);
    if (index < 0 || index >= kGameplayPhaseCount) return;
    MatchLog::Write(std::string("phase ") + GameplayPhaseName(phase));
    if (platform::Component* holder = PhaseComponent(phase)) holder->object().setActive(true);
}

void GameplayManagerBehaviour::DeactiveAllPhase() {
    for (std::size_t i = 0; i < object().childCount(); ++i) object().child(i).setActive(false);
}

}  // namespace mt
