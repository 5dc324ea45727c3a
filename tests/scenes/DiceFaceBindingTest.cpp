// A die on screen shows the roll being made: blank before the press, tumbling while held, the
// rolled face once rolled, and blank again for the next roll of the turn.

#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/UiImage.h"
#include "scenes/DiceFaceBinding.h"
#include "tests/Harness.h"

namespace mt::test {
namespace {

TEST(DiceFaceBinding, ABlankDieBeforeEachRollTheRolledFaceAfter) {
    Harness h;
    platform::Animator* panel = nullptr;
    platform::Animator* die = nullptr;
    platform::UiImage* image = nullptr;
    h.load([&](platform::Scene& scene) {
        platform::Object& p = scene.root().createChild("Panel");
        panel = &p.addComponent<platform::Animator>();
        platform::Object& d = p.createChild("Die");
        image = &d.addComponent<platform::UiImage>();
        image->picture = "dice.0";
        platform::AnimatorGraph g;
        using Op = platform::AnimatorCondition::Op;
        g.states.push_back({"idle", 1.0f, true, {}});
        for (int face = 1; face <= 6; ++face) {
            const std::string name = "dice_" + std::to_string(face);
            g.states.push_back({name, 0.5f, false, {}});
            g.transitions.push_back({"idle", name, {{"output", Op::Equals, float(face)}}, false});
            g.transitions.push_back(
                {name, "idle", {{"output", Op::NotEquals, float(face)}}, false});
        }
        die = &d.addComponent<platform::Animator>();
        die->setGraph(g);
        d.addComponent<scenes::DiceFaceBinding>().tumbleWhile = panel;
    });
    auto roll = [&](int face) {
        h.step(3);
        EXPECT_EQ(image->picture, "dice.0") << "before the press of the roll to " << face;
        panel->setBool("rollDice", true);  // held
        h.step(3);
        EXPECT_NE(image->picture, "dice.0");
        die->setInteger("output", face);  // rolled
        h.step(3);
        EXPECT_EQ(image->picture, "dice." + std::to_string(face));
        // The next roll of the turn starts afresh: no face, no press.
        die->setInteger("output", 0);
        panel->setBool("rollDice", false);
    };
    roll(4);
    roll(4);  // the same face again after a pair
    roll(2);
}

}  // namespace
}  // namespace mt::test
