/*
 * Loads a match record, checks it against this game's version and content, and plays it through a
 * RecordPlayer, either in a plain headless loop or in a window. In the window, ReplayViewer turns
 * the speed, pause, jump or phase walk into a number of StepFrame calls for each Advance.
 * ScriptedHands does not play a record back: it feeds the record's inputs to a live match.
 */
#include "app/Replay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/RecordFile.h"
#include "app/Trace.h"
#include "core/GameplayPhase.h"
#include "core/PrintableText.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "progression/GameContext.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchRecordSetup.h"
#include "scenes/Texts.h"
#ifdef MT_HAVE_SDL
#include "app/Window.h"
#include "platform/sdl/SdlApp.h"
#endif

namespace mt::app {

namespace {
// ReplayViewer starts at index 2, the 1.0 here, so a speed added before it moves the starting
// speed. Each is a power of two, so the fractions add up exactly in the frame budget.
constexpr std::array<double, 9> kSpeeds = {0.125, 0.25, 1.0, 2.0, 4.0, 8.0, 16.0, 64.0, 256.0};
// The most frames one window frame walks looking for the next phase, so the window stays live.
constexpr int kMaxFramesPerWalk = 4000;

// Without a match on screen the phase returned is a filler that is also a real phase, so callers
// must look at `known` as well.
GameplayPhase PhaseOf(platform::Engine& engine, bool& known) {
    known = false;
    platform::Scene* scene = engine.scene();
    auto* manager = scene ? scene->findComponent<GameplayManagerBehaviour>() : nullptr;
    if (!manager) return GameplayPhase::CheckStates;
    known = true;
    return manager->GetCurrentPhase();
}
}  // namespace

std::optional<MatchRecord> ReadRecordFile(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadRecordText(path, text, error)) return std::nullopt;
    std::string why;
    auto record = ParseRecord(text, why);
    if (!record) {
        error =
            PrintableExcerpt(path, 200) + " is not a match record this game can read (" + why + ")";
    }
    return record;
}

// The refusal comes before the set-up is applied, so a refused record leaves the match set-up as
// it was.
bool PrepareRecord(const MatchRecord& record, const content::GameContent& content,
                   const std::string& contentHash, std::string& error) {
    error = RecordRefusal(record, MT_VERSION, contentHash);
    if (!error.empty()) return false;
    return scenes::ApplyRecordSetup(content, record, error);
}

int RunReplay(const Options& options, const content::GameContent& content,
              const std::string& contentHash) {
    std::string error;
    auto record = ReadRecordFile(options.replay, error);
    // Whichever step fails first has filled `error`, and the later one is not run.
    if (!record || !PrepareRecord(*record, content, contentHash, error)) {
        std::cerr << "marbletrail: " << error << "\n";
        return 1;
    }
    platform::Engine engine;
    engine.setHeadless(options.headless);
    // Watching a match counts nothing towards the profile.
    GameContext context(nullptr, nullptr, options.trace ? TraceSink(engine) : nullptr,
                        [](const std::string& m) { std::cerr << "marbletrail: " << m << "\n"; });
    // Start opens the match scene by its name, so the scenes are registered first.
    scenes::RegisterGameScenes(engine, content);
    RecordPlayer player(engine, *record);
    player.Start(scenes::GameplaySceneName(content.maps[std::size_t(record->mapIndex)]));
    if (options.headless) {
        // A limit of -1 plays to the end of the record; a limit of 100 stops at engine frame 100,
        // or sooner if the record ends. StepFrame does its work in the loop's condition.
        const long long limit = options.frames.value_or(-1);
        while ((limit < 0 || engine.time().frameCount < limit) && player.StepFrame()) {
        }
        std::fflush(stdout);
        return 0;
    }
#ifdef MT_HAVE_SDL
    // The callbacks below hold references to these locals, which stay alive until RunGameWindow
    // has returned.
    ReplayViewer viewer(player);
    platform::sdl::WindowOptions window;
    ApplyRunOptions(options, window);
    // A checked run plays its frames as fast as the machine allows.
    if (options.frames) window.vsync = false;
    platform::sdl::Playback playback;
    playback.onKey = [&viewer](platform::sdl::PlaybackKey key) {
        switch (key) {
            case platform::sdl::PlaybackKey::Pause:
                viewer.Pause();
                break;
            case platform::sdl::PlaybackKey::Faster:
                viewer.Faster();
                break;
            case platform::sdl::PlaybackKey::Slower:
                viewer.Slower();
                break;
            case platform::sdl::PlaybackKey::NextPhase:
                viewer.NextPhase();
                break;
            case platform::sdl::PlaybackKey::Quit:
                break;
        }
    };
    playback.advance = [&viewer](platform::Engine& e) { viewer.Advance(e); };
    playback.title = [&viewer, &engine] { return viewer.Title(engine); };
    playback.view = [&viewer, &player] {
        char speed[16];
        // Prints 1.0 as "1x" and 0.125 as "0.125x".
        std::snprintf(speed, sizeof speed, "%gx", viewer.Speed());
        platform::sdl::PlaybackView view;
        view.played = player.FramesPlayed();
        view.total = player.Frames();
        view.paused = viewer.Paused();
        view.speed = speed;
        return view;
    };
    playback.seek = [&viewer](double fraction) { viewer.JumpTo(fraction); };
    playback.labels = {scenes::Tr(content, "replay.play"), scenes::Tr(content, "replay.pause"),
                       scenes::Tr(content, "replay.slower"), scenes::Tr(content, "replay.faster"),
                       scenes::Tr(content, "replay.next_phase")};
    window.playback = std::move(playback);
    const int code = RunGameWindow(engine, content, window);
    std::fflush(stdout);
    return code;
#else
    std::cerr << "marbletrail: this build has no window (try --headless)\n";
    return 1;
#endif
}

