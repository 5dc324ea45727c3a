#pragma once
// The duel lesson of the tutorial match: the right answer's button is marked while a question
// waits for its answer.

#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class PanelBattleBehaviour;
class PhaseCheckBattleBattleBehaviour;

// Sits beside the battle panel of the tutorial match.
class PanelBattleTutorialBehaviour : public platform::Component {
public:
    PhaseCheckBattleBattleBehaviour* _checkBattle_battle = nullptr;
    PanelBattleBehaviour* _panelBattle = nullptr;
    // The "Tutorial Answer" children of "Choice 1" and "Choice 2".
    platform::Object* _tutorialAnswer1 = nullptr;
    platform::Object* _tutorialAnswer2 = nullptr;

    // Finds the duel, the panel and the two marks.
    void onCreate() override;
    // Every frame, once the duel has stepped: the mark on the right answer while the question
    // is open.
    void onLateUpdate() override;
};

}  // namespace mt
