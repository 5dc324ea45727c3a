#pragma once
// The scenes around the match: splash, menu, map and character selection, loading, credits,
// and the check that every scene the chain names is registered.

#include <string>
#include <vector>

#include "content/ContentTypes.h"

namespace mt::platform {
class Engine;
class Scene;
}  // namespace mt::platform

namespace mt::scenes {

// Registers the front-end's scenes. The content must outlive the engine.
void RegisterFrontendScenes(platform::Engine& engine, const content::GameContent& content);

// The names the chain of scenes loads, given the maps: the front-end's scenes, the result
// scene, each map's match and, for maps with a storyline, its storyline.
std::vector<std::string> RequiredSceneNames(const content::GameContent& content);
// The required names no builder is registered under, each with the reason it is needed.
std::vector<std::string> MissingScenes(const platform::Engine& engine,
                                       const content::GameContent& content);

// The scene builders, for tests that build one scene on its own.
void BuildSplashScene(platform::Scene& scene, const content::GameContent& content);
void BuildMenuScene(platform::Scene& scene, const content::GameContent& content);
void BuildChooseMapScene(platform::Scene& scene, const content::GameContent& content);
void BuildChooseCharacterScene(platform::Scene& scene, const content::GameContent& content);
void BuildLoadingScene(platform::Scene& scene, const content::GameContent& content);
void BuildCreditsScene(platform::Scene& scene, const content::GameContent& content);

}  // namespace mt::scenes
