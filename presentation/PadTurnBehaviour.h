#pragma once
// With several people at one screen, each person's pad plays their own seat: every frame this
// names, to the window, the pad of the person whose turn it is (the first person's pad is the
// first pad plugged in, and so on). A computer's turn, a duel (where each side answers with its
// own pad) and a match of one person leave every pad free.

#include "platform/Component.h"

namespace mt {

class CharacterManagerBehaviour;
class GameplayManagerBehaviour;

// Beside the match root.
class PadTurnBehaviour : public platform::Component {
public:
    // Only the window's pads hear it: a run without one skips it.
    PadTurnBehaviour() { onlyFeedsDrawing(); }

    void onCreate() override;
    void onUpdate() override;
    // Out of the match every pad is free again.
    void onDeactivate() override;
    void onDestroy() override;

    // The pad slot of `seat`'s person (its place among the set-up's people), or -1 when any pad
    // may play for it: a computer seat, or the only person of the match.
    static int PadOfSeat(int seat);

private:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
};

}  // namespace mt
