#pragma once
// Runs a function of the scene builder every frame: how a builder keeps a caption, a colour or
// a highlight in step with the game's state without a component of its own.

#include <functional>

#include "platform/Component.h"

namespace mt::scenes {

class Binding : public platform::Component {
public:
    std::function<void()> update;
    void onActivate() override {
        if (update) update();
    }
    void onUpdate() override {
        if (update) update();
    }
};

}  // namespace mt::scenes
