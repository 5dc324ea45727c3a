#pragma once
// The choose-card panel: which card leaves a full hand.
// The card controls join it with the card rules; the phase machine already shows and hides it.

#include "platform/Component.h"

namespace mt {

class PanelChooseCardBehaviour : public platform::Component {};

}  // namespace mt
