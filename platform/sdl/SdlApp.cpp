#include "platform/sdl/SdlApp.h"

#include <SDL.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameTicks.h"
#include "platform/LocalPhone.h"
#include "platform/PictureRegistry.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/KeyboardHands.h"
#include "platform/sdl/PictureLibrary.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Vibration.h"
#include "platform/sdl/VirtualPads.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The browser's turn: the page shows the frame just drawn and hands in its events. A paced
// game's next frame starts at the screen's next refresh; a scripted or checked run (fixed steps)
// goes on as soon as the page has had its turn. The only place the game's loop waits in a page;
// it also tells the page how far the game is (Module.mtFrame, Module.mtScene: the page's tests
// read them).
EM_ASYNC_JS(void, mt_wait_for_the_page, (int frame, const char* scene, int paced), {
    Module.mtFrame = frame;
    Module.mtScene = UTF8ToString(scene);
    await new Promise(function(resolve) {
        if (paced) {
            requestAnimationFrame(function() { resolve(); });
        } else {
            var channel = new MessageChannel();
            channel.port1.onmessage = function() {
                resolve();
            };
            channel.port2.postMessage(0);
        }
    });
});

// The game is over in this page: the page is told (Module.onExit) and the game waits for good,
// the page's main thread free.
EM_ASYNC_JS(void, mt_leave_the_page, (int code), {
    if (Module.onExit) Module.onExit(code);
    await new Promise(function(){});
});
#endif

