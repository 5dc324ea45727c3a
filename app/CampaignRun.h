#pragma once
// The campaign played headless from the profile, the person's seat by the computer: the way the
// campaign is tested end to end and balanced.

#include "app/CommandLine.h"
#include "content/ContentTypes.h"

namespace mt::platform {
class Engine;
}

namespace mt::app {

// Plays map after map through the real scenes (loading, match, result screen), printing one line
// per match, until the campaign is complete or `--frames` frames have run. The engine's scenes
// must be registered and the profile loaded. Without `--profile` the player's profile is read but
// never written. Returns the process exit code.
int RunCampaign(platform::Engine& engine, const content::GameContent& content,
                const Options& options);

}  // namespace mt::app
