/*
 * Keeps the seat displays and the turn highlight in step with the match. Creation looks up each
 * display's parts once, start sets the characters, and each update compares the seats' figures
 * with what was last written before moving the highlight. Nothing here changes the pieces; the one
 * step beyond the picture is ResultScreen, which loads the next scene.
 */
#include "match/PanelPlayerHUDBehaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "core/ChildNames.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace mt {

namespace {

platform::UiText& TextOf(const platform::Object& display, const char* name) {
    return display.requireChild(name).requireComponent<platform::UiText>("text");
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
    // A target within reach is hit exactly, so the highlight doesn't swing around it. The zero
    // test keeps the division below away from 0 even for a negative maxDistance.
    if (distance <= maxDistance || distance == 0.0f) return {dx, dy};
    // From (0, 0) to (3, 4) with maxDistance 1, the distance is 5 and k is 0.2, so the step is
    // (0.6, 0.8).
    const float k = maxDistance / distance;
    return {dx * k, dy * k};
}

}  // namespace

PanelPlayerHUDBehaviour::PanelPlayerHUDBehaviour() {
    // The displays and the highlight only change the picture; the closing animation's event
    // still leaves the match without a window.
    onlyFeedsDrawing();
}

void PanelPlayerHUDBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _animator = &requireOwnComponent<platform::Animator>();
    for (int i = 0; i < MAX_PLAYER; ++i) {
        platform::Object& display = object().requireChild(names::hud::Seat(i));
        _playerHUD[std::size_t(i)] = &display;
        Display& d = _displays[std::size_t(i)];
        d.name = &TextOf(display, names::hud::kName);
        // The character name, the animator and the rectangle are optional and may stay null, so
        // their users check them; the other parts are required here.
        if (platform::Object* o = display.findChild("Character Name"))
            d.characterName = o->getComponent<platform::UiText>();
        d.health = &TextOf(display, names::hud::kHealth);
        d.point = &TextOf(display, names::hud::kPoint);
        d.markers = &display.requireChild(names::hud::kCardsCount);
        d.animator = display.getComponent<platform::Animator>();
        d.rect = display.getComponent<platform::UiRect>();
    }
    _highlight = &object().requireChild(names::hud::kHighlight);
    _highlightRect = _highlight->getComponent<platform::UiRect>();
}

void PanelPlayerHUDBehaviour::onStart() {
    SetupHUD();
}

void PanelPlayerHUDBehaviour::onUpdate() {
    HandleHUD();
    HandleHighlight();
}

void PanelPlayerHUDBehaviour::SetupHUD() {
    for (int i = 0; i < MAX_PLAYER; ++i) {
        platform::Animator* animator = _displays[std::size_t(i)].animator;
        // A display without an animator is skipped whole, its character name included.
        if (!animator) continue;
        const CharacterBehaviour& piece = _characterManager->GetCharacter(i);
        animator->setBool("isReady", true);
        animator->setInteger("characterType", piece.characterType);
        if (platform::UiText* text = _displays[std::size_t(i)].characterName)
            text->text = piece.GetCharacterName();
    }
}

void PanelPlayerHUDBehaviour::ResultScreen() {
    engine().loadScene(setup().isCampaign ? "resultscreen" : "menuscreen");
}

void PanelPlayerHUDBehaviour::HandleHUD() {
    for (int i = 0; i < MAX_PLAYER; ++i) {
        Display& d = _displays[std::size_t(i)];
        // The name text is set together with the other required texts, so this one test covers
        // them all.
        if (!d.name) continue;
        const CharacterBehaviour& piece = _characterManager->GetCharacter(i);
        const std::string& name = setup().playerName[std::size_t(i)];
        // A piece without a card holder counts as holding no cards.
        const std::size_t held = piece.GetCards() ? piece.GetCards()->childCount() : 0;
        // The shown flag forces the first write; without it, a seat whose real figures equal the
        // initial zeros and empty name would keep the scene's placeholder texts.
        if (d.shown && d.shownHealth == piece.currentHP && d.shownPoint == piece.currentPoint &&
            d.shownCards == held && d.shownName == name)
            continue;
        d.shown = true;
        d.shownHealth = piece.currentHP;
        d.shownPoint = piece.currentPoint;
        d.shownCards = held;
        d.shownName = name;
        d.health->text = std::to_string(piece.currentHP);
        d.point->text = std::to_string(piece.currentPoint);
        d.name->text = name;
        // With 2 cards held, markers 0 and 1 go on and the rest go off. Holding more cards than
        // there are markers just lights them all.
        for (std::size_t k = 0; k < d.markers->childCount(); ++k)
            d.markers->child(k).setActive(k < held);
    }
}

void PanelPlayerHUDBehaviour::HandleHighlight() {
    if (!_highlight) return;
    const int seat = _characterManager->GetCurrentPlayer();
    // Between valid seats the highlight stays where it is.
    if (seat < 0 || seat >= MAX_PLAYER || !_playerHUD[std::size_t(seat)]) return;
    platform::Object& target = *_playerHUD[std::size_t(seat)];
    // Scaling by the frame's time keeps the glide independent of the frame rate: at speed 5, a
    // frame of 0.02 seconds allows at most 0.1.
    const float maxDistance = highlightSpeed * float(engine().time().deltaTime);

    // On the canvas the rectangles place things; elsewhere the transform does.
    platform::UiRect* highlightRect = _highlightRect;
    platform::UiRect* targetRect = _displays[std::size_t(seat)].rect;
    if (highlightRect && targetRect) {
        // Centres are compared, so rectangles of different sizes still meet in the middle. Only
        // the highlight moves; the display is just read.
        const platform::Vec2 step =
            StepTowards(CentreOf(*highlightRect), CentreOf(*targetRect), maxDistance);
        highlightRect->anchoredPosition.x += step.x;
        highlightRect->anchoredPosition.y += step.y;
        return;
    }
    const platform::Vec3 from = _highlight->position();
    const platform::Vec3 to = target.position();
    const platform::Vec2 step = StepTowards({from.x, from.y}, {to.x, to.y}, maxDistance);
    // The highlight keeps its own z, so the glide doesn't change its depth.
    _highlight->setPosition({from.x + step.x, from.y + step.y, from.z});
}

}  // namespace mt
