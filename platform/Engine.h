#pragma once
// The frame loop, game time, delayed calls, routines, scenes and the platform services.
//
// One frame, in this order:
//   input -> fixed steps -> start + each-frame hooks -> due delayed calls, then due routines
//   -> after-frame hooks -> deferred destroys -> a requested scene change.
// Drawing is the backend's, after step() returns.
//
// Lists changed while they are walked follow one rule: what is added during a pass
// (components, delayed calls, routines) runs from the next pass on.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Operation.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace mt::platform {

class Component;
class GameServices;
class Object;
class Phone;
class PreferenceStore;
class RewardedAds;
class UiSystem;

// Thrown by loadScene for a name no builder was registered under.
class UnknownSceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SceneBuilder = std::function<void(Scene&)>;

// The engine's clock as a whole: a replay starts from the clock its recording started on, so
// every sum of frame times comes out the same to the last bit.
struct EngineClock {
    Time time;
    double fixedAccumulator = 0.0;
    friend bool operator==(const EngineClock&, const EngineClock&) = default;
};

// A pending delayed call, as tests read them.
struct PendingCall {
    const Component* owner;
    std::string_view name;
    double dueTime;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame of `realSeconds` real time.
    void step(double realSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
    float timeScale() const { return time_.timeScale; }

    // A headless engine draws nothing, so it never walks the per-frame hooks of components that
    // only feed drawing. Set it before the first scene loads.
    void setHeadless(bool headless) { headless_ = headless; }
    bool headless() const { return headless_; }

    Input& input() { return input_; }
    const Input& input() const { return input_; }
    // The game's random numbers: everything that can change how a match goes draws here.
    Random& random() { return random_; }
    // Drawing's own random numbers (shakes, sparkles, idle motion): drawn or not, the game's
    // numbers stay the same.
    Random& drawingRandom() { return drawingRandom_; }
    Mixer& mixer() { return mixer_; }
    AudioBackend& audio() { return *audio_; }
    PreferenceStore& prefs() { return *prefs_; }
    GameServices& gameServices() { return *gameServices_; }
    Phone& phone() { return *phone_; }
    RewardedAds& ads() { return *ads_; }
    UiSystem& ui() { return *ui_; }
    // The window the game is shown in, as far as the game may change it.
    Display& display() { return display_; }

    void setAudio(std::unique_ptr<AudioBackend> audio);
    void setPrefs(std::unique_ptr<PreferenceStore> prefs);
    void setGameServices(std::unique_ptr<GameServices> services);
    void setPhone(std::unique_ptr<Phone> phone);
    void setAds(std::unique_ptr<RewardedAds> ads);
    // Puts another sound output in place and hands back the one that was there.
    std::unique_ptr<AudioBackend> swapAudio(std::unique_ptr<AudioBackend> audio);

    EngineClock clock() const { return {time_, fixedAccumulator_}; }
    // Sets the clock, between frames and before a scene loads (a replay's start).
    void restoreClock(const EngineClock& clock);
    // Called at the start of every step, with time().frameCount already the new frame's number
    // (a match recorder keeps each frame's time step). One listener at a time: the one it
    // replaces is handed back.
    std::function<void(double)> setStepListener(std::function<void(double realSeconds)> listener) {
        std::swap(stepListener_, listener);
        return listener;
    }
    // Called for every scene about to be built, after the previous one unloaded and before its
    // builder runs (a match recorder seeds the game's numbers here). One listener at a time: the
    // one it replaces is handed back.
    std::function<void(Scene&)> setSceneListener(std::function<void(Scene&)> listener) {
        std::swap(sceneListener_, listener);
        return listener;
    }

    // Scenes are registered by name; loadScene takes effect at the end of the current frame.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // The builder registered under `name`, or null (a test builds a scene with a piece left out).
    const SceneBuilder* sceneBuilder(std::string_view name) const;
    // Every registered scene's name, in order.
    std::vector<std::string> sceneNames() const;
    // Throws UnknownSceneError for an unregistered name.
    void loadScene(std::string_view name);
    // Builds and loads a scene at once, outside the frame loop (start-up and tests).
    Scene& loadSceneNow(std::string_view name);
    // Loads a scene built by this function at once, without registering it (tests).
    Scene& loadSceneNow(std::string name, const SceneBuilder& builder);
    Scene* scene() const { return scene_.get(); }
    // Real seconds the current scene took to come in: the last one's unload, its builder and its
    // create and activate hooks.
    double sceneBuildSeconds() const { return sceneBuildSeconds_; }
    // Counts the scenes built so far: it changes exactly when another scene (or the same one
    // again) is loaded, which a scene's address need not (the next can reuse the memory).
    std::uint64_t sceneSerial() const { return sceneSerial_; }
    std::string pendingScene() const { return pendingScene_; }

    // Keeps a top-level object of the scene alive across scene loads.
    void keepAcrossLoads(Object& object);
    // Destroys an object (and its subtree) at the end of this frame, or after `delay` game seconds.
    void destroy(Object& object, double delay = 0.0);

    // Delayed calls, owned by their component.
    void invoke(Component& owner, AnyOperation op, double seconds);
    void cancelInvoke(const Component& owner);
    void cancelInvoke(const Component& owner, AnyOperation op);
    bool isInvoking(const Component& owner, AnyOperation op) const;
    std::vector<PendingCall> pendingCalls() const;

    // Routines, owned by their component.
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    std::size_t runningRoutines() const;

private:
    struct Call {
        Component* owner;
        AnyOperation op;
        double due;
        std::uint64_t seq;
        bool dead = false;
    };
    struct RoutineSlot {
        Component* owner;
        Routine::Handle handle;
        std::uint64_t seq;
        long long startedFrame;
        double wakeAt = 0.0;
        bool alive = true;
        bool running = false;
    };
    struct TimedDestroy {
        Object* object;
        double due;
    };

    void runFixedSteps();
    void runFrameHooks();
    // Calls `call` for each component of hookOrder(hook) that can run when its turn comes, as a
    // walk of the whole list would: the walk goes over the live ones only until a hook switches
    // something on or starts it, and then over the rest of the whole list.
    template <class Visit>
    void walkHook(Scene& scene, std::uint8_t hook, const std::vector<Component*>& full, Visit call);
    void runDelayedCalls();
    void runRoutines();
    void runLateHooks();
    void flushDestroys();
    // Switches off (when on) and destroys every component of these objects, in tree order.
    void retire(const std::vector<Object*>& doomed);
    void applySceneChange();
    void resume(RoutineSlot& slot);
    void forgetComponent(const Component& c);
    void unloadCurrent(std::vector<std::unique_ptr<Object>>& kept);
    Scene& buildAndLoad(std::string name, const SceneBuilder& builder);

    Time time_;
    double fixedAccumulator_ = 0.0;
    Input input_;
    Random random_;
    Random drawingRandom_{0x5eed};
    std::function<void(double)> stepListener_;
    std::function<void(Scene&)> sceneListener_;
    std::unique_ptr<AudioBackend> audio_;
    Mixer mixer_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<GameServices> gameServices_;
    std::unique_ptr<Phone> phone_;
    std::unique_ptr<RewardedAds> ads_;
    std::unique_ptr<UiSystem> ui_;
    Display display_;

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    double sceneBuildSeconds_ = 0.0;

    std::vector<Call> calls_;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::uint64_t nextSeq_ = 1;
    std::vector<Object*> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    bool headless_ = false;
    // Set when a component may be due its start hook: one was registered or switched on.
    bool startPending_ = true;
    // Moves whenever a component is switched on or off or started: the live lists are stale.
    std::uint64_t liveEpoch_ = 0;
    std::uint64_t sceneSerial_ = 0;

    friend class Scene;
    friend class Component;
    friend class Object;
};

}  // namespace mt::platform
