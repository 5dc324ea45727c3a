#include "app/Autopilot.h"

#include <cstdio>
#include <string>

#include "match/PanelBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "presentation/PanelRollDiceBehaviour.h"

namespace mt::app {

namespace {
// Where a resting finger rushes the computer: the middle of the board, clear of the panels.
constexpr platform::Vec2 kBoardSpot{640.0f, 330.0f};

platform::Vec2 CentreOf(const platform::Object& o) {
    auto* rect = o.getComponent<platform::UiRect>();
    if (!rect) return {640, 360};
    platform::Rect r = rect->screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

bool Shown(platform::Scene& scene, const char* path) {
    platform::Object* o = scene.find(path);
    return o && o->activeInHierarchy();
}
}  // namespace

void Autopilot::Announce(const std::string& what) {
    if (what == lastAnnounced_) return;
    lastAnnounced_ = what;
    std::printf("autopilot: %s\n", what.c_str());
    std::fflush(stdout);
}

bool Autopilot::ClickFirstOffered(platform::Engine& engine, platform::Scene& scene) {
    const bool second = (engine.time().frameCount / 7) % 2 == 1;
    const char* paths[] = {"Gameplay Screen/Win Panel/Next Button",
                           "Gameplay Screen/Use Card Panel/Roll Dice Button",
                           second ? "Gameplay Screen/Battle Panel/Battle/Choice 2"
                                  : "Gameplay Screen/Battle Panel/Battle/Choice 1",
                           "Gameplay Screen/Battle Panel/Initial/Player 1 Ready Button",
                           "Result/Continue Button",
                           "Menu/Quit Button"};
    for (const char* path : paths) {
        platform::Object* o = scene.find(path);
        auto* button = o ? o->getComponent<platform::UiButton>() : nullptr;
        if (!button || !button->isActiveAndEnabled() || !button->interactable) continue;
        platform::Vec2 at = CentreOf(*o);
        if (engine.ui().buttonAt(scene, at) != button) continue;  // covered by something else
        engine.input().feedPointerDown(at);
        engine.input().feedPointerUp(at);
        cooldown_ = 20;
        return true;
    }
    return false;
}

void Autopilot::Drive(platform::Engine& engine) {
    platform::Scene* scene = engine.scene();
    if (!scene) return;
    platform::Input& input = engine.input();
    if (Shown(*scene, "Gameplay Screen/Win Panel")) Announce("win panel");
    // Which frame a duel opens in, so a run's pictures around it are easy to find.
    const bool inDuel = Shown(*scene, "Gameplay Screen/Battle Panel");
    if (inDuel != inDuel_) {
        inDuel_ = inDuel;
        Announce(std::string(inDuel ? "duel opens" : "duel ends") + " at frame " +
                 std::to_string(engine.time().frameCount));
    }
    if (scene->find("Menu")) Announce("menu");
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    const bool inMatch = scene->find("Gameplay Screen") != nullptr;
    const bool computerTurn =
        inMatch && !PanelBehaviour::userCanInput && !Shown(*scene, "Gameplay Screen/Win Panel");
    if (computerTurn) {
        if (!rushing_) input.feedPointerDown(kBoardSpot);
        rushing_ = true;
        return;
    }
    if (rushing_) {
        input.feedPointerUp(kBoardSpot);
        rushing_ = false;
        cooldown_ = 2;
        return;
    }
    // The dice meter: press on the bar, hold a while, let go.
    if (auto* dice = scene->findComponent<PanelRollDiceBehaviour>();
        dice && dice->isActiveAndEnabled()) {
        platform::Object* bar = dice->object().findChild("Roll Dice Meter");
        platform::Vec2 at = bar ? CentreOf(*bar) : platform::Vec2{640, 600};
        const bool rolled = dice->_rollDice && dice->_rollDice->GetHasRollDiced();
        if (!holding_ && !dice->hasInput && !rolled) {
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
    ClickFirstOffered(engine, *scene);
}

}  // namespace mt::app
