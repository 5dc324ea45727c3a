#pragma once
// The strip of four seat displays along the top; its closing animation leaves the match.

#include <array>
#include <cstddef>
#include <string>

#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"

namespace mt::platform {
class Animator;
class Object;
class UiRect;
class UiText;
}  // namespace mt::platform

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;

// Each display shows a seat's name, stamina, Marbles and cards; the highlight glides to the turn.
// What a display shows is written only when the seat's figures change.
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
    // Finds the root, the seats, its animation controller, the four displays (with their texts
    // and card markers) and the highlight; a missing child is a scene-data error.
    void onCreate() override;
    // Before the first frame is drawn: every display already shows its own seat's character,
    // not the one the displays were built with.
    void onStart() override;
    // Every frame: the displays, then the highlight.
    void onUpdate() override;

    // The HUD's intro: each display shows its seat's character (its picture, and its name in
    // the display's optional "Character Name" beside the seat's).
    void SetupHUD();
    MT_OPERATION(PanelPlayerHUDBehaviour, SetupHUD);
    // The end of the closing animation: the result scene after a campaign match, else the menu.
    void ResultScreen();
    MT_OPERATION(PanelPlayerHUDBehaviour, ResultScreen);
    // Name, stamina, Marbles and card markers of every seat.
    void HandleHUD();
    // One frame's glide of the highlight towards the display of the seat whose turn it is.
    void HandleHighlight();

private:
    // One seat's display, found once, and what it shows now.
    struct Display {
        platform::UiText* name = nullptr;
        platform::UiText* characterName = nullptr;
        platform::UiText* health = nullptr;
        platform::UiText* point = nullptr;
        platform::Object* markers = nullptr;
        platform::Animator* animator = nullptr;
        platform::UiRect* rect = nullptr;
        bool shown = false;
        std::string shownName;
        int shownHealth = 0;
        int shownPoint = 0;
        std::size_t shownCards = 0;
    };
    std::array<Display, MAX_PLAYER> _displays{};
    platform::UiRect* _highlightRect = nullptr;
};

}  // namespace mt