namespace mt::platform::sdl {

namespace {
// Taken while the program starts, so the first-frame time covers loading and painting.
const auto kProcessStart = std::chrono::steady_clock::now();

// The figures --frame-stats prints: a frame's time is all the work of one turn of the loop
// (events, the engine's step, drawing, presenting and whatever starts after the first frame),
// without the wait for the next frame; CPU time counts every thread, the driver's included.
// `presented` counts the frames put on screen: one that looks as the last is not.
// A scene that came in: how long its build took and the whole frame it came in (the first
// scene comes before the first frame, which is -1 here).
// `residentMB` is the memory the process holds once the scene's first frame is done (a run of
// several matches shows by it whether memory grows from match to match).
struct SceneBuildStat {
    std::string name;
    double buildSeconds;
    double frameSeconds;
    double residentMB;
};
// The frames a scene was shown in (all its visits together), for the figures of one scene: a
// match's own frames apart from the menus'.
struct SceneFrames {
    std::string name;
    std::vector<double> seconds;
    double cpuSeconds = 0.0;
};
// A frame over twice the frame period, taken apart: the engine's step (a scene's build is in
// it), recording and composing the picture, presenting it (a software driver rasterises then),
// and the pictures painted and text blocks rendered in it.
// For the step also: the game thread's own processor time in it, and how often the thread gave
// way in it: waiting (a lock, the disk, another thread) or put aside for other work.
struct SlowFrame {
    long long frame;
    double seconds, step, draw, present;
    long long painted, texts;
    double stepCpu;
    long waits, preempted;
    std::string scene;
};
// The calling thread's processor time and its counts of giving way so far.
struct ThreadUse {
    double cpuSeconds = 0.0;
    long waits = 0, preempted = 0;
};
ThreadUse ThreadUseNow() {
    ThreadUse use;
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    use.cpuSeconds = double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
#ifdef RUSAGE_THREAD
    rusage r{};
    if (getrusage(RUSAGE_THREAD, &r) == 0) {
        use.waits = r.ru_nvcsw;
        use.preempted = r.ru_nivcsw;
    }
#endif
    return use;
}
constexpr double kSlowFrameSeconds = 2.0 / 60.0;
constexpr std::size_t kMostSlowFrames = 40;

// The median, 99th percentile and worst of frame times, in seconds.
struct Spread {
    double median = 0.0, p99 = 0.0, worst = 0.0;
};
Spread SpreadOf(std::vector<double> seconds) {
    if (seconds.empty()) return {};
    std::sort(seconds.begin(), seconds.end());
    auto at = [&](double q) {
        return seconds[std::min(seconds.size() - 1, std::size_t(q * double(seconds.size())))];
    };
    return {at(0.5), at(0.99), seconds.back()};
}

// The process's resident memory now, in MB (0 where the system does not say).
double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void PrintFrameStats(double firstFrameAt, std::vector<double> seconds, double cpuSeconds,
                     long long presented, const std::vector<SceneBuildStat>& builds,
                     const std::vector<SceneFrames>& scenes, const std::vector<SlowFrame>& slow) {
    for (const SceneBuildStat& b : builds) {
        std::fprintf(stderr, "scene-build %.2f ms frame %.2f ms %s\n", b.buildSeconds * 1000.0,
                     b.frameSeconds * 1000.0, b.name.c_str());
    }
    for (const SceneBuildStat& b : builds)
        std::fprintf(stderr, "scene-rss %.1f MB %s\n", b.residentMB, b.name.c_str());
    for (const SceneFrames& f : scenes) {
        const Spread s = SpreadOf(f.seconds);
        const double n = double(f.seconds.size());
        std::fprintf(stderr,
                     "scene-frames %zu median %.2f ms p99 %.2f ms worst %.2f ms cpu-per-frame "
                     "%.2f ms %s\n",
                     f.seconds.size(), s.median * 1000.0, s.p99 * 1000.0, s.worst * 1000.0,
                     n > 0 ? f.cpuSeconds / n * 1000.0 : 0.0, f.name.c_str());
    }
    for (const SlowFrame& f : slow) {
        std::fprintf(stderr,
                     "slow-frame %lld %.2f ms step %.2f ms draw %.2f ms present %.2f ms painted "
                     "%lld texts %lld step-cpu %.2f ms waits %ld preempted %ld %s\n",
                     f.frame, f.seconds * 1000.0, f.step * 1000.0, f.draw * 1000.0,
                     f.present * 1000.0, f.painted, f.texts, f.stepCpu * 1000.0, f.waits,
                     f.preempted, f.scene.c_str());
    }
    const std::size_t early = std::min<std::size_t>(seconds.size(), 120);
    const double worstEarly =
        early ? *std::max_element(seconds.begin(), seconds.begin() + std::ptrdiff_t(early)) : 0.0;
    const double frames = double(seconds.size());
    std::sort(seconds.begin(), seconds.end());
    auto at = [&](double q) {
        if (seconds.empty()) return 0.0;
        return seconds[std::min(seconds.size() - 1, std::size_t(q * double(seconds.size())))];
    };
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(
        stderr,
        "frames %zu first-frame %.0f ms median %.2f ms p99 %.2f ms worst %.2f ms "
        "worst-of-first-120 %.2f ms cpu-per-frame %.2f ms peak-rss %ld MB presented %lld\n",
        seconds.size(), firstFrameAt * 1000.0, at(0.5) * 1000.0, at(0.99) * 1000.0,
        seconds.empty() ? 0.0 : seconds.back() * 1000.0, worstEarly * 1000.0,
        frames > 0 ? cpuSeconds / frames * 1000.0 : 0.0, usage.ru_maxrss / 1024, presented);
}

// CPU seconds used by every thread of the process so far.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

namespace {

constexpr double kMaxFrameSeconds = 0.1;
// The frame rate is held to this, vsync or not: a game waiting for a tap need not draw faster.
constexpr double kFramePeriod = 1.0 / 60.0;

// Everything the window owns, torn down in reverse order even when the loop ends early.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool padsStarted = false;
    ~Window() {
        if (padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // With no other part of SDL still running, let go of its global state too (the
        // desktop bus connection and the like), so nothing is left behind at exit.
        if (videoStarted && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
};

bool nonEmpty(const char* v) {
    return v && *v;
}

// SDL falls back to drivers that draw nowhere ("offscreen", "dummy"); those count as a display
// only when asked for by name. On Linux a desktop session names its display in the environment,
// and probing without one only prints the libraries' complaints.
bool displayMissingBeforeStart() {
#if defined(__linux__)
    if (nonEmpty(SDL_GetHint(SDL_HINT_VIDEODRIVER))) return false;
    return !nonEmpty(std::getenv("DISPLAY")) && !nonEmpty(std::getenv("WAYLAND_DISPLAY"));
#else
    return false;
#endif
}

bool onlyAHeadlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !(asked && std::strstr(asked, driver));
}

bool isFullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void setFullscreen(SDL_Window* window, bool full) {
    SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Shrinks the size, keeping its shape, to what the first display leaves free for windows.
void fitToDesktop(int& width, int& height) {
#ifdef __EMSCRIPTEN__
    // A page's window is the whole of the browser's viewport, which it follows (SDL resizes a
    // resizable window's canvas with the browser window).
    width = std::max(1, EM_ASM_INT({ return window.innerWidth; }));
    height = std::max(1, EM_ASM_INT({ return window.innerHeight; }));
    return;
#endif
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double scale =
        std::min({1.0, double(usable.w) / double(width), double(usable.h) / double(height)});
    width = std::max(1, int(double(width) * scale));
    height = std::max(1, int(double(height) * scale));
}

// The window's icon is the game's picture at a size window managers take as is.
constexpr const char* kIconKey = "window icon";
void paintIcon(PicturePainter& painter, const platform::PictureRegistry& pictures,
               const std::string& name) {
    const platform::PictureRecipe* icon = pictures.find(name);
    if (!icon) return;
    platform::PictureRecipe recipe = *icon;
    recipe.width = 64;
    recipe.height = 64;
    painter.paint(kIconKey, recipe);
}

// Hands the engine's sound back to silence when the window goes, early or not: its sounds
// must not outlive the mixer.
struct AudioInEngine {
    platform::Engine& engine;
    ~AudioInEngine() { engine.setAudio(std::make_unique<platform::NullAudio>()); }
};

// A key of a playback, when the event is one.
std::optional<PlaybackKey> playbackKey(const SDL_Event& e) {
    // Without a keyboard: a tap or the left button pauses, the right button steps to the next
    // phase, the wheel changes the speed.
    if (e.type == SDL_FINGERDOWN) return PlaybackKey::Pause;
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) {
        if (e.button.button == SDL_BUTTON_LEFT) return PlaybackKey::Pause;
        if (e.button.button == SDL_BUTTON_RIGHT) return PlaybackKey::NextPhase;
        return std::nullopt;
    }
    if (e.type == SDL_MOUSEWHEEL && e.wheel.y != 0) {
        return e.wheel.y > 0 ? PlaybackKey::Faster : PlaybackKey::Slower;
    }
    if (e.type != SDL_KEYDOWN) return std::nullopt;
    switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_SPACE:
            if (e.key.repeat) return std::nullopt;
            return PlaybackKey::Pause;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_EQUALS:
        case SDL_SCANCODE_KP_PLUS:
            return PlaybackKey::Faster;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_KP_MINUS:
            return PlaybackKey::Slower;
        case SDL_SCANCODE_N:
        case SDL_SCANCODE_DOWN:
            return PlaybackKey::NextPhase;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_Q:
            if (e.key.repeat) return std::nullopt;
            return PlaybackKey::Quit;
        default:
            return std::nullopt;
    }
}

// Whether the screen still holds a frame after it was presented, so that the next frame may
// draw only what changed straight onto it. Asked by presenting a near-black frame and, when the
// next frame starts, reading it back: a driver that swaps buffers gives back another picture.
constexpr Uint8 kMark = 8;
void markTheScreen(SDL_Renderer* renderer) {
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, kMark, kMark, kMark, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

bool screenKeptTheMark(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    // A page's canvas is cleared whenever the browser shows it, which happens only once the
    // game's turn is over: read back now, the mark is always there. Never kept.
    (void)renderer;
    return false;
#endif
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 2 || h < 2) return false;
    Uint32 px[4] = {};
    const SDL_Rect at{w / 2, h / 2, 2, 2};
    if (SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, px, 2 * 4) != 0) return false;
    for (Uint32 p : px) {
        if ((p & 0xFFFFFFu) != kMark * 0x010101u) return false;
    }
    return true;
}

std::string numberedShot(const std::string& dir, long long frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06lld.png", frame);
    return (std::filesystem::path(dir) / name).string();
}

}  // namespace

int RunWindow(platform::Engine& engine, const WindowOptions& options) {
    Window w;
#ifdef __EMSCRIPTEN__
    // SDL would otherwise give the browser its turn inside its own waits, which the loop does
    // once a frame itself (mt_wait_for_the_page).
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
#endif
    if (displayMissingBeforeStart() || SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << kNoDisplayMessage << "\n";
        return 1;
    }
    w.videoStarted = true;
    if (onlyAHeadlessDriver()) {
        std::cerr << kNoDisplayMessage << "\n";
        return 1;
    }
    // Game pads are a bonus: without them the game plays on as before.
    w.padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // While the window and its renderer start, other threads look for the font, open the sound
    // device and make the clips, and paint the pictures the first scene shows.
    std::future<std::string> fontPath =
        std::async(std::launch::async, [] { return TextRenderer::FindBoldSansFont(); });
    static const platform::SoundRegistry kNoSounds;
    auto ownedAudio = std::make_unique<SdlAudio>(options.sounds ? *options.sounds : kNoSounds,
                                                 /*deferStartup=*/true);
    SdlAudio* audio = ownedAudio.get();
    PicturePainter painter(2);
    static const platform::PictureRegistry kNoPictures;
    const platform::PictureRegistry& pictures = options.pictures ? *options.pictures : kNoPictures;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The name the desktop shows for the game's sound stream and its screen-saver inhibition.
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The window manager places the window; it opens at the design size unless the desktop is
    // smaller.
    int width = kLogicalWidth, height = kLogicalHeight;
    if (options.width > 0 && options.height > 0) {
        width = std::max(options.width, kLogicalWidth / 4);
        height = std::max(options.height, kLogicalHeight / 4);
    }
    fitToDesktop(width, height);
    w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                SDL_WINDOWPOS_UNDEFINED, width, height, flags);
    if (!w.window) {
        std::cerr << kNoDisplayMessage << "\n";
        return 1;
    }
    if (!options.iconPicture.empty()) paintIcon(painter, pictures, options.iconPicture);
    SDL_SetWindowMinimumSize(w.window, kLogicalWidth / 4, kLogicalHeight / 4);

