#pragma once
// State templates: the skip, roll-dice and overluck states copied onto pieces.

#include "content/ContentTypes.h"
#include "platform/Scene.h"

namespace mt::scenes {

// Builds state objects from content records.
class StateTemplates {
public:
    // A state object of the record's kind, ready to be copied into the scene and attached.
    static platform::Template State(const content::StateTemplate& data);
    // The state an overluck leaves; always a skip state marked as coming from an overluck.
    static platform::Template Overluck(const content::StateTemplates& states);
};

}  // namespace mt::scenes
