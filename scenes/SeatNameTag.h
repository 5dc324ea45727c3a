#pragma once
// A piece's name over its head with its seat's symbol beside it, so the seat is told by shape
// as well as by colour.

#include <string>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/UiText.h"

namespace mt {
class CharacterBehaviour;
}

namespace mt::scenes {

// Lays out the name (the first child's text) and the "Seat Badge" picture of the seat the piece
// plays for, centred together over the piece; a piece of no seat shows only its name.
class SeatNameTag : public platform::Component {
public:
    // World units between the badge and the name.
    float gap = 0.06f;

    // A fair guess of a name's width in world units at this font size (one hundredth of a unit
    // per point), for centring the name and badge together.
    static float EstimateTextWidth(const std::string& text, int fontSize);
    // The picture of a seat's symbol: "seat." and the seat, or empty for no seat.
    static std::string SeatPicture(int playerId);

    void onCreate() override;
    void onLateUpdate() override;

private:
    CharacterBehaviour* _character = nullptr;
    platform::UiText* _name = nullptr;
    platform::Sprite* _badge = nullptr;
};

}  // namespace mt::scenes
