#pragma once
// Watching a match again: --replay FILE plays a record headless (with --trace, printing the
// trace its match printed) or in the window, where Space pauses, Right and Left change the
// speed, N plays on to the next phase and Escape leaves; the same controls are on the picture,
// with a bar of the frames played that a click jumps forward on. --script FILE plays a record's
// inputs as a person's hands on a match of the record's set-up, recorded anew.

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "content/ContentTypes.h"
#include "core/MatchRecord.h"
#include "core/RecordPlayer.h"

namespace mt::platform {
class Engine;
}

namespace mt::app {

// The record in a file; nullopt with a line for the player.
std::optional<MatchRecord> ReadRecordFile(const std::string& path, std::string& error);
// The record is of this game and content and its set-up is written into the match set-up;
// false with a line for the player otherwise (the file is left as it is).
bool PrepareRecord(const MatchRecord& record, const content::GameContent& content,
                   const std::string& contentHash, std::string& error);

// --replay: returns the process exit code.
int RunReplay(const Options& options, const content::GameContent& content,
              const std::string& contentHash);

// The window's playback of a record: a speed (paused, or frames per window frame) and the walk
// to the next phase.
class ReplayViewer {
public:
    explicit ReplayViewer(RecordPlayer& player) : player_(player) {}
    void Pause() { paused_ = !paused_; }
    void Faster();
    void Slower();
    // Plays on to the next frame whose phase differs, then holds.
    void NextPhase();
    // Plays on, as fast as the window allows, to this share of the record's frames (0 to 1);
    // a share already played is left as it is (the replay cannot go back).
    void JumpTo(double fraction);
    bool Jumping() const { return jumpTo_ > 0; }
    // The frames of one window frame.
    void Advance(platform::Engine& engine);
    std::string Title(platform::Engine& engine) const;
    double Speed() const;
    bool Paused() const { return paused_; }

private:
    RecordPlayer& player_;
    int speedIndex_ = 2;
    bool paused_ = false;
    bool toNextPhase_ = false;
    // The frame a jump plays to; 0 when none.
    long long jumpTo_ = 0;
    double budget_ = 0.0;
};

// Feeds a record's inputs to the match being recorded, each before the frame it was fed before.
class ScriptedHands {
public:
    explicit ScriptedHands(MatchRecord script) : script_(std::move(script)) {}
    // `nextFrame` is the recorded match's next frame (MatchRecorder::NextFrame).
    void Drive(platform::Engine& engine, long long nextFrame);
    const MatchRecord& Script() const { return script_; }

private:
    MatchRecord script_;
    std::size_t next_ = 0;
};

}  // namespace mt::app
