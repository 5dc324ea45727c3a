#include "app/Runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Autopilot.h"
#include "app/CampaignRun.h"
#include "app/CardLookAhead.h"
#include "app/MatchOutcome.h"
#include "app/MatchSession.h"
#include "app/OnlineMatch.h"
#include "app/Replay.h"
#include "app/Simulator.h"
#include "app/Trace.h"
#include "app/Window.h"
#include "content/ContentHash.h"
#include "content/ContentLoader.h"
#include "core/MatchLog.h"
#include "core/RunState.h"
#include "frontend/SceneNames.h"
#include "frontend/UINotificationBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/LocalGameServices.h"
#include "platform/PadPort.h"
#include "platform/SqlitePreferenceStore.h"
#include "progression/Achievement.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "scenes/FrontendScenes.h"
#include "scenes/GameScenes.h"
#ifdef MT_HAVE_SDL
#include "platform/sdl/SdlApp.h"
#endif

namespace mt::app {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// How long a Hard seat's look-ahead may think in the window before the Normal rule decides. It
// starts when the use-card panel opens, and the panel waits a second anyway, so most of this
// never shows (rushed turns wait a little).
constexpr double kWindowLookAheadSeconds = 0.8;
// A Hard seat's play-outs for each of its best choices: headless, and in the window.
constexpr int kLookAheadPlayOuts = 128;
constexpr int kWindowLookAheadPlayOuts = 32;

// Four hours of game at 60 frames a second: far beyond any match that is going somewhere.
constexpr long long kMatchFrameLimit = 60LL * 60 * 60 * 4;

// Whether the scene is a match that has found its winner.
bool MatchWon(platform::Engine& engine) {
    platform::Scene* scene = engine.scene();
    auto* manager = scene ? scene->findComponent<GameplayManagerBehaviour>() : nullptr;
    return manager && manager->GetCurrentPhase() == GameplayPhase::Win;
}

// The player's profile, or the one --profile names. A headless run without --profile plays on
// a profile in memory (the engine's own), so scripted runs never count towards the player's.
void OpenProfile(const Options& options, platform::Engine& engine) {
    if (options.headless && options.profile.empty()) return;
    std::string path =
        options.profile.empty() ? platform::SqlitePreferenceStore::defaultPath() : options.profile;
    auto store = std::make_unique<platform::SqlitePreferenceStore>(path);
    engine.setGameServices(std::make_unique<platform::LocalGameServices>(*store));
    engine.setPrefs(std::move(store));
}

// Messages for the player wait here until a scene shows the notification box; each goes to
// stderr as well, so that a run from a terminal says it too.
class Notices {
public:
    void Add(const std::string& message) {
        std::cerr << "marbletrail: " << message << "\n";
        pending_.push_back(message);
    }
    // Puts what is waiting into the box, all of it at once, when there is one.
    void Deliver() {
        if (pending_.empty()) return;
        UINotificationBehaviour* box = UINotificationBehaviour::Instance();
        if (!box) return;
        std::string text;
        for (const std::string& m : pending_) text += (text.empty() ? "" : "\n") + m;
        pending_.clear();
        box->ShowWarningNotification(text);
    }

private:
    std::vector<std::string> pending_;
};

// The pause panel's exports go beside the profile.
std::string RecordsFolder(const Options& options) {
    std::filesystem::path profile =
        options.profile.empty() ? platform::SqlitePreferenceStore::defaultPath() : options.profile;
    return (profile.parent_path() / "records").string();
}
// A planted input, fed as the window feeds a person's keys and taps.
void FeedPlanted(platform::Engine& e, const Options::PlantedInput& in) {
    using Kind = Options::PlantedInput::Kind;
    platform::Input& input = e.input();
    if (in.kind == Kind::Back) {
        input.feedBack();
    } else if (in.kind == Kind::Tap) {
        input.feedPointerDown({in.x, in.y});
        input.feedPointerUp({in.x, in.y});
    }
    constexpr std::pair<Kind, platform::NavKey> kKeys[] = {
        {Kind::Tab, platform::NavKey::Next},     {Kind::ShiftTab, platform::NavKey::Previous},
        {Kind::Enter, platform::NavKey::Submit}, {Kind::Up, platform::NavKey::Up},
        {Kind::Down, platform::NavKey::Down},    {Kind::Left, platform::NavKey::Left},
        {Kind::Right, platform::NavKey::Right}};
    for (const auto& [kind, key] : kKeys) {
        if (kind == in.kind) input.feedNavigate(key);
    }
}

}  // namespace

