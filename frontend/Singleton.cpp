#include "frontend/Singleton.h"

#include "core/RunState.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt {

namespace {

// The live copy of the current run, or null.
struct LiveSingleton {
    Singleton* instance = nullptr;
};

}  // namespace

Singleton*& Singleton::instance() {
    return RunState::Current().part<LiveSingleton>().instance;
}

void Singleton::onCreate() {
    if (instance() != nullptr && instance() != this) {
        engine().destroy(object());
        return;
    }
    instance() = this;
    engine().keepAcrossLoads(object());
}

void Singleton::onDestroy() {
    if (instance() == this) instance() = nullptr;
}

Singleton::~Singleton() {
    // A kept object may be freed after its run has ended.
    if (RunState::CurrentOrNull() && instance() == this) instance() = nullptr;
}

void Singleton::DestroyInstance() {
    if (instance() == nullptr) return;
    Singleton* live = instance();
    // A later scene's persistent object may take the place while this one waits to be freed.
    instance() = nullptr;
    live->engine().destroy(live->object());
}

}  // namespace mt
