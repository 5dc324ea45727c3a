/*
 * Gives each target its own copy of one dice state template, picked before the loop from the kind
 * of move and the user's level.
 */
#include "cards/CardMultiplierSpeedBehaviour.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "board/StateBehaviour.h"
#include "board/StateRollDiceBehaviour.h"
#include "cards/CardTrace.h"
#include "platform/Object.h"

namespace mt {

void CardMultiplierSpeedBehaviour::Apply() {
    // The level is an index into the special templates, so one beyond the table uses the last
    // entry and a negative one the first.
    const int level = std::clamp(User().GetCurrentLevel(), 0, MAX_CHARACTER_LEVEL - 1);
    const platform::Template& state =
        IsSpecial() ? _specialRollDiceState[std::size_t(level)] : _rollDiceState;
    for (CharacterBehaviour* target : Targets()) {
        target->SetAnimation(AnimationType::MultiplySpeed);
        // Without a template the target still plays its animation, but gets no state and no report
        // line.
        if (!state) continue;
        platform::Object& copy = scene().instantiate(state, nullptr);
        auto* s = copy.getComponent<StateBehaviour>();
        if (!s) continue;
        target->AddState(*s);
        const auto* dice = copy.getComponent<StateRollDiceBehaviour>();
        Report(SeatLabel(*target) + "'s dice count x" +
               std::to_string(dice ? dice->multiplier : 1) + " for " +
               std::to_string(s->turnRemain) + (s->turnRemain == 1 ? " turn" : " turns"));
    }
}

}  // namespace mt
