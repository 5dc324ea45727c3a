#pragma once
// A seat changes hands during a match: the computer takes over a person's seat (an online
// device that did not come back in time) or the person takes it back. The change comes as a
// command input, so a record replays it at the frame it came in, like any other input.

#include "platform/Component.h"
#include "platform/Input.h"

namespace mt {

// On the gameplay scene: applies each seat command of the frame to the set-up, and when the
// computer takes over, hands it the choice the seat faces now (a panel already open for the
// person, a duel's side, a ready hand-off), so the match does not wait for someone gone.
class SeatHandOverBehaviour : public platform::Component {
public:
    // The command kind: seat, 1 the computer plays it from now / 0 its person does again.
    static constexpr int SEAT_COMMAND = 2;
    static platform::CommandArgs Command(int seat, bool computer) {
        return {SEAT_COMMAND, seat, computer ? 1 : 0, 0, 0};
    }

    void onUpdate() override;
    // Before the panels and their computer players look at the seats this frame.
    int executionOrder() const override { return -60; }

    // Gives the seat to the computer (true) or back to its person, now.
    void HandOver(int seat, bool computer);
};

}  // namespace mt
