/*
 * Turns SDL mouse, touch, keyboard and game controller events into calls on `platform::Input`,
 * with positions in logical coordinates. `handle` takes one event and says whether it was used,
 * passing the controller ones to `handlePad`. Mouse, finger, Space and a pad's X share one
 * pointer: `press` and `release` keep a bit for each in `held_`, so the input sees one down for
 * the first and one up for the last. Sticks, triggers and Shift with the arrows are summed by
 * `feedLook`. `setWindow` must run before positions are converted, as `toLogical` works from the
 * sizes and box it stores.
 */
#include "platform/sdl/InputTranslator.h"

#include <algorithm>
#include <cmath>

namespace mt::platform::sdl {

namespace {

// The character a key gives as a shortcut, or 0: digits (also on the keypad), letters, Space,
// the full stop and the colon's key (for addresses typed in), Backspace.
char ShortcutSymbol(SDL_Scancode key) {
    if (key == SDL_SCANCODE_PERIOD || key == SDL_SCANCODE_KP_PERIOD) return '.';
    if (key == SDL_SCANCODE_SEMICOLON || key == SDL_SCANCODE_KP_COLON) return ':';
    if (key == SDL_SCANCODE_BACKSPACE) return platform::kEraseSymbol;
    // Scancodes name places on the keyboard, not printed letters, so another layout still gives
    // the letter a US keyboard has in that place.
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return char('a' + (key - SDL_SCANCODE_A));
    // SDL numbers 1 to 9 first and 0 after them, so zero is tested apart here and on the keypad.
    // The key 3 gives '1' + 2, which is '3'.
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) return char('1' + (key - SDL_SCANCODE_1));
    if (key == SDL_SCANCODE_0 || key == SDL_SCANCODE_KP_0) return '0';
    if (key >= SDL_SCANCODE_KP_1 && key <= SDL_SCANCODE_KP_9)
        return char('1' + (key - SDL_SCANCODE_KP_1));
    if (key == SDL_SCANCODE_SPACE) return ' ';
    return 0;
}

// Where a pad's hold puts the pointer: off the screen, so it presses no button.
constexpr platform::Vec2 kPadPointer{-1.0f, -1.0f};
// The left stick counts as pushed past this much of its travel, and as back once under that.
constexpr int kStickPushed = 16000;
constexpr int kStickBack = 8000;

// The stick's latched way after a move: pushed past the threshold takes a way, the middle
// zone keeps the last one, near the centre lets go.
int LatchStick(int latched, int value) {
    // With 0 latched, a move to 17000 gives 1, falling to 12000 keeps 1, and 7000 gives 0. The gap
    // between the two thresholds stops a stick trembling near one of them from giving a string of
    // pushes. A jump straight to -17000 gives -1 without passing through 0.
    if (value >= kStickPushed) return 1;
    if (value <= -kStickPushed) return -1;
    if (value > -kStickBack && value < kStickBack) return 0;
    return latched;
}

// The right stick's middle, where it counts as let go, and the triggers' rest.
constexpr float kLookDeadZone = 0.2f;

// A stick's axis, -1 to 1, with its middle zone taken out.
float StickAxis(int value) {
    // SDL's axis goes from -32768 to 32767, so the far negative end would come out just below -1
    // without the clamp.
    const float v = std::clamp(float(value) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(v) < kLookDeadZone) return 0.0f;
    // Rescaled so that the value grows from 0 at the edge of the middle zone instead of jumping to
    // 0.2, and still reaches 1 at full travel: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
    return (v - std::copysign(kLookDeadZone, v)) / (1.0f - kLookDeadZone);
}

// How long a pad rumbles, in milliseconds.
constexpr Uint32 kNudgeMs = 150;
constexpr Uint32 kBlowMs = 400;

}  // namespace

using platform::Vec2;