double ReplayViewer::Speed() const {
    return kSpeeds[std::size_t(speedIndex_)];
}

void ReplayViewer::Faster() {
    if (speedIndex_ + 1 < int(kSpeeds.size())) ++speedIndex_;
}

void ReplayViewer::Slower() {
    if (speedIndex_ > 0) --speedIndex_;
}

// Pausing at once is what holds the replay when the walk ends; Advance checks the walk before the
// pause, so the walk still runs.
void ReplayViewer::NextPhase() {
    toNextPhase_ = true;
    paused_ = true;
}

// A fraction of 0.5 in a record of 3000 frames gives frame 1500. A target that is not ahead
// returns early and leaves a running jump or walk alone, which also keeps 0 free to mean no jump.
// A new jump cancels a phase walk but not the pause, so a paused replay holds again on arrival.
void ReplayViewer::JumpTo(double fraction) {
    const long long target =
        std::llround(std::clamp(fraction, 0.0, 1.0) * double(player_.Frames()));
    if (target <= player_.FramesPlayed()) return;
    jumpTo_ = target;
    toNextPhase_ = false;
}

// A jump goes before a phase walk, and both go before the pause and the speed.
void ReplayViewer::Advance(platform::Engine& engine) {
    if (jumpTo_ > 0) {
        // A long jump is spread over several calls: 10000 frames take 4000, 4000 and 2000.
        for (int i = 0; i < kMaxFramesPerWalk && player_.FramesPlayed() < jumpTo_; ++i) {
            if (!player_.StepFrame()) break;
        }
        if (player_.FramesPlayed() >= jumpTo_ || player_.AtEnd()) jumpTo_ = 0;
        return;
    }
    if (toNextPhase_) {
        bool known = false;
        const GameplayPhase start = PhaseOf(engine, known);
        for (int i = 0; i < kMaxFramesPerWalk && player_.StepFrame(); ++i) {
            bool now = false;
            // Entering or leaving a match counts as a change too, even when the filler phase
            // equals the real one. A walk that runs out of frames goes on in the next call, from
            // the same phase.
            if (PhaseOf(engine, now) != start || now != known) {
                toNextPhase_ = false;
                break;
            }
        }
        if (player_.AtEnd()) toNextPhase_ = false;
        return;
    }
    if (paused_) return;
    // Whole frames are spent and the rest is carried over: at 0.125 one frame plays every eighth
    // call, at 256 one call plays 256.
    budget_ += Speed();
    while (budget_ >= 1.0) {
        budget_ -= 1.0;
        if (!player_.StepFrame()) {
            // At the end of the record the unspent frames are dropped.
            budget_ = 0.0;
            break;
        }
    }
}

std::string ReplayViewer::Title(platform::Engine& engine) const {
    bool known = false;
    const GameplayPhase phase = PhaseOf(engine, known);
    char speed[16];
    std::snprintf(speed, sizeof speed, "%gx", Speed());
    std::string title = "Marble Trail replay " + std::string(speed) + " - frame " +
                        std::to_string(player_.FramesPlayed()) + " of " +
                        std::to_string(player_.Frames());
    if (known) title += " - " + std::string(GameplayPhaseName(phase));
    // The end hides a jump, and a jump hides the pause. A phase walk shows as paused, since
    // NextPhase sets both.
    if (player_.AtEnd()) {
        title += " - end";
    } else if (jumpTo_ > 0) {
        title += " - jumping";
    } else if (paused_) {
        title += " - paused";
    }
    return title;
}

// Needs the inputs sorted by frame and `nextFrame` never going back, because the cursor only moves
// forward. With inputs at frames 3, 5, 5 and 9 and a next frame of 5, the first is skipped unfed,
// both at 5 are fed in order, and the one at 9 waits.
void ScriptedHands::Drive(platform::Engine& engine, long long nextFrame) {
    const auto& inputs = script_.inputs;
    while (next_ < inputs.size() && inputs[next_].frame < nextFrame) ++next_;
    while (next_ < inputs.size() && inputs[next_].frame == nextFrame) {
        // Moving the cursor with each feed keeps an input from being fed twice if the same frame
        // is asked for again.
        engine.input().feed(inputs[next_++].event);
    }
}

}  // namespace mt::app
