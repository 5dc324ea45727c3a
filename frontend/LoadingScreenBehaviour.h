#pragma once
// The loading scene: a fact while the match is prepared, the campaign's progress in the
// campaign, then the map's storyline or the match. Its class-wide setters are the one way the
// front-end writes the match set-up.

#include <array>
#include <string>
#include <vector>

#include "core/MatchSetup.h"
#include "platform/Component.h"

namespace mt::platform {
class Animator;
class UiText;
}  // namespace mt::platform

namespace mt {

class LoadingScreenBehaviour : public platform::Component {
public:
    // The two class-wide fields, kept in the run (core/RunState.h).
    // The map name of the next match; the suffix of the scene to load.
    static std::string& changeScene();
    // Load the match scene directly instead of the map's storyline scene.
    static bool& skipStoryline();

    // Seconds the loading scene stays.
    float loadingTime = 2.0f;
    // The campaign progress display: one trigger per map name and a child "Level Name Text".
    platform::Animator* _storyProgress = nullptr;
    // Where the fact is shown.
    platform::UiText* _factText = nullptr;
    // The facts, one of which is shown per loading (the content loader refuses an empty list).
    std::vector<std::string> fact;

    // Removes the persistent object, schedules the scene change, shows a fact and, in the
    // campaign, the progress display.
    void onActivate() override;
    // Loads "gameplay - " or "storyline - " followed by the map name.
    void ChangeScene();
    MT_OPERATION(LoadingScreenBehaviour, ChangeScene);
    // The scene ChangeScene loads with the current class-wide fields.
    static std::string NextSceneName();
    // The fact shown by this loading, or "" before activation.
    const std::string& GetShownFact() const { return shownFact_; }

    static void SetAIDifficulty(int aiDifficulty);
    static void SetPlayerIdTurn(int playerIdTurn);
    static void SetInitialGameSpeed(int initialGameSpeed);
    // The array setters copy the four entries: the caller's array may go away with its scene.
    static void SetPlayerName(const std::array<std::string, MAX_PLAYER>& playerName);
    static void SetPlayerIsBot(const std::array<bool, MAX_PLAYER>& playerIsBot);
    // Templates alone leave the seats' characters unknown to the screens after the match.
    static void SetInitialCharacter(
        const std::array<platform::Template, MAX_PLAYER>& initialCharacter);
    // Each seat's template together with its character's type, name and levels.
    static void SetInitialCharacter(
        const std::array<CharacterChoice, MAX_PLAYER>& initialCharacter);
    static void SetInitialCharacterLevel(const std::array<int, MAX_PLAYER>& initialCharacterLevel);
    // A free-play match on this device without the menus (a headless run, the tutorial, the
    // window opened on a match): the device's owner in seat 0, a person there when
    // `personInSeat0` (named `personName`) and computer seats elsewhere, named by `cpuName` with
    // "{n}" the seat ("CPU {n}": "CPU 1"), every character at its first level, starting at
    // `gameSpeed`.
    static void HandOverLocalMatch(const std::array<CharacterChoice, MAX_PLAYER>& characters,
                                   bool personInSeat0, const std::string& personName,
                                   const std::string& cpuName, int gameSpeed);

private:
    std::string shownFact_;
};

}  // namespace mt