// Sends the whole held state each time, not a change, so it must also be called when a stick,
// trigger or key is let go; otherwise the last push would stand.
void InputTranslator::feedLook(platform::Input& input) const {
    Vec2 pan = lookStick_;
    // `arrows_` is indexed up, down, left, right, as the key handling in `handle` sets it.
    // Opposite arrows cancel out, and up is positive.
    if (shift_) {
        pan.x += float(arrows_[3]) - float(arrows_[2]);
        pan.y += float(arrows_[0]) - float(arrows_[1]);
    }
    // Stick and arrows add up: a stick fully right with the right arrow held makes 2, which is cut
    // back to 1.
    pan = {std::clamp(pan.x, -1.0f, 1.0f), std::clamp(pan.y, -1.0f, 1.0f)};
    input.setLookHeld(pan, std::clamp(rightTrigger_ - leftTrigger_, -1.0f, 1.0f));
}

// Closing needs SDL's controller support still running, so this object has to be destroyed before
// SDL is shut down.
InputTranslator::~InputTranslator() {
    for (Pad& pad : pads_) {
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    }
}

// Gives -1 for an id with no record; unlike `padFor`, it never makes one.
int InputTranslator::padSlot(SDL_JoystickID id) const {
    for (const Pad& pad : pads_) {
        if (pad.id == id) return pad.slot;
    }
    return -1;
}

// Finds the pad's record or makes one, so an event from an unknown id still gets a slot. A new
// record is given no controller here; the device-added case fills that in. The reference should
// not be kept across a later change to `pads_`.
InputTranslator::Pad& InputTranslator::padFor(SDL_JoystickID id) {
    for (Pad& pad : pads_) {
        if (pad.id == id) return pad;
    }
    int slot = 0;
    // Takes the lowest free slot: with 0 and 2 in use the new pad gets 1. A pad plugged in again
    // can so take back the slot it left, while the others keep theirs.
    while (std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.slot == slot; }))
        ++slot;
    Pad pad;
    pad.id = id;
    pad.slot = slot;
    pads_.push_back(pad);
    return pads_.back();
}

// An id without a record is ignored. The pointer is let go and the controller closed before the
// erase, since both steps read the record.
void InputTranslator::forgetPad(SDL_JoystickID id, platform::Input& input) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
    if (it == pads_.end()) return;
    // A pad pulled out while X was down lets go of the pointer it held.
    const bool anotherHolds = std::any_of(pads_.begin(), pads_.end(),
                                          [&](const Pad& p) { return p.id != id && p.holding; });
    // All pads share the one `PadHold` bit, so it stays set while another pad still has X down.
    if (it->holding && !anotherHolds) release(PadHold, kPadPointer, input);
    if (it->controller) SDL_GameControllerClose(it->controller);
    pads_.erase(it);
}

// Records without an opened controller are left out, so this can be less than the size of `pads_`.
int InputTranslator::openPads() const {
    return static_cast<int>(
        std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.controller; }));
}

void InputTranslator::playRumbles(platform::Input& input, bool vibration) {
    // The calls are taken even with vibration off, and then skipped one by one.
    for (const platform::RumbleCall& call : input.takeRumbles()) {
        if (!vibration) continue;
        // Low and high frequency motors; a blow is stronger and longer.
        const bool blow = call.kind == platform::Rumble::Blow;
        // Strengths run from 0 to 0xFFFF. A blow leans on the low motor (0xC000 against 0x8000), a
        // nudge on the high one (0x9000 against 0x6000).
        const Uint16 low = blow ? 0xC000 : 0x6000;
        const Uint16 high = blow ? 0x8000 : 0x9000;
        const Uint32 ms = blow ? kBlowMs : kNudgeMs;
        for (const Pad& pad : pads_) {
            if (!pad.controller) continue;
            if (call.slot != platform::RumbleCall::kEveryPad && call.slot != pad.slot) continue;
            // SDL replaces a rumble still running on the same controller, so of two calls for one
            // pad in the same batch the later is the one felt.
            SDL_GameControllerRumble(pad.controller, low, high, ms);
        }
    }
}

