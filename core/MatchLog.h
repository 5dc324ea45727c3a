#pragma once
// The match log: one line per phase change, roll, tile effect, knock-out, state change and
// text shown. Tests and bug reports read it, so its wording stays stable.
//
// Components call MatchLog::Write("roll 3+4"); the runner decides where lines go and adds
// the frame number, game time and current seat in front.

#include <functional>
#include <string>
#include <vector>

namespace mt {

class MatchLog {
public:
    // Where lines go in the current run; null (the default) drops them at no cost beyond the
    // check.
    static std::function<void(const std::string&)>& sink();
    static bool enabled() { return static_cast<bool>(sink()); }
    static void Write(const std::string& line) {
        if (auto& to = sink()) to(line);
    }
};

// Collects log lines for the lifetime of the object (tests).
class MatchLogCapture {
public:
    MatchLogCapture() {
        previous_ = MatchLog::sink();
        MatchLog::sink() = [this](const std::string& l) { lines.push_back(l); };
    }
    ~MatchLogCapture() { MatchLog::sink() = previous_; }
    MatchLogCapture(const MatchLogCapture&) = delete;
    MatchLogCapture& operator=(const MatchLogCapture&) = delete;
    bool contains(const std::string& fragment) const {
        for (const auto& l : lines) {
            if (l.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    std::function<void(const std::string&)> previous_;
};

}  // namespace mt
