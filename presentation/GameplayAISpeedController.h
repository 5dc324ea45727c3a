#pragma once
// Decides every frame whether the moment may be rushed, and rushes while the screen is held.

#include "match/GameplaySpeedController.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class GameplayScreen;
class PhaseUseCardActionBehaviour;
class PanelBattleAIController;
class PhaseCheckBattleBattleBehaviour;

// Beside the match root: computer turns may be hurried, moments a human must see may not.
class GameplayAISpeedController : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    PhaseUseCardActionBehaviour* _useCardAction = nullptr;
    PanelBattleAIController* _battleAIController = nullptr;
    PhaseCheckBattleBattleBehaviour* _duel = nullptr;
    // The match clock this control asks for a rush or for normal speed.
    GameplaySpeedController* _speedController = nullptr;
    bool canRush = false;
    // With the set-up's rush by tap: a tap has started the rush and none has ended it yet.
    bool rushLatched = false;

    // Finds the root beside it and the seats, the screen, the card action and the battle AI.
    void onCreate() override;
    // Every frame: whether rushing is allowed, then the clock.
    void onUpdate() override;
    // The rush hint, for the moment as it stands once the frame's calls have run.
    void onLateUpdate() override;
    // Before the pause panel reads the clock in the same frame.
    int executionOrder() const override { return 100; }

    // Whether the current seat and phase allow rushing; moments a human must see run at 1.
    void CheckCanRush();
    // Rush while the pointer is held (or, with the set-up's rush by tap, from one press to the
    // next), the chosen speed otherwise.
    void HandleRush();

private:
    // Whether the moment may be rushed; `ask` is what the clock should do when it may not.
    bool Rushable(GameplaySpeedController::RushRequest& ask) const;
    // Tells the match clock what this moment wants.
    void Request(GameplaySpeedController::RushRequest request);
};

}  // namespace mt
