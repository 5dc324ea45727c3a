#pragma once
// The game's window: runs the engine's frame loop with SDL drawing, input, sound and
// vibration. The caller registers the scenes and names the first in the options.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/PlaybackControls.h"

namespace mt::platform {
class Engine;
class PadPort;
class PictureRegistry;
class SoundRegistry;
}  // namespace mt::platform

namespace mt::platform::sdl {

// The keys of a playback: Space, Right (or +), Left (or -), N (or Down), Escape (or Q); without a
// keyboard, a tap or a left click pauses, a right click steps a phase, the wheel sets the speed.
enum class PlaybackKey { Pause, Faster, Slower, NextPhase, Quit };

// Recorded frames played back (the replay viewer): the window's own input never reaches the
// game, its keys go to `onKey`, and `advance` runs the game's frames for each window frame in
// place of one step of the real time.
struct Playback {
    std::function<void(PlaybackKey)> onKey;
    std::function<void(platform::Engine&)> advance;
    // The window's title, read every frame; null keeps the title.
    std::function<std::string()> title;
    // With `view`, the controls on the picture (platform/sdl/PlaybackControls.h): a click on
    // one of them is that key, a click on the bar `seek`s to that share of the record.
    std::function<PlaybackView()> view;
    std::function<void(double)> seek;
    PlaybackLabels labels;
};

// How the window runs.
struct WindowOptions {
    // Frames to run; -1 runs until the window is closed or the game quits.
    long long frames = -1;
    // A PNG of the last frame drawn, written when the loop ends.
    std::string screenshot;
    // Every this many frames (0: never) a PNG goes to screenshotDir/frame_NNNNNN.png.
    int screenshotEvery = 0;
    std::string screenshotDir;
    bool vsync = true;
    // Draws only the frames a screenshot is taken of; the others are stepped, not drawn (a test
    // that checks a few pictures of a long run).
    bool drawShotsOnly = false;
    // Draws every frame whole, not only where it changed (to compare the two).
    bool redrawAll = false;
    // Seconds of game time per frame; 0 uses the real time between frames.
    double fixedDelta = 0.0;
    // Starts in borderless fullscreen (F11 toggles it anyway).
    bool fullscreen = false;
    // The window's size in desktop points when it opens, kept to what the desktop leaves free;
    // 0 opens at the design size (also kept to the desktop).
    int width = 0;
    int height = 0;
    std::string title = "Marble Trail";
    // A square picture of `pictures` shown as the window's icon; empty or unknown: SDL's own.
    std::string iconPicture;
    // A registered scene loaded once the window and its sound are up, so music started when
    // the scene loads is heard. Empty: the engine's current scene is shown as it is.
    std::string firstScene;
    // Prints the time to the first frame, the median and 99th-percentile frame time (logic and
    // drawing, before presenting) and the peak memory when the loop ends.
    bool frameStats = false;
    // Pads of the program's own, attached when the window opens (the autopilot's hands on a
    // pad); `padsReady` is handed them then. They stay until the window closes.
    int virtualPads = 0;
    // Or the keyboard's keys, pushed as SDL's key events (platform/sdl/KeyboardHands.h).
    bool keyboardHands = false;
    std::function<void(platform::PadPort&)> padsReady;
    // Called before each engine step (the autopilot presses buttons here).
    std::function<void(platform::Engine&)> beforeFrame;
    // Set: called with each frame's time instead of the engine's step; it steps the engine as
    // often as it decides (an online match steps the frames its host has sent, or none).
    std::function<void(platform::Engine&, double)> step;
    // Set: the window plays recorded frames back instead of running the game on its input.
    std::optional<Playback> playback;
    // The game's pictures and sounds by name; they must outlive the run. Null: none (only the
    // backend's own pictures).
    const platform::PictureRegistry* pictures = nullptr;
    // Pictures of `pictures` painted on the side while the window starts, besides those the
    // first scene shows: those the next screens are likely to show.
    std::vector<std::string> picturesAhead;
    // Set: asked for each scene that comes in, it names pictures of `pictures` to paint on the
    // side while that scene shows (a loading screen names those the match after it shows, so
    // the match's first frame only uploads them). Pictures already made are left out.
    std::function<std::vector<std::string>(const std::string& scene)> picturesAheadOf;
    const platform::SoundRegistry* sounds = nullptr;
};

// The line printed when no window can be opened.
inline constexpr const char* kNoDisplayMessage =
    "marbletrail: no display available (try --headless)";

// Opens the window and runs frames; returns the process exit code (0 on a normal end, 1
// after printing one line when there is no display or a screenshot could not be written).
int RunWindow(platform::Engine& engine, const WindowOptions& options);

}  // namespace mt::platform::sdl
