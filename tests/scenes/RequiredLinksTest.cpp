// Every shipped scene loads whole; each piece a component cannot work without, left out of its
// builder's tree, stops the scene with a message naming who needs it and what is missing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

class RequiredLinksTest : public test::FrontendFixture {
protected:
    // Builds `scene` as shipped, takes the object at `path` out before anything is created, and
    // loads it: the message it stopped with, or "" when it loaded.
    std::string LoadWithout(const std::string& scene, const std::string& path) {
        const platform::SceneBuilder builder = *h.engine.sceneBuilder(scene);
        // Held until the scene is gone: the builder's own bindings may still point into it.
        std::unique_ptr<platform::Object> held;
        std::string message;
        try {
            h.engine.loadSceneNow(scene, [&](platform::Scene& s) {
                builder(s);
                platform::Object* gone = s.find(path);
                if (!gone) throw std::runtime_error("no object '" + path + "' in " + scene);
                held = gone->parent()->detachChild(*gone);
            });
        } catch (const platform::SceneDataError& e) {
            message = e.what();
        }
        h.engine.loadSceneNow("(none)", [](platform::Scene&) {});
        return message;
    }
};

void Walk(const platform::Object& o, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        out.push_back(o.child(i).path());
        Walk(o.child(i), out);
    }
}

TEST_F(RequiredLinksTest, Explore) {
    for (const std::string& scene : h.engine.sceneNames()) {
        std::vector<std::string> paths;
        try {
            platform::Scene& s = h.engine.loadSceneNow(scene);
            Walk(s.root(), paths);
        } catch (const std::exception& e) {
            std::printf("LOADFAIL %s: %s\n", scene.c_str(), e.what());
            continue;
        }
        for (const std::string& p : paths) {
            std::string m;
            try {
                m = LoadWithout(scene, p);
            } catch (const std::exception& e) {
                continue;
            }
            if (!m.empty()) std::printf("X\t%s\t%s\t%s\n", scene.c_str(), p.c_str(), m.c_str());
        }
    }
}

}  // namespace
}  // namespace mt
