#pragma once
// A carousel of the object's children: one slide in view at a time, changed by a horizontal
// swipe, wrapping round at both ends. The selection screens read which slide is in view.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace mt::platform {
class Object;
}

namespace mt {

class SwipeToChangeObjectBehaviour : public platform::Component {
public:
    // A swipe must travel further than this in x, in world units, to count.
    static constexpr float SWIPE_THRESHOLD = 0.25f;
    // Where an incoming slide starts, left or right of the slide in view.
    static constexpr float SLIDE_OFFSET = 15.0f;

    float speed = 10.0f;
    std::vector<platform::Object*> _slide;
    int currentSlide = 0;
    bool onSlideCurrent = false;
    bool onSlideNext = false;
    platform::Vec2 firstPressPos;

    // Takes the children as the slides, in child order.
    void onCreate() override;
    // Watches the pointer for a swipe.
    void onUpdate() override;
    // Switching off stops the slides' motion, so they are put where they were going: a
    // carousel switched off mid-slide would otherwise ignore swipes for good once back on.
    void onDeactivate() override;
    // Switches swiping on or off while the slides stay on screen (the selection screens stop
    // it once the choice is made). Switching off lands moving slides, as above.
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return enabled_; }

    // The primary pointer's swipe: a press and a release further apart than the threshold.
    void HandleSwipe();
    // Brings in the next slide from the right.
    void NextSlide();
    // Brings in the previous slide from the left.
    void PreviousSlide();
    // The same as a swipe: ignored while a slide is moving or the carousel is switched off.
    void NextSlideButton();
    void PreviousSlideButton();
    // Moves one slide from start to end at `speed` units per second.
    void MoveObjectTowardsPosition(platform::Object* slide, platform::Vec3 startPosition,
                                   platform::Vec3 endPosition, bool isCurrent);
    int GetCurrentSlide() const { return currentSlide; }
    // Either slide is still moving.
    bool IsSliding() const { return onSlideCurrent || onSlideNext; }

private:
    platform::Routine Move(platform::Object* slide, platform::Vec3 start, platform::Vec3 end,
                           bool isCurrent);
    // The pointer's screen position as a world point of the first camera of the scene.
    platform::Vec2 PointerWorld() const;
    int Wrap(int index) const;

    struct Motion {
        platform::Object* slide;
        platform::Vec3 end;
    };
    std::vector<Motion> motions_;
    bool pressed_ = false;
    bool enabled_ = true;
};

}  // namespace mt
