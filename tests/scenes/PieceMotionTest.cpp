// A piece's picture breathes on a beat all pieces share (so a waiting board changes a few
// times a second, at any game speed), and moves every frame in its other states.

#include <gtest/gtest.h>

#include <vector>

#include "platform/Animator.h"
#include "platform/Sprite.h"
#include "scenes/PieceMotion.h"
#include "tests/Harness.h"

using namespace mt::platform;

namespace {

struct Piece {
    Animator* animator = nullptr;
    Sprite* body = nullptr;
};

Piece AddPiece(Scene& s, const char* name) {
    Object& o = s.root().createChild(name);
    Piece p;
    p.animator = &o.addComponent<Animator>();
    AnimatorGraph g;
    g.states = {{"Idle", 1.0f, true, {}}, {"Run", 0.5f, true, {}}};
    g.transitions = {{"Idle", "Run", {{"run", AnimatorCondition::Op::Equals, 1}}, false}};
    p.animator->setGraph(g);
    p.body = &o.createChild("Sprites").createChild("Body").addComponent<Sprite>();
    p.body->size = {1.0f, 1.0f};
    o.addComponent<mt::scenes::PieceMotion>();
    return p;
}

// A picture's pose as drawn.
struct Drawn {
    Vec2 offset, size;
    float rotation = 0.0f;
    bool operator==(const Drawn& o) const {
        return offset.x == o.offset.x && offset.y == o.offset.y && size.x == o.size.x &&
               size.y == o.size.y && rotation == o.rotation;
    }
};

Drawn Pose(const Piece& p) {
    return {p.body->offset, p.body->size, p.body->rotationDegrees};
}

// For each piece, the frames (of the next `frames`) in which its picture changed.
std::vector<std::vector<int>> FramesOfChange(mt::test::Harness& h,
                                             const std::vector<const Piece*>& pieces, int frames) {
    std::vector<std::vector<int>> out(pieces.size());
    std::vector<Drawn> last;
    for (const Piece* p : pieces) last.push_back(Pose(*p));
    for (int f = 0; f < frames; ++f) {
        h.step();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Drawn now = Pose(*pieces[i]);
            if (!(now == last[i])) out[i].push_back(f);
            last[i] = now;
        }
    }
    return out;
}

}  // namespace

TEST(PieceMotion, BreathingChangesOnASharedBeatAndRunningEveryFrame) {
    mt::test::Harness h;
    Piece a, b;
    h.load([&](Scene& s) {
        a = AddPiece(s, "A");
        b = AddPiece(s, "B");
    });
    // Twice the game speed: the beat is of real time.
    h.engine.setTimeScale(2.0f);
    h.step();
    std::vector<std::vector<int>> changes = FramesOfChange(h, {&a, &b}, 120);
    // Two seconds of idle poses, both pieces on the same frames.
    const auto beats = std::size_t(mt::scenes::PieceMotion::kIdleBeatsPerSecond);
    EXPECT_GE(changes[0].size(), 2 * beats - 4);
    EXPECT_LE(changes[0].size(), 2 * beats + 1);
    EXPECT_EQ(changes[0], changes[1]);

    a.animator->setInteger("run", 1);
    h.step();
    changes = FramesOfChange(h, {&a, &b}, 60);
    EXPECT_GE(changes[0].size(), 55u) << "running moves every frame";
    EXPECT_LE(changes[1].size(), beats + 1);
}
