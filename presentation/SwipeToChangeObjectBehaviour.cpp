/*
 * Turns a horizontal swipe or a button press into a change of slide. HandleSwipe compares where
 * the pointer went down with where it came up and calls NextSlide or PreviousSlide, which set the
 * incoming slide off to one side and start a Move routine for each of the two slides. Those
 * routines hold the sliding flags until their slide arrives, and further swipes are dropped
 * meanwhile. motions_ lists the unfinished moves so that switching off can land them.
 */
#include "presentation/SwipeToChangeObjectBehaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt {

using platform::Vec3;

void SwipeToChangeObjectBehaviour::onCreate() {
    _slide.clear();
    for (std::size_t i = 0; i < object().childCount(); ++i) _slide.push_back(&object().child(i));
}

void SwipeToChangeObjectBehaviour::onUpdate() {
    if (enabled_) HandleSwipe();
}

// Stopped routines can no longer land their slides or clear their flags, so both are done here
// from motions_. Forgetting the press keeps a release after switching back on from counting as a
// swipe.
void SwipeToChangeObjectBehaviour::onDeactivate() {
    stopAllRoutines();
    for (const Motion& m : motions_) m.slide->setPosition(m.end);
    motions_.clear();
    onSlideCurrent = false;
    onSlideNext = false;
    pressed_ = false;
}

void SwipeToChangeObjectBehaviour::SetEnabled(bool enabled) {
    if (enabled_ && !enabled) onDeactivate();
    enabled_ = enabled;
}

platform::Vec2 SwipeToChangeObjectBehaviour::PointerWorld() const {
    platform::Vec2 screen = engine().input().pointerPosition();
    auto* camera = scene().findComponent<platform::Camera>();
    return camera ? camera->screenToWorld(screen) : screen;
}

void SwipeToChangeObjectBehaviour::HandleSwipe() {
    const platform::Input& input = engine().input();
    if (input.pointerPressed()) {
        firstPressPos = PointerWorld();
        pressed_ = true;
    }
    if (!input.pointerReleased() || !pressed_) return;
    pressed_ = false;
    const float dx = PointerWorld().x - firstPressPos.x;
    // The press is already used up here, so a swipe released during a slide is lost, not kept for
    // later.
    if (IsSliding()) return;
    if (dx < -SWIPE_THRESHOLD) {
        NextSlide();
    } else if (dx > SWIPE_THRESHOLD) {
        PreviousSlide();
    }
}

// The second modulo lifts a negative remainder into range: with 3 slides, -1 becomes 2. The list
// must not be empty, which both callers check first.
int SwipeToChangeObjectBehaviour::Wrap(int index) const {
    const int count = int(_slide.size());
    return ((index % count) + count) % count;
}

void SwipeToChangeObjectBehaviour::NextSlide() {
    if (_slide.empty()) return;
    const int i = Wrap(currentSlide + 1);
    platform::Object* current = _slide[std::size_t(currentSlide)];
    platform::Object* next = _slide[std::size_t(i)];
    if (next == current) return;
    // Placed anew each time: with two slides the same object is both next and previous, and may be
    // waiting on the other side.
    next->setPosition({SLIDE_OFFSET, next->position().y, 0.0f});
    const Vec3 c = current->position();
    const Vec3 n = next->position();
    const float dist = std::hypot(n.x - c.x, n.y - c.y);
    MoveObjectTowardsPosition(current, c, {-dist, n.y, 0.0f}, true);
    MoveObjectTowardsPosition(next, n, {c.x, c.y, 0.0f}, false);
    currentSlide = i;
}

void SwipeToChangeObjectBehaviour::PreviousSlide() {
    if (_slide.empty()) return;
    const int i = Wrap(currentSlide - 1);
    platform::Object* current = _slide[std::size_t(currentSlide)];
    platform::Object* previous = _slide[std::size_t(i)];
    if (previous == current) return;
    previous->setPosition({-SLIDE_OFFSET, previous->position().y, 0.0f});
    const Vec3 c = current->position();
    const Vec3 p = previous->position();
    const float dist = std::hypot(p.x - c.x, p.y - c.y);
    MoveObjectTowardsPosition(current, c, {dist + c.x, p.y, 0.0f}, true);
    MoveObjectTowardsPosition(previous, p, {c.x, c.y, 0.0f}, false);
    currentSlide = i;
}

void SwipeToChangeObjectBehaviour::NextSlideButton() {
    if (enabled_ && isActiveAndEnabled() && !IsSliding()) NextSlide();
}

void SwipeToChangeObjectBehaviour::PreviousSlideButton() {
    if (enabled_ && isActiveAndEnabled() && !IsSliding()) PreviousSlide();
}

void SwipeToChangeObjectBehaviour::MoveObjectTowardsPosition(platform::Object* slide,
                                                             Vec3 startPosition, Vec3 endPosition,
                                                             bool isCurrent) {
    // Recorded before the routine starts, so that Move finds its entry to erase however soon it
    // ends.
    motions_.push_back({slide, endPosition});
    startRoutine(Move(slide, startPosition, endPosition, isCurrent));
}

platform::Routine SwipeToChangeObjectBehaviour::Move(platform::Object* slide, Vec3 start, Vec3 end,
                                                     bool isCurrent) {
    const double startTime = engine().time().time;
    const float length =
        std::sqrt((end.x - start.x) * (end.x - start.x) + (end.y - start.y) * (end.y - start.y));
    bool& flag = isCurrent ? onSlideCurrent : onSlideNext;
    flag = true;
    for (;;) {
        // Exact comparison works because the last step sets the position to end itself; arrival is
        // then noticed on the following pass.
        if (slide->position() == end) {
            flag = false;
            std::erase_if(motions_, [slide](const Motion& m) { return m.slide == slide; });
            co_return;
        }
        const double elapsed = engine().time().time - startTime;
        // Progress comes from the time since the start, so uneven waits do not change the pace: 15
        // units at speed 10 take 1.5 seconds, and t is 0.5 after 0.75. A zero length lands at
        // once.
        const float t = length > 0.0f ? std::min(1.0f, float(elapsed) * speed / length) : 1.0f;
        // At the end the slide lands exactly on its place, not a rounding away from it.
        slide->setPosition(t >= 1.0f ? end
                                     : Vec3{start.x + (end.x - start.x) * t,
                                            start.y + (end.y - start.y) * t,
                                            start.z + (end.z - start.z) * t});
        co_await platform::WaitSeconds{0.01};
    }
}

}  // namespace mt
