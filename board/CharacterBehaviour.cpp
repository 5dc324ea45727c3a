/*
 * Carries out what the match asks of a piece on the board: it plays animations and effects, walks,
 * turns, and holds stamina, level data and attached states. Components and named children are
 * looked up once at creation, and the methods below work through those pointers. Walking is done
 * in steps, one per call of MoveToPosition, with CheckArrivedInPosition as the test for its end.
 * In a headless run the rumble, texts and particles are dropped, while animation triggers,
 * movement and states go on as usual.
 */
#include "board/CharacterBehaviour.h"

#include <cmath>
#include <stdexcept>

#include "board/StateBehaviour.h"
#include "board/StateRollDiceBehaviour.h"
#include "board/StateSkipBehaviour.h"
#include "core/MatchLog.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/RigidBody.h"
#include "platform/UiText.h"

namespace mt {

void CharacterBehaviour::onCreate() {
    // The animator and the body are required, while the children are looked up by name; the
    // methods that use the sprites, states or canvas test them for null first.
    _animator = &requireOwnComponent<platform::Animator>();
    _rb2d = &requireOwnComponent<platform::RigidBody>();
    _sprites = object().findChild("Sprites");
    _cards = object().findChild("Cards");
    _states = object().findChild("States");
    _playerCanvas = object().findChild("Player Canvas");
}

void CharacterBehaviour::onActivate() {
    currentPoint = initialPoint;
    // Fills stamina from the current maximum. ChangeCharacterLevel refills it as well, so a level
    // set before or after activation leaves the piece at full stamina.
    currentHP = maxHP;
    position = 0;
}

void CharacterBehaviour::SetTrigger(const char* trigger) {
    _animator->setTrigger(trigger);
}

void CharacterBehaviour::RumblePad(platform::Rumble kind) {
    // The range test has to come before the bot lookup, since playerId is used there as an array
    // index. Seats played by the computer get no rumble.
    if (engine().headless() || playerId < 0 || playerId >= MAX_PLAYER ||
        setup().playerIsBot[std::size_t(playerId)])
        return;
    engine().input().rumble(setup().PadOfSeat(playerId), kind);
}

void CharacterBehaviour::SetAnimation(AnimationType animationType) {
    // Being hit and the snake are the two animations that also shake the pad; the rest are seen
    // only.
    if (animationType == AnimationType::Snake || animationType == AnimationType::Hit)
        RumblePad(platform::Rumble::Nudge);
    switch (animationType) {
        case AnimationType::Run:
            SetTrigger("run");
            break;
        case AnimationType::Ladder:
            SetTrigger("ladder");
            break;
        case AnimationType::Snake:
            SetTrigger("snake");
            break;
        case AnimationType::Win:
            ShowTextEffect("Win!!!");
            SetTrigger("win");
            break;
        case AnimationType::Lose:
            ShowTextEffect("Lose ...");
            SetTrigger("lose");
            break;
        case AnimationType::TakePoint:
            ShowParticleEffect(_marbleInParticle);
            SetTrigger("positive");
            break;
        case AnimationType::TakeCard:
            // The cheer starts before the card flies in.
            SetTrigger("positive");
            ShowParticleEffect(_cardInParticle);
            break;
        case AnimationType::Overluck:
            SetTrigger("negative");
            break;
        case AnimationType::UseCard:
            SetTrigger("positive");
            break;
        case AnimationType::Skipped:
            ShowParticleEffect(_skipInParticle);
            SetTrigger("negative");
            break;
        case AnimationType::Heal:
            ShowParticleEffect(_staminaInParticle);
            SetTrigger("positive");
            break;
        case AnimationType::Stolen:
            ShowParticleEffect(_marbleOutParticle);
            SetTrigger("negative");
            break;
        case AnimationType::MultiplySpeed:
            ShowParticleEffect(_diceInParticle);
            SetTrigger("positive");
            break;
        case AnimationType::Hit:
            ShowParticleEffect(_staminaOutParticle);
            SetTrigger("negative");
            break;
        case AnimationType::CardLoss:
            ShowParticleEffect(_cardOutParticle);
            SetTrigger("negative");
            break;
        // Values without a case of their own fall back to the idle trigger.
        case AnimationType::Idle:
        default:
            SetTrigger("idle");
            break;
    }
}

void CharacterBehaviour::ShowTextEffect(const std::string& text) {
    // Floating texts and particles are only seen; a run without a window makes none.
    if (!_floatingTextTemplate || !_playerCanvas || engine().headless()) return;
    platform::Object& copy = scene().instantiate(_floatingTextTemplate, _playerCanvas);
    auto texts = copy.getComponentsInChildren<platform::UiText>();
    // Only the first text found in the copy is filled in; a template without one is still shown
    // and removed after the delay.
    if (!texts.empty()) texts.front()->text = text;
    engine().destroy(copy, 1.0);
}

void CharacterBehaviour::ShowParticleEffect(const platform::Template& particle) {
    if (!particle || !_sprites || engine().headless()) return;
    platform::Object& copy = scene().instantiate(particle, _sprites);
    // Plays all particle components in the copy, since one effect may be built from several.
    for (platform::Particles* p : copy.getComponentsInChildren<platform::Particles>()) p->play();
    engine().destroy(copy, 1.0);
}

void CharacterBehaviour::MoveToPosition(float x, float y, float moveSpeed) {
    const platform::Vec3 at = object().position();
    const float dx = x - at.x;
    const float dy = y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The longest step for this frame. With speed 2 and a frame time of 0.5 it is 1, so a piece at
    // (0, 0) heading for (3, 4), a distance of 5, moves to (0.6, 0.8).
    const float maxStep = moveSpeed * float(engine().time().deltaTime);
    platform::Vec2 next{x, y};
    // A target within one step is taken as it is, so the piece lands on it instead of
    // overshooting. The second condition keeps the division away from a zero distance.
    if (distance > maxStep && distance > 0.0f) {
        next = {at.x + dx / distance * maxStep, at.y + dy / distance * maxStep};
    }
    _rb2d->movePosition(next);
    HandleFacingDirection(x, y);
}

bool CharacterBehaviour::CheckArrivedInPosition(float x, float y, float radius) const {
    const platform::Vec3 at = object().position();
    const float dx = x - at.x;
    const float dy = y - at.y;
    // The comparison is strict, so a radius of 0 is not met even on the exact spot. Any positive
    // radius is met once MoveToPosition has landed on the target.
    return std::sqrt(dx * dx + dy * dy) < radius;
}

void CharacterBehaviour::HandleFacingDirection(float x, float y) {
    (void)y;
    if (!_sprites) return;
    const float dx = x - object().position().x;
    // Mirrors the sprites by the sign of the horizontal distance. At zero neither branch runs, so
    // a purely vertical move keeps the last facing.
    if (dx < 0.0f) {
        _sprites->localScale = {-1.0f, 1.0f};
    } else if (dx > 0.0f) {
        _sprites->localScale = {1.0f, 1.0f};
    }
}

void CharacterBehaviour::AddState(StateBehaviour& state) {
    if (!_states) throw std::logic_error("piece '" + object().name() + "' has no \"States\" child");
    platform::Object& stateObject = state.object();
    // A state that already hangs here is not moved, only logged again.
    if (stateObject.parent() != _states) {
        // The world position is read before the detachment and put back after the attachment, so
        // the change of parent does not shift the state.
        const platform::Vec3 world = stateObject.position();
        std::unique_ptr<platform::Object> owned;
        // Ownership passes from the old parent to this local pointer and then to the states child;
        // the stateObject reference stays valid because the object itself is not recreated.
        if (platform::Object* from = stateObject.parent()) owned = from->detachChild(stateObject);
        // A state that was never put in the scene arrives here as a bare object.
        if (!owned) throw std::logic_error("a state must be in the scene before it is attached");
        _states->addChild(std::move(owned));
        stateObject.setPosition(world);
    }
    const char* kind = stateObject.getComponent<StateSkipBehaviour>()       ? "skip"
                       : stateObject.getComponent<StateRollDiceBehaviour>() ? "rolldice"
                                                                            : "other";
    MatchLog::Write(std::string("state ") + kind + " on seat " + std::to_string(playerId) +
                    " turns=" + std::to_string(state.turnRemain));
}

void CharacterBehaviour::DecreaseStateTurnRemain() {
    if (!_states) return;
    for (std::size_t i = 0; i < _states->childCount(); ++i) {
        // Only counts down. A state that reaches zero is not removed here, and children without a
        // StateBehaviour are passed over.
        if (auto* state = _states->child(i).getComponent<StateBehaviour>()) state->turnRemain -= 1;
    }
}

void CharacterBehaviour::ChangeCharacterLevel(int level) {
    // Checked before anything is written, so a rejected level leaves the piece unchanged.
    if (level < 0 || level >= MAX_CHARACTER_LEVEL) {
        throw std::out_of_range("character level " + std::to_string(level) + " is not 0-3");
    }
    currentLevel = level;
    maxHP = characterLevels[std::size_t(level)].maxHP;
    specialDesc = characterLevels[std::size_t(level)].specialDesc;
    // A change of level also heals: a piece with 1 stamina moved to a level with a maximum of 4
    // has 4 afterwards.
    currentHP = maxHP;
}

void CharacterBehaviour::SetPlayerNameText(const std::string& name) {
    // The name tag must be the canvas's first child. ShowTextEffect puts its copies under the same
    // canvas, so they have to come after it.
    if (!_playerCanvas || _playerCanvas->childCount() == 0) return;
    if (auto* tag = _playerCanvas->child(0).getComponent<platform::UiText>()) tag->text = name;
}

void CharacterBehaviour::PlaySound(const std::string& clip) {
    // A piece without an audio source stays silent.
    if (auto* source = object().getComponent<platform::AudioSource>()) source->playClip(clip);
}

}  // namespace mt
