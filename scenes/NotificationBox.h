#pragma once
// The program's one message box (UINotificationBehaviour with its four panels), built into every
// scene; the first copy lives on across scene loads and the later ones remove themselves.

namespace mt::platform {
class Object;
}

namespace mt::scenes {

// Adds the box under `root`, above every other canvas.
void BuildNotificationBox(platform::Object& root);

}  // namespace mt::scenes
