#pragma once
// The computer's choice of target beside the select-target panel.

#include "platform/Component.h"

namespace mt {

class CharacterManagerBehaviour;
class MapBehaviour;
class PhaseUseCardSelectTargetBehaviour;
class PanelUseCardAIController;

// On a computer seat's turn, names the target a second after the panel opens: the rival
// furthest along the track, or any rival at random.
class PanelSelectTargetAIController : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardSelectTargetBehaviour* _useCardSelectTarget = nullptr;
    MapBehaviour* _map = nullptr;
    // Where a Hard seat's planned target is kept.
    PanelUseCardAIController* _useCardAI = nullptr;
    bool useAI = false;
    bool isFirstPosTarget = true;

    // Finds the seats, the select-target phase and the board.
    void onCreate() override;
    // A computer seat chooses one game second later.
    void onActivate() override;

    // Names the target seat.
    void HandleSelectTarget();
    MT_OPERATION(PanelSelectTargetAIController, HandleSelectTarget);
    // The seat it would name now: a Hard seat's planned target, a random rival for an Easy
    // seat, else the rule above.
    int ChooseTarget() const;
};

}  // namespace mt
