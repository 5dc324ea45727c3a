#pragma once
// Pads of SDL's virtual joystick driver, mapped as game controllers: buttons set here come back
// through SDL's game-controller events, plugging in included, as a real pad's would; a rumble
// the game plays on one through SDL's game-controller rumble is felt here.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/PadPort.h"

namespace mt::platform::sdl {

class VirtualPads : public platform::PadPort {
public:
    // Attaches `count` pads; needs SDL's game-controller part started. Fewer come when SDL
    // refuses (count() says how many).
    explicit VirtualPads(int count);
    VirtualPads(const VirtualPads&) = delete;
    VirtualPads& operator=(const VirtualPads&) = delete;
    // Detaches them (the game sees them pulled out).
    ~VirtualPads() override;
    int count() const override { return static_cast<int>(pads_.size()); }
    void set(int pad, platform::PadButton button, bool down) override;
    void setAxis(int pad, platform::PadAxis axis, float value) override;

    // What pad `pad` has felt: how many rumbles started on it, and the strongest motor's
    // strength of the last one (0-65535).
    struct Felt {
        int rumbles = 0;
        int lastStrength = 0;
    };
    Felt felt(int pad) const;

private:
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_Joystick* joystick = nullptr;
    };
    std::vector<Pad> pads_;
    // One per pad asked for, where SDL's rumble callback writes.
    std::unique_ptr<Felt[]> felt_;
};

}  // namespace mt::platform::sdl
