#pragma once
// The card lesson of the tutorial match: one hint at a time over the use-card panel (roll the
// dice, use a card, use a special move), and only the buttons of that step pressable.

#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class PanelUseCardBehaviour;

// The lesson's steps, in order.
enum class UseCardTutorialState {
    TapToRollDice = 0,
    TapToUseCard = 1,
    TapToUseSpecialMove = 2,
    Done = 3
};

// Sits beside the use-card panel of the tutorial match.
class PanelUseCardTutorialBehaviour : public platform::Component {
public:
    UseCardTutorialState useCardTutorialState = UseCardTutorialState::TapToRollDice;
    PanelUseCardBehaviour* _panelUseCard = nullptr;
    platform::Object* _tutorialTapToRollDice = nullptr;
    platform::Object* _tutorialTapToUseCard = nullptr;
    platform::Object* _tutorialTapToUseSpecialMove = nullptr;

    // Finds the panel beside it and the three hints.
    void onCreate() override;
    // The panel has opened: its hint and locks at once.
    void onActivate() override;
    // Every frame, after the frame's phase changes (so a panel that opened this frame is locked
    // before the next input is read): the step's hint, and the buttons locked to the step.
    void onLateUpdate() override;

    // Shows the hint of the step, to a person's seat only.
    void UpdateTutorialNotification();
    // After the panel has opened a card's detail: in the special-move step only the special
    // move may be used.
    void CheckCardDetailButton();
    // Moves the lesson to `state`; once Done it stays Done.
    void SetUseCardTutorialState(UseCardTutorialState state);

    UseCardTutorialState GetUseCardTutorialState() const { return useCardTutorialState; }

private:
    // The pause, deck-detail, speed and roll buttons follow the step.
    void LockButtons();
};

}  // namespace mt
