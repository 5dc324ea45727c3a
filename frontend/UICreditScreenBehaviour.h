#pragma once
// The credits: showing them closes a finished campaign; their end opens the next scene.

#include <string>

#include "platform/Component.h"

namespace mt {

class UICreditScreenBehaviour : public platform::Component {
public:
    std::string nextSceneName = "menuscreen";

    UICreditScreenBehaviour();
    // A campaign past its last map (8 or 9) is reset to 0 and saved.
    void onActivate() override;
    // The back key skips the rest of the credits.
    void onUpdate() override;
    // Loads `nextSceneName`; the end of the credits calls it. Once only.
    void ChangeScene();
    void SetNextSceneName(const std::string& name) { nextSceneName = name; }

private:
    bool changing_ = false;
};

}  // namespace mt
