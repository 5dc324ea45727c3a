#pragma once
// The use-card panel: the current seat's hand, a detail view of one card with its two use
// buttons, and the roll, pause, game-speed and deck-detail buttons of a human turn.

#include <array>
#include <string>

#include "platform/Component.h"

namespace mt::platform {
class Animator;
class Object;
}  // namespace mt::platform

namespace mt {

class CardBehaviour;
class CardDeckBehaviour;
class CharacterBehaviour;
class CharacterManagerBehaviour;
class GameplaySpeedController;
class PhaseUseCardBehaviour;

class PanelUseCardBehaviour : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    CardDeckBehaviour* _cardDeck = nullptr;
    PhaseUseCardBehaviour* _useCard = nullptr;
    platform::Animator* _animator = nullptr;
    GameplaySpeedController* _speedController = nullptr;
    // Children 0 to 3 of "Cards UI".
    std::array<platform::Object*, 4> _slotButton{};
    platform::Object* _rollDiceButton = nullptr;
    platform::Object* _pauseButton = nullptr;
    platform::Object* _gameSpeedButton = nullptr;
    platform::Object* _deckDetailButton = nullptr;
    platform::Object* _cardDetail = nullptr;
    platform::Object* _cardDetail_playerUI = nullptr;
    platform::Object* _cardDetail_playerNameText = nullptr;
    platform::Object* _cardDetail_playerMarblesText = nullptr;
    platform::Object* _cardDetail_cardUI = nullptr;
    platform::Object* _cardDetail_cardNameText = nullptr;
    platform::Object* _cardDetail_cardDescText = nullptr;
    platform::Object* _cardDetail_useSpecialButton = nullptr;
    platform::Object* _cardDetail_useCardButton = nullptr;
    // The card in the detail view and its slot; -1 while no detail view is open.
    CardBehaviour* _cardUsed = nullptr;
    int slotUsed = -1;
    // The size of the cost line under a move's name on the use buttons.
    int costTextSize = 10;
    // A number of Marbles ("{n}"), and a special move for one character only ("{name}").
    std::string marblesStr = "{n} Marbles";
    std::string onlyStr = "{name} only";
    // The seat answered while the panel is open (a card or the roll); the hand-off to the next
    // phase takes a frame, and a second tap in it must not answer again.
    bool choiceMade = false;

    // Finds the phase, the seats, the deck and the named children.
    void onCreate() override;
    // Shows the hand and the controls for the current seat, and closes a detail view left open.
    void onActivate() override;

    // A slot button: the detail view of the hand card in `slot`.
    void CheckCardDetailButton(int slot);
    // The detail view's buttons: use the card with its normal or its special move.
    void UseCardButton();
    void UseSpecialButton();
    // Closes the detail view.
    void HideDetailButton();
    // The roll button: on to the dice.
    void RollDiceButton();
    // The speed button: the next game speed, shown on the panel.
    void ChangeGameSpeedButton();

    // Whether the detail view's card may be used now with that move: a card not yet used this
    // turn, still in the viewer's hand at its slot, the move allowed and affordable.
    bool CanUseCardNow(bool isUseSpecial) const;
    // Whether a slot's detail view may be opened now: a human seat that has not used a card.
    bool CanOpenDetail() const;

private:
    // The current seat's piece.
    CharacterBehaviour* Viewer() const;
    // The viewer's hand card in `slot`, or null when the slot is empty or out of range.
    CardBehaviour* HandCard(int slot) const;
    // Forgets the detail view and hides it.
    void ResetDetail();
    // Redraws the slots from the hand.
    void RefreshSlots();
    // The two use buttons.
    void Use(bool isUseSpecial);
};

}  // namespace mt
