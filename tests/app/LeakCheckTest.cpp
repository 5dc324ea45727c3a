// The sanitizer build's leak check in window runs: what system libraries keep until exit is
// suppressed, a leak of the game's own is still reported.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"

namespace {

// Runs the game in a virtual X display with leak detection on, once as it is and once with a
// planted leak, and judges each run by its exit code and its merged output. The helper splits a
// finished run into those two; a run ended by a signal gives code -1.
std::string RunCommand(const std::string& command, int& code) {
    const mt::test::Ran r = mt::test::Run(command);
    code = mt::test::ExitCode(r);
    return r.out;
}

TEST(LeakCheck, WindowRunsReportTheGamesLeaksAndNotTheSystemLibraries) {
#ifndef MT_SANITIZED_GAME
    GTEST_SKIP() << "the game is not built with the sanitizers";
#endif
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    struct Row {
        const char* name;
        // Goes in front of the command as a shell assignment, so the game inherits it; empty adds
        // nothing.
        const char* env;
        bool leaks;
    };
    const Row rows[] = {
        {"a plain window run", "", false},
        {"a run that leaks 64 bytes of its own", "MT_LEAK_PROBE=1", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mt::test::TempDir dir("mt-leak-check");
        int code = -1;
        // The display number comes from the process id, so that parallel tests seldom collide: pid
        // 1234 gives 100 + 234 = 334. The sanitizer reports on standard error, hence the `2>&1`.
        const std::string out =
            RunCommand(std::string("ASAN_OPTIONS=detect_leaks=1 ") + row.env + " xvfb-run -a -n " +
                           std::to_string(100 + ::getpid() % 500) + " " + MT_GAME_EXE +
                           " --frames 20 --profile " + dir.file("profile.db") + " 2>&1",
                       code);
        if (row.leaks) {
            // The summary totals every unsuppressed leak, so one more from a library would change
            // the 64 or the 1.
            EXPECT_NE(code, 0) << out;
            // That block and nothing else.
            EXPECT_NE(out.find("SUMMARY: AddressSanitizer: 64 byte(s) leaked in 1 allocation(s)"),
                      std::string::npos)
                << out;
        } else {
            EXPECT_EQ(code, 0) << out;
            EXPECT_EQ(out.find("LeakSanitizer"), std::string::npos) << out;
        }
    }
}

}  // namespace
