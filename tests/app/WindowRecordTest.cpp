// One match record, played in the window and headless: the trace is the same to the last line,
// whether the frames are drawn or not and whatever time the window's frames took.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"

namespace {

std::string Output(const std::string& command, int& status) {
    const mt::test::Ran r = mt::test::Run(command);
    status = r.status;
    return r.out;
}

// CTest points this at the optimised game: drawn under the sanitizers a match takes minutes.
std::string GameExecutable() {
    const char* exe = std::getenv("MT_WINDOW_TEST_EXE");
    return exe && *exe ? exe : MT_GAME_EXE;
}

// Only the match log's lines (frame, game time, seat, event), without the autopilot's notes.
std::string TraceLines(const std::string& out) {
    static const std::regex line(R"(^ *\d+ +\d+\.\d{3} s-?\d .*$)");
    std::string trace;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        const std::string l = out.substr(start, end - start);
        if (std::regex_match(l, line)) trace += l + "\n";
        start = end + 1;
    }
    return trace;
}

int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(WindowRecord, AWindowMatchAndItsReplaysPrintOneTrace) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    const std::string exe = GameExecutable();
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe << " is missing: build the release preset";
    mt::test::TempDir dir("mt-window-record");
    const std::string record = dir.file("window.mtrec");
    const std::string window =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s "
        "'-screen 0 1280x720x24' " +
        exe + " --data " MT_TEST_DATA_DIR " --profile " + dir.file("profile.db") + " --trace ";
    // A person's match played through the on-screen controls, every frame drawn whole, each
    // frame stepping the time it really took.
    int status = 0;
    const std::string played = TraceLines(Output(
        window + "--seed 5 --map 0 --autopilot --real-time --redraw-all --frames 1200 --record " +
            record + " 2>/dev/null",
        status));
    ASSERT_EQ(status, 0);
    ASSERT_GT(Lines(played), 30) << played;

    const std::string headless =
        Output(exe + " --data " MT_TEST_DATA_DIR " --headless --replay " + record + " --trace 2>&1",
               status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(headless, played);

    // The window's playback (drawing only what a screenshot needs, to keep the test short: the
    // match was drawn while it was recorded).
    const std::string replayed = TraceLines(Output(
        window + "--replay " + record + " --draw-shots-only --frames 1300 2>/dev/null", status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(replayed, played);
}

}  // namespace
