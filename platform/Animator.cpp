/*
 * Runs a state machine over named animation states. An AnimatorPlan turns a graph into numbered
 * parameter slots and, for each state, the transitions that can leave it; being constant, it can
 * be shared by several animators. Each Animator keeps its own slot values, current state and time.
 * A frame update adds time, fires the end event, then takes at most one transition, and entering a
 * state resets the time and asks for a new check.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt::platform {

namespace {
const std::string kNoState;
// One empty plan serves all animators without a graph, so plan_ can be read without a null check.
const std::shared_ptr<const AnimatorPlan>& NoPlan() {
    static const std::shared_ptr<const AnimatorPlan> none =
        std::make_shared<const AnimatorPlan>(nullptr);
    return none;
}
}  // namespace

AnimatorPlan::AnimatorPlan(std::shared_ptr<const AnimatorGraph> graph,
                           const std::vector<std::string>& firstNames)
    : graph_(graph ? std::move(graph) : std::make_shared<const AnimatorGraph>()) {
    auto slotOf = [this](const std::string& name) {
        const auto [it, fresh] = slots_.try_emplace(name, int(names_.size()));
        if (fresh) names_.push_back(name);
        return it->second;
    };
    // These names are numbered before those of the transitions, which is how setGraph keeps
    // existing slot numbers in place.
    for (const std::string& name : firstNames) slotOf(name);
    for (const AnimatorTransition& t : graph_->transitions) {
        Link link;
        // From here -1 stands for any state and -2 for a name the graph doesn't have; the two must
        // stay apart, or a misspelt source would apply everywhere.
        link.from = t.from.empty() ? -1 : indexOf(t.from);
        if (link.from < 0 && !t.from.empty()) link.from = -2;
        link.to = indexOf(t.to);
        link.afterEnd = t.afterEnd;
        for (const AnimatorCondition& c : t.conditions)
            link.conditions.push_back({slotOf(c.parameter), c.op, c.value});
        links_.push_back(std::move(link));
    }
    leaving_.assign(graph_->states.size(), {});
    // This needs a loop of its own: the pointers lead into links_, and adding more links could
    // move its elements.
    for (const Link& link : links_) {
        if (link.from == -2 || link.to < 0) continue;  // can never be taken
        for (std::size_t st = 0; st < leaving_.size(); ++st) {
            const bool fromHere =
                link.from >= 0 ? std::size_t(link.from) == st : std::size_t(link.to) != st;
            if (fromHere) leaving_[st].push_back(&link);
        }
    }
    callsOperations_ = std::any_of(graph_->states.begin(), graph_->states.end(),
                                   [](const AnimatorState& st) { return bool(st.endEvent); });
}

int AnimatorPlan::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < graph().states.size(); ++i) {
        if (graph().states[i].name == name) return int(i);
    }
    return -1;
}

Animator::Animator() : plan_(NoPlan()) {
    // Without states there is no time to keep; setGraph switches the frame hook on.
    wantFrameHook(kUpdateHook, false);
}

std::shared_ptr<const AnimatorPlan> Animator::Plan(AnimatorGraph graph) {
    return std::make_shared<const AnimatorPlan>(
        std::make_shared<const AnimatorGraph>(std::move(graph)));
}

void Animator::setGraph(AnimatorGraph graph) {
    setGraph(std::make_shared<const AnimatorGraph>(std::move(graph)));
}

// The parameters this animator has keep their numbers (a caller may hold one).
void Animator::setGraph(std::shared_ptr<const AnimatorGraph> graph) {
    // Rebuilds the full list of names by slot number, the plan's first and then the extra ones.
    // With two plan names and an extra "x" in slot 2, "x" stays 2 in the new plan and a new name
    // gets 3. The values survive because slots_ is only resized.
    std::vector<std::string> names = plan_->names_;
    names.resize(slots_.size());
    for (const auto& [name, slot] : extraSlots_) names[std::size_t(slot)] = name;
    plan_ = std::make_shared<const AnimatorPlan>(std::move(graph), names);
    extraSlots_.clear();
    slots_.resize(plan_->names_.size());
    enterGraph();
}

void Animator::setGraph(std::shared_ptr<const AnimatorPlan> plan) {
    if (!plan) plan = NoPlan();
    // A shared plan has its own numbering, which could clash with slots already handed out, so an
    // animator that has any builds a private plan from the same graph.
    if (!slots_.empty()) {
        setGraph(plan->graph_);
        return;
    }
    plan_ = std::move(plan);
    slots_.resize(plan_->names_.size());
    enterGraph();
}

void Animator::enterGraph() {
    current_ = -1;
    // The first state in the graph is the starting state.
    if (!graph().states.empty()) enter(0);
    wantFrameHook(kUpdateHook, !graph().states.empty());
    decideHeadless();
}

void Animator::keepsTimeHeadless() {
    keepsTimeHeadless_ = true;
    decideHeadless();
}

void Animator::eventsOnlyPresent() {
    eventsOnlyPresent_ = true;
    decideHeadless();
}

void Animator::decideHeadless() {
    // End events count as a reason to run without drawing unless eventsOnlyPresent was called;
    // keepsTimeHeadless is a reason regardless of events.
    const bool callsOperations = !eventsOnlyPresent_ && plan_->callsOperations_;
    onlyFeedsDrawing(!callsOperations && !keepsTimeHeadless_);
}

void Animator::play(const std::string& state) {
    // An unknown name changes nothing, while naming the current state starts it again from zero.
    int i = indexOf(state);
    if (i >= 0) enter(i);
}

const std::string& Animator::currentStateName() const {
    return current_ >= 0 ? graph().states[std::size_t(current_)].name : kNoState;
}

float Animator::currentLength() const {
    return current_ >= 0 ? graph().states[std::size_t(current_)].length : 0.0f;
}

float Animator::normalizedTime() const {
    float len = currentLength();
    // A state without length reads as finished. The result can pass 1 in a state that doesn't
    // loop, since its time keeps growing: 3 seconds in a state of 2 gives 1.5.
    return len > 0.0f ? float(timeInState_ / len) : 1.0f;
}

float Animator::param(const std::string& name) const {
    if (auto it = plan_->slots_.find(name); it != plan_->slots_.end())
        return slots_[std::size_t(it->second)].value;
    auto it = extraSlots_.find(name);
    // Reading an unknown parameter gives 0 and creates no slot, unlike slotIndex.
    return it == extraSlots_.end() ? 0.0f : slots_[std::size_t(it->second)].value;
}

int Animator::slotIndex(const std::string& name) {
    if (auto it = plan_->slots_.find(name); it != plan_->slots_.end()) return it->second;
    // The new number is the current slot count, so the slot has to be appended right away to keep
    // names and slots in step.
    auto [it, fresh] = extraSlots_.try_emplace(name, int(slots_.size()));
    if (fresh) slots_.emplace_back();
    return it->second;
}

int Animator::indexOf(const std::string& name) const {
    return plan_->indexOf(name);
}

void Animator::enter(int state) {
    current_ = state;
    ++entries_;
    timeInState_ = 0.0;
    endFired_ = false;
    recheck_ = true;
}

bool Animator::holds(const Link& t) const {
    // All conditions must hold, and a transition without conditions passes at once.
    for (const Condition& c : t.conditions) {
        const Slot& slot = slots_[std::size_t(c.slot)];
        float v = slot.value;
        bool ok = false;
        switch (c.op) {
            case AnimatorCondition::Op::IsTrue:
                ok = v != 0.0f;
                break;
            case AnimatorCondition::Op::IsFalse:
                ok = v == 0.0f;
                break;
            case AnimatorCondition::Op::Equals:
                ok = v == c.value;
                break;
            case AnimatorCondition::Op::NotEquals:
                ok = v != c.value;
                break;
            case AnimatorCondition::Op::Greater:
                ok = v > c.value;
                break;
            case AnimatorCondition::Op::Less:
                ok = v < c.value;
                break;
            case AnimatorCondition::Op::Trigger:
                ok = slot.trigger;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::onUpdate() {
    advance(engine().time().deltaTime);
}

void Animator::advance(double seconds) {
    if (current_ < 0) return;
    timeInState_ += seconds * speed;
    const AnimatorState& state = graph().states[std::size_t(current_)];
    bool atEnd = state.length <= 0.0f || timeInState_ >= state.length;
    if (atEnd && !endFired_) {
        // A state that doesn't loop fires its end once per entry; a looping one may fire again at
        // each later end.
        endFired_ = !state.loop;
        const AnyOperation event = state.endEvent;
        int before = current_;
        // A looping state keeps the time past its last end: one remainder, however many
        // lengths a long frame at a high speed covered.
        if (state.loop && state.length > 0.0f) timeInState_ = std::fmod(timeInState_, state.length);
        if (event) {
            // The size is read on every pass because an operation may change the list of
            // components while the loop runs.
            for (std::size_t i = 0; i < object().components().size(); ++i) {
                Component& c = *object().components()[i];
                if (event.fits(c)) event(c);
            }
        }
        if (current_ != before) return;  // the event itself changed the state
    }
    // A looping state counts as ended from the start, so its afterEnd transitions don't wait for a
    // full length.
    bool ended = state.loop || atEnd;
    // Transitions are looked at again only after recheck_ was raised or the end was reached, so
    // whatever changes a parameter has to raise recheck_ to take effect.
    if (!recheck_ && ended == endedBefore_) return;
    for (const Link* t : plan_->leaving_[std::size_t(current_)]) {
        if (t->afterEnd && !ended) continue;
        if (!holds(*t)) continue;
        for (const Condition& c : t->conditions) {
            // Triggers are spent only by the transition that is taken; one that fails on another
            // condition leaves its trigger set for later.
            if (c.op == AnimatorCondition::Op::Trigger) slots_[std::size_t(c.slot)].trigger = false;
        }
        enter(t->to);
        return;
    }
    recheck_ = false;
    endedBefore_ = ended;
}

}  // namespace mt::platform
