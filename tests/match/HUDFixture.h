#pragma once
// The seat strip as the game's scene gives it: four displays side by side, each with its texts
// and card markers, and the highlight on seat 0.

#include <memory>

#include "core/ChildNames.h"
#include "match/PanelPlayerHUDBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/UiText.h"

namespace mt::test {

inline std::unique_ptr<platform::Object> HUDObject() {
    auto hud = std::make_unique<platform::Object>("Player HUD");
    hud->addComponent<platform::Animator>();
    hud->addComponent<PanelPlayerHUDBehaviour>();
    for (int i = 0; i < 4; ++i) {
        platform::Object& display = hud->createChild(names::hud::Seat(i));
        display.localPosition = {10.0f * float(i), 2.0f, 0.0f};
        display.addComponent<platform::Animator>();
        for (const char* t : {names::hud::kHealth, names::hud::kPoint, names::hud::kName})
            display.createChild(t).addComponent<platform::UiText>();
        platform::Object& markers = display.createChild(names::hud::kCardsCount);
        for (int k = 0; k < 4; ++k) markers.createChild("Card " + std::to_string(k));
    }
    hud->createChild(names::hud::kHighlight).localPosition = {0.0f, 2.0f, 0.0f};
    return hud;
}

}  // namespace mt::test
