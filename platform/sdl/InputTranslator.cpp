#include "platform/sdl/InputTranslator.h"

#include <algorithm>

namespace mt::platform::sdl {

namespace {

// The character a key gives as a shortcut, or 0: digits (also on the keypad), letters, Space.
char ShortcutSymbol(SDL_Scancode key) {
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return char('a' + (key - SDL_SCANCODE_A));
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) return char('1' + (key - SDL_SCANCODE_1));
    if (key == SDL_SCANCODE_0 || key == SDL_SCANCODE_KP_0) return '0';
    if (key >= SDL_SCANCODE_KP_1 && key <= SDL_SCANCODE_KP_9)
        return char('1' + (key - SDL_SCANCODE_KP_1));
    if (key == SDL_SCANCODE_SPACE) return ' ';
    return 0;
}

}  // namespace

using platform::Vec2;

void InputTranslator::setWindow(int windowW, int windowH, int outputW, int outputH) {
    windowW_ = windowW;
    windowH_ = windowH;
    outputW_ = outputW;
    outputH_ = outputH;
    box_ = Letterbox::fit(outputW, outputH);
}

Vec2 InputTranslator::toLogical(float windowX, float windowY) const {
    return box_.windowToLogical({windowX, windowY}, windowW_, windowH_, outputW_, outputH_);
}

Vec2 InputTranslator::fingerToLogical(float nx, float ny) const {
    return toLogical(nx * windowW_, ny * windowH_);
}

void InputTranslator::press(Source source, Vec2 at, platform::Input& input) {
    last_ = at;
    if (held_ & source) return;
    bool wasHeld = held_ != 0;
    held_ |= source;
    if (!wasHeld) input.feedPointerDown(at);
}

void InputTranslator::release(Source source, Vec2 at, platform::Input& input) {
    last_ = at;
    if (!(held_ & source)) return;
    held_ &= ~unsigned(source);
    if (held_ == 0) input.feedPointerUp(at);
}

void InputTranslator::feedFingers(platform::Input& input) const {
    std::vector<Vec2> touches;
    touches.reserve(fingers_.size());
    for (const auto& [id, at] : fingers_) touches.push_back(at);
    input.feedTouches(std::move(touches));
}

bool InputTranslator::handle(const SDL_Event& e, platform::Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; their mouse copies would count them twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            Vec2 at = toLogical(float(e.button.x), float(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                press(Mouse, at, input);
            } else {
                release(Mouse, at, input);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID || hasPrimary_) return false;
            last_ = toLogical(float(e.motion.x), float(e.motion.y));
            input.feedPointerMove(last_);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            Vec2 at = fingerToLogical(e.tfinger.x, e.tfinger.y);
            auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                   [&](const auto& f) { return f.first == e.tfinger.fingerId; });
            if (e.type == SDL_FINGERDOWN) {
                if (it == fingers_.end()) {
                    fingers_.push_back({e.tfinger.fingerId, at});
                } else {
                    it->second = at;
                }
                if (!hasPrimary_) {
                    hasPrimary_ = true;
                    primary_ = e.tfinger.fingerId;
                    press(Finger, at, input);
                }
            } else if (e.type == SDL_FINGERMOTION) {
                if (it != fingers_.end()) it->second = at;
                if (hasPrimary_ && primary_ == e.tfinger.fingerId) {
                    last_ = at;
                    input.feedPointerMove(at);
                }
            } else {
                if (it != fingers_.end()) fingers_.erase(it);
                if (hasPrimary_ && primary_ == e.tfinger.fingerId) {
                    hasPrimary_ = false;
                    release(Finger, at, input);
                }
            }
            feedFingers(input);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Scancode key = e.key.keysym.scancode;
            bool down = e.type == SDL_KEYDOWN;
            if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) {
                if (down && !e.key.repeat) input.feedBack();
                return true;
            }
            if (down) {
                // Arrows repeat while held, as in any list; Enter presses once per stroke.
                switch (key) {
                    case SDL_SCANCODE_UP:
                        input.feedNavigate(platform::NavKey::Up);
                        return true;
                    case SDL_SCANCODE_DOWN:
                        input.feedNavigate(platform::NavKey::Down);
                        return true;
                    case SDL_SCANCODE_LEFT:
                        input.feedNavigate(platform::NavKey::Left);
                        return true;
                    case SDL_SCANCODE_RIGHT:
                        input.feedNavigate(platform::NavKey::Right);
                        return true;
                    case SDL_SCANCODE_TAB:
                        input.feedNavigate((e.key.keysym.mod & KMOD_SHIFT)
                                               ? platform::NavKey::Previous
                                               : platform::NavKey::Next);
                        return true;
                    case SDL_SCANCODE_RETURN:
                    case SDL_SCANCODE_KP_ENTER:
                        if (!e.key.repeat) input.feedNavigate(platform::NavKey::Submit);
                        return true;
                    default:
                        break;
                }
            }
            // Digits and letters press the buttons they belong to; Space does too, and is also
            // the pointer held where it rests (the dice meter, the rush), below.
            if (down && !e.key.repeat) {
                if (const char symbol = ShortcutSymbol(key)) input.feedShortcut(symbol);
            }
            if (key == SDL_SCANCODE_SPACE) {
                if (e.key.repeat) return true;
                if (down) {
                    press(Space, last_, input);
                } else {
                    release(Space, last_, input);
                }
                return true;
            }
            return ShortcutSymbol(key) != 0;
        }
        default:
            return false;
    }
}

}  // namespace mt::platform::sdl
