#pragma once
// A small animation state machine: named parameters, states with a length, transitions on
// parameter conditions, and an event at a state's end that calls a named operation on the
// object's components. It only keeps time; how a state looks is the drawing side's business.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"

namespace mt::platform {

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::string endEvent;  // operation called each time the state reaches its end
};

struct AnimatorCondition {
    enum class Op { IsTrue, IsFalse, Equals, NotEquals, Greater, Less, Trigger };
    std::string parameter;
    Op op = Op::IsTrue;
    float value = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (but not into itself)
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool afterEnd = false;                      // only once the state has played to its end
};

struct AnimatorGraph {
    std::vector<AnimatorState> states;  // the first is the entry state
    std::vector<AnimatorTransition> transitions;
};

class Animator : public Component {
public:
    void setGraph(AnimatorGraph graph);
    const AnimatorGraph& graph() const { return graph_; }

    void setInteger(const std::string& name, int value) { params_[name] = float(value); }
    void setFloat(const std::string& name, float value) { params_[name] = value; }
    void setBool(const std::string& name, bool value) { params_[name] = value ? 1.0f : 0.0f; }
    void setTrigger(const std::string& name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name) { triggers_[name] = false; }
    int getInteger(const std::string& name) const { return int(param(name)); }
    float getFloat(const std::string& name) const { return param(name); }
    bool getBool(const std::string& name) const { return param(name) != 0.0f; }

    // Jumps to a state and plays it from the start.
    void play(const std::string& state);
    const std::string& currentStateName() const;
    bool isInState(const std::string& name) const { return currentStateName() == name; }
    // Time in the state divided by its length; above 1 once a non-looping state has ended.
    float normalizedTime() const;
    float currentLength() const;
    float speed = 1.0f;

    void onUpdate() override;
    // Advances the state machine by `seconds` of game time.
    void advance(double seconds);

private:
    float param(const std::string& name) const;
    bool holds(const AnimatorTransition& t) const;
    int indexOf(const std::string& name) const;
    void enter(int state);

    AnimatorGraph graph_;
    std::unordered_map<std::string, float> params_;
    std::unordered_map<std::string, bool> triggers_;
    int current_ = -1;
    double timeInState_ = 0.0;
    bool endFired_ = false;
};

}  // namespace mt::platform
