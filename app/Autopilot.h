#pragma once
// Plays the human seats through the on-screen controls with synthetic pointer input: it holds
// and releases on the dice meter and clicks buttons where they are drawn, as a person would.

namespace mt::platform {
class Engine;
}

namespace mt::app {

class Autopilot {
public:
    // Looks at the screen and feeds this frame's pointer input.
    void Drive(platform::Engine& engine);

private:
    int holdFrames_ = 0;
    int cooldown_ = 0;
    bool holding_ = false;
};

}  // namespace mt::app
