#pragma once
// The one-time question a new profile is asked before its duels matter (at the tutorial's end,
// or on the way into the campaign): how quick the computer answers them.

#include <functional>

#include "content/ContentTypes.h"
#include "platform/Object.h"

namespace mt::scenes {

// "Duels" with "Quick (Normal)" and "Relaxed" ("Quick Button", "Relaxed Button") under a
// panel "Panel", laid over `parent` as the child "Duel Question", switched off. Either button
// stores the choice in the profile, closes the question and calls `then`.
platform::Object& BuildDuelQuestion(platform::Object& parent, const content::GameContent& content,
                                    const std::function<void()>& then);

// The two answers alone, side by side at the bottom of `panel`, for a panel of its own (the
// tutorial's closing panel); each stores the choice, then calls `then`.
void AddDuelAnswers(platform::Object& panel, const content::GameContent& content,
                    const std::function<void()>& then);

}  // namespace mt::scenes
