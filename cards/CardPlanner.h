#pragma once
// Who works out a Hard computer seat's card: the run binds one (the app's look-ahead); the
// answer comes back as a command input, so a record replays it at the frame it arrived. Where
// none is bound (a replay, a look-ahead's own play-outs) the seat waits for that command.

namespace mt::platform {
class Engine;
}

namespace mt {

class CardPlanner {
public:
    virtual ~CardPlanner() = default;
    // The seat, a Hard computer, is choosing its card now, in the current frame of `engine`'s
    // match. The planner later feeds the plan to `engine`'s input as a command. False when it
    // takes no request now (a match being replayed, whose record brings the plan): the seat
    // asks again next frame.
    virtual bool RequestCardPlan(platform::Engine& engine, int seat) = 0;

    // The planner bound in the current run, or null.
    static CardPlanner* Bound();
    // Binds one in the current run (null unbinds); it must outlive its binding.
    static void Bind(CardPlanner* planner);
};

}  // namespace mt
