#include "scenes/LayoutAllowances.h"

namespace mt::scenes {

std::vector<platform::LayoutAllowance> LayoutAllowances() {
    return {};
}

platform::LayoutCheck GameLayoutCheck() {
    platform::LayoutCheck check;
    check.allowed = LayoutAllowances();
    return check;
}

}  // namespace mt::scenes
