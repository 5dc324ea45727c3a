/*
 * Turns raw input events into the per-frame state the game reads. The feed methods build an event
 * and pass it to feed, where an interceptor may take it; otherwise feedThrough shows it to the
 * listener and queues it. beginFrame then replays the queue in arrival order into held, edge,
 * navigation, shortcut and command state, which stands until the next beginFrame. Touch points
 * skip the queue and replace the current set at once.
 */
#include "platform/Input.h"

#include <array>

namespace mt::platform {

namespace {
// Indexed by the numeric value of InputEvent::Kind, in both directions, so the order here must
// follow the enumerators.
constexpr std::array<std::string_view, 8> kNames = {"down",    "up",  "move", "back",
                                                    "touches", "nav", "key",  "cmd"};
}  // namespace

std::string_view InputEventName(InputEvent::Kind kind) {
    // at() throws std::out_of_range for a kind with no entry in the table.
    return kNames.at(static_cast<std::size_t>(kind));
}

// Leaves `kind` untouched when the name is unknown.
bool InputEventKindNamed(std::string_view name, InputEvent::Kind& kind) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] != name) continue;
        kind = static_cast<InputEvent::Kind>(i);
        return true;
    }
    return false;
}

void Input::feedPointerDown(Vec2 at) {
    feed({InputEvent::Kind::PointerDown, at, {}});
}
void Input::feedPointerUp(Vec2 at) {
    feed({InputEvent::Kind::PointerUp, at, {}});
}
void Input::feedPointerMove(Vec2 at) {
    feed({InputEvent::Kind::PointerMove, at, {}});
}
void Input::feedBack() {
    feed({InputEvent::Kind::Back, {}, {}});
}
void Input::feedNavigate(NavKey key) {
    InputEvent e;
    e.kind = InputEvent::Kind::Navigate;
    e.key = key;
    feed(std::move(e));
}
// Pad symbols run consecutively from PadShortcut(0, PadFace::X), two to a pad: an offset of 3
// gives slot 1 and the face of value 1. The outputs are written only on success.
bool PadShortcutOf(char symbol, int& slot, PadFace& face) {
    const int index = symbol - PadShortcut(0, PadFace::X);
    if (index < 0 || index >= kPadShortcutPads * 2) return false;
    slot = index / 2;
    face = static_cast<PadFace>(index % 2);
    return true;
}

bool IsShortcutSymbol(char symbol) {
    int slot = 0;
    PadFace face = PadFace::X;
    return symbol == ' ' || symbol == '.' || symbol == ':' || symbol == kEraseSymbol ||
           (symbol >= '0' && symbol <= '9') || (symbol >= 'a' && symbol <= 'z') ||
           PadShortcutOf(symbol, slot, face);
}

void Input::feedShortcut(char symbol) {
    // An unknown symbol is dropped here, before the interceptor or listener can see it.
    if (!IsShortcutSymbol(symbol)) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Shortcut;
    e.symbol = symbol;
    feed(std::move(e));
}

bool Input::anyNavigatePressed() const {
    for (bool k : nav_) {
        if (k) return true;
    }
    return false;
}

void Input::rumble(int slot, Rumble kind) {
    // At the limit the oldest request makes room for the new one.
    if (rumbles_.size() >= kRumblesKept) rumbles_.erase(rumbles_.begin());
    rumbles_.push_back({slot, kind});
}

void Input::feedTouches(std::vector<Vec2> touches) {
    feed({InputEvent::Kind::Touches, {}, std::move(touches)});
}

void Input::feedCommand(const CommandArgs& args) {
    InputEvent e;
    e.kind = InputEvent::Kind::Command;
    e.args = args;
    feed(std::move(e));
}

void Input::feed(InputEvent event) {
    if (interceptor_) {
        // The interceptor consumes the event: it reaches the queue only if passed to feedThrough.
        interceptor_(event);
        return;
    }
    feedThrough(std::move(event));
}

void Input::feedThrough(InputEvent event) {
    // The listener must run before the moves below empty the event.
    if (listener_) listener_(event);
    if (event.kind == InputEvent::Kind::Touches) {
        touches_ = std::move(event.points);
        return;
    }
    queue_.push_back(std::move(event));
}

Input::State Input::state() const {
    // Positional, so the order must match the fields of State.
    return {held_,      pressed_,  released_, back_,  nav_,
            shortcuts_, position_, touches_,  queue_, commands_};
}

void Input::restore(const State& state) {
    held_ = state.held;
    pressed_ = state.pressed;
    released_ = state.released;
    back_ = state.back;
    nav_ = state.nav;
    shortcuts_ = state.shortcuts;
    position_ = state.position;
    touches_ = state.touches;
    queue_ = state.queued;
    commands_ = state.commands;
}

void Input::beginFrame() {
    pressed_ = false;
    released_ = false;
    back_ = false;
    nav_ = {};
    shortcuts_.clear();
    // Zoom steps and centring last one frame, so they are cleared after the copy; the rest of
    // lookHeld_ carries over.
    look_ = lookHeld_;
    lookHeld_.zoomSteps = 0.0f;
    lookHeld_.centre = false;
    commands_.clear();
    // A press and a release in the same frame both show as edges; held follows the last one.
    for (const InputEvent& e : queue_) {
        switch (e.kind) {
            case InputEvent::Kind::Back:
                back_ = true;
                break;
            case InputEvent::Kind::PointerDown:
                position_ = e.at;
                // A repeated press while held only moves the position. Down, up, down in one frame
                // ends with held, pressed and released all true.
                if (!held_) {
                    held_ = true;
                    pressed_ = true;
                }
                break;
            case InputEvent::Kind::PointerUp:
                position_ = e.at;
                if (held_) {
                    held_ = false;
                    released_ = true;
                }
                break;
            case InputEvent::Kind::PointerMove:
                position_ = e.at;
                break;
            case InputEvent::Kind::Navigate:
                nav_[static_cast<std::size_t>(e.key)] = true;
                break;
            case InputEvent::Kind::Shortcut:
                // Each symbol is kept once, in order of first arrival.
                if (shortcuts_.find(e.symbol) == std::string::npos) shortcuts_ += e.symbol;
                break;
            case InputEvent::Kind::Command:
                commands_.push_back(e.args);
                break;
            case InputEvent::Kind::Touches:
                break;
        }
    }
    // Emptied so that no event is applied again next frame.
    queue_.clear();
}

}  // namespace mt::platform
