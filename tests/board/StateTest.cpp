// States on a piece: which one counts, how they count down and when they go.

#include <gtest/gtest.h>

#include "board/CharacterBehaviour.h"
#include "core/MatchLog.h"
#include "tests/Harness.h"
#include "tests/board/BoardFixtures.h"

using namespace mt;
using mt::test::Harness;

namespace {

struct StateScene {
    Harness h;
    CharacterBehaviour* piece = nullptr;
    StateScene() {
        h.load([&](platform::Scene& s) {
            piece = s.root().addChild(test::MakePiece()).getComponent<CharacterBehaviour>();
            // This number is what the log lines name as "seat 2".
            piece->playerId = 2;
        });
    }
    // Puts a state in the scene away from the piece, then attaches it.
    StateBehaviour& give(std::unique_ptr<platform::Object> state) {
        state->localPosition = {4.0f, 2.0f, 0.0f};
        platform::Object& placed = h.engine.scene()->instantiate(std::move(state));
        auto* behaviour = placed.getComponent<StateBehaviour>();
        piece->AddState(*behaviour);
        return *behaviour;
    }
};

TEST(StateTest, FirstAttachedStateOfAKindWinsAndKeepsItsWorldPlace) {
    StateScene s;
    // With the piece off the origin, a state that kept its local place instead of its world place
    // would visibly shift when attached.
    s.piece->object().localPosition = {1.0f, 1.0f, 0.0f};
    // A state of another kind goes first, so the lookup has to search by kind and cannot just take
    // the first child.
    s.give(test::MakeSkipState(3));
    // The arguments are the turns and the multiplier. The two dice states differ only in the
    // multiplier, which tells below which one was found.
    StateBehaviour& first = s.give(test::MakeRollDiceState(3, 2));
    s.give(test::MakeRollDiceState(3, 3));
    auto* rollDice = s.piece->GetState<StateRollDiceBehaviour>();
    ASSERT_NE(rollDice, nullptr);
    EXPECT_EQ(rollDice->multiplier, 2);
    EXPECT_EQ(rollDice->_state, &first);
    EXPECT_EQ(first.object().parent(), s.piece->_states);
    EXPECT_EQ(first.object().position(), (platform::Vec3{4.0f, 2.0f, 0.0f}));
    EXPECT_NE(s.piece->GetState<StateSkipBehaviour>(), nullptr);
}

TEST(StateTest, ExpiredStateIsStillFoundForOneSecondThenRemoved) {
    // Created before the scene so that it catches what is logged from the loading onwards.
    MatchLogCapture log;
    StateScene s;
    // Attaching a state with no turns left is allowed. It expires in the next frame, not during
    // the attach.
    StateBehaviour& state = s.give(test::MakeSkipState(0));
    EXPECT_TRUE(log.contains("state skip on seat 2 turns=0"));
    s.h.step();
    EXPECT_TRUE(state.isDestroyed);
    EXPECT_TRUE(log.contains("state expired seat 2"));
    // After the expiring frame, 58 more are about 0.97 s, so the object is still there. The next
    // two complete the second.
    s.h.step(58);
    EXPECT_NE(s.piece->GetState<StateSkipBehaviour>(), nullptr);
    s.h.step(2);
    EXPECT_EQ(s.piece->GetState<StateSkipBehaviour>(), nullptr);
    EXPECT_EQ(s.piece->_states->childCount(), 0u);
}

TEST(StateTest, CountDownExpiresOnlyTheStatesThatReachZero) {
    StateScene s;
    StateBehaviour& shortOne = s.give(test::MakeSkipState(1));
    StateBehaviour& longOne = s.give(test::MakeRollDiceState(2, 2));
    // One turn left survives any plain frame; frames do not use up turns.
    s.h.step();
    EXPECT_FALSE(shortOne.isDestroyed);
    // Takes one turn from both states: 1 becomes 0 and 2 becomes 1. The state at 0 is removed
    // later, by the frames that follow.
    s.piece->DecreaseStateTurnRemain();
    EXPECT_EQ(shortOne.turnRemain, 0);
    EXPECT_EQ(longOne.turnRemain, 1);
    // One frame to notice the zero, one second for the removal delay and one frame to spare.
    s.h.step(62);
    EXPECT_EQ(s.piece->GetState<StateSkipBehaviour>(), nullptr);
    EXPECT_EQ(s.piece->GetState<StateRollDiceBehaviour>(),
              longOne.object().getComponent<StateRollDiceBehaviour>());
    EXPECT_FALSE(longOne.isDestroyed);
}

}  // namespace
