#pragma once
// Rolls the dice for a computer seat, one second after the roll-dice panel opens.

#include "platform/Component.h"

namespace mt {

class CharacterManagerBehaviour;
class PhaseRollDiceBehaviour;
class PhaseCheckRollDicePairBehaviour;

// Picks the kind of roll by fixed chances and avoids a second pair in one turn.
class PanelRollDiceAIController : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseRollDiceBehaviour* _rollDice = nullptr;
    PhaseCheckRollDicePairBehaviour* _checkRollDicePair = nullptr;
    bool useAI = false;
    // Upper end of the unlucky draw (0-99).
    int unluckyChance = 1;
    // Width of the perfect draw above the unlucky one.
    int perfectChance = 94;
    // Never aim for a pair again once this turn has rolled one.
    bool cautionsOverluck = true;
    // An Easy seat's stop lands in a wider spread around the aim: these replace the two above.
    int easyUnluckyChance = 8;
    int easyPerfectChance = 62;

    // Finds the character manager and the roll and pair phases.
    void onCreate() override;
    // Each roll attempt: a computer seat rolls one second later.
    void onActivate() override;

    // Chooses the kind, rolls it and hands it to the roll phase as the meter would.
    void AIRollDice();
    MT_OPERATION(PanelRollDiceAIController, AIRollDice);
};

}  // namespace mt
