#include "match/GameplaySpeedController.h"

#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"

namespace mt {

int GameplaySpeedController::gameSpeed = 1;
platform::Engine* GameplaySpeedController::clockEngine = nullptr;

void GameplaySpeedController::onCreate() {
    clockEngine = &engine();
}

void GameplaySpeedController::onActivate() {
    gameSpeed = GameplayManagerBehaviour::initialGameSpeed;
    SetTimeScale(float(gameSpeed));
}

void GameplaySpeedController::onDeactivate() {
    SetTimeScale(GameplayManagerBehaviour::STANDARD_TIME);
}

void GameplaySpeedController::onDestroy() {
    // A scene unload frees the controller without switching it off; the clock still goes back.
    if (clockEngine != &engine()) return;
    SetTimeScale(GameplayManagerBehaviour::STANDARD_TIME);
    clockEngine = nullptr;
}

void GameplaySpeedController::SetTimeScale(float scale) {
    if (clockEngine) clockEngine->setTimeScale(scale);
}

void GameplaySpeedController::ChangeGameSpeed() {
    gameSpeed += 1;
    if (gameSpeed > GameplayManagerBehaviour::MAX_GAMESPEED)
        gameSpeed = GameplayManagerBehaviour::MIN_GAMESPEED;
    SetTimeScale(float(gameSpeed));
}

void GameplaySpeedController::RestoreGameSpeed() {
    SetTimeScale(float(gameSpeed));
}

void GameplaySpeedController::MaxGameSpeed() {
    SetTimeScale(float(GameplayManagerBehaviour::MAX_GAMESPEED));
}

void GameplaySpeedController::MinGameSpeed() {
    SetTimeScale(float(GameplayManagerBehaviour::MIN_GAMESPEED));
}

void GameplaySpeedController::PauseGameSpeed() {
    SetTimeScale(0.0f);
}

void GameplaySpeedController::RushGameSpeed() {
    SetTimeScale(float(GameplayManagerBehaviour::RUSH_GAMESPEED));
}

bool GameplaySpeedController::GetIsRushing() {
    return clockEngine &&
           clockEngine->timeScale() == float(GameplayManagerBehaviour::RUSH_GAMESPEED);
}

}  // namespace mt
