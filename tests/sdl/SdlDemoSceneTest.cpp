// The demo board drawn through the software renderer: the pictures, texts and links all land
// where the scene puts them. Set MT_SDL_DEMO_PNG=path to keep the frame as a picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/Camera.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/Harness.h"
#include "tests/sdl/SdlDemoScene.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace mt::platform;

namespace {

int Distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(SdlDemoSceneTest, BoardPiecesAndInterfaceAllShowOverTheBackground) {
    mt::test::Harness h;
    h.load(mt::test::sdl::BuildDemoScene);
    h.step(20);
    sdl::OffscreenRenderer out(mt::test::sdl::GamePictures());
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
    for (Probe p : {Probe{"start tile", {-6.0f, -2.2f}},
                    Probe{"finish tile", {-6.0f + 0.0f, 1.4f + 0.5f * 0}},
                    Probe{"boss body", {-6.0f, 2.4f}}}) {
        Vec2 s = cam->worldToScreen(p.world);
        EXPECT_GT(Distance(out.pixel(int(s.x), int(s.y)), background), 40) << p.what;
    }
    // Across the ladder (tile 3 to tile 9) there are two rails with grass between them.
    Vec2 from{0.0f, -1.7f}, to{2.0f, 1.4f};
    Vec2 along{to.x - from.x, to.y - from.y};
    float length = std::hypot(along.x, along.y);
    Vec2 across{-along.y / length, along.x / length};
    Vec2 mid{from.x + along.x * 0.375f, from.y + along.y * 0.375f};
    int runs = 0;
    bool inRail = false;
    for (int i = -20; i <= 20; ++i) {
        float k = 0.5f * 0.7f * i / 20.0f;
        Vec2 s = cam->worldToScreen({mid.x + across.x * k, mid.y + across.y * k});
        bool rail = Distance(out.pixel(int(s.x), int(s.y)), background) > 60;
        if (rail && !inRail) ++runs;
        inRail = rail;
    }
    EXPECT_EQ(runs, 2) << "ladder rails";
    // The snake's head lies over tile 11, where it starts.
    Vec2 head = cam->worldToScreen({-2.0f, 1.4f});
    Color c = out.pixel(int(head.x), int(head.y));
    EXPECT_TRUE(c.g > c.r && c.g > c.b) << "snake head";
    // The roll panel at the bottom centre is drawn over the board.
    Color panel = out.pixel(640, 720 - 30);
    EXPECT_GT(panel.r, 200) << "panel body";
}

}  // namespace
