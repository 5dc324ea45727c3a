// Per-frame cost of the real match: the headless gameplay scene of four computer seats, stepped
// from the first frame to the win and averaged over the whole match (building the scene is left
// out; the simulator's own report shows it in matches a second).

#include <benchmark/benchmark.h>

#include "content/ContentLoader.h"
#include "core/GameplayPhase.h"
#include "core/RunState.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/LocalGameServices.h"
#include "progression/GameContext.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr long long kFrameLimit = 60LL * 60 * 60;

const mt::content::GameContent& Content() {
    static const mt::content::GameContent content = mt::content::LoadContent(MT_BENCH_DATA_DIR);
    return content;
}

void BM_MatchFrame(benchmark::State& state) {
    const mt::content::GameContent& content = Content();
    mt::platform::LocalGameServices services;
    mt::RunState run;
    mt::GameContext context(nullptr, &services);
    long long frames = 0;
    unsigned long long seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<mt::platform::Engine>();
        engine->setHeadless(true);
        engine->random().setSeed(seed++);
        mt::scenes::RegisterGameScenes(*engine, content);
        mt::scenes::SetupHeadlessMatch(content, 0);
        engine->loadSceneNow(mt::scenes::GameplaySceneName(content.maps.front()));
        engine->input().feedPointerDown({640.0f, 260.0f});  // computer turns rush
        auto* manager = engine->scene()->findComponent<mt::GameplayManagerBehaviour>();
        state.ResumeTiming();
        long long played = 0;
        while (played < kFrameLimit && manager->GetCurrentPhase() != mt::GameplayPhase::Win) {
            engine->step(kFrame);
            ++played;
        }
        frames += played;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    // Time per frame, over every frame of every match played.
    state.counters["frame"] = benchmark::Counter(
        double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames/match"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
