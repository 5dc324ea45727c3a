#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt::platform {

Component::~Component() = default;

Scene& Component::scene() const {
    return *object_->scene();
}

Engine& Component::engine() const {
    return object_->scene()->engine();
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
