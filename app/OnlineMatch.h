#pragma once
// An online match, headless: the host (--host PORT --players N) and the devices that join it
// (--join HOST:PORT), in lockstep on the match record. The host steps the match and is its
// truth: it feeds each frame the inputs the devices sent for it (only for seats they own, only
// when those seats may act), and sends every device its frames and inputs as record lines; each
// device plays them as a replay, so every device writes the same record. A device's own inputs
// never reach its game directly: they go to the host stamped for a frame `delay` frames on, the
// same delay for everyone, so the host waits for nobody while the delay covers the round trip.

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/MatchSession.h"
#include "content/ContentTypes.h"
#include "core/OnlineLobby.h"

namespace mt::platform {
class Engine;
}

namespace mt::app {

// Exit codes beside 0 (the match was played to its winner) and 1 (it could not start).
inline constexpr int kExitDesync = 4;
inline constexpr int kExitHostGone = 5;

int RunOnlineHost(platform::Engine& engine, const content::GameContent& content,
                  const Options& options, const SessionOptions& recording, int mapIndex);
int RunOnlineJoin(platform::Engine& engine, const content::GameContent& content,
                  const Options& options, SessionOptions recording);
// The online side of a window: the lobby the menu's online screens ask (bound as the run's
// OnlineLobby while it lives; a window host plays seat 0 itself, a joiner the seat it is given),
// then the match, recorded by the window's own MatchSession like any other. The window hands it
// each frame's time instead of stepping the engine itself.
class OnlineWindow final : public OnlineLobby {
public:
    OnlineWindow(platform::Engine& engine, const content::GameContent& content,
                 const Options& options, const SessionOptions& recording, MatchSession& session,
                 int mapIndex);
    ~OnlineWindow() override;
    OnlineWindow(const OnlineWindow&) = delete;
    OnlineWindow& operator=(const OnlineWindow&) = delete;

    void Host() override;
    void Join(const std::string& address, const std::string& code) override;
    void Leave() override;
    View Look() override;
    void PickMap(int map) override;
    void PickCharacter(int character) override;
    void Start() override;

    // One frame of the window: the lobby and the match step here (the match at the pace its
    // host sets); without either the engine steps as usual.
    void Step(platform::Engine& engine, double seconds);
    // The seat this window plays in the online match on screen, or -1.
    int MatchSeat() const;
    // How the last online match ended: 0, or one of the exit codes above.
    int Code() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mt::app
