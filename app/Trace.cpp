/*
 * Makes the sink that prints each trace line to stdout behind the frame count, game time and
 * current seat.
 */
#include "app/Trace.h"

#include <cstdio>

#include "board/CharacterManagerBehaviour.h"
#include "platform/Engine.h"

namespace mt::app {

// The sink keeps a reference, so the engine must outlive it. Without a character manager the seat
// prints as -1.
GameContext::LineSink TraceSink(platform::Engine& engine) {
    return [&engine](const std::string& line) {
        int seat = -1;
        if (platform::Scene* s = engine.scene()) {
            if (auto* cm = s->findComponent<CharacterManagerBehaviour>())
                seat = cm->GetCurrentPlayer();
        }
        std::printf("%7lld %9.3f s%d %s\n", engine.time().frameCount, engine.time().time, seat,
                    line.c_str());
    };
}

}  // namespace mt::app
