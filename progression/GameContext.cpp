/*
 * Swaps the shared store, services and message sinks for the lifetime of one object. Contexts must
 * end in the reverse order of their creation, because each puts back what it found at its start.
 */
#include "progression/GameContext.h"

#include "core/MatchLog.h"
#include "core/UserMessages.h"
#include "progression/Achievement.h"
#include "progression/ProfileData.h"

namespace mt {

GameContext::GameContext(platform::PreferenceStore* store, platform::GameServices* services,
                         LineSink matchLog, LineSink userMessages)
    : previousStore_(ProfileData::GetStore()),
      previousServices_(Achievement::GetServices()),
      previousLog_(MatchLog::sink()),
      previousMessages_(UserMessages::sink()) {
    // The earlier bindings were captured in the initialiser list, before anything here overwrites
    // them.
    if (store) {
        ProfileData::SetStore(*store);
    } else {
        ProfileData::UnbindStore();
    }
    if (services) {
        Achievement::SetServices(*services);
    } else {
        Achievement::UnbindServices();
    }
    if (matchLog) MatchLog::sink() = std::move(matchLog);
    if (userMessages) UserMessages::sink() = std::move(userMessages);
}

GameContext::~GameContext() {
    if (previousStore_) {
        ProfileData::SetStore(*previousStore_);
    } else {
        ProfileData::UnbindStore();
    }
    if (previousServices_) {
        Achievement::SetServices(*previousServices_);
    } else {
        Achievement::UnbindServices();
    }
    // Put back even when the constructor kept the bound sink, so a sink set by others in the
    // meantime is replaced as well.
    MatchLog::sink() = std::move(previousLog_);
    UserMessages::sink() = std::move(previousMessages_);
}

}  // namespace mt
