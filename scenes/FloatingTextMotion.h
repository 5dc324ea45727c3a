#pragma once
// The rise and fade of a text floating over a piece.

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UiText.h"

namespace mt::scenes {

// Lifts its object's text and fades it out over its life, following its "Rise" animation (or
// its own age when it has none).
class FloatingTextMotion : public platform::Component {
public:
    // Only the picture moves.
    FloatingTextMotion() { onlyFeedsDrawing(); }
    // How far the text climbs over its life, in world units.
    float riseDistance = 0.7f;
    // Seconds it lives when no animator says.
    float life = 1.0f;

    void onCreate() override;
    void onLateUpdate() override;

private:
    platform::Animator* _animator = nullptr;
    platform::UiText* _text = nullptr;
    platform::Vec3 _start;
    int _alpha = 255;
    float _age = 0.0f;
};

}  // namespace mt::scenes
