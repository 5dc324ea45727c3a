#pragma once
// The dice lesson: watches each human roll, hints over the meter and widens the perfect zone.

#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class PanelRollDiceBehaviour;

// The lesson's steps, in order.
enum class RollDiceTutorialState {
    NotRedRollDice = 0,
    RandomRollDice = 1,
    PerfectRollDice = 2,
    Done = 3
};

// Sits beside the roll-dice panel of the tutorial scene.
class PanelRollDiceTutorialBehaviour : public platform::Component {
public:
    RollDiceTutorialState rollDiceTutorialState = RollDiceTutorialState::NotRedRollDice;
    PanelRollDiceBehaviour* _panelRollDice = nullptr;
    platform::Object* _tutorialRollDiceRandom = nullptr;
    platform::Object* _tutorialRollDicePerfect = nullptr;
    // Zone widths from the perfect step on.
    int newPerfectChance = 12;
    int newRandomChance = 38;
    // Perfect rolls still asked for.
    int doneCount = 2;
    // This attempt has already been counted.
    bool hasDoneCount = false;
    // The last attempt did not give the wanted kind.
    bool hasWrong = false;
    // This attempt produced the wanted kind.
    bool hasWrongChanged = false;

    // Finds the panel beside it and the two hints.
    void onCreate() override;
    // Each attempt: show the step's hint, and shake it when the last attempt failed.
    void onActivate() override;
    // After each frame: judge the attempt's kind and move the lesson on.
    void onLateUpdate() override;

    // Both hints shake.
    void ShakeTutorialRollDice();
};

}  // namespace mt
