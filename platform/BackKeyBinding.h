#pragma once
// Calls a function when the back key goes down (Escape on a desktop, back on a phone).

#include <functional>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace mt::platform {

class BackKeyBinding : public Component {
public:
    std::function<void()> onBack;
    void onUpdate() override {
        if (onBack && engine().input().backPressed()) onBack();
    }
};

}  // namespace mt::platform
