#pragma once
// The game speed the player chose and the fixed speeds of the match clock.

#include "platform/Component.h"

namespace mt::platform {
class Engine;
}

namespace mt {

// Writes the engine's time scale; its operations are class-wide so any panel can call them.
class GameplaySpeedController : public platform::Component {
public:
    // The chosen speed, 1 to 4; it outlives the match until the next one starts.
    static int gameSpeed;

    // Match start: the set-up's speed is the chosen speed and the clock runs at it.
    void onActivate() override;
    // The match is over: the clock goes back to normal.
    void onDeactivate() override;

    // The next speed, after the highest back to the lowest; the clock follows.
    static void ChangeGameSpeed();
    // The clock runs at the chosen speed again.
    static void RestoreGameSpeed();
    // The highest selectable speed.
    static void MaxGameSpeed();
    // Normal speed.
    static void MinGameSpeed();
    // The clock stands still.
    static void PauseGameSpeed();
    // The speed of a rushed computer turn.
    static void RushGameSpeed();
    static int GetGameSpeed() { return gameSpeed; }
    // True while the clock runs at exactly the rush speed.
    static bool GetIsRushing();

    // The engine whose clock these operations set; the last one a controller was created in.
    static platform::Engine* clockEngine;
    // Remembers this scene's engine as the clock.
    void onCreate() override;
    // Forgets the clock when it is this controller's engine.
    void onDestroy() override;

private:
    static void SetTimeScale(float scale);
};

}  // namespace mt
