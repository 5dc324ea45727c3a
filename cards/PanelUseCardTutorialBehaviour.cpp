/*
 * Keeps the card lesson's hints and button locks in step with a single state value. Each late
 * update shows the hint that fits the state and, while a person can give input, sets which panel
 * buttons respond. SetUseCardTutorialState moves the state and redraws the hints at once; the
 * locks follow at the next late update.
 */
#include "cards/PanelUseCardTutorialBehaviour.h"

#include "cards/PanelUseCardBehaviour.h"
#include "match/PanelBehaviour.h"
#include "platform/Object.h"
#include "platform/UiButton.h"

namespace mt {

namespace {

void SetInteractable(platform::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->getComponent<platform::UiButton>()) b->interactable = on;
}

// Runs for three hints every frame, so setActive is called only when the state really changes.
void Show(platform::Object* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

void PanelUseCardTutorialBehaviour::onCreate() {
    _panelUseCard = &requireOwnComponent<PanelUseCardBehaviour>();
    _tutorialTapToRollDice = object().findChild("Tutorial Tap to Roll Dice");
    _tutorialTapToUseCard = object().findChild("Tutorial Tap to Use Card");
    _tutorialTapToUseSpecialMove = object().findChild("Tutorial Tap to Use Special Move");
}

void PanelUseCardTutorialBehaviour::onActivate() {
    onLateUpdate();
}

void PanelUseCardTutorialBehaviour::onLateUpdate() {
    UpdateTutorialNotification();
    // While no person can give input the hints are already hidden, and the buttons keep their last
    // values.
    if (!PanelBehaviour::userCanInput()) return;
    LockButtons();
}

void PanelUseCardTutorialBehaviour::UpdateTutorialNotification() {
    const bool human = PanelBehaviour::userCanInput();
    Show(_tutorialTapToRollDice,
         human && useCardTutorialState == UseCardTutorialState::TapToRollDice);
    Show(_tutorialTapToUseCard,
         human && useCardTutorialState == UseCardTutorialState::TapToUseCard);
    Show(_tutorialTapToUseSpecialMove,
         human && useCardTutorialState == UseCardTutorialState::TapToUseSpecialMove);
}

void PanelUseCardTutorialBehaviour::LockButtons() {
    // In TapToUseCard and TapToUseSpecialMove all four buttons are locked; TapToRollDice frees the
    // roll button alone.
    const bool done = useCardTutorialState == UseCardTutorialState::Done;
    for (platform::Object* b : {_panelUseCard->_pauseButton, _panelUseCard->_deckDetailButton,
                                _panelUseCard->_gameSpeedButton})
        SetInteractable(b, done);
    SetInteractable(_panelUseCard->_rollDiceButton,
                    done || useCardTutorialState == UseCardTutorialState::TapToRollDice);
}

void PanelUseCardTutorialBehaviour::CheckCardDetailButton() {
    if (useCardTutorialState != UseCardTutorialState::TapToUseSpecialMove) return;
    SetInteractable(_panelUseCard->_cardDetail_useCardButton, false);
}

void PanelUseCardTutorialBehaviour::SetUseCardTutorialState(UseCardTutorialState state) {
    // A late call with TapToUseCard after Done is dropped, so the buttons are not locked again.
    if (useCardTutorialState == UseCardTutorialState::Done) return;
    useCardTutorialState = state;
    UpdateTutorialNotification();
}

}  // namespace mt
