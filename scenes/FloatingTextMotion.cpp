#include "scenes/FloatingTextMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt::scenes {

void FloatingTextMotion::onCreate() {
    _animator = object().getComponent<platform::Animator>();
    _text = object().getComponent<platform::UiText>();
    _start = object().localPosition;
    if (_text) _alpha = _text->color.a;
}

void FloatingTextMotion::onLateUpdate() {
    _age += float(engine().time().deltaTime);
    const float t = std::clamp(
        _animator ? _animator->normalizedTime() : (life > 0.0f ? _age / life : 1.0f), 0.0f, 1.0f);
    // Quick out of the piece, then slowing down; fully there for half its life, then fading.
    const float ease = 1.0f - (1.0f - t) * (1.0f - t);
    object().localPosition = {_start.x, _start.y + riseDistance * ease, _start.z};
    // A small pop as it appears.
    const float pop =
        t < 0.15f ? 1.0f + 0.25f * std::sin(std::numbers::pi_v<float> * t / 0.15f) : 1.0f;
    object().localScale = {pop, pop};
    if (_text) {
        const float fade = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) / 0.5f;
        _text->color.a = std::uint8_t(std::clamp(float(_alpha) * fade, 0.0f, 255.0f));
    }
}

}  // namespace mt::scenes
