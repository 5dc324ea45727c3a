#include "presentation/GameplayAISpeedController.h"

#include "battle/PanelBattleAIController.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "match/GameplaySpeedController.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt {

namespace {

bool SeatIsHuman(int seat) {
    return seat >= 0 && seat < MAX_PLAYER && !setup().playerIsBot[std::size_t(seat)];
}

bool APersonWatches() {
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        if (SeatIsHuman(seat)) return true;
    }
    return false;
}

}  // namespace

void GameplayAISpeedController::Request(GameplaySpeedController::RushRequest request) {
    if (_speedController) _speedController->SetRushRequest(request);
}

void GameplayAISpeedController::onCreate() {
    _gameplayManager = object().getComponent<GameplayManagerBehaviour>();
    if (!_gameplayManager) _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _speedController = object().getComponent<GameplaySpeedController>();
    if (!_speedController) _speedController = scene().findComponent<GameplaySpeedController>();
    _uiGameplayScreen = scene().findComponent<GameplayScreen>();
    _useCardAction = scene().findComponent<PhaseUseCardActionBehaviour>();
    _battleAIController = scene().findComponent<PanelBattleAIController>();
    _duel = &requireComponent<PhaseCheckBattleBattleBehaviour>();
}

void GameplayAISpeedController::onUpdate() {
    CheckCanRush();
    HandleRush();
}

void GameplayAISpeedController::onLateUpdate() {
    // After this frame's calls, so a moment that has just begun (a duel a person fights) never
    // shows the hint of the one before. Nothing rushes while the match is paused, so the hint
    // gives way to the pause panel.
    if (!_uiGameplayScreen) return;
    const bool paused = _speedController && _speedController->GetIsPaused();
    GameplaySpeedController::RushRequest unused = GameplaySpeedController::RushRequest::Normal;
    _uiGameplayScreen->ShowRushPanel(!paused && Rushable(unused));
}

void GameplayAISpeedController::CheckCanRush() {
    if (!_gameplayManager || !_characterManager) return;
    GameplaySpeedController::RushRequest otherwise = GameplaySpeedController::RushRequest::Normal;
    canRush = Rushable(otherwise);
    if (!canRush) Request(otherwise);
}

bool GameplayAISpeedController::Rushable(GameplaySpeedController::RushRequest& ask) const {
    using R = GameplaySpeedController::RushRequest;
    if (!_gameplayManager || !_characterManager) return canRush;
    const GameplayPhase phase = _gameplayManager->GetCurrentPhase();
    const int seat = _characterManager->GetCurrentPlayer();

    // The win, and the moment before it when the boss falls, are seen at normal speed by
    // whoever plays (a match of computers alone keeps its pace).
    const bool bossFalls =
        phase == GameplayPhase::CheckBattle_Battle && _duel->IsBossBeaten() && APersonWatches();
    if (phase == GameplayPhase::Win || bossFalls) {
        ask = R::Normal;
        return false;
    }
    if (SeatIsHuman(seat)) {
        // The person's meter at normal speed, when the set-up says so; what follows the roll
        // goes at the chosen speed again.
        const bool meterAtNormal = phase == GameplayPhase::RollDice && setup().meterAtNormalSpeed;
        ask = phase == GameplayPhase::CheckBattle_Battle ||
                      phase == GameplayPhase::UseCard_Action || meterAtNormal
                  ? R::Normal
                  : R::ChosenSpeed;
        return false;
    }
    ask = R::Normal;
    if (phase == GameplayPhase::CheckBattle_Battle)
        return _battleAIController && _battleAIController->CheckBattleBothUsingAI();
    if (phase == GameplayPhase::UseCard_Action) {
        // A computer's own exclusive special move is watched at normal speed, targets or not.
        if (_useCardAction && _useCardAction->IsOwnExclusiveSpecial()) return false;
        if (_useCardAction) {
            for (const CharacterBehaviour* target : _useCardAction->GetListTarget()) {
                if (target && SeatIsHuman(target->playerId)) return false;
            }
        }
    }
    return true;
}

void GameplayAISpeedController::HandleRush() {
    if (!canRush) return;
    if (setup().rushByTap) {
        // A press while the moment may be rushed starts or ends the rush; the rush then waits
        // through the moments that may not be, until the next such press.
        if (engine().input().pointerPressed()) rushLatched = !rushLatched;
        Request(rushLatched ? GameplaySpeedController::RushRequest::Rush
                            : GameplaySpeedController::RushRequest::ChosenSpeed);
        return;
    }
    if (engine().input().pointerHeld()) {
        Request(GameplaySpeedController::RushRequest::Rush);
    } else {
        Request(GameplaySpeedController::RushRequest::ChosenSpeed);
    }
}

}  // namespace mt
