#include "app/Runner.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/CampaignRun.h"
#include "app/Simulator.h"
#include "board/CharacterManagerBehaviour.h"
#include "content/ContentLoader.h"
#include "core/MatchLog.h"
#include "frontend/SceneNames.h"
#include "frontend/UINotificationBehaviour.h"
#include "platform/Engine.h"
#include "platform/LocalGameServices.h"
#include "platform/SqlitePreferenceStore.h"
#include "progression/Achievement.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "scenes/CardFaceLooks.h"
#include "scenes/FrontendScenes.h"
#include "scenes/GameScenes.h"
#ifdef MT_HAVE_SDL
#include "art/Art.h"
#include "platform/PictureRegistry.h"
#include "platform/SoundRegistry.h"
#include "platform/sdl/SdlApp.h"
#endif

namespace mt::app {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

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

// Prints match-log lines with the frame, the game time and the seat whose turn it is.
GameContext::LineSink TraceSink(platform::Engine& engine) {
    return [&engine](const std::string& line) {
        int seat = -1;
        if (platform::Scene* s = engine.scene()) {
            if (auto* cm = s->findComponent<CharacterManagerBehaviour>())
                seat = cm->GetCurrentPlayer();
        }
        std::printf("%7lld %9.3f s%d %s\n", engine.time().frameCount, engine.time().time, seat,
                    line.c_str());
    };
}
}  // namespace

int Run(const Options& options) {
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
    if (options.simulate) {
        return RunSimulation(content, mapIndex, *options.simulate, options.seed.value_or(1));
    }

    platform::Engine engine;
    engine.setHeadless(options.headless);
    if (options.seed) engine.random().setSeed(*options.seed);
    OpenProfile(options, engine);
    // Messages for the player: one line on stderr headless; in the window, the notification box.
    Notices notices;
    GameContext::LineSink tell = [](const std::string& message) {
        std::cerr << "marbletrail: " << message << "\n";
    };
    if (!options.headless) tell = [&notices](const std::string& m) { notices.Add(m); };
    GameContext context(&engine.prefs(), &engine.gameServices(),
                        options.headless && options.trace ? TraceSink(engine) : nullptr, tell);
    ProfileData::LoadMapData();
    ProfileData::LoadCharacterData();
    ProfileData::LoadSettingsData();
    ProfileData::LoadProfileData();
    ProfileData::LoadAchievementData();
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
    if (options.headless) {
        if (!options.scene.empty()) {
            engine.loadSceneNow(options.scene);
        } else {
            scenes::SetupHeadlessMatch(content, mapIndex);
            engine.loadSceneNow(scenes::GameplaySceneName(content.maps[std::size_t(mapIndex)]));
        }
        long long frames = options.frames.value_or(1);
        for (long long i = 0; i < frames; ++i) engine.step(kFrameSeconds);
        return 0;
    }
#ifdef MT_HAVE_SDL
    platform::sdl::WindowOptions window;
    // The game opens at the splash; --scene opens another scene, --map goes straight to a match.
    window.firstScene = std::string(SceneNames::SPLASH);
    if (!options.scene.empty()) {
        window.firstScene = options.scene;
    } else if (!options.map.empty()) {
        scenes::SetupPlayerMatch(content, mapIndex);
        window.firstScene = scenes::GameplaySceneName(content.maps[std::size_t(mapIndex)]);
    }
    window.frames = options.frames.value_or(-1);
    window.screenshot = options.screenshot;
    window.screenshotEvery = options.screenshotEvery;
    window.screenshotDir = options.screenshotDir;
    window.frameStats = options.frameStats;
    window.drawShotsOnly = options.drawShotsOnly;
    // Runs that are scripted or checked step the same game time every frame, so they repeat.
    if (options.frames || options.autopilot) {
        window.fixedDelta = kFrameSeconds;
        window.vsync = false;  // and as fast as the machine allows
    }
    Autopilot autopilot;
    autopilot.rushHumanSeat = options.rushPerson;
    autopilot.campaign = options.campaign;
    const bool drive = options.autopilot;
    window.beforeFrame = [&autopilot, &notices, drive](platform::Engine& e) {
        notices.Deliver();
        if (drive) autopilot.Drive(e);
    };
    platform::PictureRegistry pictures;
    platform::SoundRegistry sounds;
    art::RegisterPictures(pictures);
    art::RegisterCardFaces(pictures, scenes::CardFaceLooks(content.cards));
    art::RegisterSounds(sounds);
    window.pictures = &pictures;
    window.iconPicture = art::kAppIconPicture;
    window.sounds = &sounds;
    return platform::sdl::RunWindow(engine, window);
#else
    std::cerr << "marbletrail: this build has no window (try --headless)\n";
    return 1;
#endif
}

}  // namespace mt::app
