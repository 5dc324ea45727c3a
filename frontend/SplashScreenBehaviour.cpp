/*
 * Signs in, loads the profile and then schedules the menu; the wait is a fixed loadingTime, not
 * tied to sign-in's outcome.
 */
#include "frontend/SplashScreenBehaviour.h"

#include "frontend/SceneNames.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "progression/ProfileData.h"

namespace mt {

void SplashScreenBehaviour::onActivate() {
    engine().gameServices().signIn();
    profile().LoadAllData();
    invoke(kChangeScene, loadingTime);
}

void SplashScreenBehaviour::ChangeScene() {
    engine().loadScene(SceneNames::MENU);
}

}  // namespace mt
