#pragma once
// A named node of the scene tree: ordered children, an active flag, a transform and components.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

class Component;
class Scene;

// A scene that lacks what a component needs of it (a named child the builder was to make): a
// fault of the scene's data or builder, named plainly instead of a silent null later on.
class SceneDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The parent, or null for a scene's root and for a detached tree.
    Object* parent() const { return parent_; }
    // The scene this object is part of, or null while it is detached.
    Scene* scene() const;

    // Appends a child at the end of the child list and returns it.
    Object& addChild(std::unique_ptr<Object> child);
    // Creates an empty child with this name.
    Object& createChild(std::string name);
    // Inserts a child so that it ends at `index` of the child list (at the end when `index` is
    // past it) and returns it.
    Object& insertChild(std::unique_ptr<Object> child, std::size_t index);
    // Takes a child out of this object, handing over ownership.
    std::unique_ptr<Object> detachChild(Object& child);
    // Takes a component out of this object, handing over ownership, while it is not created yet
    // (a builder's tree before its scene loads); null when it is not here or already created. It
    // still names this object as its own, for a builder's binding that points at it.
    std::unique_ptr<Component> detachComponent(Component& component);
    // Moves this object under `newParent` so that it ends at `index` of its children (at the end
    // when `index` is past it). Its components keep their state: nothing is created again, only
    // the activation follows the new place. Moving within the same parent reorders it. Does
    // nothing for a root, a destroyed object, or a parent inside this object's own subtree.
    void setParent(Object& newParent, std::size_t index = static_cast<std::size_t>(-1));
    // This object's place among its parent's children; 0 for a root.
    std::size_t siblingIndex() const;
    std::size_t childCount() const { return children_.size(); }
    Object& child(std::size_t index) const { return *children_.at(index); }
    // A direct child by name, switched off or not; null when there is none.
    Object* findChild(std::string_view name) const;
    // A direct child the caller cannot do without; throws SceneDataError naming this object and
    // the missing child. Meant for create hooks, which look their children up once.
    Object& requireChild(std::string_view name) const;
    // A descendant by a path of child names separated by '/'; null when any step is missing.
    Object* find(std::string_view path) const;
    // The path of names from the scene's root to this object ("Gameplay Screen/Player HUD").
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    // True when this object and all of its ancestors are switched on.
    bool activeInHierarchy() const;
    // Switches the object on or off; the activate and deactivate hooks run at once.
    void setActive(bool active);

    // Position relative to the parent; the world position adds the parents' positions.
    Vec3 localPosition;
    // Scale of this object's own pictures.
    Vec2 localScale{1.0f, 1.0f};
    Vec3 position() const;
    void setPosition(Vec3 world);

    // Adds a component; on an object of a loaded scene its create hook runs at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attachComponent(std::move(owned), overriddenHooks<T>());
        return ref;
    }
    // The first component of type T on this object, or null.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (T* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    // The first component of type T on this object; throws SceneDataError when there is none.
    template <class T>
    T& requireComponent(std::string_view what) const {
        if (T* t = getComponent<T>()) return *t;
        throw dataError("has no " + std::string(what) + " (" + Component::AClass(typeid(T)) + ")");
    }
    // Every component of type T on this object and its descendants, switched off ones included.
    template <class T>
    std::vector<T*> getComponentsInChildren() const {
        std::vector<T*> out;
        collect<T>(out);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // True once the object has been destroyed (marked for freeing).
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Engine;

    template <class T>
    void collect(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
        }
        for (const auto& ch : children_) ch->collect<T>(out);
    }
    void attachComponent(std::unique_ptr<Component> component, std::uint8_t hooks);
    // "scene 'menu': 'Canvas/Panel' " + what: the error a missing piece of this object stops with.
    SceneDataError dataError(const std::string& what) const;
    // The per-frame hooks T (or a class between it and Component) overrides: a member inherited
    // from Component keeps Component's member-pointer type.
    template <class T>
    static constexpr std::uint8_t overriddenHooks();

    std::string name_;
    Object* parent_ = nullptr;
    Scene* ownerScene_ = nullptr;  // set on a scene's root only
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool kept_ = false;  // survives scene loads
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
constexpr std::uint8_t Object::overriddenHooks() {
    using Hook = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::onStart), Hook>) hooks |= Component::kStartHook;
    if constexpr (!std::is_same_v<decltype(&T::onUpdate), Hook>) hooks |= Component::kUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::onFixedUpdate), Hook>)
        hooks |= Component::kFixedHook;
    if constexpr (!std::is_same_v<decltype(&T::onLateUpdate), Hook>) hooks |= Component::kLateHook;
    return hooks;
}

template <class T>
T& Component::requireOwnComponent() const {
    if (T* t = object().getComponent<T>()) return *t;
    missingLink(AClass(typeid(T)) + " on its own object");
}

template <class T>
T& Component::requireChild(std::string_view path) const {
    Object& child = requireChild(path);
    if (T* t = child.getComponent<T>()) return *t;
    missingLink(AClass(typeid(T)) + " on its child '" + std::string(path) + "'");
}

}  // namespace mt::platform
