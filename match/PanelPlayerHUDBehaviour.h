#pragma once
// The strip of four seat displays along the top; its closing animation leaves the match.

#include <array>

#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"

namespace mt::platform {
class Animator;
class Object;
}  // namespace mt::platform

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;

// Each display shows a seat's name, stamina, Marbles and cards; the highlight glides to the turn.
class PanelPlayerHUDBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    platform::Animator* _animator = nullptr;
    std::array<platform::Object*, MAX_PLAYER> _playerHUD{};
    platform::Object* _highlight = nullptr;
    // Distance per game second.
    float highlightSpeed = 5.0f;

    PanelPlayerHUDBehaviour();
    // Finds the root, the seats, its animation controller, the four displays and the highlight.
    void onCreate() override;
    // Every frame: the displays, then the highlight.
    void onUpdate() override;

    // The HUD's intro: each display shows its seat's character.
    void SetupHUD();
    // The end of the closing animation: the result scene after a campaign match, else the menu.
    void ResultScreen();
    // Name, stamina, Marbles and card markers of every seat.
    void HandleHUD();
    // One frame's glide of the highlight towards the display of the seat whose turn it is.
    void HandleHighlight();
};

}  // namespace mt
