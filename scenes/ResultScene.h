#pragma once
// The result scene after a campaign match.

#include "content/ContentTypes.h"

namespace mt::platform {
class Engine;
class Scene;
}  // namespace mt::platform

namespace mt::scenes {

// Registers "resultscreen". The content must outlive the engine.
void RegisterResultScene(platform::Engine& engine, const content::GameContent& content);
// Builds the result scene: the result step, the campaign set-up beside it, and its screen.
void BuildResultScene(platform::Scene& scene, const content::GameContent& content);

}  // namespace mt::scenes