    engine.setAudio(std::move(ownedAudio));
    AudioInEngine audioInEngine{engine};
    // The mode last asked of the window; it may take effect a frame or two later.
    bool appliedFullscreen = isFullscreen(w.window);
    engine.display().canFullscreen = true;
    engine.display().fullscreen = appliedFullscreen;
    // The size the window has while it is a window, told to the game for the next start.
    auto noteWindowedSize = [&] {
        if (isFullscreen(w.window)) return;
        int winW = 0, winH = 0;
        SDL_GetWindowSize(w.window, &winW, &winH);
        if (winW <= 0 || winH <= 0) return;
        engine.display().windowWidth = winW;
        engine.display().windowHeight = winH;
    };
    noteWindowedSize();
    if (!options.firstScene.empty()) engine.loadSceneNow(options.firstScene);
    if (engine.scene()) {
        for (const std::string& name : PictureLibrary::PicturesShownUnder(engine.scene()->root()))
            if (const platform::PictureRecipe* recipe = pictures.find(name))
                painter.paint(name, *recipe);
    }
    for (const std::string& name : options.picturesAhead)
        if (const platform::PictureRecipe* recipe = pictures.find(name))
            painter.paint(name, *recipe);

    Uint32 rendererFlags =
        SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w.renderer = SDL_CreateRenderer(w.window, -1, rendererFlags);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) {
        std::cerr << "marbletrail: cannot draw in the window: " << SDL_GetError() << "\n";
        return 1;
    }
    if (!options.screenshotDir.empty() && options.screenshotEvery > 0) {
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
    }
    if (SDL_Surface* icon = painter.take(kIconKey)) {
        SDL_SetWindowIcon(w.window, icon);
        SDL_FreeSurface(icon);
    }

    int exitCode = 0;
    {
        // Each picture is painted the first time it is shown (or ahead, by the painter), so the
        // window opens at once.
        SceneRenderer scene(w.renderer, pictures, fontPath.get(), false);
        scene.pictures().takePaintedFrom(&painter);
        // Drawn where the frame changed only: straight onto a screen that keeps its pixels,
        // else into a kept picture of the screen that is copied over.
        bool asked = false;
        auto askTheScreen = [&] {
            if (options.redrawAll) return;
            markTheScreen(w.renderer);
            asked = true;
        };
        auto hearTheScreen = [&] {
            if (!asked) return;
            asked = false;
            scene.setOutputKeepsPixels(screenKeptTheMark(w.renderer));
            scene.invalidate();
        };
        askTheScreen();
        // The program's own pads first, so the translator (which closes what it opened) goes
        // before them.
        std::optional<VirtualPads> virtualPads;
        KeyboardHands keyboardHands;
        if (options.keyboardHands) {
            if (options.padsReady) options.padsReady(keyboardHands);
        } else if (w.padsStarted && options.virtualPads > 0) {
            virtualPads.emplace(options.virtualPads);
            if (options.padsReady) options.padsReady(*virtualPads);
        }
        InputTranslator translator;
        Vibration vibration;

        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 begin = SDL_GetPerformanceCounter();
        auto realNow = [&] {
            return double(SDL_GetPerformanceCounter() - begin) / double(frequency);
        };

        auto* phone = dynamic_cast<platform::LocalPhone*>(&engine.phone());
        std::function<void()> previousBuzz;
        if (phone) {
            previousBuzz = phone->onVibrate;
            phone->onVibrate = [&, previousBuzz] {
                // With a pad plugged in, its rumble (which the game asks for itself) stands in
                // for the phone's.
                if (engine.display().vibration && translator.openPads() == 0)
                    vibration.buzz(realNow());
                if (previousBuzz) previousBuzz();
            };
        }

        // A left click or a tap on the playback's controls does what the control says; false
        // when the event is neither or lands beside them.
        auto playbackControlClicked = [&](const SDL_Event& e) {
            platform::Vec2 at{};
            int outW = 0, outH = 0, winW = 0, winH = 0;
            SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
            SDL_GetWindowSize(w.window, &winW, &winH);
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID &&
                e.button.button == SDL_BUTTON_LEFT) {
                at = {float(e.button.x), float(e.button.y)};
            } else if (e.type == SDL_FINGERDOWN) {
                at = {e.tfinger.x * float(winW), e.tfinger.y * float(winH)};
            } else {
                return false;
            }
            const auto hit =
                PlaybackHitAt(scene.letterbox().windowToLogical(at, winW, winH, outW, outH));
            if (!hit) return false;
            const Playback& p = *options.playback;
            switch (hit->control) {
                case PlaybackControl::PlayPause:
                    if (p.onKey) p.onKey(PlaybackKey::Pause);
                    break;
                case PlaybackControl::Slower:
                    if (p.onKey) p.onKey(PlaybackKey::Slower);
                    break;
                case PlaybackControl::Faster:
                    if (p.onKey) p.onKey(PlaybackKey::Faster);
                    break;
                case PlaybackControl::NextPhase:
                    if (p.onKey) p.onKey(PlaybackKey::NextPhase);
                    break;
                case PlaybackControl::Progress:
                    if (p.seek) p.seek(hit->fraction);
                    break;
            }
            return true;
        };
        auto shoot = [&](const std::string& path) {
            std::string error;
            if (!SaveRendererPng(w.renderer, path, error)) {
                std::cerr << "marbletrail: " << error << "\n";
                exitCode = 1;
            }
        };
        // Draws the frame, only where it changed unless every frame is drawn whole; true when
        // it is to be presented (always when `force`d: a screenshot, a window shown again).
        auto drawFrame = [&](bool force) {
            hearTheScreen();
            int outW = 0, outH = 0, winW = 0, winH = 0;
            SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
            SDL_GetWindowSize(w.window, &winW, &winH);
            translator.setWindow(winW, winH, outW, outH);
            scene.setShake(engine.display().reducedMotion ? platform::Vec2{}
                                                          : vibration.shake(realNow()));
            scene.setTextScale(engine.display().textScale);
            scene.record(engine, outW, outH);
            // A playback says where it is on the picture too (the title bar is not always seen).
            if (options.playback && options.playback->title && engine.scene()) {
                TextStyle caption;
                caption.runs = {{options.playback->title() +
                                     "   (Space: pause, Left/Right: speed, N: next phase)",
                                 22}};
                caption.align = platform::TextAlign::Left;
                caption.wrap = false;
                scene.text().draw(caption, {16.0f, 100.0f, 1248.0f, 32.0f},
                                  scene.letterbox().scale);
                if (options.playback->view) {
                    PlaybackView view = options.playback->view();
                    // The control under the mouse, lit.
                    int mouseX = 0, mouseY = 0;
                    const Uint32 buttons = SDL_GetMouseState(&mouseX, &mouseY);
                    if (SDL_GetMouseFocus() == w.window) {
                        const auto hit = PlaybackHitAt(scene.letterbox().windowToLogical(
                            {float(mouseX), float(mouseY)}, winW, winH, outW, outH));
                        if (hit) {
                            view.hovered = hit->control;
                            view.hoverFraction = hit->fraction;
                            view.held = (buttons & SDL_BUTTON_LMASK) != 0;
                        }
                    }
                    DrawPlaybackControls(scene.list(), scene.text(), view, options.playback->labels,
                                         scene.letterbox().scale);
                }
            }
            if (!options.redrawAll) return scene.compose(force);
            scene.drawRecorded();
            return true;
        };

        // The screen must be shown again although the picture did not change: at the start,
        // after the window was uncovered, resized or moved between screens, for a screenshot.
        bool showAgain = true;
        long long presented = 0;
        long long frame = 0;
        std::string shownTitle = options.title;
        double last = realNow();
        std::vector<double> frameSeconds;
        std::vector<SceneBuildStat> builds;
        std::uint64_t scenesSeen = engine.sceneSerial();
        // The scene the pictures ahead were last asked for (none yet: the first scene's are
        // painted while the window starts).
        std::uint64_t paintedAheadFor = engine.sceneSerial();
        if (engine.scene())
            builds.push_back(
                {engine.scene()->name(), engine.sceneBuildSeconds(), -1.0, ResidentMegabytes()});
        double firstFrameAt = -1.0;
        double cpuAtStart = ProcessCpuSeconds();
        std::vector<SceneFrames> sceneFrames;
        std::vector<SlowFrame> slowFrames;
        // The scene whose frames are being counted (an index into sceneFrames; none before the
        // first frame), and the processor time when its count started.
        std::size_t counting = SIZE_MAX;
        double cpuAtScene = cpuAtStart;
        // From `cpu` on, frames are counted for the scene of this name.
        auto countScene = [&](const std::string& name, double cpu) {
            if (counting != SIZE_MAX) sceneFrames[counting].cpuSeconds += cpu - cpuAtScene;
            cpuAtScene = cpu;
            auto it = std::find_if(sceneFrames.begin(), sceneFrames.end(),
                                   [&](const SceneFrames& f) { return f.name == name; });
            if (it == sceneFrames.end())
                it = sceneFrames.insert(sceneFrames.end(), {name, {}, 0.0});
            counting = std::size_t(it - sceneFrames.begin());
        };
        // When the next frame is due; runs that are scripted or checked go as fast as they can.
        const bool paced = options.frames < 0 && options.fixedDelta <= 0.0;
        double nextFrameAt = realNow();
        bool running = true;
        while (running) {
            double frameStart = realNow();
            const double cpuAtFrame = options.frameStats ? ProcessCpuSeconds() : 0.0;
            const ThreadUse useAtFrame = options.frameStats ? ThreadUseNow() : ThreadUse{};
            {
                int outW = 0, outH = 0, winW = 0, winH = 0;
                SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
                SDL_GetWindowSize(w.window, &winW, &winH);
                translator.setWindow(winW, winH, outW, outH);
            }
            noteWindowedSize();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_WINDOWEVENT) showAgain = true;
                // A window shown again may have lost what it showed: the next frame is drawn
                // whole (without asking the screen again, which would flash its mark).
                if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                  e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                                  e.window.event == SDL_WINDOWEVENT_RESTORED)) {
                    scene.invalidate();
                }
                if ((e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ||
                    e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                    // A new size or mode may come with another way of presenting.
                    askTheScreen();
                    scene.invalidate();
                }
                if (e.type == SDL_QUIT) {
                    running = false;
                } else if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11) {
                    if (!e.key.repeat) {
                        appliedFullscreen = !appliedFullscreen;
                        setFullscreen(w.window, appliedFullscreen);
                        engine.display().fullscreen = appliedFullscreen;
                    }
                } else if (options.playback) {
                    // A playback's game hears only its record. A click or tap on its controls
                    // is theirs; elsewhere it is the key it always was.
                    if (options.playback->view && playbackControlClicked(e)) continue;
                    const auto key = playbackKey(e);
                    if (key == PlaybackKey::Quit) running = false;
                    if (key && options.playback->onKey) options.playback->onKey(*key);
                } else {
                    translator.handle(e, engine.input());
                }
            }
            if (!running) {
                // Closed by the user: the picture asked for is the frame on screen now.
                if (!options.screenshot.empty()) {
                    drawFrame(true);
                    shoot(options.screenshot);
                }
                break;
            }

            double now = realNow();
            // A whole number of record ticks, so that a record of this frame replays it exactly.
            double delta = QuantizeFrameSeconds(options.fixedDelta > 0.0
                                                    ? options.fixedDelta
                                                    : std::min(now - last, kMaxFrameSeconds));
            last = now;
            // The game's settings may ask for the other mode.
            if (engine.display().fullscreen != appliedFullscreen) {
                appliedFullscreen = engine.display().fullscreen;
                setFullscreen(w.window, appliedFullscreen);
            }
            if (options.beforeFrame) options.beforeFrame(engine);
            if (options.playback) {
                if (options.playback->advance) options.playback->advance(engine);
                if (options.playback->title) {
                    const std::string title = options.playback->title();
                    if (title != shownTitle) {
                        shownTitle = title;
                        SDL_SetWindowTitle(w.window, title.c_str());
                    }
                }
            } else if (options.step) {
                options.step(engine, delta);
            } else {
                engine.step(delta);
            }
            // The pads feel what the game asked for (a replay's watcher feels nothing).
            translator.playRumbles(engine.input(), engine.display().vibration && !options.playback);
            ++frame;
            const double stepEnd = realNow();
            const ThreadUse useAtStepEnd = options.frameStats ? ThreadUseNow() : ThreadUse{};
            const long long paintedBefore = scene.pictures().painted();
            const long long textsBefore = scene.text().blocksRendered();

            bool lastFrame =
                (options.frames >= 0 && frame >= options.frames) || engine.phone().quitRequested();
            const bool everyShot = options.screenshotEvery > 0 && !options.screenshotDir.empty() &&
                                   frame % options.screenshotEvery == 0;
            const bool lastShot = lastFrame && !options.screenshot.empty();
            const bool draw = !options.drawShotsOnly || everyShot || lastShot;
            bool present = false;
            if (draw) {
                // A frame that looks as the last is not shown again.
                present = drawFrame(showAgain || everyShot || lastShot);
                showAgain = false;
            }
            const double drawEnd = realNow();
            if (everyShot) shoot(numberedShot(options.screenshotDir, frame));
            if (lastShot) shoot(options.screenshot);
            const double presentStart = realNow();
            if (present) {
                SDL_RenderPresent(w.renderer);
                ++presented;
            }
            const double presentEnd = realNow();
            if (firstFrameAt < 0.0) {
                firstFrameAt =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart)
                        .count();
                // The first frame is on screen: now the music, as soon as it is synthesised.
                audio->finishStartup();
                cpuAtStart = ProcessCpuSeconds();
                if (engine.scene()) countScene(engine.scene()->name(), cpuAtStart);
            }
            audio->pump();
            if (options.frameStats && frame > 1) {
                const double seconds = realNow() - frameStart;
                frameSeconds.push_back(seconds);
                // The frame a scene comes in is its own (its build and first drawing).
                if (engine.scene() && engine.sceneSerial() != scenesSeen)
                    countScene(engine.scene()->name(), cpuAtFrame);
                if (counting != SIZE_MAX) sceneFrames[counting].seconds.push_back(seconds);
                if (seconds > kSlowFrameSeconds && slowFrames.size() < kMostSlowFrames) {
                    slowFrames.push_back({frame, seconds, stepEnd - frameStart, drawEnd - stepEnd,
                                          presentEnd - presentStart,
                                          scene.pictures().painted() - paintedBefore,
                                          scene.text().blocksRendered() - textsBefore,
                                          useAtStepEnd.cpuSeconds - useAtFrame.cpuSeconds,
                                          useAtStepEnd.waits - useAtFrame.waits,
                                          useAtStepEnd.preempted - useAtFrame.preempted,
                                          engine.scene() ? engine.scene()->name() : ""});
                }
            }
            if (engine.sceneSerial() != paintedAheadFor && engine.scene()) {
                paintedAheadFor = engine.sceneSerial();
                if (options.picturesAheadOf) {
                    for (const std::string& name : options.picturesAheadOf(engine.scene()->name()))
                        if (const platform::PictureRecipe* recipe = pictures.find(name);
                            recipe && !scene.pictures().made(name))
                            painter.paint(name, *recipe);
                }
            }
            if (options.frameStats && engine.sceneSerial() != scenesSeen && engine.scene()) {
                scenesSeen = engine.sceneSerial();
                builds.push_back({engine.scene()->name(), engine.sceneBuildSeconds(),
                                  realNow() - frameStart, ResidentMegabytes()});
            }
            if (lastFrame) break;

