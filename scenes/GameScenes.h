#pragma once
// Registers the game's scenes and fills the match set-up for runs without a front-end.

#include <array>
#include <string>

#include "content/ContentTypes.h"
#include "core/GameConstants.h"
#include "core/GameplayPhase.h"
#include "core/Types.h"

namespace mt::platform {
class Engine;
class Object;
class Scene;
}  // namespace mt::platform

namespace mt::scenes {

// "gameplay - " + the map's name.
std::string GameplaySceneName(const content::MapData& map);
// The map given by its name or its campaign index; -1 when there is none.
int FindMapIndex(const content::GameContent& content, const std::string& nameOrIndex);
// Registers every scene of the game: each map's match, the result scene and the scenes of
// the front-end. The content must outlive the engine.
void RegisterGameScenes(platform::Engine& engine, const content::GameContent& content);
// One child of `root` per phase of the turn, each with its phase components in the game's
// order, switched off; the match scene and the tests' match fixtures both build them here.
void BuildPhaseTable(platform::Object& root, const content::GameContent& content);
// One phase's child of `root`, switched off, exactly as the table builds it (for test scenes
// that need a few of the phases).
platform::Object& BuildPhase(platform::Object& root, GameplayPhase phase,
                             const content::GameContent& content);
// The panel and the camera mode a phase shows.
GameplayPanel PhasePanel(GameplayPhase phase);
CameraType PhaseCamera(GameplayPhase phase);
// Builds the match scene of one map.
void BuildGameplayScene(platform::Scene& scene, const content::GameContent& content, int mapIndex);
// Free play with four computer seats playing the first four characters; seat 0 owns the device.
void SetupHeadlessMatch(const content::GameContent& content, int mapIndex);
// The same with the character of each seat named by its index in the content's characters.
void SetupHeadlessMatch(const content::GameContent& content, int mapIndex,
                        const std::array<int, MAX_PLAYER>& characterOfSeat);
// Free play with the person in seat 0 and three computer seats.
void SetupPlayerMatch(const content::GameContent& content, int mapIndex);

}  // namespace mt::scenes
