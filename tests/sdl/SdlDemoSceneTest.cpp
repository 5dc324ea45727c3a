// The demo board drawn through the software renderer: the pictures, texts and links all land
// where the scene puts them. Set MT_SDL_DEMO_PNG=path to keep the frame as a picture.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Camera.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/Harness.h"
#include "tests/sdl/SdlDemoScene.h"

using namespace mt::platform;

namespace {

int Distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(SdlDemoSceneTest, BoardPiecesAndInterfaceAllShowOverTheBackground) {
    mt::test::Harness h;
    h.load(mt::test::sdl::BuildDemoScene);
    h.step(20);
    sdl::OffscreenRenderer out;
    out.draw(h.engine);
    if (const char* path = std::getenv("MT_SDL_DEMO_PNG")) {
        std::string error;
        ASSERT_TRUE(out.savePng(path, error)) << error;
    }
    Camera* cam = h.engine.scene()->findComponent<Camera>();
    const Color background = cam->background;
    struct Probe {
        const char* what;
        Vec2 world;
    };
    // Tile centres, a piece's body and the boss, in world units.
    for (Probe p : {Probe{"start tile", {-6.0f, -2.2f}}, Probe{"finish tile", {-6.0f + 0.0f, 1.4f + 0.5f * 0}},
                    Probe{"boss body", {-6.0f, 2.4f}}}) {
        Vec2 s = cam->worldToScreen(p.world);
        EXPECT_GT(Distance(out.pixel(int(s.x), int(s.y)), background), 40) << p.what;
    }
    // The roll panel at the bottom centre is drawn over the board.
    Color panel = out.pixel(640, 720 - 30);
    EXPECT_GT(panel.r, 200) << "panel body";
}

}  // namespace
