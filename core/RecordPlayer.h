#pragma once
// Plays a match record on an engine: starts the match where its recording started (clock,
// input state, seed) and steps its frames one by one, feeding each frame's inputs before it,
// through the same Engine::step as any other run.

#include <string>

#include "core/MatchRecord.h"

namespace mt {

class RecordPlayer {
public:
    // The record must outlive the player.
    RecordPlayer(platform::Engine& engine, const MatchRecord& record)
        : engine_(engine), record_(record) {}

    // Puts the clock and input state back as they were, seeds the game's numbers once the
    // scene before has gone, and loads the match scene. The set-up is the caller's
    // (scenes::ApplyRecordSetup); call it between frames.
    void Start(const std::string& sceneName);
    // Feeds the next frame's inputs and steps it; false when the record has no frame left.
    bool StepFrame();

    long long FramesPlayed() const { return played_; }
    long long Frames() const { return record_.frames(); }
    bool AtEnd() const { return played_ >= record_.frames(); }

private:
    platform::Engine& engine_;
    const MatchRecord& record_;
    long long played_ = 0;
    std::size_t nextInput_ = 0;
};

}  // namespace mt
