#pragma once
// The select-target panel: one button per seat for a move aimed at one other player.

#include <array>
#include <string>

#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class CharacterManagerBehaviour;
class PhaseUseCardSelectTargetBehaviour;

class PanelSelectTargetBehaviour : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardSelectTargetBehaviour* _useCardSelectTarget = nullptr;
    // "Target Player 1" to "Target Player 4".
    std::array<platform::Object*, 4> _arrowButton{};
    // The card being aimed, shown beside the seats (may be absent).
    platform::Object* _cardUI = nullptr;
    // The child "Title": names the move being aimed (may be absent).
    platform::Object* _titleText = nullptr;
    // A seat was chosen while the panel is open: a second tap before the hand-off must not
    // add a second target.
    bool choiceMade = false;

    // Finds the phase, the seats and the four buttons.
    void onCreate() override;
    // Enables every seat but the user's own, for a human.
    void onActivate() override;

    // A seat button: the card goes to that seat.
    void SetTargetButton(int playerId);

    // Whether seat `playerId` may be chosen now.
    bool IsTargetable(int playerId) const;
    // "Mud Slide: pick a rival", by the move being aimed; a plain question without a card.
    std::string TitleText() const;
    // The title without a card, and with the move's name ("{move}").
    std::string pickRivalStr = "Pick a rival";
    std::string movePickRivalStr = "{move}: pick a rival";
};

}  // namespace mt
