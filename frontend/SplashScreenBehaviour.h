#pragma once
// The first scene: signs in to the game services, loads the profile, then opens the menu.

#include "platform/Component.h"

namespace mt {

class SplashScreenBehaviour : public platform::Component {
public:
    // Seconds before the menu scene is loaded.
    float loadingTime = 2.0f;

    // Signs in, loads the five profile groups and schedules the menu.
    void onActivate() override;
    // Loads "menuscreen".
    void ChangeScene();
    MT_OPERATION(SplashScreenBehaviour, ChangeScene);
};

}  // namespace mt
