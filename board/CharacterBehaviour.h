#pragma once
// One playing piece: who it is, its stamina and Marbles, where it stands, and how it reacts.

#include <array>
#include <string>

#include "content/CharacterLevel.h"
#include "core/MatchSetup.h"
#include "core/Types.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt::platform {
class Animator;
class RigidBody;
}  // namespace mt::platform

namespace mt {

class StateBehaviour;

// A seat's piece or the map's boss. Other components make it react only through SetAnimation.
class CharacterBehaviour : public platform::Component {
public:
    platform::Animator* _animator = nullptr;
    platform::RigidBody* _rb2d = nullptr;
    platform::Object* _sprites = nullptr;
    platform::Object* _cards = nullptr;
    platform::Object* _states = nullptr;
    platform::Object* _playerCanvas = nullptr;

    int characterType = 0;
    std::string characterName;
    std::string storyDesc;
    std::string specialDesc;
    std::array<CharacterLevel, MAX_CHARACTER_LEVEL> characterLevels;
    int currentLevel = 0;
    int initialPoint = 0;
    int currentPoint = 0;
    int maxHP = 1;
    int currentHP = 1;
    int position = 0;
    int playerId = -1;

    platform::Template _floatingTextTemplate;
    platform::Template _cardInParticle;
    platform::Template _cardOutParticle;
    platform::Template _marbleInParticle;
    platform::Template _marbleOutParticle;
    platform::Template _staminaInParticle;
    platform::Template _staminaOutParticle;
    platform::Template _skipInParticle;
    platform::Template _diceInParticle;

    // Finds the animator, the rigid body and the four named children.
    void onCreate() override;
    // A fresh piece starts at the start tile with its starting Marbles and full stamina.
    void onActivate() override;

    // The one way the rest of the game makes the piece react to an event. A person's piece
    // sent back (a snake, a card, a knock-out's walk home) or hurt (a trap, a card) also
    // nudges that person's pad.
    void SetAnimation(AnimationType animationType);
    // The person playing this piece feels `kind` through their pad (Input::rumble); a
    // computer's piece, the boss and a run without a window make none.
    void RumblePad(platform::Rumble kind);
    // A text that floats over the piece for one game second.
    void ShowTextEffect(const std::string& text);
    // A short burst of particles on the piece for one game second.
    void ShowParticleEffect(const platform::Template& particle);
    // One frame's step towards a point, never past it; the pictures turn to face it.
    void MoveToPosition(float x, float y, float moveSpeed);
    // True when the piece is strictly closer than `radius` to the point.
    bool CheckArrivedInPosition(float x, float y, float radius) const;
    // Turns the pictures left or right towards the point; straight above or below keeps them.
    void HandleFacingDirection(float x, float y);
    // Attaches a state to the piece, keeping where the state stands in the world.
    void AddState(StateBehaviour& state);
    // The first attached state, in attachment order, that is of kind T; null when none is.
    template <class T>
    T* GetState() const {
        if (!_states) return nullptr;
        for (std::size_t i = 0; i < _states->childCount(); ++i) {
            platform::Object& child = _states->child(i);
            if (child.destroyed()) continue;
            if (T* state = child.getComponent<T>()) return state;
        }
        return nullptr;
    }
    // Every attached state loses one turn; called as the piece's turn ends.
    void DecreaseStateTurnRemain();
    // Takes the stamina limit and special text of a level, and restores full stamina.
    void ChangeCharacterLevel(int level);
    // Writes the seat's name on the piece's name tag.
    void SetPlayerNameText(const std::string& name);
    // Plays a clip once on the piece's own audio source.
    void PlaySound(const std::string& clip);
    // A footstep, called by the run animation at the end of each stride.
    void PlayStepSound() { PlaySound("step"); }
    MT_OPERATION(CharacterBehaviour, PlayStepSound);

    // The holder whose children are the cards in hand, in slot order.
    platform::Object* GetCards() const { return _cards; }
    // Which of the six characters this is.
    int GetCharacterType() const { return characterType; }
    // The display name.
    const std::string& GetCharacterName() const { return characterName; }
    // The level index 0-3.
    int GetCurrentLevel() const { return currentLevel; }
    // The story text.
    const std::string& GetStoryDesc() const { return storyDesc; }
    // The special move's text at the current level.
    const std::string& GetSpecialDesc() const { return specialDesc; }
    // The stamina limit at the current level.
    int GetMaxHP() const { return maxHP; }
    // The four level records.
    const std::array<CharacterLevel, MAX_CHARACTER_LEVEL>& GetCharacterLevels() const {
        return characterLevels;
    }

private:
    // Sets a trigger on the piece's animator, if it has one.
    void SetTrigger(const char* trigger);
};

}  // namespace mt