#ifdef __EMSCRIPTEN__
            // The page paces the frames (and nothing is shown until the browser has its turn).
            (void)nextFrameAt;
            mt_wait_for_the_page(int(frame), engine.scene() ? engine.scene()->name().c_str() : "",
                                 paced ? 1 : 0);
#else
            if (paced) {
                // Wait out the rest of the frame; after a slow one, start afresh from now.
                nextFrameAt = std::max(nextFrameAt + kFramePeriod, realNow() - kFramePeriod);
                const double wait = nextFrameAt - realNow();
                if (wait > 0.001) SDL_Delay(Uint32(wait * 1000.0));
            }
#endif
        }

        if (options.frameStats) {
            if (counting != SIZE_MAX)
                sceneFrames[counting].cpuSeconds += ProcessCpuSeconds() - cpuAtScene;
            PrintFrameStats(firstFrameAt, frameSeconds, ProcessCpuSeconds() - cpuAtStart, presented,
                            builds, sceneFrames, slowFrames);
        }
#ifdef __EMSCRIPTEN__
        // A page that the game leaves has nothing to tear down for: every save is already kept
        // (and the page's main thread must not wait for the sound and painting threads, which
        // the browser only lets end on its own turn). The page says goodbye (web/index.html).
        std::fflush(nullptr);
        mt_leave_the_page(exitCode);
#endif
        if (phone) phone->onVibrate = previousBuzz;
    }
    return exitCode;
}

}  // namespace mt::platform::sdl
