#pragma once
// A particle burst in the world, drawn by the backend from its preset while it lasts.

#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace mt::platform {

class Particles : public Component {
public:
    Particles() {
        skipFrameHooks();
        setKind(ComponentKind::Particles);
    }
    std::string preset = "sparkle";
    Color color{255, 230, 120, 255};
    double duration = 1.0;
    // Starts a burst now (game time).
    void play() {
        startedAt_ = engine().time().time;
        playing_ = true;
    }
    void stop() { playing_ = false; }
    // Seconds into the burst, or a negative value when none is showing.
    double age() const {
        if (!playing_) return -1.0;
        double a = engine().time().time - startedAt_;
        return a <= duration ? a : -1.0;
    }

private:
    double startedAt_ = 0.0;
    bool playing_ = false;
};

template <>
inline constexpr ComponentKind kComponentKindOf<Particles> = ComponentKind::Particles;

}  // namespace mt::platform
