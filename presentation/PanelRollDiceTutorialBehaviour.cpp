/*
 * Compares the kind of roll recorded by the panel beside it with what the current step wants,
 * frame by frame, and keeps the verdict for the next activation, which shakes the hints after a
 * miss. A hit in the random step moves the lesson to the perfect step and changes the panel's zone
 * widths; enough perfect rolls then end it. Attempts in which the user has no input are not
 * judged.
 */
#include "presentation/PanelRollDiceTutorialBehaviour.h"

#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "presentation/PanelRollDiceBehaviour.h"

namespace mt {

void PanelRollDiceTutorialBehaviour::onCreate() {
    _panelRollDice = &requireOwnComponent<PanelRollDiceBehaviour>();
    _tutorialRollDiceRandom = object().findChild("Tutorial Roll Dice Random");
    _tutorialRollDicePerfect = object().findChild("Tutorial Roll Dice Perfect");
}

void PanelRollDiceTutorialBehaviour::onActivate() {
    hasDoneCount = false;
    const bool human = PanelBehaviour::userCanInput();
    const bool earlyStep = rollDiceTutorialState == RollDiceTutorialState::NotRedRollDice ||
                           rollDiceTutorialState == RollDiceTutorialState::RandomRollDice;
    if (_tutorialRollDiceRandom) _tutorialRollDiceRandom->setActive(human && earlyStep);
    if (_tutorialRollDicePerfect) {
        _tutorialRollDicePerfect->setActive(human && rollDiceTutorialState ==
                                                         RollDiceTutorialState::PerfectRollDice);
    }
    hasWrongChanged = false;
    if (hasWrong) ShakeTutorialRollDice();
}

void PanelRollDiceTutorialBehaviour::ShakeTutorialRollDice() {
    for (platform::Object* hint : {_tutorialRollDiceRandom, _tutorialRollDicePerfect}) {
        if (!hint) continue;
        if (auto* animator = hint->getComponent<platform::Animator>())
            animator->setTrigger("hasWrong");
    }
}

void PanelRollDiceTutorialBehaviour::onLateUpdate() {
    if (!PanelBehaviour::userCanInput()) return;
    const RollDiceOutputType k = _panelRollDice->GetRollDiceOutputType();
    // The kind is None before the roll, so an attempt counts as missed from its first frame until
    // a hit clears it. hasWrongChanged then blocks later frames: after a Random roll the step is
    // already the perfect one, and the same Random kind would otherwise read as a miss.
    auto missed = [this] {
        if (!hasWrongChanged) hasWrong = true;
    };
    auto hit = [this] {
        hasWrong = false;
        hasWrongChanged = true;
    };
    switch (rollDiceTutorialState) {
        case RollDiceTutorialState::NotRedRollDice:
            if (k == RollDiceOutputType::Random || k == RollDiceOutputType::Perfect) {
                hit();
            } else {
                missed();
            }
            break;
        case RollDiceTutorialState::RandomRollDice:
            if (k == RollDiceOutputType::Random) {
                hit();
                rollDiceTutorialState = RollDiceTutorialState::PerfectRollDice;
                // The zones of this attempt are already laid out, so the new widths show from the
                // next one.
                _panelRollDice->SetPerfectChance(newPerfectChance);
                _panelRollDice->SetRandomChance(newRandomChance);
            } else {
                missed();
            }
            break;
        case RollDiceTutorialState::PerfectRollDice:
            if (k == RollDiceOutputType::Perfect) {
                hit();
                // With doneCount 2, the first perfect attempt lowers it to 1 and hasDoneCount
                // stops its later frames from counting. The second lowers it to 0, and the next
                // frame that still reads Perfect ends the lesson.
                if (doneCount <= 0) {
                    rollDiceTutorialState = RollDiceTutorialState::Done;
                } else if (!hasDoneCount) {
                    hasDoneCount = true;
                    --doneCount;
                }
            } else {
                missed();
            }
            break;
        case RollDiceTutorialState::Done:
            break;
    }
}

}  // namespace mt
