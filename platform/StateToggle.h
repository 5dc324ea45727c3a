#pragma once
// Shows objects only while an animator is in one of the named states: how a scene builder
// lets a panel's animation decide which of its frames is on screen.

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace mt::platform {

class StateToggle : public Component {
public:
    struct Rule {
        Object* target;
        std::vector<std::string> states;
    };
    Animator* animator = nullptr;
    std::vector<Rule> rules;

    // What it shows decides what a tap can reach, so its animator keeps time headless too.
    void onCreate() override {
        if (animator) animator->keepsTimeHeadless();
    }
    void onLateUpdate() override { apply(); }
    // Switched on, the animator first takes the transitions its parameters already ask for
    // (set while it was off, or by a peer's activate hook just before), so the first frame shows
    // the state asked for, not the one the animator was left in.
    void onActivate() override {
        if (animator) animator->advance(0.0);
        apply();
    }

private:
    // Which targets are on is worked out again only when the animator enters a state; each frame
    // only puts back a target someone else switched.
    void apply() {
        if (!animator) return;
        if (animator->stateEntries() != entries_ || wanted_.size() != rules.size()) {
            entries_ = animator->stateEntries();
            const std::string& now = animator->currentStateName();
            wanted_.assign(rules.size(), false);
            for (std::size_t i = 0; i < rules.size(); ++i) {
                for (const std::string& s : rules[i].states) wanted_[i] = wanted_[i] || s == now;
            }
        }
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const Rule& r = rules[i];
            if (r.target && r.target->activeSelf() != wanted_[i]) r.target->setActive(wanted_[i]);
        }
    }
    unsigned entries_ = ~0u;
    std::vector<bool> wanted_;
};

}  // namespace mt::platform
