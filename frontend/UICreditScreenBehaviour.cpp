#include "frontend/UICreditScreenBehaviour.h"

#include "platform/Engine.h"

namespace mt {

UICreditScreenBehaviour::UICreditScreenBehaviour() {
    registerOperation("ChangeScene", [this] { ChangeScene(); });
}

void UICreditScreenBehaviour::onUpdate() {
    if (engine().input().backPressed()) ChangeScene();
}

void UICreditScreenBehaviour::ChangeScene() {
    if (changing_) return;
    changing_ = true;
    engine().loadScene(nextSceneName);
}

}  // namespace mt
