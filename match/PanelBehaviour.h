#pragma once
// Tells every gameplay panel whether the seat whose turn it is belongs to a human on this device.

#include <string>

#include "platform/Component.h"

namespace mt {

class CharacterManagerBehaviour;

// Keeps the class-wide input flag in step with the current seat.
class PanelBehaviour : public platform::Component {
public:
    // A label for the scene; no logic reads it.
    std::string panelName;
    // False while a computer seat has the turn; panels then hide their controls. Class-wide,
    // kept in the run (core/RunState.h).
    static bool& userCanInput();
    CharacterManagerBehaviour* _characterManager = nullptr;

    // Finds the character manager.
    void onCreate() override;
    // Every frame: follow the current seat.
    void onUpdate() override;
    // Runs before the panels that read the flag in the same frame.
    int executionOrder() const override { return -100; }

    // The flag becomes true exactly when the current seat is not played by the computer.
    void HandleEnableInput();
};

}  // namespace mt
