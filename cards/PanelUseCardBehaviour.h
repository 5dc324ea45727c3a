#pragma once
// The use-card panel: the seat's hand, the roll button, pause and game speed.
// The card controls join it with the card rules; the phase machine already shows and hides it.

#include "platform/Component.h"

namespace mt {

class PanelUseCardBehaviour : public platform::Component {};

}  // namespace mt
