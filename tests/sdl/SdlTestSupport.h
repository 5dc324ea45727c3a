#pragma once
// Helpers for the window-side tests: SDL hints set for one test only, and scenes of a few
// plain coloured sprites.

#include <SDL.h>

#include <string>

#include "art/Art.h"
#include "platform/Camera.h"
#include "platform/PictureRegistry.h"
#include "platform/Scene.h"
#include "platform/SoundRegistry.h"
#include "platform/Sprite.h"

namespace mt::test::sdl {

// Forces an SDL hint (over the environment) until the end of the scope.
class ScopedHint {
public:
    ScopedHint(const char* name, const char* value) : name_(name) {
        SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
    }
    ~ScopedHint() { SDL_ResetHint(name_.c_str()); }
    ScopedHint(const ScopedHint&) = delete;
    ScopedHint& operator=(const ScopedHint&) = delete;

private:
    std::string name_;
};

// The game's pictures, registered once for the tests that draw them.
inline const platform::PictureRegistry& GamePictures() {
    static const platform::PictureRegistry pictures = [] {
        platform::PictureRegistry r;
        art::RegisterPictures(r);
        return r;
    }();
    return pictures;
}

// No game pictures: the backend's own only (plain panels and effects).
inline const platform::PictureRegistry& NoGamePictures() {
    static const platform::PictureRegistry none;
    return none;
}

// The game's sounds, registered once.
inline const platform::SoundRegistry& GameSounds() {
    static const platform::SoundRegistry sounds = [] {
        platform::SoundRegistry r;
        art::RegisterSounds(r);
        return r;
    }();
    return sounds;
}

// A camera at the origin showing 10 world units top to bottom (72 pixels per unit).
inline platform::Camera& AddCamera(platform::Scene& s,
                                   platform::Color background = {0, 0, 0, 255}) {
    auto& cam = s.root().createChild("Camera").addComponent<platform::Camera>();
    cam.orthographicSize = 5.0f;
    cam.background = background;
    return cam;
}

// A plain square sprite in one colour.
inline platform::Sprite& AddSquare(platform::Scene& s, const std::string& name, platform::Vec2 at,
                                   platform::Color color, int order = 0) {
    auto& o = s.root().createChild(name);
    o.localPosition = {at.x, at.y, 0};
    auto& sp = o.addComponent<platform::Sprite>();
    sp.picture = "ui.plain";
    sp.size = {2.0f, 2.0f};
    sp.color = color;
    sp.sortingOrder = order;
    return sp;
}

}  // namespace mt::test::sdl
