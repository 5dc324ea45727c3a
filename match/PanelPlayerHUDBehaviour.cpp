#include "match/PanelPlayerHUDBehaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace mt {

namespace {

void SetText(platform::Object* holder, const std::string& text) {
    if (!holder) return;
    if (auto* t = holder->getComponent<platform::UiText>()) t->text = text;
}

platform::Vec2 CentreOf(const platform::UiRect& rect) {
    const platform::Rect r = rect.screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// The step from `from` towards `to` of at most `maxDistance`, never past it.
platform::Vec2 StepTowards(platform::Vec2 from, platform::Vec2 to, float maxDistance) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= maxDistance || distance == 0.0f) return {dx, dy};
    const float k = maxDistance / distance;
    return {dx * k, dy * k};
}

}  // namespace

PanelPlayerHUDBehaviour::PanelPlayerHUDBehaviour() {
    registerOperation("SetupHUD", [this] { SetupHUD(); });
    registerOperation("ResultScreen", [this] { ResultScreen(); });
}

void PanelPlayerHUDBehaviour::onCreate() {
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _animator = object().getComponent<platform::Animator>();
    for (int i = 0; i < MAX_PLAYER; ++i) {
        _playerHUD[std::size_t(i)] = object().findChild("Player " + std::to_string(i + 1));
    }
    _highlight = object().findChild("Highlight");
}

void PanelPlayerHUDBehaviour::onUpdate() {
    HandleHUD();
    HandleHighlight();
}

void PanelPlayerHUDBehaviour::SetupHUD() {
    if (!_characterManager) return;
    for (int i = 0; i < MAX_PLAYER; ++i) {
        platform::Object* display = _playerHUD[std::size_t(i)];
        auto* animator = display ? display->getComponent<platform::Animator>() : nullptr;
        if (!animator) continue;
        animator->setBool("isReady", true);
        animator->setInteger("characterType", _characterManager->GetCharacter(i).characterType);
    }
}

void PanelPlayerHUDBehaviour::ResultScreen() {
    engine().loadScene(GameplayManagerBehaviour::isCampaign ? "resultscreen" : "menuscreen");
}

void PanelPlayerHUDBehaviour::HandleHUD() {
    if (!_characterManager) return;
    for (int i = 0; i < MAX_PLAYER; ++i) {
        platform::Object* display = _playerHUD[std::size_t(i)];
        if (!display) continue;
        const CharacterBehaviour& piece = _characterManager->GetCharacter(i);
        SetText(display->findChild("Health"), std::to_string(piece.currentHP));
        SetText(display->findChild("Point"), std::to_string(piece.currentPoint));
        SetText(display->findChild("Name"), GameplayManagerBehaviour::playerName[std::size_t(i)]);
        const std::size_t held = piece.GetCards() ? piece.GetCards()->childCount() : 0;
        if (platform::Object* markers = display->findChild("CardsCount")) {
            for (std::size_t k = 0; k < markers->childCount(); ++k)
                markers->child(k).setActive(k < held);
        }
    }
}

void PanelPlayerHUDBehaviour::HandleHighlight() {
    if (!_highlight || !_characterManager) return;
    const int seat = _characterManager->GetCurrentPlayer();
    if (seat < 0 || seat >= MAX_PLAYER || !_playerHUD[std::size_t(seat)]) return;
    platform::Object& target = *_playerHUD[std::size_t(seat)];
    const float maxDistance = highlightSpeed * float(engine().time().deltaTime);

    // On the canvas the rectangles place things; elsewhere the transform does.
    auto* highlightRect = _highlight->getComponent<platform::UiRect>();
    auto* targetRect = target.getComponent<platform::UiRect>();
    if (highlightRect && targetRect) {
        const platform::Vec2 step =
            StepTowards(CentreOf(*highlightRect), CentreOf(*targetRect), maxDistance);
        highlightRect->anchoredPosition.x += step.x;
        highlightRect->anchoredPosition.y += step.y;
        return;
    }
    const platform::Vec3 from = _highlight->position();
    const platform::Vec3 to = target.position();
    const platform::Vec2 step = StepTowards({from.x, from.y}, {to.x, to.y}, maxDistance);
    _highlight->setPosition({from.x + step.x, from.y + step.y, from.z});
}

}  // namespace mt
