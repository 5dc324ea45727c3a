/*
 * Leaves the credits for nextSceneName, on the back key or through ChangeScene, whose changing_
 * flag lets only the first request load.
 */
#include "frontend/UICreditScreenBehaviour.h"

#include "frontend/UINotificationBehaviour.h"
#include "platform/Engine.h"

namespace mt {

void UICreditScreenBehaviour::onUpdate() {
    if (engine().input().backPressed() && !UINotificationBehaviour::BackClosesMessage())
        ChangeScene();
}

void UICreditScreenBehaviour::ChangeScene() {
    if (changing_) return;
    changing_ = true;
    engine().loadScene(nextSceneName);
}

}  // namespace mt
