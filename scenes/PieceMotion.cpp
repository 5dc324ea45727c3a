#include "scenes/PieceMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt::scenes {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;

float Fraction(float t) {
    return t - std::floor(t);
}

// A hop of `height` over one cycle, squashed a little where it meets the ground.
PiecePose Hop(float cycle, float height, float squash) {
    const float up = std::sin(kPi * cycle);
    PiecePose pose;
    pose.offset.y = height * up;
    const float ground = 1.0f - up;
    pose.stretch = {1.0f + squash * ground * ground, 1.0f - squash * ground * ground + 0.04f * up};
    return pose;
}

}  // namespace

PiecePose PieceMotion::Pose(const std::string& state, float normalizedTime, float age) {
    const float loop = Fraction(normalizedTime);
    const float once = std::clamp(normalizedTime, 0.0f, 1.0f);
    PiecePose pose;
    if (state == "Idle") {
        // Breathing: a slow rise and a faint stretch.
        const float breath = 0.5f - 0.5f * std::cos(kTau * loop);
        pose.offset.y = 0.02f * breath;
        pose.stretch = {1.0f - 0.015f * breath, 1.0f + 0.03f * breath};
    } else if (state == "Run") {
        // One hop per step; the step sound plays as it lands.
        pose = Hop(loop, 0.12f, 0.08f);
        pose.tiltDegrees = 5.0f * std::sin(kTau * loop);
    } else if (state == "Ladder") {
        // Hand over hand: swaying side to side while the game carries it up.
        pose.offset = {0.04f * std::sin(kTau * loop), 0.05f};
        pose.tiltDegrees = 6.0f * std::sin(kTau * loop);
    } else if (state == "Snake") {
        // Sliding down: leaning into the curves.
        pose.offset.y = 0.03f;
        pose.tiltDegrees = 12.0f * std::sin(kTau * loop);
        pose.stretch = {1.05f, 0.95f};
    } else if (state == "Positive") {
        // A small crouch, a jump and a landing.
        if (once < 0.15f) {
            const float k = once / 0.15f;
            pose.stretch = {1.0f + 0.1f * k, 1.0f - 0.12f * k};
        } else if (once < 0.8f) {
            const float k = (once - 0.15f) / 0.65f;
            pose.offset.y = 0.3f * std::sin(kPi * k);
            pose.stretch = {0.95f, 1.08f - 0.08f * k};
        } else {
            const float k = (once - 0.8f) / 0.2f;
            const float squash = std::sin(kPi * k);
            pose.stretch = {1.0f + 0.08f * squash, 1.0f - 0.1f * squash};
        }
    } else if (state == "Negative") {
        // Shaken by the hit, settling by the end.
        const float fade = 1.0f - once;
        pose.offset.x = 0.09f * fade * std::sin(kTau * 5.0f * once);
        pose.tiltDegrees = 8.0f * fade * std::sin(kTau * 5.0f * once + 0.8f);
        pose.stretch = {1.0f + 0.06f * fade, 1.0f - 0.06f * fade};
    } else if (state == "Win") {
        // Two happy jumps a second.
        pose = Hop(Fraction(loop * 2.0f), 0.32f, 0.12f);
        pose.tiltDegrees = 6.0f * std::sin(kTau * loop);
    } else if (state == "Lose") {
        // Sinks into itself and stays there, swaying a little.
        const float sink = std::min(1.0f, age / 0.4f);
        pose.stretch = {1.0f + 0.08f * sink, 1.0f - 0.16f * sink};
        pose.tiltDegrees = sink * 4.0f * std::sin(kTau * loop);
    }
    return pose;
}

void PieceMotion::onCreate() {
    _animator = object().getComponent<platform::Animator>();
    _sprites = object().findChild("Sprites");
    if (_sprites && _sprites->childCount() > 0) {
        _body = _sprites->child(0).getComponent<platform::Sprite>();
    }
    if (_body) _restSize = _body->size;
    // Pieces standing together do not breathe in step. Drawing's own numbers: the game's are
    // left as they are, so a match plays the same drawn or not.
    _idleLead = engine().drawingRandom().Range(0.0f, 1.0f);
}

void PieceMotion::onLateUpdate() {
    if (!_body) return;
    std::string state = _animator ? _animator->currentStateName() : "";
    const float time = _animator ? _animator->normalizedTime() : 0.0f;
    if (state != _state) {
        _state = state;
        _age = 0.0f;
    } else {
        _age += float(engine().time().deltaTime);
    }
    // Breathing is posed on a beat all pieces share, of real time whatever the game's speed, so
    // a board that waits for a move changes a few times a second, not in every frame; the
    // other states move every frame.
    if (_state == "Idle") {
        const double beat = std::floor(engine().time().realTime * kIdleBeatsPerSecond);
        if (beat != _beat) {
            _beat = beat;
            _pose = Pose(_state, time + _idleLead, _age);
        }
    } else {
        _beat = -1.0;
        _pose = Pose(_state, time, _age);
    }
    // Less motion: no breathing, and hops and shakes without squash or stretch.
    if (engine().display().reducedMotion) {
        _pose.stretch = {1.0f, 1.0f};
        if (_state == "Idle") _pose.offset = {};
    }
    const PiecePose& pose = _pose;
    _body->offset = pose.offset;
    _body->size = {_restSize.x * pose.stretch.x, _restSize.y * pose.stretch.y};
    // The piece turns to face where it walks by mirroring "Sprites"; the picture follows.
    const bool mirrored = _sprites->localScale.x < 0.0f;
    _body->flipX = mirrored;
    _body->rotationDegrees = mirrored ? -pose.tiltDegrees : pose.tiltDegrees;
}

}  // namespace mt::scenes
