/*
 * Keeps the message sink in the run, not in a global.
 */
#include "core/UserMessages.h"

#include "core/RunState.h"

namespace mt {

std::function<void(const std::string&)>& UserMessages::sink() {
    return RunState::Current().userMessages;
}

}  // namespace mt
