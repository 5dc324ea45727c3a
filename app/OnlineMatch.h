#pragma once
// An online match, headless: the host (--host PORT --players N) and the devices that join it
// (--join HOST:PORT), in lockstep on the match record. The host steps the match and is its
// truth: it feeds each frame the inputs the devices sent for it (only for seats they own, only
// when those seats may act), and sends every device its frames and inputs as record lines; each
// device plays them as a replay, so every device writes the same record. A device's own inputs
// never reach its game directly: they go to the host stamped for a frame `delay` frames on, the
// same delay for everyone, so the host waits for nobody while the delay covers the round trip.

#include "app/CommandLine.h"
#include "app/MatchSession.h"
#include "content/ContentTypes.h"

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
// The same in the window: the host plays seat 0 itself (--host [PORT] --players N waits for N
// devices), a joiner the seat it is given; --autopilot plays a window's seat by the on-screen
// controls.
int RunOnlineWindow(platform::Engine& engine, const content::GameContent& content,
                    const Options& options, const SessionOptions& recording, int mapIndex);

}  // namespace mt::app
