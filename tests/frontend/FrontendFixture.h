#pragma once
// The scenes around the match as the game builds them, on the shipped content, with a fresh
// profile in memory, a phone that records the pages it is asked to open, and helpers that
// press buttons where they are drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "core/MatchSetup.h"
#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "platform/LocalPhone.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "progression/ProfileData.h"
#include "scenes/GameScenes.h"
#include "tests/Harness.h"
#include "tests/ShippedContent.h"

namespace mt::test {

class FrontendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ProfileData::SetStore(store);
        // As the program does at start: a new profile's defaults (map 0 and four characters).
        profile().LoadAllData();
        auto phone =
            std::make_unique<platform::LocalPhone>([this](const std::vector<std::string>& argv) {
                opened.push_back(argv.back());
                return true;
            });
        h.engine.setPhone(std::move(phone));
        scenes::RegisterGameScenes(h.engine, ShippedContent());
    }

    platform::Scene& Open(const std::string& scene) {
        platform::Scene& s = h.engine.loadSceneNow(scene);
        // Past the opening curtain and the panels' slide.
        Seconds(0.6);
        return s;
    }
    void Seconds(double s) { h.step(int(std::lround(s / Harness::kFrame))); }
    std::string SceneName() const { return h.engine.scene() ? h.engine.scene()->name() : ""; }

    platform::Object& Find(const std::string& path) const {
        platform::Object* o = h.find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    platform::UiButton& ButtonAt(const std::string& path) const {
        return *Find(path).getComponent<platform::UiButton>();
    }
    std::string TextOf(const std::string& path) const {
        auto* t = Find(path).getComponent<platform::UiText>();
        return t ? t->text : "";
    }
    // Taps a button in the middle of where it is drawn, as a finger would.
    void Tap(const std::string& path) {
        platform::Rect r = Find(path).getComponent<platform::UiRect>()->screenRect();
        h.tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    // Taps and waits until the scene has changed (at most `seconds`).
    void TapAndWaitForScene(const std::string& path, double seconds = 2.0) {
        const std::uint64_t before = h.engine.sceneSerial();
        Tap(path);
        h.stepUntil([&] { return h.engine.sceneSerial() != before; },
                    int(seconds / Harness::kFrame));
        Seconds(0.6);
    }

    // The store outlives the scenes, which may save as they go.
    platform::MemoryPreferenceStore store;
    Harness h;
    std::vector<std::string> opened;
};

}  // namespace mt::test
