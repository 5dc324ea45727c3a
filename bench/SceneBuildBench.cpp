// What a scene change and a whole simulated match cost.
//
// BM_SceneBuild/N: building and loading one scene of the campaign's chain as the window does
// (drawing components included), from an engine that shows nothing; tearing it down is left out.
// BM_WholeMatch: one simulated match as `--simulate` plays it, the scene's build, every frame to
// the win and the engine's end included; "match" is the time per match.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "core/GameplayPhase.h"
#include "core/RunState.h"
#include "frontend/SceneNames.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/LocalGameServices.h"
#include "progression/GameContext.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr long long kFrameLimit = 60LL * 60 * 60 * 4;

const mt::content::GameContent& Content() {
    static const mt::content::GameContent content = mt::content::LoadContent(MT_BENCH_DATA_DIR);
    return content;
}

// The scenes a campaign stage passes through, in order.
std::vector<std::string> ChainScenes() {
    const mt::content::GameContent& content = Content();
    const std::string map = content.maps.front().mapName;
    using mt::SceneNames;
    return {std::string(SceneNames::SPLASH),     std::string(SceneNames::MENU),
            std::string(SceneNames::CHOOSE_MAP), std::string(SceneNames::CHOOSE_CHARACTER),
            std::string(SceneNames::LOADING),    SceneNames::Storyline(map),
            SceneNames::Gameplay(map),           std::string(SceneNames::RESULT)};
}

void BM_SceneBuild(benchmark::State& state) {
    const mt::content::GameContent& content = Content();
    const std::string name = ChainScenes()[std::size_t(state.range(0))];
    state.SetLabel(name);
    mt::platform::LocalGameServices services;
    mt::RunState run;
    mt::GameContext context(nullptr, &services);
    mt::platform::Engine engine;
    mt::scenes::RegisterGameScenes(engine, content);
    mt::scenes::SetupHeadlessMatch(content, 0);
    if (!engine.hasScene(name)) {
        state.SkipWithError(("no scene " + name).c_str());
        return;
    }
    for (auto _ : state) {
        engine.loadSceneNow(name);
        state.PauseTiming();
        engine.loadSceneNow("nothing", [](mt::platform::Scene&) {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneBuild)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_WholeMatch(benchmark::State& state) {
    const mt::content::GameContent& content = Content();
    mt::platform::LocalGameServices services;
    mt::RunState run;
    mt::GameContext context(nullptr, &services);
    unsigned long long seed = 11;
    long long frames = 0;
    for (auto _ : state) {
        auto engine = std::make_unique<mt::platform::Engine>();
        engine->setHeadless(true);
        engine->random().setSeed(seed++);
        mt::scenes::RegisterGameScenes(*engine, content);
        mt::scenes::SetupHeadlessMatch(content, 0);
        engine->loadSceneNow(mt::scenes::GameplaySceneName(content.maps.front()));
        engine->input().feedPointerDown({640.0f, 260.0f});  // computer turns rush
        auto* manager = engine->scene()->findComponent<mt::GameplayManagerBehaviour>();
        long long played = 0;
        while (played < kFrameLimit && manager->GetCurrentPhase() != mt::GameplayPhase::Win) {
            engine->step(kFrame);
            ++played;
        }
        frames += played;
        engine.reset();
    }
    state.counters["match"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames/match"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
