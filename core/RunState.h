#pragma once
// Everything that lives for one run of the program and is not a scene's: the match set-up, where
// the match log and messages for the player go, and the parts the layers above keep (the
// profile's fields, the result hand-over, the chosen speed, the scene to load ...). The app makes
// one for the whole run; every test gets a fresh one, so no test sees another's values.
//
// Code reaches it through the accessor of the part it needs (`setup()`, `profile()`,
// `PanelBehaviour::userCanInput()` ...), which all read the current run of this thread.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MatchSetup.h"

namespace mt {

class SavedMatches;

class RunState {
public:
    using LineSink = std::function<void(const std::string&)>;

    // Becomes the current run of this thread until it ends; the one current before comes back.
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // The current run; stops the program, saying so, when none was made.
    static RunState& Current();
    // The current run, or null (destructors of kept objects may outlive it).
    static RunState* CurrentOrNull();

    // The part a layer keeps in the run, made with its defaults on first use.
    template <class Part>
    Part& part() {
        const void* key = &kPartKey<Part>;
        for (Slot& slot : parts_) {
            if (slot.key == key) return *static_cast<Part*>(slot.value.get());
        }
        parts_.push_back({key, Owned(new Part(), [](void* p) { delete static_cast<Part*>(p); })});
        return *static_cast<Part*>(parts_.back().value.get());
    }

    // Written by the front-end before a match scene loads, read by the match.
    MatchSetup setup;
    // Where match log lines go; empty drops them.
    LineSink matchLog;
    // Where messages for the player go; empty drops them.
    LineSink userMessages;
    // The saved match records the screens may ask about, or null.
    SavedMatches* savedMatches = nullptr;

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Slot {
        const void* key;
        Owned value;
    };
    // One address per part type: the key it is found by.
    template <class Part>
    static constexpr char kPartKey = 0;

    std::vector<Slot> parts_;
    RunState* previous_;
};

}  // namespace mt
