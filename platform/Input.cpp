#include "platform/Input.h"

namespace mt::platform {

void Input::feedPointerDown(Vec2 at) {
    queue_.push_back({Event::Down, at});
}
void Input::feedPointerUp(Vec2 at) {
    queue_.push_back({Event::Up, at});
}
void Input::feedPointerMove(Vec2 at) {
    queue_.push_back({Event::Move, at});
}
void Input::feedBack() {
    queuedBack_ = true;
}
void Input::feedNavigate(NavKey key) {
    queuedNav_[static_cast<int>(key)] = true;
}
bool Input::anyNavigatePressed() const {
    for (bool k : nav_) {
        if (k) return true;
    }
    return false;
}
void Input::feedTouches(std::vector<Vec2> touches) {
    touches_ = std::move(touches);
}

void Input::beginFrame() {
    pressed_ = false;
    released_ = false;
    back_ = queuedBack_;
    queuedBack_ = false;
    for (int i = 0; i < 5; ++i) {
        nav_[i] = queuedNav_[i];
        queuedNav_[i] = false;
    }
    // A press and a release in the same frame both show as edges; held follows the last one.
    for (const Event& e : queue_) {
        position_ = e.at;
        if (e.kind == Event::Down && !held_) {
            held_ = true;
            pressed_ = true;
        } else if (e.kind == Event::Up && held_) {
            held_ = false;
            released_ = true;
        }
    }
    queue_.clear();
}

}  // namespace mt::platform
