#include "app/Autopilot.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "presentation/PanelBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "presentation/PanelRollDiceBehaviour.h"

namespace mt::app {

namespace {
platform::Vec2 CentreOf(const platform::Object& o) {
    auto* rect = o.getComponent<platform::UiRect>();
    if (!rect) return {640, 360};
    platform::Rect r = rect->screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}
}  // namespace

void Autopilot::Drive(platform::Engine& engine) {
    platform::Scene* scene = engine.scene();
    if (!scene) return;
    platform::Input& input = engine.input();
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    // The dice meter: press on the bar, hold a while, let go.
    if (auto* dice = scene->findComponent<PanelRollDiceBehaviour>();
        dice && dice->isActiveAndEnabled() && PanelBehaviour::userCanInput) {
        platform::Object* bar = dice->object().findChild("Roll Dice Meter");
        platform::Vec2 at = bar ? CentreOf(*bar) : platform::Vec2{640, 600};
        if (!holding_ && !dice->hasInput && !(dice->_rollDice && dice->_rollDice->GetHasRollDiced())) {
            input.feedPointerDown(at);
            holding_ = true;
            holdFrames_ = 20 + int(engine.time().frameCount % 40);
        } else if (holding_ && --holdFrames_ <= 0) {
            input.feedPointerUp(at);
            holding_ = false;
            cooldown_ = 30;
        }
        return;
    }
    if (holding_) {
        input.feedPointerUp(input.pointerPosition());
        holding_ = false;
        return;
    }
    // Any other choice: click the first button the screen offers, in the order a player would.
    const bool second = (engine.time().frameCount / 7) % 2 == 1;
    for (const char* path : {"Gameplay Screen/Use Card Panel/Roll Dice Button",
                             second ? "Gameplay Screen/Battle Panel/Battle/Choice 2"
                                    : "Gameplay Screen/Battle Panel/Battle/Choice 1",
                             "Gameplay Screen/Battle Panel/Initial/Player 1 Ready Button",
                             "Gameplay Screen/Win Panel/Next Button",
                             "Menu/Quit Button"}) {
        platform::Object* o = scene->find(path);
        auto* button = o ? o->getComponent<platform::UiButton>() : nullptr;
        if (!button || !button->isActiveAndEnabled() || !button->interactable) continue;
        platform::Vec2 at = CentreOf(*o);
        if (engine.ui().buttonAt(*scene, at) != button) continue;  // covered by something else
        input.feedPointerDown(at);
        input.feedPointerUp(at);
        cooldown_ = 20;
        return;
    }
}

}  // namespace mt::app
