#include "frontend/Singleton.h"

#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt {

Singleton* Singleton::instance = nullptr;

void Singleton::onCreate() {
    if (instance != nullptr && instance != this) {
        engine().destroy(object());
        return;
    }
    instance = this;
    engine().keepAcrossLoads(object());
}

void Singleton::onDestroy() {
    if (instance == this) instance = nullptr;
}

Singleton::~Singleton() {
    if (instance == this) instance = nullptr;
}

void Singleton::DestroyInstance() {
    if (instance == nullptr) return;
    Singleton* live = instance;
    // A later scene's persistent object may take the place while this one waits to be freed.
    instance = nullptr;
    live->engine().destroy(live->object());
}

}  // namespace mt
