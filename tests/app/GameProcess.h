#pragma once
// Runs the game program the tests were built with, as a separate process.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace mt::test {

struct Ran {
    int status = -1;
    std::string out;
};

// Runs a shell command; its standard output (and whatever the command sends there).
inline Ran Run(const std::string& command) {
    Ran r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    std::size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    r.status = pclose(pipe);
    return r;
}

// The exit code of a finished run, or -1 when it did not exit normally (signal, no process).
inline int ExitCode(const Ran& r) {
    return r.status != -1 && WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1;
}

// Runs the game with these arguments; its standard output, or both streams with `withErrors`.
// `errors`: a file its standard error goes to instead.
// `prefix`: a command the game runs under.
inline Ran Game(const std::string& args, bool withErrors = false, const std::string& errors = "",
                const std::string& prefix = "") {
    return Run(prefix + MT_GAME_EXE + " --data " MT_TEST_DATA_DIR " " + args +
               (withErrors ? " 2>&1" : " 2>" + (errors.empty() ? "/dev/null" : errors)));
}

}  // namespace mt::test
