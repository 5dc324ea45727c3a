// A piece's reactions, movement, facing and levels.

#include <gtest/gtest.h>

#include "board/CharacterBehaviour.h"
#include "platform/Particles.h"
#include "tests/Harness.h"
#include "tests/board/BoardFixtures.h"

using namespace mt;
using mt::test::Harness;

namespace {

// Sits in a particle template and notes which animator state the piece would enter right now.
class TriggerProbe : public platform::Component {
public:
    // The string belongs to the test, and the probe keeps only its address, so the string must
    // still exist whenever a particle object becomes active.
    explicit TriggerProbe(std::string* seen) : seen_(seen) {}
    void onActivate() override {
        // Particles hang under "Sprites", which hangs under the piece.
        auto* animator = object().parent()->parent()->getComponent<platform::Animator>();
        // Advancing by zero seconds applies a trigger that is already set without playing any
        // animation time. Without it the name read below would still be the old state.
        animator->advance(0.0);
        *seen_ = animator->currentStateName();
    }

private:
    std::string* seen_;
};

// One piece alone in its scene. levelHP holds the full stamina of levels 0 to 3 in that order.
struct PieceScene {
    Harness h;
    // Points into the scene tree that the harness keeps, so it must not be used once h is gone.
    CharacterBehaviour* piece = nullptr;
    explicit PieceScene(std::vector<int> levelHP = {3, 5, 7, 9}) {
        h.load([&](platform::Scene& s) {
            piece = s.root()
                        .addChild(test::MakePiece("Piece", levelHP))
                        .getComponent<CharacterBehaviour>();
        });
    }
    platform::Animator& animator() const {
        return *piece->object().getComponent<platform::Animator>();
    }
};

TEST(CharacterBehaviourTest, CheerStartsBeforeCardParticlesButAfterMarbleParticles) {
    struct Case {
        AnimationType animation;
        const char* stateWhenParticlesAppear;
    };
    // Both reactions end in the same state. They differ only in whether the trigger is set before
    // or after the particles are created.
    for (Case c :
         {Case{AnimationType::TakeCard, "Positive"}, Case{AnimationType::TakePoint, "Idle"}}) {
        SCOPED_TRACE(AnimationTypeName(c.animation));
        PieceScene s;
        std::string seen = "none";
        platform::Template probe = [&seen] {
            auto o = std::make_unique<platform::Object>("Burst");
            o->addComponent<platform::Particles>();
            o->addComponent<TriggerProbe>(&seen);
            return o;
        };
        // Both slots get the same probe, so it reports whichever particle the reaction creates. If
        // none appears, seen stays "none" and the comparison fails.
        s.piece->_cardInParticle = probe;
        s.piece->_marbleInParticle = probe;
        s.piece->SetAnimation(c.animation);
        EXPECT_EQ(seen, c.stateWhenParticlesAppear);
        // By now the trigger has been set in both cases, and a zero advance is enough to enter the
        // state.
        s.animator().advance(0.0);
        EXPECT_EQ(s.animator().currentStateName(), "Positive");
    }
}

TEST(CharacterBehaviourTest, EffectsAppearUnderTheirHoldersAndGoAfterOneSecond) {
    PieceScene s;
    s.piece->_floatingTextTemplate = [] {
        auto o = std::make_unique<platform::Object>("Floating Text");
        o->addComponent<platform::UiText>();
        return o;
    };
    s.piece->_skipInParticle = [] {
        auto o = std::make_unique<platform::Object>("Skip In");
        o->addComponent<platform::Particles>();
        return o;
    };
    // Win is checked through its text and Skipped through its particles, because the two kinds of
    // effect hang under different holders.
    s.piece->SetAnimation(AnimationType::Win);
    s.piece->SetAnimation(AnimationType::Skipped);
    platform::Object* text = s.piece->_playerCanvas->findChild("Floating Text");
    platform::Object* burst = s.piece->_sprites->findChild("Skip In");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(text->getComponent<platform::UiText>()->text, "Win!!!");
    EXPECT_GE(burst->getComponent<platform::Particles>()->age(), 0.0);
    // At 1/60 s a frame, 59 frames are about 0.98 s, just short of the second. The two further
    // frames below bring it to about 1.02 s.
    s.h.step(59);
    EXPECT_NE(s.piece->_playerCanvas->findChild("Floating Text"), nullptr);
    s.h.step(2);
    EXPECT_EQ(s.piece->_playerCanvas->findChild("Floating Text"), nullptr);
    EXPECT_EQ(s.piece->_sprites->findChild("Skip In"), nullptr);
}

TEST(CharacterBehaviourTest, FacingFollowsTheSignOfTheHorizontalDistance) {
    struct Case {
        float startScale;
        float targetX;
        float expectedScale;
    };
    // The piece stands at x = 1; a target straight above keeps whatever facing it had.
    for (Case c : {Case{1, 0, -1}, Case{-1, 3, 1}, Case{-1, 1, -1}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.targetX);
        PieceScene s;
        // Standing off the origin separates the distance from the plain coordinate: a target at x
        // = 0 is not negative itself, but it lies to the left of 1, so the expected scale is -1.
        s.piece->object().localPosition = {1.0f, 0.0f, 0.0f};
        s.piece->_sprites->localScale = {c.startScale, 1.0f};
        // The vertical target of 4 must have no influence on the facing.
        s.piece->HandleFacingDirection(c.targetX, 4.0f);
        EXPECT_EQ(s.piece->_sprites->localScale, (platform::Vec2{c.expectedScale, 1.0f}));
    }
}

// The piece stands at the origin, so the target (3, 4) is exactly 5 away. A radius of 5 does not
// count as arrived, while 5.001 does.
TEST(CharacterBehaviourTest, ArrivalNeedsToBeStrictlyInsideTheRadius) {
    PieceScene s;
    // A 3-4-5 triangle keeps the distance exact in floating point.
    EXPECT_FALSE(s.piece->CheckArrivedInPosition(3.0f, 4.0f, 5.0f));
    EXPECT_TRUE(s.piece->CheckArrivedInPosition(3.0f, 4.0f, 5.001f));
}

TEST(CharacterBehaviourTest, MoveStepIsSpeedTimesDeltaAndStopsOnTheTarget) {
    PieceScene s;
    s.h.step();  // a frame of 1/60 s gives the step its delta
    // Speed 30 over 1/60 s allows 0.5 units a call, so the first call gets halfway to the target
    // at -1.
    s.piece->MoveToPosition(-1.0f, 0.0f, 30.0f);
    EXPECT_NEAR(s.piece->object().position().x, -0.5f, 1e-5);
    // Moving also turns the piece: the target is to the left, so the sprites are mirrored.
    EXPECT_EQ(s.piece->_sprites->localScale.x, -1.0f);
    // The second call covers the remaining half and the third has nothing left to cover. An
    // unlimited step would overshoot to about -1.5, which is why the final check is exact.
    s.piece->MoveToPosition(-1.0f, 0.0f, 30.0f);
    s.piece->MoveToPosition(-1.0f, 0.0f, 30.0f);
    EXPECT_EQ(s.piece->object().position().x, -1.0f);
}

TEST(CharacterBehaviourTest, ChangingLevelRestoresTheNewLevelsFullStamina) {
    PieceScene s({3, 5, 7, 9});
    // A value below the new level's 7 makes the refill visible.
    s.piece->currentHP = 3;
    s.piece->ChangeCharacterLevel(2);
    EXPECT_EQ(s.piece->GetCurrentLevel(), 2);
    EXPECT_EQ(s.piece->GetMaxHP(), 7);
    EXPECT_EQ(s.piece->currentHP, 7);
    EXPECT_EQ(s.piece->GetSpecialDesc(), "special 2");
    // Four levels are numbered 0 to 3, so 4 is refused, and the level set before must survive the
    // failed call.
    EXPECT_THROW(s.piece->ChangeCharacterLevel(4), std::out_of_range);
    EXPECT_EQ(s.piece->GetCurrentLevel(), 2);
}

}  // namespace
