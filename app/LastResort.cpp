#include "app/LastResort.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/PrintableText.h"

namespace mt::app {

namespace {

// An exception's own text may quote a file: it is shown as an excerpt.
constexpr std::size_t kWhatChars = 200;

std::string Described(const std::exception_ptr& thrown) {
    try {
        if (thrown) std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return PrintableExcerpt(e.what(), kWhatChars);
    } catch (...) {
    }
    return "an unknown error";
}

void TellUnhandled() {
    const std::string what = Described(std::current_exception());
    std::fprintf(stderr, "marbletrail: stopped by an unexpected error: %s\n", what.c_str());
}

[[noreturn]] void StopOnUnhandled() {
    TellUnhandled();
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

int RunGuarded(const std::function<int()>& body) {
    // In place while the body runs; whoever ran it gets the handler back after.
    struct Guard {
        std::terminate_handler before = std::set_terminate(StopOnUnhandled);
        ~Guard() { std::set_terminate(before); }
    } guard;
    try {
        return body();
    } catch (...) {
        TellUnhandled();
        return 1;
    }
}

}  // namespace mt::app
