/*
 * Attaches virtual joysticks to SDL and feeds them button and axis values, which SDL passes on as
 * controller input at its next joystick update. The constructor opens each device and keeps its
 * handle with its instance id; the setters write through that handle, and the destructor uses the
 * id to find the device again. Rumble flows the other way: SDL calls back with a pointer into an
 * array that is allocated once, so the pointers stay valid while pads are added.
 */
#include "platform/sdl/VirtualPads.h"

namespace mt::platform::sdl {

namespace {
// The game-controller button a virtual pad's button stands for: SDL maps a virtual game
// controller's buttons in the order of SDL_GameControllerButton.
SDL_GameControllerButton ControllerButton(platform::PadButton button) {
    switch (button) {
        case platform::PadButton::A:
            return SDL_CONTROLLER_BUTTON_A;
        case platform::PadButton::B:
            return SDL_CONTROLLER_BUTTON_B;
        case platform::PadButton::X:
            return SDL_CONTROLLER_BUTTON_X;
        case platform::PadButton::Y:
            return SDL_CONTROLLER_BUTTON_Y;
        case platform::PadButton::Start:
            return SDL_CONTROLLER_BUTTON_START;
        case platform::PadButton::Up:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case platform::PadButton::Down:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case platform::PadButton::Left:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case platform::PadButton::Right:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
    // Reached when the value matches none of the cases, so such a press counts as A.
    return SDL_CONTROLLER_BUTTON_A;
}

// SDL's rumble of a virtual pad; SDL stops it (both motors 0) when its time is up.
int SDLCALL FeelRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* felt = static_cast<VirtualPads::Felt*>(userdata);
    // A stop is not counted and leaves the last strength readable after the rumble ends.
    if (low == 0 && high == 0) return 0;
    ++felt->rumbles;
    felt->lastStrength = low > high ? low : high;
    return 0;
}
}  // namespace

VirtualPads::VirtualPads(int count) : felt_(std::make_unique<Felt[]>(std::size_t(count))) {
    for (int i = 0; i < count; ++i) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.userdata = &felt_[std::size_t(i)];
        desc.Rumble = FeelRumble;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        // Stopping at the first failure keeps pad i paired with felt_[i]; skipping one would shift
        // the later pads.
        if (index < 0) break;
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        if (!joystick) {
            SDL_JoystickDetachVirtual(index);
            break;
        }
        pads_.push_back({SDL_JoystickInstanceID(joystick), joystick});
    }
}

VirtualPads::~VirtualPads() {
    for (Pad& pad : pads_) {
        SDL_JoystickClose(pad.joystick);
        // Detaching takes a device index, which shifts as devices come and go, so it is looked up
        // afresh by instance id.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == pad.id) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }
}

VirtualPads::Felt VirtualPads::felt(int pad) const {
    // felt_ may hold more entries than there are pads; the check goes by the pads attached.
    if (pad < 0 || pad >= count()) return {};
    return felt_[std::size_t(pad)];
}

void VirtualPads::set(int pad, platform::PadButton button, bool down) {
    if (pad < 0 || pad >= count()) return;
    SDL_JoystickSetVirtualButton(pads_[std::size_t(pad)].joystick, ControllerButton(button),
                                 down ? 1 : 0);
}

void VirtualPads::setAxis(int pad, platform::PadAxis axis, float value) {
    if (pad < 0 || pad >= count()) return;
    SDL_GameControllerAxis a = SDL_CONTROLLER_AXIS_RIGHTX;
    switch (axis) {
        case platform::PadAxis::RightX:
            a = SDL_CONTROLLER_AXIS_RIGHTX;
            break;
        case platform::PadAxis::RightY:
            a = SDL_CONTROLLER_AXIS_RIGHTY;
            break;
        case platform::PadAxis::LeftTrigger:
            a = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
            break;
        case platform::PadAxis::RightTrigger:
            a = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
            break;
    }
    float v = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    // A trigger's raw axis runs over the whole range, which the controller's mapping reads as
    // 0 to 1: at rest it is at the bottom.
    if (axis == platform::PadAxis::LeftTrigger || axis == platform::PadAxis::RightTrigger)
        v = (v < 0.0f ? 0.0f : v) * 2.0f - 1.0f;
    // Sint16 reaches one further below zero than above, hence two factors: -1 gives -32768, -0.5
    // gives -16384, and 1 gives 32767 without overflowing.
    SDL_JoystickSetVirtualAxis(pads_[std::size_t(pad)].joystick, a,
                               Sint16(v < 0.0f ? v * 32768.0f : v * 32767.0f));
}

}  // namespace mt::platform::sdl
