#include "battle/PanelBattleAIController.h"

#include "battle/PanelBattleBehaviour.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

PanelBattleAIController::PanelBattleAIController() {
    registerOperation("ChallengerAnswer", [this] { ChallengerAnswer(); });
    registerOperation("ChallengedAnswer", [this] { ChallengedAnswer(); });
}

void PanelBattleAIController::onCreate() {
    _checkBattleBattle = scene().findComponent<PhaseCheckBattleBattleBehaviour>();
    _panelBattle = object().getComponent<PanelBattleBehaviour>();
}

void PanelBattleAIController::onActivate() {}
void PanelBattleAIController::onUpdate() {}
void PanelBattleAIController::HandleChallengerAI() {}
void PanelBattleAIController::HandleChallengedAI() {}
void PanelBattleAIController::ChallengerAnswer() {}
void PanelBattleAIController::ChallengedAnswer() {}

}  // namespace mt