int Run(const Options& options) {
    // What lives for the run (the set-up, the profile's fields, the chosen speed ...); the game
    // context binds the profile store, services and sinks into it.
    RunState run;
    content::GameContent content;
    try {
        content = content::LoadContent(options.dataDir);
    } catch (const content::ContentError& e) {
        std::cerr << "marbletrail: " << e.what() << "\n";
        return 1;
    }
    int mapIndex = 0;
    if (!options.map.empty()) {
        mapIndex = scenes::FindMapIndex(content, options.map);
        if (mapIndex < 0) {
            std::cerr << "marbletrail: unknown map '" << options.map << "'\n";
            return 2;
        }
    }
    const std::string contentHash = content::ContentHash(options.dataDir);
    if (options.simulate) {
        return RunSimulation(content, mapIndex, *options.simulate, options.seed.value_or(1),
                             {options.record, contentHash}, options.mixCharacters, options.levels,
                             options.lookAhead.value_or(kLookAheadPlayOuts));
    }
    if (!options.replay.empty()) return RunReplay(options, content, contentHash);
    // A scripted match plays the script's set-up, seed and map.
    std::optional<ScriptedHands> hands;
    if (!options.script.empty()) {
        std::string error;
        auto script = ReadRecordFile(options.script, error);
        if (!script || !PrepareRecord(*script, content, contentHash, error)) {
            std::cerr << "marbletrail: " << error << "\n";
            return 1;
        }
        mapIndex = script->mapIndex;
        hands.emplace(std::move(*script));
    }

    platform::Engine engine;
    engine.setHeadless(options.headless);
    OpenProfile(options, engine);
    // Messages for the player: one line on stderr headless; in the window, the notification box.
    Notices notices;
    GameContext::LineSink tell = [](const std::string& message) {
        std::cerr << "marbletrail: " << message << "\n";
    };
    if (!options.headless) tell = [&notices](const std::string& m) { notices.Add(m); };
    GameContext context(&engine.prefs(), &engine.gameServices(),
                        options.trace ? TraceSink(engine) : nullptr, tell);
    profile().LoadAllData();
    profile().LoadOptionsData();
    // A window speaks the player's language (the settings', else the system's); a headless run
    // speaks English unless told otherwise, so its log reads the same on every machine.
    profile().language_of_system = int(content::LanguageFromLocale(
        std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
    if (const auto asked = content::LanguageFromCode(options.lang)) {
        profile().language_of_run = int(*asked);
    } else if (options.headless) {
        profile().language_of_run = int(content::Language::English);
    }
    ProfileData::TellStoreProblems();

    scenes::RegisterGameScenes(engine, content);
    // Every scene the chain can change to must exist before the first one opens.
    if (const auto missing = scenes::MissingScenes(engine, content); !missing.empty()) {
        for (const std::string& m : missing) std::cerr << "marbletrail: content: " << m << "\n";
        return 1;
    }
    if (!options.scene.empty() && !engine.hasScene(options.scene)) {
        std::cerr << "marbletrail: unknown scene '" << options.scene << "'\n";
        return 2;
    }
    if (options.headless && options.campaign) return RunCampaign(engine, content, options);
    // Every match is recorded, saved in the profile as it goes; its seed is drawn at its start
    // (headless runs start from seed 1 when none is given, as they always have).
    SessionOptions recording;
    recording.gameVersion = MT_VERSION;
    recording.contentHash = contentHash;
    recording.firstSeed = options.seed;
    if (options.headless && !options.seed) recording.firstSeed = 1;
    if (hands) recording.firstSeed = hands->Script().seed;
    recording.recordFile = options.record;
    recording.exportDir = RecordsFolder(options);
    recording.profile = dynamic_cast<platform::SqlitePreferenceStore*>(&engine.prefs());
    const bool online = options.hostPort || !options.joinHost.empty();
    if (online && options.headless) {
        if (options.hostPort) return RunOnlineHost(engine, content, options, recording, mapIndex);
        return RunOnlineJoin(engine, content, options, recording);
    }
    MatchSession session(engine, content, recording);
    // A Hard computer seat looks ahead from the match's record: headless at once, in the window
    // beside the frames, within kWindowLookAheadSeconds (then the Normal rule decides).
    LookAheadSettings lookAhead;
    lookAhead.playOuts = options.lookAhead.value_or(kLookAheadPlayOuts);
    if (!options.headless) {
        lookAhead.playOuts = options.lookAhead.value_or(kWindowLookAheadPlayOuts);
        lookAhead.async = true;
        lookAhead.timeLimit = kWindowLookAheadSeconds;
        lookAhead.parallel = 3;
    }
    CardLookAhead planner(content, session.Recorder(), lookAhead);
    CardPlanner::Bind(&planner);
    struct Unbind {
        ~Unbind() { CardPlanner::Bind(nullptr); }
    } unbindPlanner;
    Autopilot autopilot;
    // With --host or --join the autopilot goes through the online screens instead of free play.
    autopilot.online = online;
    autopilot.rushHumanSeat = options.rushPerson;
    autopilot.takeTutorial = options.takeTutorial;
    autopilot.campaign = options.campaign;
    autopilot.stages = options.stages;
    const bool autopilotOn = options.autopilot;
    const std::vector<Options::PlantedInput>& planted = options.plantInput;
    auto drive = [&session, &autopilot, &hands, &planner, &planted,
                  autopilotOn](platform::Engine& e) {
        session.BeforeFrame();
        planner.Poll(e);
        if (hands) hands->Drive(e, session.Recorder().NextFrame());
        if (autopilotOn) autopilot.Drive(e);
        for (const Options::PlantedInput& in : planted) {
            if (in.frame == e.time().frameCount) FeedPlanted(e, in);
        }
    };
    auto setUpMatch = [&] {
        if (hands) return;  // the script's set-up is in place
        if (options.headless && !options.autopilot) {
            scenes::SetupHeadlessMatch(content, mapIndex);
            setup().aiLevel = options.levels;
        } else {
            scenes::SetupPlayerMatch(content, mapIndex);
        }
    };
    const std::string matchScene = scenes::GameplaySceneName(content.maps[std::size_t(mapIndex)]);
    // A match scene opened by name (--scene "gameplay - ...") gets that map's set-up first; a
    // match without seats has nothing to play and would stop at once.
    auto setUpNamedMatch = [&](const std::string& scene) {
        for (std::size_t m = 0; m < content.maps.size(); ++m) {
            if (scenes::GameplaySceneName(content.maps[m]) != scene || hands) continue;
            if (options.headless && !options.autopilot) {
                scenes::SetupHeadlessMatch(content, int(m));
            } else {
                scenes::SetupPlayerMatch(content, int(m));
            }
        }
    };
    if (options.headless) {
        if (options.continueMatch) {
            std::string error;
            if (!session.ContinueNow(error)) {
                std::cerr << "marbletrail: " << error << "\n";
                return 1;
            }
            std::fprintf(stderr, "marbletrail: continued the match at frame %lld in %.3f s\n",
                         session.ContinuedFrames(), session.ContinueSeconds());
        } else if (!options.scene.empty()) {
            setUpNamedMatch(options.scene);
            engine.loadSceneNow(options.scene);
        } else {
            setUpMatch();
            engine.loadSceneNow(matchScene);
        }
        // A match without a frame count is played to its winner, so `--trace` tells it all.
        const bool toTheWinner = !options.frames && options.scene.empty();
        const long long frames = options.frames.value_or(toTheWinner ? kMatchFrameLimit : 1);
        bool won = false;
        while (engine.time().frameCount < frames) {
            if (toTheWinner && (won = MatchWon(engine))) break;
            // A record that cannot be written ends the run: it was asked for.
            if (!session.RecordFileProblem().empty()) break;
            // A crash planted for tests: gone at once, as a killed program, whatever was saved.
            if (options.plantDrop == engine.time().frameCount + 1) std::_Exit(9);
            drive(engine);
            engine.step(kFrameSeconds);
        }
        session.Flush();
        std::fflush(stdout);
        if (!session.RecordFileProblem().empty()) {
            std::cerr << "marbletrail: " << session.RecordFileProblem() << "\n";
            return 1;
        }
        // A profile that cannot be saved has been told once already; its match records fail
        // with it and say nothing more.
        const bool profileSaves = !recording.profile || recording.profile->persistent();
        if (profileSaves && !session.SaveProblem().empty()) {
            std::cerr << "marbletrail: " << session.SaveProblem() << "\n";
        }
        if (toTheWinner && !won) {
            std::cerr << "marbletrail: the match found no winner in four hours of game time\n";
            return 3;
        }
        // Without the log, a match played to its winner still says how it ended, in one line.
        if (won && !options.trace) {
            std::printf("%s, seed %llu: %s\n", content.maps[std::size_t(mapIndex)].mapName.c_str(),
                        static_cast<unsigned long long>(session.Recorder().Record().seed),
                        DescribeOutcome(ReadMatchOutcome(*engine.scene())).c_str());
        }
        return 0;
    }
#ifdef MT_HAVE_SDL
    platform::sdl::WindowOptions window;
    // The menu's online screens play online; --host and --join open them.
    OnlineWindow onlineWindow(engine, content, options, recording, session, mapIndex);
    if (options.hostPort) onlineWindow.Host();
    window.step = [&onlineWindow](platform::Engine& e, double seconds) {
        onlineWindow.Step(e, seconds);
    };
    // The game opens at the splash; --scene opens another scene, --map (or a script) goes
    // straight to a match, --continue to the saved one.
    window.firstScene = std::string(SceneNames::SPLASH);
    if (online) {
        window.firstScene = std::string(SceneNames::MENU);
    } else if (options.continueMatch) {
        // Continued once the window and its sound are up; the menu is there should it fail.
        session.Continue();
        window.firstScene = std::string(SceneNames::MENU);
    } else if (!options.scene.empty()) {
        setUpNamedMatch(options.scene);
        window.firstScene = options.scene;
    } else if (!options.map.empty() || hands) {
        setUpMatch();
        window.firstScene = matchScene;
    }
    ApplyRunOptions(options, window);
    if (options.autopilot && (options.pad || options.keys)) {
        window.virtualPads = std::max(1, autopilot.people);
        window.keyboardHands = options.keys;
        window.padsReady = [&autopilot](platform::PadPort& pads) { autopilot.pads = &pads; };
    }
    // Runs that are scripted or checked step the same game time every frame, so they repeat.
    if ((options.frames || options.autopilot) && !options.realTime) {
        window.fixedDelta = kFrameSeconds;
        window.vsync = false;  // and as fast as the machine allows
    }
    // A person's window opens as it was left: its size and whether it filled the screen. Runs
    // that are scripted or checked open at the design size and leave the choice alone.
    const bool remembers = !options.frames && !options.autopilot && options.screenshotEvery <= 0;
    if (remembers) {
        window.width = profile().settings_window_width;
        window.height = profile().settings_window_height;
        window.fullscreen = profile().settings_window_fullscreen;
    }
    // A record that cannot be written is told as soon as it fails, and the run ends with it.
    bool recordProblemTold = false;
    window.beforeFrame = [&drive, &notices, &session, &recordProblemTold, &autopilot,
                          &onlineWindow](platform::Engine& e) {
        notices.Deliver();
        autopilot.onlineSeat = onlineWindow.MatchSeat();
        // The window follows the player's options as the profile has them now.
        e.display().reducedMotion = profile().settings_reduced_motion;
        e.display().vibration = profile().settings_vibration;
        e.display().textScale = float(profile().settings_text_size) / 100.0f;
        drive(e);
        if (!recordProblemTold && !session.RecordFileProblem().empty()) {
            notices.Add(session.RecordFileProblem());
            recordProblemTold = true;
        }
    };
    const int code = RunGameWindow(engine, content, window);
    if (options.frameStats && planner.Stats().decisions + planner.Stats().withoutChoice > 0)
        PrintLookAheadStats(planner.Stats());
    if (remembers) {
        const platform::Display& shown = engine.display();
        if (shown.windowWidth > 0 && shown.windowHeight > 0) {
            profile().settings_window_width = shown.windowWidth;
            profile().settings_window_height = shown.windowHeight;
        }
        profile().settings_window_fullscreen = shown.fullscreen;
        profile().SaveOptionsData();
    }
    session.Flush();
    std::fflush(stdout);
    if (!session.RecordFileProblem().empty()) {
        if (!recordProblemTold) std::cerr << "marbletrail: " << session.RecordFileProblem() << "\n";
        return code == 0 ? 1 : code;
    }
    // An online match that stopped (two devices disagreed, the host went) says so by the code.
    return code != 0 ? code : onlineWindow.Code();
#else
    std::cerr << "marbletrail: this build has no window (try --headless)\n";
    return 1;
#endif
}

}  // namespace mt::app
