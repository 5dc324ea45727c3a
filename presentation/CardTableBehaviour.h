#pragma once
// The deck and the grave beside the board, and what the cards are seen doing: a drawn card
// flies from the deck to its seat's hand, a used, thrown or replaced card from the hand to the
// grave, a dealt card from one hand to another; while a card acts, the stamina and Marbles it
// changes float over the pieces.

#include <array>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace mt::platform {
class Object;
}

namespace mt {

class CardBehaviour;
class CardDeckBehaviour;
class CharacterManagerBehaviour;
class PhaseUseCardActionBehaviour;

class CardTableBehaviour : public platform::Component {
public:
    CardDeckBehaviour* _cardDeck = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardActionBehaviour* _useCardAction = nullptr;
    // Where cards are seen to come from and go to.
    platform::Object* _deckPile = nullptr;
    platform::Object* _gravePile = nullptr;
    std::array<platform::Object*, MAX_PLAYER> _seatHand{};
    // A flying card (a card face; its animator takes "cardType" and "isVisible"), made under
    // `_flightParent`, whose rectangle is the screen.
    platform::Template _flightTemplate;
    platform::Object* _flightParent = nullptr;
    // Game seconds a card takes to fly.
    float flightTime = 0.45f;
    // The changes floated over a piece, "{n}" the signed amount.
    std::string staminaStr = "{n} Stamina";
    std::string marblesStr = "{n} Marbles";
    std::string cardStr = "{n} Card";
    std::string cardsStr = "{n} Cards";

    // What it does only shows; a match plays the same without it.
    CardTableBehaviour() { onlyFeedsDrawing(); }

    // Finds the deck, the seats and the action phase.
    void onCreate() override;
    // Takes the first look at the cards, so nothing flies for the cards dealt before.
    void onStart() override;
    // Moves the flights.
    void onUpdate() override;
    // Compares the cards and the pieces with the last frame and shows what changed.
    void onLateUpdate() override;

    // Where every card is, as this component last saw it.
    struct Seen {
        std::vector<const CardBehaviour*> available, grave;
        std::array<std::vector<const CardBehaviour*>, MAX_PLAYER> hands;
        std::array<int, MAX_PLAYER> hp{}, marbles{};
    };
    // One card seen to move between two places; seats 0-3, kDeck or kGrave.
    struct Move {
        const CardBehaviour* card;
        int from;
        int to;
    };
    static constexpr int kDeck = -1;
    static constexpr int kGrave = -2;
    // The moves between two looks, in the order the later look lists the cards.
    static std::vector<Move> MovesBetween(const Seen& before, const Seen& after);

    // The flights under way (tests follow them).
    std::size_t FlightCount() const { return flights_.size(); }

private:
    struct Flight {
        platform::Object* object;
        platform::Vec2 from, to;
        double age = 0.0;
    };
    Seen Look() const;
    void UpdatePiles();
    void StartFlight(const Move& move);
    void ShowNumbers(const Seen& before, const Seen& after);
    // The centre of a place on the screen.
    platform::Vec2 PlaceOf(int where) const;

    Seen last_;
    bool actionWasOn_ = false;
    std::vector<Flight> flights_;
};

}  // namespace mt
