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

void Component::onlyFeedsDrawing(bool only) {
    if (drawingOnly_ == only) return;
    drawingOnly_ = only;
    if (Scene* s = object_ ? object_->scene() : nullptr) s->frameOrderDirty_ = true;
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

void Component::registerOperation(std::string name, std::function<void()> op) {
    operations_[std::move(name)] = std::move(op);
}

bool Component::callOperation(std::string_view name) {
    auto it = operations_.find(std::string(name));
    if (it == operations_.end()) return false;
    auto op = it->second;  // the operation may register others while it runs
    op();
    return true;
}

bool Component::hasOperation(std::string_view name) const {
    return operations_.count(std::string(name)) > 0;
}

void Component::invoke(std::string name, double seconds) {
    engine().invoke(*this, std::move(name), seconds);
}

void Component::cancelInvoke() {
    engine().cancelInvoke(*this);
}

void Component::cancelInvoke(std::string_view name) {
    engine().cancelInvoke(*this, name);
}

bool Component::isInvoking(std::string_view name) const {
    return engine().isInvoking(*this, name);
}

void Component::startRoutine(Routine routine) {
    engine().startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    engine().stopRoutines(*this);
}

}  // namespace mt::platform
