// The window loop on SDL's dummy video driver: frames run, screenshots are written, and
// without any display the program says so in one line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/sdl/SdlApp.h"
#include "tests/Harness.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace mt::platform;
namespace fs = std::filesystem;

namespace {

bool IsPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    return in.gcount() == 8 && std::string(head + 1, 3) == "PNG";
}

TEST(SdlWindowTest, RunsTheFramesAskedForAndWritesTheScreenshots) {
    mt::test::sdl::ScopedHint video(SDL_HINT_VIDEODRIVER, "dummy");
    mt::test::sdl::ScopedHint audio(SDL_HINT_AUDIODRIVER, "dummy");
    fs::path dir = fs::temp_directory_path() / ("mt_sdl_window_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    mt::test::Harness h;
    int frames = 0;
    h.engine.registerScene("board", [](Scene& s) {
        mt::test::sdl::AddCamera(s, {90, 160, 90, 255});
        mt::test::sdl::AddSquare(s, "Piece", {0, 0}, {230, 40, 40, 255});
    });
    sdl::WindowOptions options;
    options.firstScene = "board";
    options.frames = 4;
    options.fixedDelta = 0.25;
    options.screenshot = (dir / "last.png").string();
    options.screenshotEvery = 2;
    options.screenshotDir = (dir / "every").string();
    options.beforeFrame = [&](Engine&) { ++frames; };
    // As the game does: its pictures and sounds, by name.
    options.pictures = &mt::test::sdl::GamePictures();
    options.sounds = &mt::test::sdl::GameSounds();
    fs::create_directories(dir);
    EXPECT_EQ(sdl::RunWindow(h.engine, options), 0);
    EXPECT_EQ(frames, 4);
    ASSERT_NE(h.engine.scene(), nullptr);
    EXPECT_EQ(h.engine.scene()->name(), "board");
    EXPECT_DOUBLE_EQ(h.engine.time().time, 1.0);
    EXPECT_TRUE(IsPng(dir / "last.png"));
    EXPECT_TRUE(IsPng(dir / "every" / "frame_000002.png"));
    EXPECT_TRUE(IsPng(dir / "every" / "frame_000004.png"));
    EXPECT_FALSE(fs::exists(dir / "every" / "frame_000003.png"));
    // The engine is left with sound it can still use after the window has gone.
    EXPECT_NO_THROW(h.engine.audio().playOnce("click", AudioGroup::Sfx, 1.0f));
    fs::remove_all(dir);
}

// The game is asked for the pictures to paint ahead of each scene that comes in after the
// first (whose own are painted while the window starts), once per coming in, in order.
TEST(SdlWindowTest, AsksForThePicturesToPaintAheadOfEachSceneThatComesIn) {
    mt::test::sdl::ScopedHint video(SDL_HINT_VIDEODRIVER, "dummy");
    mt::test::sdl::ScopedHint audio(SDL_HINT_AUDIODRIVER, "dummy");
    mt::test::Harness h;
    for (const char* name : {"waiting", "board"}) {
        h.engine.registerScene(name, [](Scene& s) {
            mt::test::sdl::AddCamera(s, {90, 160, 90, 255});
            mt::test::sdl::AddSquare(s, "Piece", {0, 0}, {230, 40, 40, 255});
        });
    }
    sdl::WindowOptions options;
    options.firstScene = "board";
    options.frames = 6;
    options.fixedDelta = 0.25;
    int frame = 0;
    // Board, then waiting from the second frame, then the board again from the fourth.
    options.beforeFrame = [&](Engine& engine) {
        ++frame;
        if (frame == 2) engine.loadScene("waiting");
        if (frame == 4) engine.loadScene("board");
    };
    std::vector<std::string> asked;
    options.picturesAheadOf = [&](const std::string& scene) {
        asked.push_back(scene);
        return scene == "waiting" ? std::vector<std::string>{"tile.snake", "no.such.picture"}
                                  : std::vector<std::string>{};
    };
    options.pictures = &mt::test::sdl::GamePictures();
    options.sounds = &mt::test::sdl::GameSounds();
    EXPECT_EQ(sdl::RunWindow(h.engine, options), 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"waiting", "board"}));
}

// The window opens at the size the game asks for (as a player left it) and tells the game its
// size as a window, so the next start can open at it again.
TEST(SdlWindowTest, OpensAtTheSizeAskedForAndReportsItsSize) {
    struct Case {
        int width, height;
        int wantW, wantH;
    };
    // Too small a size is raised to the smallest the window allows.
    for (const Case& c : {Case{800, 450, 800, 450}, Case{100, 50, 320, 180}}) {
        // Each run sets its hints: closing SDL forgets them.
        mt::test::sdl::ScopedHint video(SDL_HINT_VIDEODRIVER, "dummy");
        mt::test::sdl::ScopedHint audio(SDL_HINT_AUDIODRIVER, "dummy");
        mt::test::Harness h;
        h.engine.registerScene("board", [](Scene& s) {
            mt::test::sdl::AddCamera(s, {90, 160, 90, 255});
        });
        sdl::WindowOptions options;
        options.firstScene = "board";
        options.frames = 2;
        options.fixedDelta = 0.25;
        options.width = c.width;
        options.height = c.height;
        EXPECT_EQ(sdl::RunWindow(h.engine, options), 0);
        EXPECT_EQ(h.engine.display().windowWidth, c.wantW) << c.width;
        EXPECT_EQ(h.engine.display().windowHeight, c.wantH) << c.width;
        EXPECT_FALSE(h.engine.display().fullscreen);
    }
}

TEST(SdlWindowTest, WithoutADisplayItPrintsOneLineAndFails) {
    mt::test::sdl::ScopedHint video(SDL_HINT_VIDEODRIVER, "no-such-display");
    mt::test::Harness h;
    testing::internal::CaptureStderr();
    int code = sdl::RunWindow(h.engine, {});
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_EQ(said, std::string(sdl::kNoDisplayMessage) + "\n");
}

}  // namespace
