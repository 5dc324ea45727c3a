#pragma once
// The free-play sub-screen of the menu: how many of the four seats are people.

#include <array>
#include <string>

#include "core/GameConstants.h"
#include "platform/Component.h"

namespace mt {

class MultiplayerScreenBehaviour : public platform::Component {
public:
    // Tells the sub-screen's animation that a set-up exists.
    void onActivate() override;
    // Sets the number of people (1 to 4; anything else is brought into that range).
    void SetPlayerButton(int playerCount);
    // Seat i is "Player " + (i + 1) for the people, "CPU" for the rest.
    static std::array<std::string, MAX_PLAYER> GenerateNameForMultiplayer(int playerCount);
    // Seat i is a computer player when i >= playerCount.
    static std::array<bool, MAX_PLAYER> GenerateIsBotForMultiplayer(int playerCount);
};

}  // namespace mt
