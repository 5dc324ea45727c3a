#include "core/RunState.h"

#include <cstdio>
#include <cstdlib>

#include "core/OnlineLobby.h"
#include "core/SavedMatches.h"

namespace mt {

namespace {

// The one binding of the run to its thread; everything else lives in the run itself.
thread_local RunState* current = nullptr;

}  // namespace

RunState::RunState() : previous_(current) {
    current = this;
}

RunState::~RunState() {
    // Parts go in the reverse order of their making, as members would.
    while (!parts_.empty()) parts_.pop_back();
    current = previous_;
}

RunState& RunState::Current() {
    if (!current) {
        std::fputs(
            "marbletrail: no run state on this thread: the app makes one beside the game context, "
            "a test gets one of its own\n",
            stderr);
        std::abort();
    }
    return *current;
}

RunState* RunState::CurrentOrNull() {
    return current;
}

SavedMatches* SavedMatches::Bound() {
    return RunState::Current().savedMatches;
}

void SavedMatches::Bind(SavedMatches* saved) {
    RunState::Current().savedMatches = saved;
}

namespace {
struct OnlineLobbyBinding {
    OnlineLobby* lobby = nullptr;
};
}  // namespace

OnlineLobby* OnlineLobby::Bound() {
    RunState* run = RunState::CurrentOrNull();
    return run ? run->part<OnlineLobbyBinding>().lobby : nullptr;
}

void OnlineLobby::Bind(OnlineLobby* lobby) {
    RunState::Current().part<OnlineLobbyBinding>().lobby = lobby;
}

MatchSetup& setup() {
    return RunState::Current().setup;
}

}  // namespace mt
