#pragma once
// The card gallery scene: every card type's face, names and moves, and the way back to the menu.

#include "content/ContentTypes.h"

namespace mt::platform {
class Engine;
class Scene;
}  // namespace mt::platform

namespace mt::scenes {

// Registers the gallery under its scene name. The content must outlive the engine.
void RegisterCardGalleryScene(platform::Engine& engine, const content::GameContent& content);
// Builds the gallery.
void BuildCardGalleryScene(platform::Scene& scene, const content::GameContent& content);

}  // namespace mt::scenes
