#pragma once
// The storyline scenes: "storyline - " + map name for every map with a storyline.

#include "content/ContentTypes.h"

namespace mt::platform {
class Engine;
class Scene;
}  // namespace mt::platform

namespace mt::scenes {

// Registers one storyline scene per storyline in the content. The content must outlive the
// engine.
void RegisterStorylineScenes(platform::Engine& engine, const content::GameContent& content);
// Builds the storyline scene of one storyline.
void BuildStorylineScene(platform::Scene& scene, const content::GameContent& content,
                         const content::StorylineData& story);

}  // namespace mt::scenes
