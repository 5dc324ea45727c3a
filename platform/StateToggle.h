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

    void onLateUpdate() override { apply(); }
    void onActivate() override { apply(); }

private:
    void apply() {
        if (!animator) return;
        const std::string& now = animator->currentStateName();
        for (const Rule& r : rules) {
            bool on = false;
            for (const std::string& s : r.states) on |= s == now;
            if (r.target && r.target->activeSelf() != on) r.target->setActive(on);
        }
    }
};

}  // namespace mt::platform
