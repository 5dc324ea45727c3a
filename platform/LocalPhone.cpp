/*
 * Counts vibrations and opens web addresses in the desktop's browser. openUrl checks the address,
 * builds an argument list and hands it to the injected launcher if there is one; otherwise it
 * starts the program itself and keeps the process id. Those ids are polled before the next launch
 * and in the destructor, so browsers that have ended do not linger as zombies. Built with
 * Emscripten, the page opens the address and no id is kept.
 */
#include "platform/LocalPhone.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cctype>

extern char** environ;

namespace mt::platform {

namespace {

constexpr std::size_t kMaxUrlLength = 4096;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

LocalPhone::~LocalPhone() {
    reapChildren();
}

void LocalPhone::vibrate() {
    ++vibrations_;
    if (onVibrate) onVibrate();
}

bool LocalPhone::acceptableUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength) return false;
    std::size_t rest;
    if (startsWithNoCase(url, "http://")) {
        rest = 7;
    } else if (startsWithNoCase(url, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    // A host must follow the scheme.
    if (rest == url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') {
        return false;
    }
    // Bytes from 0x80 up fail whether char is signed (negative) or unsigned (above 0x7f).
    return std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

std::vector<std::string> LocalPhone::browserCommand(std::string_view url) {
    return {"xdg-open", std::string(url)};
}

bool LocalPhone::openUrl(std::string_view url) {
    if (!acceptableUrl(url)) return false;
    std::vector<std::string> argv = browserCommand(url);
    if (launcher_) return launcher_(argv);
#ifdef __EMSCRIPTEN__
    // In the browser no program is started: the page opens the address in a tab of its own.
    const std::string address(url);
    return MAIN_THREAD_EM_ASM_INT(
               {
                   if (typeof window != 'object') return 0;
                   window.open(UTF8ToString($0), '_blank', 'noopener');
                   return 1;
               },
               address.c_str()) != 0;
#endif
    reapChildren();
    std::optional<pid_t> pid = spawn(argv);
    if (!pid) return false;
    children_.push_back(*pid);
    return true;
}

std::optional<pid_t> LocalPhone::spawn(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return std::nullopt;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow the strings in `argv`, which outlive the spawn call; the list must end
    // in a null.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return std::nullopt;
    }
    // The browser gets no keyboard of ours, default signal handling and its own process group,
    // so neither a Ctrl-C in our terminal nor our signal mask reaches it.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setpgroup(&attributes, 0);
    // Without these flags the mask, default signals and group set above would be ignored. Group 0
    // makes the child the leader of a new group.
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args.front(), &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    return pid;
}

void LocalPhone::reapChildren() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // WNOHANG gives 0 for a child still running, so its id stays for a later pass.
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        // Ended, or no longer ours to wait for (SIGCHLD ignored, say).
        return done == pid || done < 0;
    });
}

}  // namespace mt::platform
