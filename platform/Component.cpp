/*
 * Ties a component to its object, scene and engine, and keeps the set of per-frame hooks that the
 * frame loop walks for it. Changing that set marks the scene's walk order as out of date, and a
 * base hook that gets called takes itself out. Delayed calls and routines are stored by the engine
 * under their owner, so the methods for them just pass on. A failed lookup ends in an exception
 * whose text names the scene, the object and the class.
 */
#include "platform/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt::platform {

Component::~Component() = default;

// The base hooks do nothing, so a component that reaches one does not override it: it leaves
// the walk of that hook.
void Component::onStart() {
    wantFrameHook(kStartHook, false);
}
void Component::onUpdate() {
    wantFrameHook(kUpdateHook, false);
}
void Component::onFixedUpdate() {
    wantFrameHook(kFixedHook, false);
}
void Component::onLateUpdate() {
    wantFrameHook(kLateHook, false);
}

void Component::wantFrameHook(Hook hook, bool wanted) {
    // Switching on is masked by overridden_, so a hook outside that set stays out of the walk even
    // when asked for.
    setFrameHooks(wanted ? std::uint8_t(hooks_ | (hook & overridden_))
                         : std::uint8_t(hooks_ & ~hook));
}

void Component::setFrameHooks(std::uint8_t hooks) {
    if (hooks == hooks_) return;
    const bool gained = (hooks & ~hooks_) != 0;
    hooks_ = hooks;
    // In a constructor there is no object yet: the bits are stored and no scene needs telling.
    if (!object_) return;
    if (Scene* s = object_->scene()) {
        s->frameOrderDirty_ = true;
        // A component that joins the walk late still starts before its first frame hook.
        if (gained && !started_) s->engine().startPending_ = true;
    }
}

Scene& Component::scene() const {
    return *object_->scene();
}

Engine& Component::engine() const {
    return engine_ ? *engine_ : object_->scene()->engine();
}

bool Component::isActiveAndEnabled() const {
    // destroyed_ is set before the leaving hooks run, so this is already false inside them.
    return object_ && !destroyed_ && object_->activeInHierarchy();
}

std::string Component::ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free; when it fails, the raw type name
    // is used.
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && plain ? plain.get() : type.name();
    // Namespaces say nothing a reader needs: "mt::platform::UiText" reads "UiText".
    for (auto colons = name.find("::"); colons != std::string::npos; colons = name.find("::"))
        name.erase(0, colons + 2);
    return name;
}

std::string Component::AClass(const std::type_info& type) {
    const std::string name = ClassName(type);
    const bool vowel =
        !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

void Component::missingLink(const std::string& needs) const {
    // The object or its scene may be null here; an empty text then takes the place of the name.
    const std::string scene = object_ && object_->scene() ? object_->scene()->name() : "";
    throw SceneDataError("scene '" + scene + "': '" + (object_ ? object_->path() : "") + "' (" +
                         className() + ") needs " + needs);
}

Object& Component::requireChild(std::string_view path) const {
    if (Object* o = object().find(path)) return *o;
    missingLink("a child '" + std::string(path) + "'");
}

void Component::invoke(AnyOperation op, double seconds) {
    engine().invoke(*this, op, seconds);
}

void Component::cancelInvoke() {
    engine().cancelInvoke(*this);
}

void Component::cancelInvoke(AnyOperation op) {
    engine().cancelInvoke(*this, op);
}

bool Component::isInvoking(AnyOperation op) const {
    return engine().isInvoking(*this, op);
}

void Component::startRoutine(Routine routine) {
    engine().startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    engine().stopRoutines(*this);
}

}  // namespace mt::platform
