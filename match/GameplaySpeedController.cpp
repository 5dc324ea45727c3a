/*
 * Reduces pause, rush request, fixed speed and chosen speed to one number and writes it to the
 * engine. The setters change only their own input and then call Apply, so overlapping requests
 * don't overwrite each other. Apply writes only between onActivate and onDeactivate.
 */
#include "match/GameplaySpeedController.h"

#include "core/GameConstants.h"
#include "core/MatchSetup.h"
#include "core/RunState.h"
#include "platform/Engine.h"

namespace mt {

namespace {

// The class-wide fields, kept in the run.
struct ChosenSpeed {
    int gameSpeed = 1;
};

}  // namespace

int& GameplaySpeedController::gameSpeed() {
    return RunState::Current().part<ChosenSpeed>().gameSpeed;
}

void GameplaySpeedController::onActivate() {
    gameSpeed() = setup().initialGameSpeed;
    running = true;
    Apply();
}

void GameplaySpeedController::onDeactivate() {
    running = false;
    // Written directly, because Apply does nothing once running is false.
    engine().setTimeScale(STANDARD_TIME);
}

float GameplaySpeedController::DecideTimeScale() const {
    if (paused) return 0.0f;
    switch (rush) {
        case RushRequest::Rush:
            return float(RUSH_GAMESPEED);
        case RushRequest::Normal:
            return STANDARD_TIME;
        case RushRequest::ChosenSpeed:
            break;
    }
    // With no pause or rush, a chosen speed of 3 gives 3; after MinGameSpeed the fixed speed hides
    // that 3 without losing it.
    return float(fixedSpeed > 0 ? fixedSpeed : gameSpeed());
}

void GameplaySpeedController::Apply() {
    if (running) engine().setTimeScale(DecideTimeScale());
}

void GameplaySpeedController::ChangeGameSpeed() {
    gameSpeed() += 1;
    // With speeds 1 to 4, a step from 4 gives 5, which is past the highest and becomes 1.
    if (gameSpeed() > MAX_GAMESPEED) gameSpeed() = MIN_GAMESPEED;
    fixedSpeed = 0;
    rush = RushRequest::ChosenSpeed;
    Apply();
}

void GameplaySpeedController::RestoreGameSpeed() {
    fixedSpeed = 0;
    rush = RushRequest::ChosenSpeed;
    Apply();
}

void GameplaySpeedController::MaxGameSpeed() {
    fixedSpeed = MAX_GAMESPEED;
    Apply();
}

void GameplaySpeedController::MinGameSpeed() {
    fixedSpeed = MIN_GAMESPEED;
    Apply();
}

void GameplaySpeedController::PauseGameSpeed() {
    paused = true;
    Apply();
}

void GameplaySpeedController::ResumeGameSpeed() {
    paused = false;
    Apply();
}

void GameplaySpeedController::RushGameSpeed() {
    SetRushRequest(RushRequest::Rush);
}

void GameplaySpeedController::SetRushRequest(RushRequest request) {
    rush = request;
    Apply();
}

// Asks for the decided scale, not the request, so a pause during a rush reads as not rushing.
bool GameplaySpeedController::GetIsRushing() const {
    return running && DecideTimeScale() == float(RUSH_GAMESPEED);
}

}  // namespace mt
