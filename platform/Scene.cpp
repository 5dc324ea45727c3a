/*
 * Runs one scene's components: it registers and creates those of a tree, reports activation
 * changes to them, and keeps the sorted lists the per-frame hooks are walked from. A tree is
 * always registered and created before its activation is synced, since syncActivation passes over
 * components that are not created. The frame lists are rebuilt on demand behind a dirty flag, and
 * the live lists are derived from them. Separately, classes_ and found_ hold what findComponent
 * and findComponents work out about the tree, and have to be told when the tree gains, loses or
 * moves something.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace mt::platform {

Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), root_(std::make_unique<Object>("")) {
    root_->ownerScene_ = this;
}

Scene::~Scene() = default;

Object& Scene::instantiate(std::unique_ptr<Object> tree, Object* parent) {
    return (parent ? *parent : *root_).addChild(std::move(tree));
}

Object& Scene::instantiate(const Template& make, Object* parent) {
    return instantiate(make(), parent);
}

const std::vector<Component*>& Scene::frameOrder() {
    // During a walk the old list is handed out even when it is out of date. The flag stays set, so
    // the first call after the walk rebuilds it.
    if (frameOrderDirty_ && walks_ == 0) rebuildFrameOrder();
    return frameOrder_;
}

const std::vector<Component*>& Scene::hookOrder(std::uint8_t hook) {
    if (frameOrderDirty_ && walks_ == 0) rebuildFrameOrder();
    switch (hook) {
        case Component::kUpdateHook:
            return updateOrder_;
        case Component::kFixedHook:
            return fixedOrder_;
        case Component::kLateHook:
            return lateOrder_;
        default:
            return frameOrder_;
    }
}

void Scene::rebuildFrameOrder() {
    const bool headless = engine_->headless();
    frameOrder_.clear();
    for (Component* c : components_) {
        // Destroyed components stay in components_ until dropFreed, so they have to be left out
        // here.
        if (c->destroyed_ || c->hooks_ == 0 || (headless && c->drawingOnly_)) continue;
        frameOrder_.push_back(c);
    }
    // components_ is in registration order and the sort is stable, so equal execution orders keep
    // it: A(5), B(0), C(0) becomes B, C, A.
    std::stable_sort(frameOrder_.begin(), frameOrder_.end(), [](Component* a, Component* b) {
        return a->executionOrder() < b->executionOrder();
    });
    updateOrder_.clear();
    fixedOrder_.clear();
    lateOrder_.clear();
    for (Component* c : frameOrder_) {
        if (c->hooks_ & Component::kUpdateHook) updateOrder_.push_back(c);
        if (c->hooks_ & Component::kFixedHook) fixedOrder_.push_back(c);
        if (c->hooks_ & Component::kLateHook) lateOrder_.push_back(c);
    }
    frameOrderDirty_ = false;
    ++frameOrderBuilds_;
}

// Filters `full`, which must be hookOrder(hook), down to what can run now. The place is the index
// in `full`: of A, B, C with B not started, the result is A at 0 and C at 2.
const std::vector<Scene::LiveEntry>& Scene::liveOrder(std::uint8_t hook,
                                                      const std::vector<Component*>& full,
                                                      std::uint64_t epoch) {
    LiveList& live = live_[hook == Component::kUpdateHook  ? 0
                           : hook == Component::kFixedHook ? 1
                                                           : 2];
    // The epoch moves when a component is switched on or off, the build count when the underlying
    // list was rebuilt. Either one makes the kept entries stale.
    if (live.valid && live.epoch == epoch && live.builds == frameOrderBuilds_) return live.entries;
    live.entries.clear();
    for (std::size_t i = 0; i < full.size(); ++i) {
        Component* c = full[i];
        if (!c->destroyed_ && c->activeNotified_ && c->started_) live.entries.push_back({c, i});
    }
    live.epoch = epoch;
    live.builds = frameOrderBuilds_;
    live.valid = true;
    return live.entries;
}

void Scene::load() {
    // Set before the hooks run, so a hook that asks loaded() already gets true.
    loaded_ = true;
    createTree(*root_);
    syncActivation(*root_);
}

// Registers and creates every component of the tree that is not created yet, in tree order.
// Registration comes first for the whole tree, so a create hook can find any peer.
void Scene::createTree(Object& tree) {
    std::vector<Component*> fresh;
    auto gather = [&](auto& self, Object& o) -> void {
        for (auto& c : o.components_) {
            // A component that is created and already registered is passed over; a second entry in
            // components_ would run its hooks twice a frame.
            if (!c->created_) {
                registerComponent(*c);
                fresh.push_back(c.get());
            } else if (std::find(components_.begin(), components_.end(), c.get()) ==
                       components_.end()) {
                registerComponent(*c);  // a kept object arriving from the previous scene
            }
        }
        for (auto& ch : o.children_) self(self, *ch);
    };
    gather(gather, tree);
    // All are marked before the first hook runs, so a hook that leads back into createTree does
    // not gather them again. An earlier hook may destroy a later component, hence the test below.
    for (Component* c : fresh) c->created_ = true;
    for (Component* c : fresh) {
        if (!c->destroyed_) c->onCreate();
    }
}

void Scene::registerComponent(Component& c) {
    components_.push_back(&c);
    c.engine_ = engine_;
    frameOrderDirty_ = true;
    engine_->startPending_ = true;
}

// Brings the hooks of `object`'s subtree in line with its active state. Any hook may switch
// objects on or off again; after each one the state is checked anew, and a propagation that a
// nested change undid stops at once (the nested change has already brought things in line).
void Scene::syncActivation(Object& object) {
    const bool want = object.activeInHierarchy();
    // Walked by index, with the size read anew each time, because a hook may add components and
    // move the vector's storage.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (object.activeInHierarchy() != want || object.destroyed_) return;
        Component* c = object.components_[i].get();
        if (c->destroyed_ || !c->created_ || c->activeNotified_ == want) continue;
        // Noted before the hook is called, so a nested sync sees this change as already reported
        // and does not report it twice.
        c->activeNotified_ = want;
        ++engine_->liveEpoch_;
        if (want) {
            if (!c->started_) engine_->startPending_ = true;
            c->onActivate();
        } else {
            engine_->stopRoutines(*c);
            c->onDeactivate();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        if (object.activeInHierarchy() != want || object.destroyed_) return;
        Object& child = *object.children_[i];
        // A child switched off itself had nothing active below it, and gains nothing now.
        if (!child.activeSelf_) continue;
        syncActivation(child);
    }
}

void Scene::componentGained(Component& c) {
    classes_.valid = false;
    // Asks each kept answer whether `c` is of its kind. A kept null for that kind goes too, since
    // there is now something to find.
    std::erase_if(found_, [&](const auto& entry) { return entry.second.is(*this, &c); });
}

void Scene::indexClasses() const {
    if (classes_.valid) return;
    for (Members& m : classes_.members) {
        m.components.clear();
        m.places.clear();
    }
    // Places count through the whole tree, across classes: a root with A and B and a child with
    // another A gives A the places 0 and 2, and B the place 1. That lets findComponent compare
    // classes by their first place.
    std::size_t place = 0;
    auto walk = [&](auto& self, const Object& o) -> void {
        for (const auto& c : o.components_) {
            const Component& component = *c;
            const std::type_info& type = typeid(component);
            auto [it, fresh] = classes_.slot.try_emplace(&type, classes_.members.size());
            if (fresh) classes_.members.push_back({&type, {}, {}});
            Members& m = classes_.members[it->second];
            m.components.push_back(c.get());
            m.places.push_back(place++);
        }
        for (const auto& ch : o.children_) self(self, *ch);
    };
    walk(walk, *root_);
    // A class with no member left keeps its slot, but is not visited.
    std::erase_if(classes_.members, [](const Members& m) { return m.components.empty(); });
    // Erasing moved the later classes down, so the indexes in slot no longer hold.
    classes_.slot.clear();
    for (std::size_t i = 0; i < classes_.members.size(); ++i)
        classes_.slot.emplace(classes_.members[i].type, i);
    classes_.valid = true;
}

void Scene::treeGained(Object& tree) {
    classes_.valid = false;
    if (found_.empty()) return;
    for (auto& c : tree.components_) componentGained(*c);
    for (auto& ch : tree.children_) treeGained(*ch);
}

// The destroyed components leave the tree right after this: what findComponent kept about them
// goes, the rest stays true (taking out a later T never changes which one comes first).
void Scene::dropFreed() {
    // Must run while the components still exist, as each step reads destroyed_. A kept null answer
    // stays, because taking something out cannot make a match appear.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(found_, [](const auto& entry) {
        return entry.second.component && entry.second.component->destroyed_;
    });
    // The index is thinned out rather than rebuilt. Gaps in the places do no harm, as only their
    // order counts: 0, 2, 5 without the middle one is 0, 5.
    if (classes_.valid) {
        for (Members& m : classes_.members) {
            for (std::size_t i = 0; i < m.components.size();) {
                if (m.components[i]->destroyed_) {
                    m.components.erase(m.components.begin() + std::ptrdiff_t(i));
                    m.places.erase(m.places.begin() + std::ptrdiff_t(i));
                } else {
                    ++i;
                }
            }
        }
        std::erase_if(classes_.members, [](const Members& m) { return m.components.empty(); });
        classes_.slot.clear();
        for (std::size_t i = 0; i < classes_.members.size(); ++i)
            classes_.slot.emplace(classes_.members[i].type, i);
    }
    frameOrderDirty_ = true;
}

void Scene::treeLost(const Object& tree) {
    auto allDestroyed = [](auto& self, const Object& o) -> bool {
        for (const auto& c : o.components_) {
            if (!c->destroyed_) return false;
        }
        for (const auto& ch : o.children_) {
            if (!self(self, *ch)) return false;
        }
        return true;
    };
    if (!allDestroyed(allDestroyed, tree)) treeChanged();
}

}  // namespace mt::platform