// A negative turn lets every pad play. With turn 1 and pads in slots 0 and 1, only slot 1 may;
// once slot 1 has no record, slot 0 may too.
bool InputTranslator::mayPlay(const Pad& pad, const platform::Input& input) const {
    const int turn = input.padForTurn();
    if (turn < 0 || pad.slot == turn) return true;
    // The person whose turn it is has no pad plugged in: any pad plays for them.
    return std::none_of(pads_.begin(), pads_.end(),
                        [turn](const Pad& p) { return p.slot == turn; });
}

bool InputTranslator::handlePad(const SDL_Event& e, platform::Input& input) {
    using platform::NavKey;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is the device's index here; the other events name its instance id.
            SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
            // A device that cannot be opened gets no record and so takes up no slot.
            if (!controller) return true;
            const SDL_JoystickID id =
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            Pad& pad = padFor(id);
            // SDL counts the opens of one device, so closing the second handle undoes just the
            // second open and the kept controller stays usable.
            if (pad.controller) {
                SDL_GameControllerClose(controller);  // told twice: it is open already
            } else {
                pad.controller = controller;
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            forgetPad(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad& pad = padFor(e.cbutton.which);
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // Another person's pad waits for its turn (its looks aside); what it let go of was
            // never pressed here.
            if (down && !mayPlay(pad, input) &&
                e.cbutton.button != SDL_CONTROLLER_BUTTON_RIGHTSTICK)
                return true;
            // Noted after the turn check, so a press that has to wait does not change the device
            // in use.
            input.noteDevice(platform::InputDevice::Pad);
            const int slot = pad.slot;
            // Pads in higher slots have no shortcuts of their own: their X still gives the space
            // and the pointer hold, but their Y feeds nothing.
            const bool ownShortcuts = slot < platform::kPadShortcutPads;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    if (down) input.feedNavigate(NavKey::Up);
                    return true;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    if (down) input.feedNavigate(NavKey::Down);
                    return true;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    if (down) input.feedNavigate(NavKey::Left);
                    return true;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    if (down) input.feedNavigate(NavKey::Right);
                    return true;
                case SDL_CONTROLLER_BUTTON_A:
                    if (down) input.feedNavigate(NavKey::Submit);
                    return true;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_START:
                case SDL_CONTROLLER_BUTTON_BACK:
                    if (down) input.feedBack();
                    return true;
                case SDL_CONTROLLER_BUTTON_X: {
                    // Skips a second down, and also the up of a press that was turned away by the
                    // turn check, which never set `holding`.
                    if (down == pad.holding) return true;
                    pad.holding = down;
                    if (down) {
                        // X does what the Space key does in `handle`, a shortcut and a held
                        // pointer, but the pointer is held off the screen.
                        input.feedShortcut(' ');
                        if (ownShortcuts)
                            input.feedShortcut(platform::PadShortcut(slot, platform::PadFace::X));
                        press(PadHold, kPadPointer, input);
                    } else if (std::none_of(pads_.begin(), pads_.end(),
                                            [](const Pad& p) { return p.holding; })) {
                        release(PadHold, kPadPointer, input);
                    }
                    return true;
                }
                case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
                    if (down) input.feedLookCentre();
                    return true;
                case SDL_CONTROLLER_BUTTON_Y:
                    if (down && ownShortcuts)
                        input.feedShortcut(platform::PadShortcut(slot, platform::PadFace::Y));
                    return true;
                default:
                    return false;
            }
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad& pad = padFor(e.caxis.which);
            const int value = e.caxis.value;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                const int way = LatchStick(pad.stickX, value);
                // Moves the focus when the latched way changes, so a stick held over gives one
                // step and does not repeat. Coming back to the centre gives none.
                if (way != pad.stickX && way != 0 && mayPlay(pad, input)) {
                    input.noteDevice(platform::InputDevice::Pad);
                    input.feedNavigate(way > 0 ? NavKey::Right : NavKey::Left);
                }
                // Stored even when the pad may not play: a stick already held over when its turn
                // comes gives no step until it is let go and pushed again.
                pad.stickX = way;
                return true;
            }
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX ||
                e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY ||
                e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // The triggers go through the same middle zone as the stick. These axes are not
                // held to the turn, and all pads write the same `lookStick_` and trigger values,
                // so the latest move on an axis counts.
                const float v = StickAxis(value);
                // Drift inside the middle zone reads as 0 and so does not make the pad the device
                // in use.
                if (v != 0.0f) input.noteDevice(platform::InputDevice::Pad);
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_RIGHTX:
                        lookStick_.x = v;
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTY:
                        lookStick_.y = -v;  // SDL's y grows downwards; the view's up
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        leftTrigger_ = std::max(0.0f, v);
                        break;
                    default:
                        rightTrigger_ = std::max(0.0f, v);
                        break;
                }
                feedLook(input);
                return true;
            }
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // SDL's y grows downwards, as the screen's does.
                const int way = LatchStick(pad.stickY, value);
                if (way != pad.stickY && way != 0 && mayPlay(pad, input)) {
                    input.noteDevice(platform::InputDevice::Pad);
                    input.feedNavigate(way > 0 ? NavKey::Down : NavKey::Up);
                }
                pad.stickY = way;
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

