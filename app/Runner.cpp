#include "app/Runner.h"

#include <iostream>
#include <memory>

#include "platform/Engine.h"
#include "platform/SqlitePreferenceStore.h"

namespace mt::app {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

std::unique_ptr<platform::SqlitePreferenceStore> OpenProfile(const Options& options) {
    std::string path =
        options.profile.empty() ? platform::SqlitePreferenceStore::defaultPath() : options.profile;
    auto store = std::make_unique<platform::SqlitePreferenceStore>(path);
    if (!store->recoveryMessage().empty()) std::cerr << store->recoveryMessage() << "\n";
    return store;
}
}  // namespace

int Run(const Options& options) {
    platform::Engine engine;
    if (options.seed) engine.random().setSeed(*options.seed);
    engine.setPrefs(OpenProfile(options));
    engine.loadSceneNow("empty", [](platform::Scene&) {});
    long long frames = options.frames.value_or(options.headless ? 1 : 0);
    for (long long i = 0; i < frames; ++i) engine.step(kFrameSeconds);
    return 0;
}

}  // namespace mt::app
