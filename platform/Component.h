#pragma once
// The base of every behaviour: lifecycle hooks, delayed calls of typed operations and routines.

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/Operation.h"
#include "platform/Routine.h"

namespace mt::platform {

// The engine's own kinds of data component, told apart without a cast: drawing looks at every
// component of the scene in every frame.
enum class ComponentKind : std::uint8_t {
    Other,
    Sprite,
    WorldLink,
    WorldText,
    UiText,
    Particles,
    Canvas,
    Camera,
    UiRect,
    UiImage,
    UiButton,
};

// The kind of an engine component class, set beside each class; Other for the rest.
template <class T>
inline constexpr ComponentKind kComponentKindOf = ComponentKind::Other;

class Engine;
class Object;
class Scene;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Once, after every object of the scene (or of the copied template) exists.
    virtual void onCreate() {}
    // Whenever the object becomes active in the hierarchy, also at load for objects that start on.
    virtual void onActivate() {}
    // Whenever the object stops being active in the hierarchy.
    virtual void onDeactivate() {}
    // Once, before the first frame update of this component.
    virtual void onStart();
    // Every frame while active.
    virtual void onUpdate();
    // Every fixed step (0.02 game seconds) while active.
    virtual void onFixedUpdate();
    // Every frame while active, after all updates, delayed calls and routines.
    virtual void onLateUpdate();
    // Once, just before the component is freed.
    virtual void onDestroy() {}
    // Per-class order of the per-frame hooks across objects; lower runs first.
    virtual int executionOrder() const { return 0; }

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    // True when the component's object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Calls `op` on this component after `seconds` of game time. The operation is one of this
    // component's class (MT_OPERATION); one of another class is a logic error, thrown here.
    void invoke(AnyOperation op, double seconds);
    // Cancels every pending delayed call of this component.
    void cancelInvoke();
    // Cancels the pending delayed calls of `op` on this component.
    void cancelInvoke(AnyOperation op);
    bool isInvoking(AnyOperation op) const;

    // Links a component cannot work without, looked up once in its create hook. Each stops the
    // scene (SceneDataError, the scene unloaded) with a message naming the scene, this object
    // and its class, and the missing piece. Defined in Object.h and (the first) Scene.h.
    //
    // The component of type T anywhere in the scene (the first, as findComponent).
    template <class T>
    T& requireComponent() const;
    // The component of type T on this object.
    template <class T>
    T& requireOwnComponent() const;
    // A descendant of this object by a path of child names ("Battle/Frame/Player 1 HP").
    Object& requireChild(std::string_view path) const;
    // The component of type T on a descendant of this object.
    template <class T>
    T& requireChild(std::string_view path) const;
    // The class name of T, and of this component, as messages show them ("PanelWinBehaviour").
    static std::string ClassName(const std::type_info& type);
    std::string className() const { return ClassName(typeid(*this)); }
    // "a MapBehaviour", "an Animator".
    static std::string AClass(const std::type_info& type);
    // Stops the scene: `needs` is what this component lacks ("a MapBehaviour in the scene").
    [[noreturn]] void missingLink(const std::string& needs) const;

    // Starts a routine owned by this component; it runs at once up to its first wait.
    void startRoutine(Routine routine);
    // Stops every routine of this component.
    void stopAllRoutines();

    bool destroyed() const { return destroyed_; }

    // The per-frame hooks, as bits of a set.
    enum Hook : std::uint8_t {
        kStartHook = 1,
        kUpdateHook = 2,
        kFixedHook = 4,
        kLateHook = 8,
        kAllHooks = 15,
    };
    // The per-frame hooks the frame loop walks for this component. A hook the component does not
    // override leaves the set the first time the loop calls it, so only real work is walked.
    std::uint8_t frameHooks() const { return hooks_; }
    // False for plain data components (pictures, texts, rectangles) that never use the per-frame
    // hooks; the frame loop then skips them.
    bool wantsFrameHooks() const { return hooks_ != 0; }
    // True for a component whose per-frame hooks only feed drawing; a headless engine never
    // walks them (their create, activate and destroy hooks still run).
    bool drawingOnly() const { return drawingOnly_; }
    // Which of the engine's data components this is (Other for every other class).
    ComponentKind kind() const { return kind_; }

protected:
    // Called in the constructor of a component that only holds data for others to read.
    void skipFrameHooks() { setFrameHooks(0); }
    // Called in the constructor of a component whose per-frame work only changes what is drawn
    // (positions of pictures, texts, faces): a match plays the same without it.
    void onlyFeedsDrawing() { drawingOnly_ = true; }
    // Called in the constructor of each of the engine's data components.
    void setKind(ComponentKind kind) { kind_ = kind; }
    // Puts a per-frame hook in or out of the walk, for a component that knows it has nothing to
    // do for a while (an animator without states).
    void wantFrameHook(Hook hook, bool wanted);

private:
    friend class Object;
    void setFrameHooks(std::uint8_t hooks);

    friend class Scene;
    friend class Engine;

    Object* object_ = nullptr;
    // Set when the component joins a scene; the engine stays the same across scene loads.
    Engine* engine_ = nullptr;
    bool created_ = false;
    bool activeNotified_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool drawingOnly_ = false;
    ComponentKind kind_ = ComponentKind::Other;
    std::uint8_t hooks_ = kAllHooks;
    std::uint8_t overridden_ = kAllHooks;  // the hooks the component's class overrides
};

// The component as a T, or null: by its kind for the engine's data components, else by a cast.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (kComponentKindOf<T> != ComponentKind::Other) {
        return c->kind() == kComponentKindOf<T> ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace mt::platform