// Window size and output size are kept apart because they differ on high-density screens: SDL
// gives mouse positions in window units, while the letterbox is fitted to output pixels. Has to be
// called again when either changes.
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
    // SDL gives finger positions as shares of the window, 0 to 1: 0.5 across a window 800 wide is
    // 400 in window units.
    return toLogical(nx * windowW_, ny * windowH_);
}

void InputTranslator::press(Source source, Vec2 at, platform::Input& input) {
    // A pad's hold is placed off the screen, so it must not become `last_`, which is where Space
    // presses.
    if (source != PadHold) last_ = at;
    // A source already down adds nothing. With the mouse down, Space sets its own bit but feeds no
    // second pointer down.
    if (held_ & source) return;
    bool wasHeld = held_ != 0;
    held_ |= source;
    if (!wasHeld) input.feedPointerDown(at);
}

void InputTranslator::release(Source source, Vec2 at, platform::Input& input) {
    if (source != PadHold) last_ = at;
    // An up without a matching down feeds nothing, though the position has been taken into
    // `last_`.
    if (!(held_ & source)) return;
    held_ &= ~unsigned(source);
    // The up is fed when the last source lets go, at that source's position: with mouse and Space
    // both down, releasing Space first feeds nothing.
    if (held_ == 0) input.feedPointerUp(at);
}

// Sends the full set of fingers now down, an empty one once the last has lifted, so no finger
// stays behind in the input.
void InputTranslator::feedFingers(platform::Input& input) const {
    std::vector<Vec2> touches;
    touches.reserve(fingers_.size());
    for (const auto& [id, at] : fingers_) touches.push_back(at);
    input.feedTouches(std::move(touches));
}

