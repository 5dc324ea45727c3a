/*
 * Turns content records into factories for state objects: State picks the behaviour by the
 * record's kind, and Overluck adjusts its record first and then takes the same path.
 */
#include "scenes/StateTemplates.h"

#include <memory>

#include "board/StateBehaviour.h"
#include "board/StateRollDiceBehaviour.h"
#include "board/StateSkipBehaviour.h"
#include "platform/Object.h"

namespace mt::scenes {

platform::Template StateTemplates::State(const content::StateTemplate& data) {
    // The record is captured by value, so the factory does not depend on the content staying
    // alive.
    return [data] {
        auto state =
            std::make_unique<platform::Object>(data.stateName.empty() ? "State" : data.stateName);
        auto& countDown = state->addComponent<StateBehaviour>();
        countDown.stateName = data.stateName;
        countDown.turnRemain = data.turnRemain;
        if (data.kind == content::StateKind::RollDice) {
            state->addComponent<StateRollDiceBehaviour>().multiplier = data.multiplier;
        } else {
            state->addComponent<StateSkipBehaviour>().isOverluckState = data.isOverluckState;
        }
        return state;
    };
}

platform::Template StateTemplates::Overluck(const content::StateTemplates& states) {
    // Works on a copy, so the kind and flag set below override the record without changing the
    // shared content.
    content::StateTemplate overluck = states.overluck;
    overluck.kind = content::StateKind::Skip;
    overluck.isOverluckState = true;
    return State(overluck);
}

}  // namespace mt::scenes
