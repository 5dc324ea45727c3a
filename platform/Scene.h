#pragma once
// One loaded scene: a hidden root object, the registry of its components, and templates.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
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
    // answer is kept until the tree changes (an object or component added, taken out or freed).
    template <class T>
    T* findComponent() const {
        const std::type_index key(typeid(T));
        if (auto it = found_.find(key); it != found_.end()) return static_cast<T*>(it->second);
        auto all = root_->getComponentsInChildren<T>();
        T* first = all.empty() ? nullptr : all.front();
        found_.emplace(key, first);
        return first;
    }
    // Every component of type T in tree order, switched-off objects included.
    template <class T>
    std::vector<T*> findComponents() const {
        return root_->getComponentsInChildren<T>();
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
    // Forgets the kept answers of findComponent: the tree has changed.
    void treeChanged() { found_.clear(); }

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
    mutable std::unordered_map<std::type_index, void*> found_;
};

template <class T>
T& Component::requireComponent() const {
    if (T* t = scene().findComponent<T>()) return *t;
    missingLink(AClass(typeid(T)) + " in the scene");
}

}  // namespace mt::platform
