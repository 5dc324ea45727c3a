#pragma once
// How a piece's picture moves in each of its animation states: bobs, hops, shakes, jumps and a
// slump, laid over the piece's place on the board without touching it.

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace mt::scenes {

// A picture's pose: moved by `offset` (world units), stretched about its feet, tilted.
struct PiecePose {
    platform::Vec2 offset;
    platform::Vec2 stretch{1.0f, 1.0f};
    float tiltDegrees = 0.0f;
};

// Poses the first picture under "Sprites" from the piece's animator every frame.
class PieceMotion : public platform::Component {
public:
    // Idle poses a second, on a beat of real time every piece shares.
    static constexpr double kIdleBeatsPerSecond = 10.0;
    // Only the picture moves; the piece keeps its place.
    PieceMotion() { onlyFeedsDrawing(); }
    // The pose of a state at its normalized time, `age` seconds after the state was entered.
    static PiecePose Pose(const std::string& state, float normalizedTime, float age);

    void onCreate() override;
    void onLateUpdate() override;

private:
    platform::Animator* _animator = nullptr;
    platform::Object* _sprites = nullptr;
    platform::Sprite* _body = nullptr;
    platform::Vec2 _restSize;
    std::string _state;
    float _age = 0.0f;
    // How far ahead of the others this piece's idle breathing runs, in cycles.
    float _idleLead = 0.0f;
    // The beat the current idle pose was taken on.
    double _beat = -1.0;
    PiecePose _pose;
};

}  // namespace mt::scenes
