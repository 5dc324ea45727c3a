/*
 * Hurries computer turns while the pointer is held and slows the clock for moments a human should
 * watch. Each update hands the screen the previous result, recomputes canRush from the current
 * seat and phase, then lets HandleRush act on it. Both steps write the engine's time scale
 * directly, so the last write of the update counts and their order matters.
 */
#include "match/GameplayAISpeedController.h"

#include "battle/PanelBattleAIController.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "presentation/UIGameplayScreenBehaviour.h"

// The card record joins the card action once the card subsystem provides it.
#if __has_include("cards/CardBehaviour.h")
#include "cards/CardBehaviour.h"
#endif

namespace mt {

namespace {

using GM = GameplayManagerBehaviour;

// A seat outside the range counts as not human, so it takes the computer branches below and never
// blocks a rush as a target.
bool SeatIsHuman(int seat) {
    return seat >= 0 && seat < GM::MAX_PLAYER && !GM::playerIsBot[std::size_t(seat)];
}

// A piece's own exclusive card with its special move: everyone watches that at normal speed.
template <class Action>
bool OwnExclusiveSpecialInUse(const Action& action, const CharacterBehaviour& piece) {
    // The test is made at compile time, and only a template may discard a branch that would not
    // compile. An action type without _cardUsed takes the other branch and reports no special.
    if constexpr (requires { action._cardUsed; }) {
        if (!action.isUseSpecial || !action._cardUsed) return false;
        const auto& card = *action._cardUsed;
        // Another character's exclusive card gives false, as does a card with no exclusive
        // character.
        return static_cast<bool>(card.GetExclusiveCharacter()) && card.IsExclusiveCharacter(piece);
    } else {
        (void)action;
        (void)piece;
        return false;
    }
}

}  // namespace

void GameplayAISpeedController::RestoreGameSpeed() {
    engine().setTimeScale(float(GameplaySpeedController::GetGameSpeed()));
}

void GameplayAISpeedController::onCreate() {
    // The manager on the same object is preferred; the scene-wide search is the fallback.
    _gameplayManager = object().getComponent<GameplayManagerBehaviour>();
    if (!_gameplayManager) _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = scene().findComponent<UIGameplayScreenBehaviour>();
    _useCardAction = scene().findComponent<PhaseUseCardActionBehaviour>();
    _battleAIController = scene().findComponent<PanelBattleAIController>();
}

void GameplayAISpeedController::onUpdate() {
    if (_uiGameplayScreen) _uiGameplayScreen->ShowRushPanel(canRush);
    CheckCanRush();
    HandleRush();
}

void GameplayAISpeedController::CheckCanRush() {
    // canRush keeps its last value here, which is false from the start.
    if (!_gameplayManager || !_characterManager) return;
    const GameplayPhase phase = _gameplayManager->GetCurrentPhase();
    const int seat = _characterManager->GetCurrentPlayer();
    const float normal = GM::STANDARD_TIME;

    if (SeatIsHuman(seat)) {
        canRush = false;
        if (phase == GameplayPhase::CheckBattle_Battle || phase == GameplayPhase::UseCard_Action) {
            engine().setTimeScale(normal);
        } else {
            RestoreGameSpeed();
        }
    } else if (phase == GameplayPhase::CheckBattle_Battle) {
        // Without a battle controller the battle counts as one to watch and runs at normal speed.
        canRush = _battleAIController && _battleAIController->CheckBattleBothUsingAI();
        if (!canRush) engine().setTimeScale(normal);
    } else if (phase == GameplayPhase::UseCard_Action) {
        const bool ownSpecial =
            _useCardAction &&
            OwnExclusiveSpecialInUse(*_useCardAction, _characterManager->GetCharacter(seat));
        canRush = !ownSpecial;
        if (canRush && _useCardAction) {
            // One human among the targets is enough: with a computer seat and a human seat hit by
            // the same card, the whole action runs at normal speed.
            for (const CharacterBehaviour* target : _useCardAction->GetListTarget()) {
                if (target && SeatIsHuman(target->playerId)) {
                    canRush = false;
                    engine().setTimeScale(normal);
                    break;
                }
            }
        }
        if (ownSpecial) engine().setTimeScale(normal);
    } else {
        canRush = true;
    }

    // Placed last to override the branches above: a computer seat in the Win phase has just been
    // given canRush = true, and a human seat the chosen speed.
    if (phase == GameplayPhase::Win) {
        canRush = false;
        engine().setTimeScale(normal);
    }
}

void GameplayAISpeedController::HandleRush() {
    // Each branch that clears canRush has also written the time scale, so returning here leaves
    // that value standing.
    if (!canRush) return;
    if (engine().input().pointerHeld()) {
        engine().setTimeScale(float(GM::RUSH_GAMESPEED));
    } else {
        RestoreGameSpeed();
    }
}

}  // namespace mt
