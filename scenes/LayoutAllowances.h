#pragma once
// The overlaps the game's screens mean to have, for the layout check (platform/LayoutCheck.h):
// each by the paths of what overlaps, with the reason it is meant.

#include <vector>

#include "platform/LayoutCheck.h"

namespace mt::scenes {

std::vector<platform::LayoutAllowance> LayoutAllowances();

// The layout check with the game's allowances and its smallest letters.
platform::LayoutCheck GameLayoutCheck();

}  // namespace mt::scenes
