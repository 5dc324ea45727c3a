#include "app/Autopilot.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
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
    }
}

}  // namespace mt::app
