// A whole match played through the window and its on-screen controls, under a virtual display.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

std::string RunCommand(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) out += buf;
    status = pclose(pipe);
    return out;
}

// Distinct colours in a picture, counted on a coarse grid: a blank frame has one or two.
int DistinctColours(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 8) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          std::ptrdiff_t(y) * s->pitch);
        for (int x = 0; x < s->w; x += 8) colours.insert(row[x]);
    }
    SDL_FreeSurface(s);
    return int(colours.size());
}

// CTest points this at the optimised game: under the sanitizers a whole match takes minutes.
std::string GameExecutable() {
    const char* exe = std::getenv("MT_WINDOW_TEST_EXE");
    return exe && *exe ? exe : MT_GAME_EXE;
}

TEST(AutopilotMatch, PlaysThroughTheScreensToTheWinPanelAndBackToTheMenu) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    const std::string exe = GameExecutable();
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe << " is missing: build the release preset";
    // One folder per run, so runs from several checkouts at once do not share it; it is left
    // behind when the test fails, for a look at the pictures.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("marbletrail-autopilot-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "shots");
    // Played by the sanitizer build, its leak check leaves out only what the system libraries
    // keep until exit (scripts/lsan-system-libraries.supp).
    const std::string command =
        "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 "
        "1280x720x24' " +
        exe + " --seed 3 --autopilot --rush-person --draw-shots-only --frames 60000 --profile " +
        (dir / "profile.db").string() + " --screenshot-every 1500 " + (dir / "shots").string() +
        " --screenshot " + (dir / "last.png").string() + " 2>&1";
    int status = 0;
    const std::string out = RunCommand(command, status);
    EXPECT_EQ(status, 0) << out;
    // The autopilot says where it got: the match was won, then left through its panels.
    EXPECT_NE(out.find("autopilot: win panel"), std::string::npos) << out;
    EXPECT_NE(out.find("autopilot: menu"), std::string::npos) << out;
    // On the way the person's seat played a card through the card panels.
    EXPECT_NE(out.find("autopilot: person used a card"), std::string::npos) << out;

    int frames = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "shots")) {
        ++frames;
        EXPECT_GT(DistinctColours(entry.path().string()), 40) << entry.path();
    }
    EXPECT_GE(frames, 2);
    EXPECT_GT(DistinctColours((dir / "last.png").string()), 10);
    std::filesystem::remove_all(dir);
}

}  // namespace
