#pragma once
// Writes the record of the match being played: told of every input fed and every frame
// stepped (the owner passes on what the engine's listeners see), it keeps the whole record and
// the body lines not yet taken, which the owner saves as it goes.

#include <string>

#include "core/MatchRecord.h"

namespace mt {

class MatchRecorder {
public:
    // Starts the record of a match whose scene is about to be built: `header` holds what the
    // match was set up with; the engine's clock and input state are taken as they are now.
    void Begin(const platform::Engine& engine, MatchRecord header);
    // Goes on with a record whose frames have just been replayed on `engine`.
    void Continue(const platform::Engine& engine, MatchRecord record);
    void Stop() { recording_ = false; }
    bool Recording() const { return recording_; }

    // An input was fed: it belongs to the next frame.
    void Input(const platform::InputEvent& event);
    // A frame starts with this time step (its number is the engine's frame count now).
    void Step(double realSeconds);
    // The match was won in the frame that just ran.
    void Finished();

    // The frame the engine's next step will be, counted in the record.
    long long NextFrame() const;
    const MatchRecord& Record() const { return record_; }
    // The body lines since the last take.
    std::string TakeBody() { return writer_.take(); }
    bool HasUntakenBody() const { return !writer_.empty(); }
    // Frames whose time step was no whole number of ticks, so they will not replay exactly.
    long long InexactFrames() const { return inexactFrames_; }

private:
    const platform::Engine* engine_ = nullptr;
    MatchRecord record_;
    RecordBodyWriter writer_;
    // The engine's frame count when the record's frame 0 ended.
    long long origin_ = 0;
    long long inexactFrames_ = 0;
    bool recording_ = false;
};

}  // namespace mt
