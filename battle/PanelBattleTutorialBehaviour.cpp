/*
 * Shows the mark on the button that matches the duel's right choice and hides the other, reading
 * the duel afresh on each late update.
 */
#include "battle/PanelBattleTutorialBehaviour.h"

#include <utility>

#include "battle/PanelBattleBehaviour.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PanelBattleTutorialBehaviour::onCreate() {
    _checkBattle_battle = &requireComponent<PhaseCheckBattleBattleBehaviour>();
    _panelBattle = &requireOwnComponent<PanelBattleBehaviour>();
    if (platform::Object* battle = object().findChild("Battle")) {
        if (platform::Object* c = battle->findChild("Choice 1"))
            _tutorialAnswer1 = c->findChild("Tutorial Answer");
        if (platform::Object* c = battle->findChild("Choice 2"))
            _tutorialAnswer2 = c->findChild("Tutorial Answer");
    }
}

void PanelBattleTutorialBehaviour::onLateUpdate() {
    const bool asking = _checkBattle_battle->GetBattlePhase() == BattlePhase::ChooseAnswer;
    const int right = _checkBattle_battle ? _checkBattle_battle->GetTrueChoice() : -1;
    // Pairs each mark with its index in the duel's choices: with a true choice of 1, the second
    // mark goes on and the first off, and outside ChooseAnswer both go off.
    for (auto [mark, choice] : {std::pair{_tutorialAnswer1, 0}, std::pair{_tutorialAnswer2, 1}}) {
        const bool on = asking && right == choice;
        // A mark that onCreate did not find is passed over.
        if (mark && mark->activeSelf() != on) mark->setActive(on);
    }
}

}  // namespace mt
