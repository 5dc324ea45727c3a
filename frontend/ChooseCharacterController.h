#pragma once
// Names the seats of character selection and, once the last person has chosen, gives each
// computer seat a starting character that nobody else plays.

#include <string>
#include <vector>

#include "platform/Component.h"

namespace mt {

class ChooseCharacterManagerBehaviour;
class SwipeToChangeObjectBehaviour;

class ChooseCharacterController : public platform::Component {
public:
    // Computer seats choose among character types 0 to 3.
    static constexpr int CAMPAIGN_AI_CHARACTER_AVAILABLE = 4;
    // The seats' names, "{n}" the seat's number from 1.
    std::string playerNameStr = "Player {n}";
    std::string cpuNameStr = "CPU {n}";

    bool hasGenerated = false;
    std::vector<int> availableCharacterType;

    // Finds the manager and the carousel.
    void onCreate() override;
    // Seat 0 owns the device; the people's seats are named; the four starting types are free.
    void onActivate() override;
    // Fills the computer seats once, after the last person is ready.
    void onUpdate() override;
    void HandleAIController();

private:
    ChooseCharacterManagerBehaviour* _manager = nullptr;
    SwipeToChangeObjectBehaviour* _carousel = nullptr;
};

}  // namespace mt
