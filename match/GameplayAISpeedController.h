#pragma once
// Decides every frame whether the moment may be rushed, and rushes while the screen is held.

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class UIGameplayScreenBehaviour;
class PhaseUseCardActionBehaviour;
class PanelBattleAIController;

// Beside the match root: computer turns may be hurried, moments a human must see may not.
class GameplayAISpeedController : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    UIGameplayScreenBehaviour* _uiGameplayScreen = nullptr;
    PhaseUseCardActionBehaviour* _useCardAction = nullptr;
    PanelBattleAIController* _battleAIController = nullptr;
    bool canRush = false;

    // Finds the root beside it and the seats, the screen, the card action and the battle AI.
    void onCreate() override;
    // Every frame: the rush hint, then whether rushing is allowed, then the clock.
    void onUpdate() override;
    // Before the pause panel, whose held pause must win over the clock written here.
    int executionOrder() const override { return 100; }

    // Whether the current seat and phase allow rushing; moments a human must see run at 1.
    void CheckCanRush();
    // Rush while the pointer is held, the chosen speed otherwise.
    void HandleRush();

private:
    // The chosen speed again, on this scene's own clock.
    void RestoreGameSpeed();
};

}  // namespace mt
