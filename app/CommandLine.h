#pragma once
// The command line of `marbletrail`.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/AILevel.h"

namespace mt::app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool trace = false;
    bool autopilot = false;
    bool campaign = false;
    // With --autopilot --campaign: the number of stages before it quits (0: no limit).
    int stages = 0;
    bool frameStats = false;
    bool drawShotsOnly = false;
    bool redrawAll = false;
    bool rushPerson = false;
    // With --autopilot --campaign: the tutorial offered before the first map is taken.
    bool takeTutorial = false;
    bool pad = false;   // --pad: the autopilot plays by pads alone
    bool keys = false;  // --keys: the autopilot plays by the keyboard alone
    bool mixCharacters = false;
    // --levels: each seat's computer strength for --simulate (seat 0 first).
    std::array<AILevel, 4> levels{AILevel::Normal, AILevel::Normal, AILevel::Normal,
                                  AILevel::Normal};
    // --look-ahead N: a Hard seat's play-outs for each of its best choices (none: the run's
    // default, fewer in the window, where the decision must keep up with play).
    std::optional<int> lookAhead;
    std::optional<unsigned long long> seed;
    std::string profile;  // empty: the default location
    std::string dataDir;  // empty: found from the executable's folder (app/DataFolder.h)
    std::optional<long long> frames;
    std::string screenshot;
    int screenshotEvery = 0;
    std::string screenshotDir;
    std::optional<int> simulate;
    std::string map;             // name or index
    std::string scene;           // the scene to start at; empty: the splash (or the --map match)
    std::string record;          // --record FILE: the match's record goes there too
    std::string replay;          // --replay FILE
    std::string script;          // --script FILE: a record's inputs as a person's hands
    bool continueMatch = false;  // --continue: the unfinished match of the profile
    bool realTime = false;       // --real-time: the window steps measured time even when scripted
    std::string lang;            // --lang en|id: the interface's language on this run
    // Online: --host [PORT] (0: the system picks one, and says which), --join HOST:PORT.
    std::optional<int> hostPort;
    std::string joinHost;
    int joinPort = 0;
    // With --headless --host: start once this many devices have joined.
    int players = 1;
    // The name this device's seat is shown by.
    std::string name;
    // A seat token from an earlier join: take that seat back.
    std::string token;
    // The join code: the one a host asks for (a window host makes one up without it), the one
    // a joiner gives.
    std::string code;
    // Frames between a hand and the frame its input is applied at, on every device.
    int inputDelay = 6;
    // Seconds a dropped device is waited for before the host gives up on it.
    int dropWait = 60;
    // Tests: this device draws one number more than the others at that frame.
    long long plantDesync = 0;
    // Tests: this device vanishes at that frame, without a word to the host.
    long long plantDrop = 0;
    // Tests: inputs fed as a person's hands would give them, each once the run has stepped its
    // frame: the back key, Tab, Shift+Tab, Enter, an arrow, or a tap at a point.
    struct PlantedInput {
        long long frame = 0;
        enum class Kind { Back, Tab, ShiftTab, Enter, Up, Down, Left, Right, Tap } kind{};
        float x = 0, y = 0;
    };
    std::vector<PlantedInput> plantInput;
    // Tests: at that frame this joiner's link is cut without a word (it then comes back).
    long long plantCut = 0;
};

// Parses the arguments; on a bad flag or value returns nullopt and sets `error` to one line.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string UsageText();

}  // namespace mt::app
