#pragma once
// The program's one message box (UINotificationBehaviour with its four panels), built into every
// scene; the first copy lives on across scene loads and the later ones remove themselves.

#include "content/ContentTypes.h"

namespace mt::platform {
class Object;
}

namespace mt::scenes {

// Adds the box under `root`, above every other canvas, its words in the player's language.
void BuildNotificationBox(platform::Object& root, const content::GameContent& content);

}  // namespace mt::scenes
