/*
 * Returns the current run's sink by reference, so callers can replace it.
 */
#include "core/MatchLog.h"

#include "core/RunState.h"

namespace mt {

std::function<void(const std::string&)>& MatchLog::sink() {
    return RunState::Current().matchLog;
}

}  // namespace mt
