/*
 * Defines the shared log sink, which starts out empty.
 */
#include "core/MatchLog.h"

namespace mt {

std::function<void(const std::string&)> MatchLog::sink;

}  // namespace mt
