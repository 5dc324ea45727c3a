#pragma once
// The credits: their end opens the next scene. They leave the saved campaign alone; a finished
// campaign is closed when the player starts a new one.

#include <string>

#include "platform/Component.h"

namespace mt {

class UICreditScreenBehaviour : public platform::Component {
public:
    std::string nextSceneName = "menuscreen";

    // The back key skips the rest of the credits.
    void onUpdate() override;
    // Loads `nextSceneName`; the end of the credits calls it. Once only.
    void ChangeScene();
    MT_OPERATION(UICreditScreenBehaviour, ChangeScene);
    void SetNextSceneName(const std::string& name) { nextSceneName = name; }

private:
    bool changing_ = false;
};

}  // namespace mt
