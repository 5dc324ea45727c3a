/*
 * Guards a delayed scene change with a flag owned by the caller, then leaves the waiting and
 * loading to a coroutine run by the owner.
 */
#include "frontend/SceneTransition.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt {

bool SceneTransition::Start(platform::Component& owner, bool& changing,
                            const platform::Template& effect, platform::Object& parent,
                            const std::string& sceneName, double seconds) {
    if (changing) return false;
    changing = true;
    if (effect) owner.scene().instantiate(effect, &parent);
    owner.startRoutine(WaitThenLoad(owner.engine(), sceneName, seconds));
    return true;
}

// The name is taken by value so the coroutine holds its own copy; a reference could dangle during
// the wait.
platform::Routine SceneTransition::WaitThenLoad(platform::Engine& engine, std::string sceneName,
                                                double seconds) {
    co_await platform::WaitSeconds{seconds};
    engine.loadScene(sceneName);
}

}  // namespace mt
