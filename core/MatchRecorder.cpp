/*
 * Keeps one growing record in memory and mirrors each change into a writer, whose text the owner
 * drains with TakeBody. Begin or Continue must run first, since Input, Step and Finished do
 * nothing while recording is off. Frame numbers come from the engine's frame count less an origin,
 * so inputs and steps share one numbering.
 */
#include "core/MatchRecorder.h"

#include "platform/FrameTicks.h"

namespace mt {

void MatchRecorder::Begin(const platform::Engine& engine, MatchRecord header) {
    engine_ = &engine;
    record_ = std::move(header);
    record_.clock = engine.clock();
    record_.input = engine.input().state();
    record_.frameTicks.clear();
    record_.inputs.clear();
    record_.finishedFrame = 0;
    origin_ = engine.time().frameCount;
    writer_ = {};
    inexactFrames_ = 0;
    recording_ = true;
}

void MatchRecorder::Continue(const platform::Engine& engine, MatchRecord record) {
    engine_ = &engine;
    record_ = std::move(record);
    // The origin is set back by the frames already held: at engine frame 600 with 523 replayed it
    // is 77, so the next frame is 524.
    origin_ = engine.time().frameCount - record_.frames();
    // An empty writer means lines for the replayed frames are not handed out again.
    writer_ = {};
    inexactFrames_ = 0;
    recording_ = true;
}

long long MatchRecorder::NextFrame() const {
    return engine_ ? engine_->time().frameCount + 1 - origin_ : 1;
}

void MatchRecorder::Input(const platform::InputEvent& event) {
    if (!recording_) return;
    const long long frame = NextFrame();
    // Only the last of several moves in a row counts, so a mouse's stream of them is one line.
    if (event.kind == platform::InputEvent::Kind::PointerMove && !record_.inputs.empty() &&
        record_.inputs.back().frame == frame &&
        record_.inputs.back().event.kind == platform::InputEvent::Kind::PointerMove &&
        writer_.replaceLastInput({frame, event})) {
        record_.inputs.back().event = event;
        return;
    }
    record_.inputs.push_back({frame, event});
    writer_.input(record_.inputs.back());
}

void MatchRecorder::Step(double realSeconds) {
    if (!recording_) return;
    if (!platform::IsWholeFrameTicks(realSeconds)) ++inexactFrames_;
    const std::int64_t ticks = platform::ToFrameTicks(realSeconds);
    record_.frameTicks.push_back(ticks);
    writer_.frame(ticks);
}

void MatchRecorder::Finished() {
    if (!recording_ || record_.finishedFrame > 0) return;
    // Step has already appended the frame that just ran, so the count is its number. Later calls
    // keep the first win.
    record_.finishedFrame = record_.frames();
    writer_.finished(record_.finishedFrame);
}

}  // namespace mt
