#pragma once
// The one owner of the match clock: it decides the engine's time scale from the pause, the rush
// control's wish and the game speed the player chose, in that order of precedence.

#include "platform/Component.h"

namespace mt {

// On the match root. Every part of the match that wants the clock faster, slower or still asks
// this controller; nothing else writes the time scale.
class GameplaySpeedController : public platform::Component {
public:
    // What the rush control wants for the current moment.
    enum class RushRequest {
        ChosenSpeed,  // the speed the player chose
        Normal,       // a moment a human must see runs at normal speed
        Rush,         // a computer turn hurried while the screen is held
    };

    // The chosen speed, 1 to 4, kept in the run: the one value the clock, the speed button and
    // the autopilot read. It outlives the match until the next one starts.
    static int& gameSpeed();
    static int GetGameSpeed() { return gameSpeed(); }

    // Match start: the set-up's speed is the chosen speed and the clock runs at it.
    void onActivate() override;
    // The match is over: the clock goes back to normal.
    void onDeactivate() override;

    // The next speed, after the highest back to the lowest; the clock follows.
    void ChangeGameSpeed();
    // The clock follows the chosen speed again (ends a fixed speed and a rush).
    void RestoreGameSpeed();
    // The highest selectable speed until the chosen speed is restored.
    void MaxGameSpeed();
    // Normal speed until the chosen speed is restored.
    void MinGameSpeed();
    // The clock stands still until ResumeGameSpeed, whatever else asks.
    void PauseGameSpeed();
    // The pause is over.
    void ResumeGameSpeed();
    // The speed of a rushed computer turn (a rush request).
    void RushGameSpeed();
    // The rush control's wish for the current moment.
    void SetRushRequest(RushRequest request);

    // True while the clock runs at the rush speed.
    bool GetIsRushing() const;
    bool GetIsPaused() const { return paused; }
    // The time scale the three inputs give: pause, then rush, then the chosen speed.
    float DecideTimeScale() const;

private:
    // Writes the decision to the engine while the match runs.
    void Apply();

    bool running = false;
    bool paused = false;
    RushRequest rush = RushRequest::ChosenSpeed;
    // A fixed speed set by MaxGameSpeed or MinGameSpeed; 0 when the chosen speed counts.
    int fixedSpeed = 0;
};

}  // namespace mt
