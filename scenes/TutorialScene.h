#pragma once
// The tutorial match: a real match on the tutorial's board with the dice, card and duel lessons
// laid over its panels, a scripted start of the deck, and a teacher that closes it.

#include "content/ContentTypes.h"

namespace mt::platform {
class Engine;
class Scene;
}  // namespace mt::platform

namespace mt::scenes {

// The person in seat 0 and three computer seats, with the tutorial's characters.
void SetupTutorialMatch(const content::GameContent& content);
// Builds the tutorial match (and writes its set-up).
void BuildTutorialScene(platform::Scene& scene, const content::GameContent& content);
// Registers it under its scene name. The content must outlive the engine.
void RegisterTutorialScene(platform::Engine& engine, const content::GameContent& content);

}  // namespace mt::scenes
