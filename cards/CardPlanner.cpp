#include "cards/CardPlanner.h"

#include "core/RunState.h"

namespace mt {

namespace {
// Where the run keeps its planner.
struct PlannerBinding {
    CardPlanner* planner = nullptr;
};
}  // namespace

CardPlanner* CardPlanner::Bound() {
    return RunState::Current().part<PlannerBinding>().planner;
}

void CardPlanner::Bind(CardPlanner* planner) {
    RunState::Current().part<PlannerBinding>().planner = planner;
}

}  // namespace mt
