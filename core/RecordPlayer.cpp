/*
 * Replays by restoring the engine's starting state in Start, then letting StepFrame walk the frame
 * steps and inputs with two cursors. Start comes first, because it resets both cursors and loads
 * the scene.
 */
#include "core/RecordPlayer.h"

#include "platform/FrameTicks.h"

namespace mt {

void RecordPlayer::Start(const std::string& sceneName) {
    engine_.restoreClock(record_.clock);
    engine_.input().restore(record_.input);
    const std::uint64_t seed = record_.seed;
    platform::Engine& engine = engine_;
    // The listener is borrowed for this one load and put back even when loading throws, so later
    // scenes are not reseeded.
    auto previous = engine_.setSceneListener(
        [&engine, seed](platform::Scene&) { engine.random().setSeed(seed); });
    try {
        engine_.loadSceneNow(sceneName);
    } catch (...) {
        engine_.setSceneListener(std::move(previous));
        throw;
    }
    engine_.setSceneListener(std::move(previous));
    played_ = 0;
    nextInput_ = 0;
}

bool RecordPlayer::StepFrame() {
    if (AtEnd()) return false;
    const long long frame = played_ + 1;
    // Inputs at frames 1, 1 and 3 are fed as two, none and one over three steps. Inputs numbered
    // past the last frame are never fed.
    while (nextInput_ < record_.inputs.size() && record_.inputs[nextInput_].frame <= frame) {
        engine_.input().feed(record_.inputs[nextInput_++].event);
    }
    engine_.step(platform::FromFrameTicks(record_.frameTicks[std::size_t(played_)]));
    played_ = frame;
    return true;
}

}  // namespace mt
