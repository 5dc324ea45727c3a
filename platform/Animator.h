#pragma once
// A small animation state machine: named parameters, states with a length, transitions on
// parameter conditions, and an event at a state's end that calls an operation on the object's
// components of that operation's class. It only keeps time; how a state looks is the drawing side's
// business.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"

namespace mt::platform {

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    AnyOperation endEvent;  // operation called each time the state reaches its end, or none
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

class Animator;

// A graph with its names resolved to numbers: the transitions with their conditions, the ones
// that may leave each state, and a number for each parameter the transitions name. Made once
// (Animator::Plan) and shared by every animator that takes it: such an animator copies nothing
// of it and keeps only its own parameters, state and time.
class AnimatorPlan {
public:
    // `firstNames` get the parameter numbers 0, 1, ... in their order; the parameters the
    // transitions name and these lack follow in the order the transitions name them.
    AnimatorPlan(std::shared_ptr<const AnimatorGraph> graph,
                 const std::vector<std::string>& firstNames = {});
    AnimatorPlan(const AnimatorPlan&) = delete;
    AnimatorPlan& operator=(const AnimatorPlan&) = delete;
    const AnimatorGraph& graph() const { return *graph_; }

private:
    friend class Animator;
    struct Condition {
        int slot;
        AnimatorCondition::Op op;
        float value;
    };
    // A transition with its names resolved: from -1 is any state, -2 a state the graph lacks.
    struct Link {
        int from;
        int to;
        bool afterEnd;
        std::vector<Condition> conditions;
    };
    int indexOf(const std::string& name) const;

    std::shared_ptr<const AnimatorGraph> graph_;
    std::vector<Link> links_;
    // For each state, the links that may leave it, in the graph's order.
    std::vector<std::vector<const Link*>> leaving_;
    std::unordered_map<std::string, int> slots_;
    std::vector<std::string> names_;  // by number
    bool callsOperations_ = false;
};

// The graph's names are resolved to indices once, when it is set; a frame compares numbers only.
// An animator whose graph calls no operation only says how things look, so a headless engine
// never advances it (its parameters are still kept); one whose state or time the rules read
// says so with keepsTimeHeadless().
class Animator : public Component {
public:
    Animator();
    void setGraph(AnimatorGraph graph);
    // The same graph shared by many animators (a piece's, built once): nothing of it is copied.
    void setGraph(std::shared_ptr<const AnimatorGraph> graph);
    // A graph resolved once for many animators (a piece's): an animator that has no parameter
    // yet takes the plan as it is, one that has some resolves the graph for itself.
    void setGraph(std::shared_ptr<const AnimatorPlan> plan);
    static std::shared_ptr<const AnimatorPlan> Plan(AnimatorGraph graph);
    // The rules look at this animator's state or time (the dice): it is advanced headless too.
    void keepsTimeHeadless();
    // The operations its graph calls only present (a step's sound): it is not advanced headless.
    void eventsOnlyPresent();
    const AnimatorGraph& graph() const { return plan_->graph(); }

    void setInteger(const std::string& name, int value) { write(slotIndex(name), float(value)); }
    void setFloat(const std::string& name, float value) { write(slotIndex(name), value); }
    void setBool(const std::string& name, bool value) {
        write(slotIndex(name), value ? 1.0f : 0.0f);
    }
    void setTrigger(const std::string& name) { arm(slotIndex(name), true); }
    void resetTrigger(const std::string& name) { arm(slotIndex(name), false); }
    // A parameter's number, for a caller that sets it every frame: the name is looked up once.
    int parameterIndex(const std::string& name) { return slotIndex(name); }
    void setInteger(int parameter, int value) { write(parameter, float(value)); }
    void setBool(int parameter, bool value) { write(parameter, value ? 1.0f : 0.0f); }
    int getInteger(const std::string& name) const { return int(param(name)); }
    float getFloat(const std::string& name) const { return param(name); }
    bool getBool(const std::string& name) const { return param(name) != 0.0f; }

    // Jumps to a state and plays it from the start.
    void play(const std::string& state);
    const std::string& currentStateName() const;
    bool isInState(const std::string& name) const { return currentStateName() == name; }
    // The index of the current state in the graph, or -1 before any; it changes exactly when the
    // state does (also on a replay of the same state, see stateEntries()).
    int currentStateIndex() const { return current_; }
    // The index of the named state in the graph, or -1 when the graph has none of that name.
    int stateIndex(const std::string& name) const { return indexOf(name); }
    // How many times a state has been entered; a cheap way to see that something changed.
    unsigned stateEntries() const { return entries_; }
    // Time in the state divided by its length; above 1 once a non-looping state has ended.
    float normalizedTime() const;
    float currentLength() const;
    float speed = 1.0f;

    void onUpdate() override;
    // Advances the state machine by `seconds` of game time.
    void advance(double seconds);

private:
    // A parameter's value and its trigger, which are kept apart (a trigger is not a bool).
    struct Slot {
        float value = 0.0f;
        bool trigger = false;
    };
    using Condition = AnimatorPlan::Condition;
    using Link = AnimatorPlan::Link;

    float param(const std::string& name) const;
    int slotIndex(const std::string& name);
    // Writes keep track of whether the transitions can have changed their answer.
    void write(int slot, float value) {
        Slot& s = slots_[std::size_t(slot)];
        if (s.value == value) return;
        s.value = value;
        recheck_ = true;
    }
    void arm(int slot, bool trigger) {
        Slot& s = slots_[std::size_t(slot)];
        if (s.trigger == trigger) return;
        s.trigger = trigger;
        recheck_ = true;
    }
    bool holds(const Link& t) const;
    int indexOf(const std::string& name) const;
    void enter(int state);
    // Starts the graph just set from its entry state.
    void enterGraph();

    std::shared_ptr<const AnimatorPlan> plan_;
    // The parameters the plan does not number, numbered after its own.
    std::unordered_map<std::string, int> extraSlots_;
    std::vector<Slot> slots_;
    // The transitions are only looked at again once a parameter, the state or its end changed:
    // until then they give the same answer as last frame, which was "stay".
    bool recheck_ = true;
    bool endedBefore_ = false;
    int current_ = -1;
    unsigned entries_ = 0;
    double timeInState_ = 0.0;
    bool endFired_ = false;
    bool keepsTimeHeadless_ = false;
    bool eventsOnlyPresent_ = false;
    void decideHeadless();
};

}  // namespace mt::platform
