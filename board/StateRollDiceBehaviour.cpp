/*
 * Ties the dice multiplier to the countdown on its own object.
 */
#include "board/StateRollDiceBehaviour.h"

#include "board/StateBehaviour.h"
#include "platform/Object.h"

namespace mt {

void StateRollDiceBehaviour::onCreate() {
    _state = &requireOwnComponent<StateBehaviour>();
}

}  // namespace mt
