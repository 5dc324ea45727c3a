#pragma once
// Panels that grow with the player's text size.

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt::scenes {

// How much the player's text size is above the set size, from 0 (100 %) to 0.5 (150 %), as the
// window draws it (Display::textScale) when the scene is built: panels with room around them
// grow by a share of it, so their texts reach nearer their larger size instead of being fitted
// back down.
inline float TextGrowth(const platform::Object& o) {
    const platform::Scene* scene = o.scene();
    if (!scene) return 0.0f;
    const float scale = scene->engine().display().textScale;
    return scale < 1.0f ? 0.0f : (scale > 1.5f ? 0.5f : scale - 1.0f);
}

}  // namespace mt::scenes
