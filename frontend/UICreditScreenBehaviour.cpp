#include "frontend/UICreditScreenBehaviour.h"

#include "platform/Engine.h"
#include "progression/ProfileData.h"

namespace mt {

UICreditScreenBehaviour::UICreditScreenBehaviour() {
    registerOperation("ChangeScene", [this] { ChangeScene(); });
}

void UICreditScreenBehaviour::onActivate() {
    if (ProfileData::profile_campaign_lastMap > 7) {
        ProfileData::profile_campaign_lastMap = 0;
        ProfileData::SaveProfileData();
    }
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
