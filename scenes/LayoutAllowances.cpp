/*
 * Names the layout problems the game's screens have on purpose, and hands out a layout check that
 * already carries that list.
 */
#include "scenes/LayoutAllowances.h"

namespace mt::scenes {

using Kind = platform::LayoutProblem::Kind;

std::vector<platform::LayoutAllowance> LayoutAllowances() {
    return {
        {Kind::Overlap, "Gameplay Screen/*/Effect Text", "Character Manager/*",
         "the roll's word (Perfect!, Pair!, Unlucky...) pops up big for a moment over the board "
         "and what is on it, the pieces' labels too"},
        {Kind::Covered, "*", "*/Transition",
         "the curtain between two scenes sweeps over the whole screen, texts and all"},
        {Kind::OffScreen, "Canvas/Credits/Roll/*", "",
         "the credits roll up through the screen: each line comes in at the bottom edge and "
         "leaves at the top"},
        {Kind::Covered, "Character Manager/*", "Gameplay Screen/Show Card/Glow",
         "the special move's glow is a soft light around its card, seen through"},
    };
}

platform::LayoutCheck GameLayoutCheck() {
    platform::LayoutCheck check;
    // Only the allowed list is set here; the check's other settings keep their defaults.
    check.allowed = LayoutAllowances();
    return check;
}

}  // namespace mt::scenes
