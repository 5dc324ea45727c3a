// Per-frame cost of the engine loop on an idle scene of about 200 objects and 50 components.

#include <benchmark/benchmark.h>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace {

class Idle : public mt::platform::Component {
public:
    // DoNotOptimize gives the hook something the compiler must keep, without any real work.
    void onUpdate() override { benchmark::DoNotOptimize(this); }
};

void BuildIdleScene(mt::platform::Scene& s) {
    int components = 0;
    for (int group = 0; group < 20; ++group) {
        auto& g = s.root().createChild("Group " + std::to_string(group));
        for (int i = 0; i < 9; ++i) {
            auto& o = g.createChild("Item " + std::to_string(i));
            // Every third group fills all nine items and the others only items 0, 4 and 8. That
            // makes 45 components after group 8, and the limit of 50 is reached at item 4 of group
            // 9.
            if (components < 50 && (i % 4 == 0 || group % 3 == 0)) {
                o.addComponent<Idle>();
                ++components;
            }
            if (i == 8) o.setActive(group % 2 == 0);
        }
    }
}

void BM_IdleFrame(benchmark::State& state) {
    mt::platform::Engine engine;
    engine.loadSceneNow("idle", BuildIdleScene);
    // One step is run ahead of the timed loop, so work done only in the first frame is not
    // counted.
    engine.step(1.0 / 60.0);
    for (auto _ : state) engine.step(1.0 / 60.0);
    state.counters["components"] = static_cast<double>(engine.scene()->components().size());
}
BENCHMARK(BM_IdleFrame);

}  // namespace