bool InputTranslator::handle(const SDL_Event& e, platform::Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            return handlePad(e, input);
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // SDL reverses the sign under flipped ("natural") scrolling; negating it brings back
            // the wheel's own direction. `preciseY` keeps parts of a notch, so fine scrolling is
            // not lost to rounding.
            const float notches =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            if (notches != 0.0f) input.feedLookSteps(notches);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; their mouse copies would count them twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            if (e.button.button == SDL_BUTTON_MIDDLE) {
                if (e.type == SDL_MOUSEBUTTONDOWN) input.feedLookCentre();
                return true;
            }
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            Vec2 at = toLogical(float(e.button.x), float(e.button.y));
            input.noteDevice(platform::InputDevice::Mouse);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                press(Mouse, at, input);
            } else {
                release(Mouse, at, input);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            // While a finger leads the pointer, mouse moves are dropped so that the pointer does
            // not jump between the two.
            if (e.motion.which == SDL_TOUCH_MOUSEID || hasPrimary_) return false;
            last_ = toLogical(float(e.motion.x), float(e.motion.y));
            input.feedPointerMove(last_);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse case of the mouse copies above: finger events SDL makes from the mouse,
            // which has been handled as a mouse.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            input.noteDevice(platform::InputDevice::Touch);
            Vec2 at = fingerToLogical(e.tfinger.x, e.tfinger.y);
            auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                   [&](const auto& f) { return f.first == e.tfinger.fingerId; });
            if (e.type == SDL_FINGERDOWN) {
                // An id already in the list is moved rather than added again, so one finger never
                // counts as two touches.
                if (it == fingers_.end()) {
                    fingers_.push_back({e.tfinger.fingerId, at});
                } else {
                    it->second = at;
                }
                // The first finger down leads the pointer and later ones count just as touches. If
                // the leader lifts while another stays down, that one does not take over; the next
                // finger to land does.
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
            // Comes after the list is updated, so a lifted finger is already gone from what is
            // sent.
            feedFingers(input);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Scancode key = e.key.keysym.scancode;
            bool down = e.type == SDL_KEYDOWN;
            if (down) input.noteDevice(platform::InputDevice::Keyboard);
            // Looking around: the arrows with Shift push the view, + and - zoom, Home and C
            // centre it.
            bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            // For Shift's own events the key's direction decides, not the modifier state sent with
            // them.
            if (key == SDL_SCANCODE_LSHIFT || key == SDL_SCANCODE_RSHIFT) shift = down;
            const int arrow = key == SDL_SCANCODE_UP      ? 0
                              : key == SDL_SCANCODE_DOWN  ? 1
                              : key == SDL_SCANCODE_LEFT  ? 2
                              : key == SDL_SCANCODE_RIGHT ? 3
                                                          : -1;
            // Feeds the look on a change only, so key repeats do not send it again. Arrows are
            // tracked without Shift too: pressing Shift while an arrow is already held starts
            // moving the view at once.
            if (shift != shift_ || (arrow >= 0 && arrows_[std::size_t(arrow)] != down)) {
                shift_ = shift;
                if (arrow >= 0) arrows_[std::size_t(arrow)] = down;
                feedLook(input);
            }
            if (key == SDL_SCANCODE_LSHIFT || key == SDL_SCANCODE_RSHIFT) return true;
            if (arrow >= 0 && shift_) return true;  // the view moves, not the focus
            // Repeats are let through on purpose of the steps: holding the key keeps zooming.
            if (down && (key == SDL_SCANCODE_EQUALS || key == SDL_SCANCODE_KP_PLUS ||
                         key == SDL_SCANCODE_MINUS || key == SDL_SCANCODE_KP_MINUS)) {
                const bool in = key == SDL_SCANCODE_EQUALS || key == SDL_SCANCODE_KP_PLUS;
                input.feedLookSteps(in ? 1.0f : -1.0f);
                return true;
            }
            // Does not return, so C goes on to be fed as the shortcut 'c' as well.
            if (down && !e.key.repeat && (key == SDL_SCANCODE_HOME || key == SDL_SCANCODE_C))
                input.feedLookCentre();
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
                        // Tab goes forward through the focus order and Shift with Tab goes back;
                        // both repeat while held.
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
                // One symbol per stroke, since repeats are kept out: holding Backspace feeds a
                // single erase.
                if (const char symbol = ShortcutSymbol(key)) input.feedShortcut(symbol);
            }
            if (key == SDL_SCANCODE_SPACE) {
                if (e.key.repeat) return true;
                if (down) {
                    // Pressed at `last_`, where the mouse or leading finger last was, since a key
                    // has no position of its own. The ' ' shortcut has already been fed above.
                    press(Space, last_, input);
                } else {
                    release(Space, last_, input);
                }
                return true;
            }
            // Ups and repeats of shortcut keys count as used too, although they feed nothing, so
            // the whole stroke gets the same answer.
            return ShortcutSymbol(key) != 0;
        }
        default:
            return false;
    }
}

}  // namespace mt::platform::sdl
