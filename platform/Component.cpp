#include "platform/Component.h"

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
    setFrameHooks(wanted ? std::uint8_t(hooks_ | (hook & overridden_))
                         : std::uint8_t(hooks_ & ~hook));
}

void Component::setFrameHooks(std::uint8_t hooks) {
    if (hooks == hooks_) return;
    const bool gained = (hooks & ~hooks_) != 0;
    hooks_ = hooks;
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
    return object_ && !destroyed_ && object_->activeInHierarchy();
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
