// A portrait switched on late in a frame (by a panel's state toggle, after the updates) already
// shows its character when that frame is drawn, not the picture it had before.

#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/UiImage.h"
#include "scenes/PortraitBinding.h"
#include "tests/Harness.h"

namespace mt::test {
namespace {

// Switches an object on in the frame's late hooks, as a state toggle does.
class LateSwitch : public platform::Component {
public:
    platform::Object* target = nullptr;
    bool on = false;
    void onLateUpdate() override {
        if (target) target->setActive(on);
    }
};

TEST(PortraitBinding, ASwitchedOnPortraitShowsItsCharacterInItsFirstFrame) {
    Harness h;
    platform::Object* frame = nullptr;
    platform::Animator* animator = nullptr;
    platform::UiImage* image = nullptr;
    LateSwitch* toggle = nullptr;
    h.load([&](platform::Scene& scene) {
        toggle = &scene.root().createChild("Toggle").addComponent<LateSwitch>();
        frame = &scene.root().createChild("Frame");
        platform::Object& portrait = frame->createChild("Portrait");
        image = &portrait.addComponent<platform::UiImage>();
        image->picture = "character.0";
        animator = &portrait.addComponent<platform::Animator>();
        portrait.addComponent<scenes::PortraitBinding>();
        toggle->target = frame;
        frame->setActive(false);
    });
    for (int character : {3, 1}) {
        animator->setInteger("characterType", character);
        toggle->on = true;
        h.step();
        ASSERT_TRUE(frame->activeSelf());
        EXPECT_EQ(image->picture, "character." + std::to_string(character));
        toggle->on = false;
        h.step();
    }
}

}  // namespace
}  // namespace mt::test
