#pragma once
// The card that hands the device from one person to the next: "Player 2's turn", their
// character, and Ready. The turn waits behind it until Ready is pressed.

#include "platform/Component.h"

namespace mt::platform {
class Animator;
}

namespace mt {

class CharacterManagerBehaviour;
class PhaseCheckStatesBehaviour;

// On the match screen, switched off until a turn needs it. It shows only when the set-up asks
// for it (`setup().handOffCard`), at least two seats are people on this device, and the seat
// whose turn begins is a person other than the one who had the last person's turn. A computer's
// turn and one person playing alone never show it.
class PanelHandOffBehaviour : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseCheckStatesBehaviour* _checkStates = nullptr;
    // The portrait's animator ("Panel/Portrait"), whose "characterType" shows the seat's
    // character.
    platform::Animator* _portrait = nullptr;

    // Finds the seats, the turn's first phase and the portrait.
    void onCreate() override;

    // A turn of `seat` begins (it plays; a skipped turn is no turn here). Remembers a person's
    // seat and opens the card when the device changes hands; true when it opened, and the turn
    // then waits for Ready.
    bool BeginTurn(int seat);
    // The card's button: the card closes and the turn goes on.
    void ReadyButton();
    // The seat the card is open for; -1 while it is closed.
    int GetSeat() const { return seat_; }

    // True when the card would open for `seat` after `lastPerson` had the last person's turn.
    static bool Wanted(int seat, int lastPerson);

private:
    int lastPersonSeat_ = -1;
    int seat_ = -1;
};

}  // namespace mt
