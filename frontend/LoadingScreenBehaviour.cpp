/*
 * Bridges the menus and the match: static setters fill the match set-up, and the loading scene
 * itself waits, then moves on. On activation it schedules the scene change, picks a fact and, for
 * a campaign, shows the progress display. The map name and the storyline flag live in the run, so
 * they survive the change from the menu scene to this one. They are read again when the delay
 * ends, and that reading decides which scene loads.
 */
#include "frontend/LoadingScreenBehaviour.h"

#include "core/RunState.h"
#include "core/TextFill.h"
#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/Singleton.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {

// The class-wide fields, kept in the run.
struct LoadingTarget {
    // A run in which no map was chosen loads this one, storyline first.
    std::string changeScene = "hutan tropis";
    bool skipStoryline = false;
};

}  // namespace

std::string& LoadingScreenBehaviour::changeScene() {
    return RunState::Current().part<LoadingTarget>().changeScene;
}

bool& LoadingScreenBehaviour::skipStoryline() {
    return RunState::Current().part<LoadingTarget>().skipStoryline;
}

void LoadingScreenBehaviour::onActivate() {
    Singleton::DestroyInstance();
    // The duels, the rush and the meter of the match to come go as the profile says now.
    profile().CopyMatchOptions();
    // Scheduled before the display work and the early return below, so free play and campaign both
    // leave this scene after the same delay.
    invoke(kChangeScene, loadingTime);
    if (!fact.empty()) {
        int r = engine().random().Range(0, int(fact.size()));
        shownFact_ = fact[std::size_t(r)];
        if (_factText) _factText->text = shownFact_;
    }
    // Free play stops here; the rest moves the fact and shows the progress display.
    if (!setup().isCampaign) return;
    if (_factText) {
        if (auto* rect = _factText->object().getComponent<platform::UiRect>())
            rect->anchoredPosition = {0.0f, 125.0f};
    }
    if (_storyProgress) {
        _storyProgress->object().setActive(true);
        // The map name doubles as the trigger's name, so the display needs a trigger spelled
        // exactly like each campaign map.
        _storyProgress->setTrigger(changeScene());
        if (platform::Object* name = _storyProgress->object().findChild("Level Name Text")) {
            if (auto* text = name->getComponent<platform::UiText>()) text->text = changeScene();
        }
    }
}

std::string LoadingScreenBehaviour::NextSceneName() {
    return skipStoryline() ? SceneNames::Gameplay(changeScene())
                           : SceneNames::Storyline(changeScene());
}

void LoadingScreenBehaviour::ChangeScene() {
    engine().loadScene(NextSceneName());
}

void LoadingScreenBehaviour::SetAIDifficulty(int aiDifficulty) {
    setup().aiDifficulty = aiDifficulty;
}

void LoadingScreenBehaviour::SetPlayerIdTurn(int playerIdTurn) {
    setup().playerIdTurn = playerIdTurn;
}

void LoadingScreenBehaviour::SetInitialGameSpeed(int initialGameSpeed) {
    setup().initialGameSpeed = initialGameSpeed;
}

void LoadingScreenBehaviour::SetPlayerName(const std::array<std::string, MAX_PLAYER>& playerName) {
    setup().playerName = playerName;
}

void LoadingScreenBehaviour::SetPlayerIsBot(const std::array<bool, MAX_PLAYER>& playerIsBot) {
    setup().playerIsBot = playerIsBot;
}

void LoadingScreenBehaviour::SetInitialCharacter(
    const std::array<platform::Template, MAX_PLAYER>& initialCharacter) {
    setup().initialCharacter = initialCharacter;
    // Cleared so that character data from an earlier match cannot stay beside the new templates.
    setup().initialCharacterData = {};
}

void LoadingScreenBehaviour::SetInitialCharacter(
    const std::array<CharacterChoice, MAX_PLAYER>& initialCharacter) {
    // Template and data are written as a pair for each seat, and an empty choice overwrites what
    // the seat held before.
    for (std::size_t seat = 0; seat < initialCharacter.size(); ++seat) {
        setup().initialCharacter[seat] = initialCharacter[seat].characterTemplate;
        setup().initialCharacterData[seat] = initialCharacter[seat].data;
    }
}

// Writes a whole free-play set-up, but not the map name or the storyline flag, which stay as the
// run has them.
void LoadingScreenBehaviour::HandOverLocalMatch(
    const std::array<CharacterChoice, MAX_PLAYER>& characters, bool personInSeat0,
    const std::string& personName, const std::string& cpuName, int gameSpeed) {
    // The reset has to come first, as it would wipe out values written before it.
    setup().ResetSetup();
    CampaignScreenBehaviour::SetIsCampaign(false);
    SetPlayerIdTurn(0);
    SetInitialGameSpeed(gameSpeed);
    std::array<std::string, MAX_PLAYER> names;
    std::array<bool, MAX_PLAYER> bots{};
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        const bool bot = !(personInSeat0 && seat == 0);
        bots[std::size_t(seat)] = bot;
        // Computer names use the seat index itself: seat 1 becomes "CPU 1" from "CPU {n}", and
        // without a person seat 0 becomes "CPU 0".
        names[std::size_t(seat)] =
            bot ? FillIn(cpuName, {{"n", std::to_string(seat)}}) : personName;
    }
    SetPlayerIsBot(bots);
    SetPlayerName(names);
    SetInitialCharacter(characters);
    // The empty braces give each seat level 0, the first one.
    SetInitialCharacterLevel({});
}

void LoadingScreenBehaviour::SetInitialCharacterLevel(
    const std::array<int, MAX_PLAYER>& initialCharacterLevel) {
    setup().initialCharacterLevel = initialCharacterLevel;
}

}  // namespace mt
