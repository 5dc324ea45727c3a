/*
 * Runs the game frame by frame: step() sets the clock's deltas, then goes through input, fixed
 * steps, starts and updates, delayed calls, routines, late hooks, destroys and a requested scene
 * change, in that order. destroy() and loadScene() only note a request, which is carried out after
 * the hook passes. Delayed calls and routines take numbers from one shared counter, which tells a
 * pass what was added while it ran. Components leave through retire(), whether their object is
 * destroyed or the whole scene is unloaded.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <chrono>

#include "platform/Component.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalPhone.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Object.h"
#include "platform/RewardedAds.h"
#include "platform/UiSystem.h"

namespace mt::platform {

namespace {
// Due times are sums of frame deltas; this keeps a 1 s call from slipping a frame on rounding.
constexpr double kTimeEpsilon = 1e-7;
// A very slow frame at a high time scale still runs a bounded number of fixed steps.
constexpr int kMaxFixedStepsPerFrame = 64;

// Collects the object and everything below it, parents before children; setting the flags is left
// to the caller.
void markSubtree(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i) markSubtree(o.child(i), out);
}
}  // namespace

Engine::Engine()
    : audio_(std::make_unique<NullAudio>()),
      mixer_(*audio_),
      prefs_(std::make_unique<MemoryPreferenceStore>()),
      gameServices_(std::make_unique<LocalGameServices>()),
      phone_(std::make_unique<LocalPhone>()),
      ads_(std::make_unique<LocalRewardedAds>()),
      ui_(std::make_unique<UiSystem>()) {}

Engine::~Engine() {
    // At shutdown nothing is kept: kept objects get their destroy hooks like the rest.
    if (scene_) {
        Object& root = scene_->root();
        // keepAcrossLoads() flags only direct children of the root, so there is no need to look
        // deeper.
        for (std::size_t i = 0; i < root.childCount(); ++i) root.child(i).kept_ = false;
    }
    std::vector<std::unique_ptr<Object>> none;
    unloadCurrent(none);
}

void Engine::setAudio(std::unique_ptr<AudioBackend> audio) {
    audio_ = std::move(audio);
    // The mixer holds a plain pointer to the backend, so it has to be pointed at the new one
    // whenever audio_ changes.
    mixer_.rebind(*audio_);
}
void Engine::setPrefs(std::unique_ptr<PreferenceStore> prefs) {
    prefs_ = std::move(prefs);
}
void Engine::setGameServices(std::unique_ptr<GameServices> services) {
    gameServices_ = std::move(services);
}
void Engine::setPhone(std::unique_ptr<Phone> phone) {
    phone_ = std::move(phone);
}
void Engine::setAds(std::unique_ptr<RewardedAds> ads) {
    ads_ = std::move(ads);
}

std::unique_ptr<AudioBackend> Engine::swapAudio(std::unique_ptr<AudioBackend> audio) {
    std::swap(audio_, audio);
    mixer_.rebind(*audio_);
    // After the swap this is the previous backend, still alive and now owned by the caller.
    return audio;
}

void Engine::restoreClock(const EngineClock& clock) {
    time_ = clock.time;
    // The unspent part of a fixed step belongs to the clock: without it the next fixed step would
    // fall at a different moment than it would have from the saved state.
    fixedAccumulator_ = clock.fixedAccumulator;
}

void Engine::step(double realSeconds) {
    // Counted before anything else, because a routine remembers the frame it started in and is not
    // resumed again in that same frame.
    time_.frameCount++;
    if (stepListener_) stepListener_(realSeconds);
    time_.unscaledDeltaTime = realSeconds;
    time_.realTime += realSeconds;
    // At a time scale of 0 this is 0: game time stands still and delayed calls with time left stay
    // pending, while updates still run every frame.
    time_.deltaTime = realSeconds * time_.timeScale;

    input_.beginFrame();
    if (scene_) ui_->handleInput(*scene_, input_);
    runFixedSteps();
    // Game time moves on only after the fixed steps, so fixed hooks still read the previous
    // frame's time, while updates, delayed calls and routines see the new one.
    time_.time += time_.deltaTime;
    runFrameHooks();
    runDelayedCalls();
    runRoutines();
    runLateHooks();
    flushDestroys();
    applySceneChange();
}

template <class Visit>
void Engine::walkHook(Scene& scene, std::uint8_t hook, const std::vector<Component*>& full,
                      Visit call) {
    // The live list is a shortened form of the full one, and an entry's place is its index there.
    // Say the full list has five components and the live ones sit at 0 and 3. If the call at 0
    // moves the epoch, the short list is no longer relied on: the walk goes on through 1, 2, 3 and
    // 4 of the full list, testing each one just before its call.
    const std::vector<Scene::LiveEntry>& live = scene.liveOrder(hook, full, liveEpoch_);
    const std::uint64_t epoch = liveEpoch_;
    auto runs = [](const Component* c) {
        return !c->destroyed_ && c->activeNotified_ && c->started_;
    };
    // Until the epoch moves, a component left out of the live list stays unable to run (being
    // destroyed only takes away), so skipping it is what the whole walk would do.
    for (const Scene::LiveEntry& e : live) {
        if (runs(e.component)) call(e.component);
        if (liveEpoch_ == epoch) continue;
        for (std::size_t j = e.place + 1; j < full.size(); ++j) {
            if (runs(full[j])) call(full[j]);
        }
        return;
    }
}

void Engine::runFixedSteps() {
    // With 0.02 s steps and nothing left over, a frame of 0.05 s runs two steps and carries 0.01 s
    // into the next frame.
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // With nothing to run the steps only count time down: no hook can change that in between.
    const bool idle =
        !scene_ ||
        scene_
            ->liveOrder(Component::kFixedHook, scene_->hookOrder(Component::kFixedHook), liveEpoch_)
            .empty();
    while (fixedAccumulator_ >= Time::fixedDeltaTime - kTimeEpsilon) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        // The count passes the limit on the 65th round, so at most 64 steps run, which is 1.28 s
        // of game time; the rest is dropped, or a slow frame would leave even more work to the
        // next.
        if (++steps > kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;
            break;
        }
        // Idle rounds still go through the subtraction and the limit above, so the time left over
        // is the same whether or not a hook was there to run.
        if (idle) continue;
        Scene& scene = *scene_;
        const std::vector<Component*>& pass = scene.hookOrder(Component::kFixedHook);
        const Scene::Walk walk(scene);
        walkHook(scene, Component::kFixedHook, pass, [](Component* c) { c->onFixedUpdate(); });
    }
}

// Starts come first for every component switched on since the last pass, then the updates of
// this frame's list (both lists as they stood when the pass began).
void Engine::runFrameHooks() {
    if (!scene_) return;
    Scene& scene = *scene_;
    const std::vector<Component*>& updates = scene.hookOrder(Component::kUpdateHook);
    const Scene::Walk walk(scene);
    if (startPending_) {
        // Cleared before the loop, so that a request for starts made by an onStart survives until
        // the next frame's pass.
        startPending_ = false;
        for (Component* c : scene.frameOrder()) {
            if (c->destroyed_ || !c->activeNotified_ || c->started_) continue;
            // Set even when the component has no start hook, because walkHook() passes over
            // whatever has not started. The epoch moves with it, since this component can now run
            // and a live list made earlier would lack it.
            c->started_ = true;
            ++liveEpoch_;
            if (c->hooks_ & Component::kStartHook) c->onStart();
        }
    }
    // The live list is asked for after the starts, so a component started just above can get its
    // first update in this same frame.
    walkHook(scene, Component::kUpdateHook, updates, [](Component* c) { c->onUpdate(); });
}

void Engine::runLateHooks() {
    if (!scene_) return;
    Scene& scene = *scene_;
    const std::vector<Component*>& pass = scene.hookOrder(Component::kLateHook);
    const Scene::Walk walk(scene);
    walkHook(scene, Component::kLateHook, pass, [](Component* c) { c->onLateUpdate(); });
}

// Due calls fire in the order they were scheduled. A call scheduled during this pass waits
// for the next frame, even with a delay of 0; a call cancelled during the pass never fires.
void Engine::runDelayedCalls() {
    const std::uint64_t passStart = nextSeq_;
    // Time is a sum of rounded deltas: a call due at 1.0 still fires in the frame whose sum comes
    // to 0.99999999.
    const double now = time_.time + kTimeEpsilon;
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].dead || calls_[i].seq >= passStart || calls_[i].due > now) continue;
        // Marked before the call, so inside the operation isInvoking() no longer counts this one,
        // and the operation may schedule itself again.
        calls_[i].dead = true;
        Component* owner = calls_[i].owner;
        const AnyOperation op = calls_[i].op;  // the call may schedule others, moving calls_
        if (!owner->destroyed_) op(*owner);
    }
    std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

void Engine::runRoutines() {
    const std::uint64_t passStart = nextSeq_;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The slot is held by pointer, so this reference stays good when a resumed routine starts
        // another and routines_ grows.
        RoutineSlot& slot = *routines_[i];
        // A routine started in this frame has already run up to its first wait in startRoutine();
        // resuming it here would use up that wait too early.
        if (!slot.alive || slot.seq >= passStart || slot.startedFrame == time_.frameCount) continue;
        const auto& promise = slot.handle.promise();
        if (promise.waitsForTime && time_.time + kTimeEpsilon < slot.wakeAt) continue;
        resume(slot);
    }
    std::erase_if(routines_, [](const auto& s) { return !s->alive; });
}

void Engine::resume(RoutineSlot& slot) {
    // While this is set, stopRoutines() only clears alive. A coroutine must not be destroyed while
    // it is executing, so its frame is freed below, once control is back here.
    slot.running = true;
    slot.handle.resume();
    slot.running = false;
    if (!slot.alive || slot.handle.done()) {
        slot.alive = false;
        slot.handle.destroy();
        slot.handle = {};
        return;
    }
    const auto& promise = slot.handle.promise();
    // The wait counts from the current game time, not from the earlier wake time: a wait of 0.5 s
    // reached at 2.1 ends at 2.6, even if the routine was due at 2.0.
    if (promise.waitsForTime) slot.wakeAt = time_.time + promise.waitSeconds;
}

void Engine::invoke(Component& owner, AnyOperation op, double seconds) {
    if (!op.fits(owner)) {
        throw std::logic_error("delayed call of '" + std::string(op.name()) +
                               "' on a component of another class");
    }
    // A negative delay counts as 0. With a delay of 0, a call made in an update hook fires later
    // in the same frame, as the delayed calls come after the updates.
    calls_.push_back({&owner, op, time_.time + std::max(0.0, seconds), nextSeq_++});
}

void Engine::cancelInvoke(const Component& owner) {
    for (Call& c : calls_) {
        // Only marked, not erased: runDelayedCalls() may be going through calls_ by index at this
        // moment, and it removes the dead entries when it is done.
        if (c.owner == &owner) c.dead = true;
    }
}

void Engine::cancelInvoke(const Component& owner, AnyOperation op) {
    for (Call& c : calls_) {
        if (c.owner == &owner && c.op == op) c.dead = true;
    }
}

bool Engine::isInvoking(const Component& owner, AnyOperation op) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.dead && c.owner == &owner && c.op == op; });
}

std::vector<PendingCall> Engine::pendingCalls() const {
    std::vector<PendingCall> out;
    for (const Call& c : calls_) {
        if (!c.dead) out.push_back({c.owner, c.op.name(), c.due});
    }
    return out;
}

void Engine::startRoutine(Component& owner, Routine routine) {
    if (!routine || owner.destroyed_ || !owner.activeNotified_) return;  // an off object runs none
    auto slot = std::make_unique<RoutineSlot>();
    slot->owner = &owner;
    slot->handle = routine.release();
    slot->seq = nextSeq_++;
    slot->startedFrame = time_.frameCount;
    RoutineSlot& ref = *slot;
    // The slot joins the list before its first run, so that the routine can already be found and
    // stopped from within that run.
    routines_.push_back(std::move(slot));
    resume(ref);
}

void Engine::stopRoutines(const Component& owner) {
    for (auto& slot : routines_) {
        if (slot->owner != &owner || !slot->alive) continue;
        slot->alive = false;
        if (!slot->running) {
            slot->handle.destroy();
            slot->handle = {};
        }
    }
}

std::size_t Engine::runningRoutines() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->alive; }));
}

void Engine::forgetComponent(const Component& c) {
    cancelInvoke(c);
    stopRoutines(c);
}

void Engine::keepAcrossLoads(Object& object) {
    // Only a top-level object can be kept: a kept child would lose its parent.
    if (scene_ && object.parent() == &scene_->root()) object.kept_ = true;
}

void Engine::destroy(Object& object, double delay) {
    if (delay > 0.0) {
        timedDestroys_.push_back({&object, time_.time + delay});
    } else {
        destroyQueue_.push_back(&object);
    }
}

// The one way components leave: switched off first if they were on, then destroyed. Destroying
// an object and unloading its scene both come here, so both run the same hooks in one order.
void Engine::retire(const std::vector<Object*>& doomed) {
    for (Object* o : doomed) {
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            // Set before any hook runs, so a component listed twice is retired once, and
            // startRoutine() refuses a routine that its leaving hooks try to start.
            c->destroyed_ = true;
            forgetComponent(*c);
            if (c->activeNotified_) {
                c->activeNotified_ = false;
                c->onDeactivate();
            }
            c->onDestroy();
        }
    }
}

// Destroyed objects are marked, their hooks run, and only then is memory freed, once, here.
void Engine::flushDestroys() {
    const double now = time_.time + kTimeEpsilon;
    for (const TimedDestroy& t : timedDestroys_) {
        if (t.due <= now) destroyQueue_.push_back(t.object);
    }
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return t.due <= now; });

    // Leaving hooks may ask for more objects to be destroyed; those land in the emptied queue and
    // make up the next round.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<Object*> tops;
        std::vector<Object*> doomed;
        for (Object* o : batch) {
            // Queued twice, or already marked as part of an ancestor's subtree in this batch.
            if (o->destroyed_) continue;
            std::vector<Object*> subtree;
            markSubtree(*o, subtree);
            for (Object* s : subtree) s->destroyed_ = true;
            doomed.insert(doomed.end(), subtree.begin(), subtree.end());
            tops.push_back(o);
        }
        retire(doomed);
        // This reads a flag inside the objects, so it has to come before their memory is released
        // below.
        std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.object->destroyed_; });
        if (scene_) scene_->dropFreed();
        for (Object* o : tops) {
            bool insideDoomed = false;
            // If a child was queued before its parent, both are in tops. The child is skipped
            // here, because releasing the parent frees it too.
            for (Object* p = o->parent(); p; p = p->parent()) insideDoomed |= p->destroyed_;
            if (!insideDoomed && o->parent()) o->parent()->detachChild(*o).reset();
        }
    }
    std::erase_if(routines_, [](const auto& s) { return !s->alive && !s->running; });
}

void Engine::registerScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

const SceneBuilder* Engine::sceneBuilder(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

void Engine::loadScene(std::string_view name) {
    // An unknown name is reported to the caller at once, not at the end of the frame. Of several
    // requests in one frame the last one wins.
    if (!hasScene(name)) throw UnknownSceneError("unknown scene '" + std::string(name) + "'");
    pendingScene_ = std::string(name);
}

Scene& Engine::loadSceneNow(std::string_view name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw UnknownSceneError("unknown scene '" + std::string(name) + "'");
    // A copy, so the function being run stays intact if the builder registers a scene under the
    // same name.
    SceneBuilder builder = it->second;
    return buildAndLoad(std::string(name), builder);
}

Scene& Engine::loadSceneNow(std::string name, const SceneBuilder& builder) {
    return buildAndLoad(std::move(name), builder);
}

void Engine::applySceneChange() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    // An empty name means no request, and a moved-from string need not be empty. Clearing it
    // before the load also lets the new scene request another one while it is being built.
    pendingScene_.clear();
    loadSceneNow(name);
}

void Engine::unloadCurrent(std::vector<std::unique_ptr<Object>>& kept) {
    if (!scene_) return;
    Object& root = scene_->root();
    for (std::size_t i = 0; i < root.childCount();) {
        if (root.child(i).kept_ && !root.child(i).destroyed_) {
            // The index stays put after a detach, because the next child has moved into this
            // place.
            kept.push_back(root.detachChild(root.child(i)));
        } else {
            ++i;
        }
    }
    std::vector<Object*> keptObjects;
    // Whole subtrees are gathered, since a pending destroy may name an object below a kept one and
    // has to outlast the load as well.
    for (auto& k : kept) markSubtree(*k, keptObjects);
    auto isKept = [&](Object* o) {
        return std::find(keptObjects.begin(), keptObjects.end(), o) != keptObjects.end();
    };
    std::vector<Object*> all;
    markSubtree(root, all);
    // Every object is marked before the first hook runs, so no hook finds a part of the old scene
    // that still looks alive.
    for (Object* o : all) o->destroyed_ = true;
    retire(all);
    std::erase_if(destroyQueue_, [&](Object* o) { return !isKept(o); });
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return !isKept(t.object); });
    std::erase_if(calls_, [](const Call& c) { return c.dead; });
    std::erase_if(routines_, [](const auto& s) { return !s->alive; });
    ui_->forgetScene();
    scene_.reset();
}

Scene& Engine::buildAndLoad(std::string name, const SceneBuilder& builder) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<Object>> kept;
    unloadCurrent(kept);
    scene_ = std::make_unique<Scene>(*this, std::move(name));
    ++sceneSerial_;
    // The listener gets the scene while it is still empty: kept objects and the builder's own come
    // after.
    if (sceneListener_) sceneListener_(*scene_);
    for (auto& k : kept) scene_->root().addChild(std::move(k));
    try {
        builder(*scene_);
        scene_->load();
    } catch (const SceneDataError&) {
        // A scene that lacks what a component needs stops here: none of it runs a frame.
        std::vector<std::unique_ptr<Object>> none;
        unloadCurrent(none);
        // A scene change requested during the failed build is dropped with it. The engine is left
        // without a scene, which step() allows for.
        pendingScene_.clear();
        throw;
    }
    sceneBuildSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return *scene_;
}

}  // namespace mt::platform
