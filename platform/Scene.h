#pragma once
// One loaded scene: a hidden root object, the registry of its components, and templates.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace mt::platform {

class Component;
class Engine;

// A template builds a fresh object tree; copying it into the scene calls it.
using Template = std::function<std::unique_ptr<Object>()>;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    // The hidden root; a scene builder adds the scene's objects as its children.
    Object& root() const { return *root_; }
    // True once the create and activate hooks of the built scene have run.
    bool loaded() const { return loaded_; }

    // An object by path from the root ("Canvas/Pause Panel"); null when missing.
    Object* find(std::string_view path) const { return root_->find(path); }
    // The first component of type T anywhere in the scene, switched-off objects included. The
    // answer is kept until a T joins the tree, the answer itself leaves it, or anything moves in
    // it: a scene being built looks up its peers once per kind, not once per component added.
    template <class T>
    T* findComponent() const {
        const void* key = &KindKey<T>::id;
        if (auto it = found_.find(key); it != found_.end())
            return static_cast<T*>(it->second.first);
        Component* firstComponent = nullptr;
        std::size_t firstAt = 0;
        forEachKindOf<T>(
            [&](const std::vector<Component*>& members, const std::vector<std::size_t>& places) {
                if (!firstComponent || places.front() < firstAt) {
                    firstComponent = members.front();
                    firstAt = places.front();
                }
            });
        T* first = firstComponent ? ComponentAs<T>(firstComponent) : nullptr;
        found_.emplace(key, Found{first, firstComponent, &IsA<T>});
        return first;
    }
    // Every component of type T in tree order, switched-off objects included.
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<std::pair<std::size_t, T*>> placed;
        forEachKindOf<T>(
            [&](const std::vector<Component*>& members, const std::vector<std::size_t>& places) {
                for (std::size_t i = 0; i < members.size(); ++i)
                    placed.push_back({places[i], ComponentAs<T>(members[i])});
            });
        std::sort(placed.begin(), placed.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> out;
        out.reserve(placed.size());
        for (const auto& [place, c] : placed) out.push_back(c);
        return out;
    }

    // Puts a freshly built tree under `parent` (the root when null): its components are
    // created, then activated if the tree is active in the hierarchy.
    Object& instantiate(std::unique_ptr<Object> tree, Object* parent = nullptr);
    Object& instantiate(const Template& make, Object* parent = nullptr);

    // Components in the order their per-frame hooks run (execution order, then creation): those
    // with any per-frame hook left to walk (in a headless engine, none that only feed drawing).
    const std::vector<Component*>& frameOrder();
    // The part of frameOrder() that has this hook.
    const std::vector<Component*>& hookOrder(std::uint8_t hook);
    // Every registered component in creation order.
    const std::vector<Component*>& components() const { return components_; }

private:
    friend class Object;
    friend class Engine;
    friend class Component;

    void rebuildFrameOrder();
    // The entries of hookOrder(hook) that can run now (switched on, started, not destroyed), each
    // with its place in hookOrder(hook); rebuilt when the engine's live epoch or the order moved.
    struct LiveEntry {
        Component* component;
        std::size_t place;
    };
    const std::vector<LiveEntry>& liveOrder(std::uint8_t hook, const std::vector<Component*>& full,
                                            std::uint64_t epoch);
    // While the engine walks one of the lists above, they are not rebuilt under it: what a hook
    // adds joins from the next pass on.
    struct Walk {
        explicit Walk(Scene& s) : scene(s) { ++scene.walks_; }
        ~Walk() { --scene.walks_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        Scene& scene;
    };

    void load();
    void createTree(Object& tree);
    void registerComponent(Component& c);
    void syncActivation(Object& object);
    void dropFreed();
    // Forgets what findComponent kept about a tree that is taken out: nothing when all of it was
    // destroyed (dropFreed has already let go of it), else everything.
    void treeLost(const Object& tree);
    // Forgets the kept answers of findComponent: something left the tree or moved in it.
    void treeChanged() {
        found_.clear();
        classes_.valid = false;
    }
    // Forgets the kept answers a component that joins the tree may change: those of its kinds.
    void componentGained(Component& c);
    // The same for every component of a tree that joins.
    void treeGained(Object& tree);

    Engine* engine_;
    std::string name_;
    std::unique_ptr<Object> root_;
    bool loaded_ = false;
    std::vector<Component*> components_;
    std::vector<Component*> frameOrder_;
    std::vector<Component*> updateOrder_;
    std::vector<Component*> fixedOrder_;
    std::vector<Component*> lateOrder_;
    bool frameOrderDirty_ = true;
    int walks_ = 0;
    // Counts the rebuilds of the lists above.
    std::uint64_t frameOrderBuilds_ = 0;
    struct LiveList {
        std::vector<LiveEntry> entries;
        std::uint64_t epoch = 0;
        std::uint64_t builds = 0;
        bool valid = false;
    };
    LiveList live_[3];  // update, fixed, late
    // One address per kind, a cheaper key than the kind's type_info (hashed and compared by name).
    template <class T>
    struct KindKey {
        static constexpr char id = 0;
    };
    // Whether components of one class are Ts, found out once per class and kind: a cast that
    // fails walks the class's whole ancestry comparing names.
    template <class T>
    bool isA(const std::type_info& type, Component* sample) const {
        const auto [it, fresh] = kinship_.try_emplace({&type, &KindKey<T>::id}, false);
        if (fresh) it->second = ComponentAs<T>(sample) != nullptr;
        return it->second;
    }
    template <class T>
    static bool IsA(const Scene& scene, Component* c) {
        const Component& component = *c;
        return scene.isA<T>(typeid(component), c);
    }
    // Calls `visit` with the members of each class of component in the tree that is a T, and
    // their places in tree order.
    template <class T, class Visit>
    void forEachKindOf(Visit&& visit) const {
        indexClasses();
        for (const Members& m : classes_.members) {
            if (isA<T>(*m.type, m.components.front())) visit(m.components, m.places);
        }
    }
    // The tree's components grouped by class, built when first asked after a change.
    struct Members {
        const std::type_info* type;
        std::vector<Component*> components;
        std::vector<std::size_t> places;
    };
    struct ClassIndex {
        bool valid = false;
        std::vector<Members> members;
        std::unordered_map<const std::type_info*, std::size_t> slot;
    };
    void indexClasses() const;
    struct KinshipKey {
        const std::type_info* type;
        const void* kind;
        bool operator==(const KinshipKey&) const = default;
    };
    struct KinshipHash {
        std::size_t operator()(const KinshipKey& k) const {
            return std::hash<const void*>()(k.type) * 31u ^ std::hash<const void*>()(k.kind);
        }
    };
    // A kept answer of findComponent, with the test whether a component is of its kind.
    struct Found {
        void* first;
        Component* component;
        bool (*is)(const Scene&, Component*);
    };
    mutable std::unordered_map<const void*, Found> found_;
    mutable std::unordered_map<KinshipKey, bool, KinshipHash> kinship_;
    mutable ClassIndex classes_;
};

template <class T>
T& Component::requireComponent() const {
    if (T* t = scene().findComponent<T>()) return *t;
    missingLink(AClass(typeid(T)) + " in the scene");
}

}  // namespace mt::platform
