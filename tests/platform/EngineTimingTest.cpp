// Delayed calls, step routines and scene loads: when they run, and when they stop for good.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Component.h"
#include "tests/Harness.h"

using namespace mt::platform;
using mt::test::Harness;

namespace {

class Caller : public Component {
public:
    void A() { Fired("A"); }
    MT_OPERATION(Caller, A);
    void B() { Fired("B"); }
    MT_OPERATION(Caller, B);
    void C() { Fired("C"); }
    MT_OPERATION(Caller, C);
    std::vector<std::string> fired;
    std::function<void(const std::string&)> whenFired;
    int steps = 0;
    bool finished = false;

    // Never ends by itself. It counts before its first wait, so the call that starts it already
    // adds one.
    Routine Counter() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
    Routine WaitThenFinish(double seconds) {
        co_await WaitSeconds{seconds};
        finished = true;
    }

private:
    void Fired(const std::string& name) {
        fired.push_back(name);
        if (whenFired) whenFired(name);
    }
};

// A component of another class, whose operation a Caller cannot run.
class Stranger : public Component {
public:
    void Greet() {}
    MT_OPERATION(Stranger, Greet);
};

struct TimingTest : ::testing::Test {
    Caller& make(const char* name = "C") {
        Caller* c = nullptr;
        if (!h.engine.scene()) h.load([](Scene&) {});
        c = &h.engine.scene()->root().createChild(name).addComponent<Caller>();
        return *c;
    }
    Harness h;
};

TEST_F(TimingTest, DelayedCallsStretchWithTimeScaleAndStopAtZero) {
    struct Row {
        float scale;
        int framesBefore;  // frames at 60 Hz after which the 1 s call has not fired yet
    };
    for (Row row : {Row{1.0f, 59}, Row{2.0f, 29}, Row{4.0f, 14}, Row{0.5f, 119}}) {
        Harness local;
        local.load([](Scene&) {});
        auto& c = local.engine.scene()->root().createChild("c").addComponent<Caller>();
        local.engine.setTimeScale(row.scale);
        c.invoke(Caller::kA, 1.0);
        local.step(row.framesBefore);
        EXPECT_TRUE(c.fired.empty()) << row.scale;
        local.step();
        EXPECT_EQ(c.fired.size(), 1u) << row.scale;
    }
    Caller& c = make();
    h.engine.setTimeScale(0.0f);
    c.invoke(Caller::kA, 0.1);
    h.step(600);
    EXPECT_TRUE(c.fired.empty());
    EXPECT_EQ(h.pending().size(), 1u);
    h.engine.setTimeScale(1.0f);
    h.step(7);
    EXPECT_EQ(c.fired.size(), 1u);
}

TEST_F(TimingTest, CallsDueTogetherFireInSchedulingOrder) {
    Caller& c = make();
    c.invoke(Caller::kB, 0.05);
    c.invoke(Caller::kA, 0.01);  // due earlier, but both fall in the same frame
    c.invoke(Caller::kC, 0.05);
    h.step(1, 0.1);
    EXPECT_EQ(c.fired, (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(TimingTest, ZeroDelayRunsNextFrameAndCancelInsideCallbackHolds) {
    Caller& c = make();
    c.whenFired = [&](const std::string& name) {
        if (name == "A") {
            c.invoke(Caller::kB, 0.0);   // scheduled inside the pass: next frame
            c.cancelInvoke(Caller::kC);  // due in this very pass: must not fire
        }
    };
    c.invoke(Caller::kA, 0.0);
    c.invoke(Caller::kC, 0.0);
    h.step();
    EXPECT_EQ(c.fired, (std::vector<std::string>{"A"}));
    h.step();
    EXPECT_EQ(c.fired, (std::vector<std::string>{"A", "B"}));

    // Cancelling its own repeat from inside the callback.
    c.fired.clear();
    c.whenFired = [&](const std::string& name) {
        if (name == "A") c.cancelInvoke();
    };
    c.invoke(Caller::kA, 0.0);
    c.invoke(Caller::kA, 0.0);
    h.step();
    EXPECT_EQ(c.fired.size(), 1u);
    EXPECT_THROW(c.invoke(Stranger::kGreet, 1.0), std::logic_error);
}

TEST_F(TimingTest, DelayedCallsSurviveSwitchingOffButDieWithComponentAndScene) {
    Caller& c = make();
    c.invoke(Caller::kA, 0.1);
    c.object().setActive(false);
    h.step(10);
    EXPECT_EQ(c.fired.size(), 1u);

    Caller& doomed = make("doomed");
    doomed.invoke(Caller::kA, 0.1);
    h.engine.destroy(doomed.object());
    h.step(10);  // freed; a live call would touch freed memory under the sanitizer
    EXPECT_TRUE(h.pending().empty());

    Caller& again = make("again");
    again.invoke(Caller::kA, 0.5);
    h.engine.registerScene("next", [](Scene& s) { s.root().createChild("fresh"); });
    h.engine.loadScene("next");
    h.step();
    EXPECT_TRUE(h.pending().empty());
    EXPECT_NE(h.find("fresh"), nullptr);
}

TEST_F(TimingTest, RoutineRunsAtOnceThenEachFrameAndStopsWhenSwitchedOff) {
    Caller& c = make();
    c.startRoutine(c.Counter());
    EXPECT_EQ(c.steps, 1);  // ran up to its first wait within the call
    h.step(3);
    EXPECT_EQ(c.steps, 4);
    c.object().setActive(false);
    EXPECT_EQ(h.engine.runningRoutines(), 0u);
    c.object().setActive(true);
    h.step(3);
    EXPECT_EQ(c.steps, 4);  // a stopped routine never resumes

    c.startRoutine(c.WaitThenFinish(0.5));
    // Half a second at double speed is 15 frames, so the routine is still waiting after 14 and
    // done by 16.
    h.engine.setTimeScale(2.0f);
    h.step(14);
    EXPECT_FALSE(c.finished);
    h.step(2);
    EXPECT_TRUE(c.finished);
}

TEST_F(TimingTest, DestroyingAnObjectWithPendingRoutinesAndCalls) {
    Caller& c = make();
    c.startRoutine(c.Counter());
    c.startRoutine(c.WaitThenFinish(5));
    c.invoke(Caller::kA, 1.0);
    h.engine.destroy(c.object());
    h.step(400);
    EXPECT_EQ(h.engine.runningRoutines(), 0u);
    EXPECT_TRUE(h.pending().empty());
}

TEST_F(TimingTest, RoutineThatSwitchesItsOwnObjectOff) {
    Caller& c = make();
    // The lambda captures nothing and takes the component as a parameter, because a coroutine
    // keeps its parameters but not the lambda object that holds captures.
    auto selfStop = [](Caller& me) -> Routine {
        co_await NextFrame{};
        // Switching off does not cut the routine short at once: it runs on to its next wait, which
        // is why steps reaches 1.
        me.object().setActive(false);
        ++me.steps;
        co_await NextFrame{};
        ++me.steps;  // never reached
    };
    c.startRoutine(selfStop(c));
    h.step(5);
    EXPECT_EQ(c.steps, 1);
    EXPECT_EQ(h.engine.runningRoutines(), 0u);
}

TEST_F(TimingTest, SceneLoadRequestedMidFrameHappensAtFrameEndAndKeepsKeptObjects) {
    Caller& c = make("keeper");
    h.engine.keepAcrossLoads(c.object());
    c.invoke(Caller::kA, 0.5);
    bool sawOldScene = false;
    Caller& trigger = make("trigger");
    trigger.whenFired = [&](const std::string&) {
        h.engine.loadScene("next");
        sawOldScene = h.find("trigger") != nullptr;  // still the old scene in this frame
    };
    h.engine.registerScene("next", [](Scene& s) { s.root().createChild("fresh"); });
    trigger.invoke(Caller::kA, 0.0);
    const std::uint64_t serial = h.engine.sceneSerial();
    h.step();
    EXPECT_TRUE(sawOldScene);
    EXPECT_EQ(h.engine.scene()->name(), "next");
    EXPECT_EQ(h.engine.sceneSerial(), serial + 1) << "a load counts once";
    EXPECT_EQ(h.find("trigger"), nullptr);
    ASSERT_NE(h.find("keeper"), nullptr);
    h.step(40);
    EXPECT_EQ(c.fired.size(), 1u);  // a kept object's calls go on
    // The same scene again is another scene, whatever memory it takes.
    h.engine.loadSceneNow("next");
    EXPECT_EQ(h.engine.sceneSerial(), serial + 2);
    EXPECT_THROW(h.engine.loadScene("no such scene"), UnknownSceneError);
}

}  // namespace
