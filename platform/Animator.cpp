#include "platform/Animator.h"

#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt::platform {

namespace {
const std::string kNoState;
}

void Animator::setGraph(AnimatorGraph graph) {
    graph_ = std::move(graph);
    current_ = -1;
    if (!graph_.states.empty()) enter(0);
}

void Animator::play(const std::string& state) {
    int i = indexOf(state);
    if (i >= 0) enter(i);
}

const std::string& Animator::currentStateName() const {
    return current_ >= 0 ? graph_.states[std::size_t(current_)].name : kNoState;
}

float Animator::currentLength() const {
    return current_ >= 0 ? graph_.states[std::size_t(current_)].length : 0.0f;
}

float Animator::normalizedTime() const {
    float len = currentLength();
    return len > 0.0f ? float(timeInState_ / len) : 1.0f;
}

float Animator::param(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0f : it->second;
}

int Animator::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < graph_.states.size(); ++i) {
        if (graph_.states[i].name == name) return int(i);
    }
    return -1;
}

void Animator::enter(int state) {
    current_ = state;
    timeInState_ = 0.0;
    endFired_ = false;
}

bool Animator::holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        float v = param(c.parameter);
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
            case AnimatorCondition::Op::Trigger: {
                auto it = triggers_.find(c.parameter);
                ok = it != triggers_.end() && it->second;
                break;
            }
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
    const AnimatorState& state = graph_.states[std::size_t(current_)];
    bool atEnd = state.length <= 0.0f || timeInState_ >= state.length;
    if (atEnd && !endFired_) {
        endFired_ = !state.loop;
        std::string event = state.endEvent;
        int before = current_;
        if (state.loop && state.length > 0.0f) {
            while (timeInState_ >= state.length) timeInState_ -= state.length;
        }
        if (!event.empty()) {
            for (std::size_t i = 0; i < object().components().size(); ++i) {
                object().components()[i]->callOperation(event);
            }
        }
        if (current_ != before) return;  // the event itself changed the state
    }
    bool ended = state.loop || atEnd;
    for (const AnimatorTransition& t : graph_.transitions) {
        if (!t.from.empty() && t.from != graph_.states[std::size_t(current_)].name) continue;
        if (t.from.empty() && t.to == currentStateName()) continue;
        if (t.afterEnd && !ended) continue;
        if (!holds(t)) continue;
        int target = indexOf(t.to);
        if (target < 0) continue;
        for (const AnimatorCondition& c : t.conditions) {
            if (c.op == AnimatorCondition::Op::Trigger) triggers_[c.parameter] = false;
        }
        enter(target);
        return;
    }
}

}  // namespace mt::platform
