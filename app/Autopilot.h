#pragma once
// Plays the human seats through the on-screen controls with synthetic pointer input: it holds
// and releases on the dice meter, clicks buttons where they are drawn, and holds a finger on
// the board to rush the computer's turns, as a person would. It plays cards too: it reads one
// it can pay for, uses it (the special move when it may) and picks the target. It says on
// standard output when the match reaches the win panel and when it is back at the menu, so tests
// can follow it, and in which frames each duel opens and ends, so a run's pictures around them
// are easy to find.

#include <string>

namespace mt::platform {
class Engine;
class Scene;
}  // namespace mt::platform

namespace mt::app {

class Autopilot {
public:
    // Looks at the screen and feeds this frame's pointer input.
    void Drive(platform::Engine& engine);

private:
    bool ClickFirstOffered(platform::Engine& engine, platform::Scene& scene);
    // Clicks the button at `path` when it is shown, pressable and not covered.
    bool Click(platform::Engine& engine, platform::Scene& scene, const std::string& path);
    // Plays the cards of a human turn: reads a card it can pay for and uses it (the special
    // move when allowed), picks a target, and gives up a card when the hand is full.
    bool PlayCards(platform::Engine& engine, platform::Scene& scene);
    void Announce(const std::string& what);

    int holdFrames_ = 0;
    int cooldown_ = 0;
    bool holding_ = false;  // on the dice meter
    bool rushing_ = false;  // a finger resting on the board during a computer turn
    bool inDuel_ = false;   // the battle panel is on screen
    std::string lastAnnounced_;
    // The hand slots already read while the use-card panel is open.
    int triedSlots_ = 0;
    bool useCardShown_ = false;
};

}  // namespace mt::app
