#pragma once
// The scene change the front-end's screens share: the transition effect is copied into the
// scene under the screen and the next scene loads once it has played.

#include <string>

#include "platform/Routine.h"
#include "platform/Scene.h"

namespace mt::platform {
class Component;
class Engine;
class Object;
}  // namespace mt::platform

namespace mt {

class SceneTransition {
public:
    // Copies `effect` (when there is one) under `parent` and has `owner` load `sceneName` after
    // `seconds` of game time. False, and nothing started, when `owner` already has a change
    // under way: a second press while the curtain falls changes nothing.
    static bool Start(platform::Component& owner, bool& changing, const platform::Template& effect,
                      platform::Object& parent, const std::string& sceneName, double seconds);

    // Waits `seconds` of game time, then asks the engine for the scene.
    static platform::Routine WaitThenLoad(platform::Engine& engine, std::string sceneName,
                                          double seconds);
};

}  // namespace mt
