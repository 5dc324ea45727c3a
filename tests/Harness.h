#pragma once
// Test harness: builds a scene from a builder, steps frames with a fixed delta, injects input,
// scripts the random source and finds objects.

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt::test {

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    platform::Scene& load(const platform::SceneBuilder& builder, std::string name = "test") {
        return engine.loadSceneNow(std::move(name), builder);
    }
    void step(int frames = 1, double dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine.step(dt);
    }
    // Steps until the condition holds or `limit` frames have passed; true when it held.
    template <class Pred>
    bool stepUntil(Pred pred, int limit, double dt = kFrame) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            engine.step(dt);
        }
        return pred();
    }
    platform::Object* find(std::string_view path) const {
        return engine.scene() ? engine.scene()->find(path) : nullptr;
    }
    void press(platform::Vec2 at) { engine.input().feedPointerDown(at); }
    void release(platform::Vec2 at) { engine.input().feedPointerUp(at); }
    // A press in one frame and a release in the next.
    void tap(platform::Vec2 at) {
        press(at);
        step();
        release(at);
        step();
    }
    void back() { engine.input().feedBack(); }
    platform::Random& random() { return engine.random(); }
    std::vector<platform::PendingCall> pending() const { return engine.pendingCalls(); }

    platform::Engine engine;
};

}  // namespace mt::test
