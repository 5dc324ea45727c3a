#pragma once
// The select-target panel: the seats a card can be aimed at.
// The card controls join it with the card rules; the phase machine already shows and hides it.

#include "platform/Component.h"

namespace mt {

class PanelSelectTargetBehaviour : public platform::Component {};

}  // namespace mt
