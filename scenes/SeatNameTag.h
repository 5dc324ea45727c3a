#pragma once
// A piece's name over its head with its seat's symbol beside it, so the seat is told by shape
// as well as by colour.

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/UiText.h"

namespace mt {
class CharacterBehaviour;
class CharacterManagerBehaviour;
}  // namespace mt

namespace mt::scenes {

// Lays out the name (the first child's text) and the "Seat Badge" picture of the seat the piece
// plays for, centred together over the piece; a piece of no seat shows only its name. Where
// the tags of seats standing close together would overlap, each shows only its badge, the
// badges side by side over the group in the order the pieces stand.
class SeatNameTag : public platform::Component {
public:
    // Only the tag's picture is laid out.
    SeatNameTag() { onlyFeedsDrawing(); }
    // World units between the badge and the name, and between badges side by side.
    float gap = 0.06f;

    // A fair guess of a name's width in world units at this font size (one hundredth of a unit
    // per point), for centring the name and badge together.
    static float EstimateTextWidth(const std::string& text, int fontSize);
    // The picture of a seat's symbol: "seat." and the seat, or empty for no seat.
    static std::string SeatPicture(int playerId);

    // The full tag's width in world units (badge, gap and name).
    float FullWidth() const;
    // True while the tag shows its badge alone because others stand too close.
    bool IsCompact() const { return _compact; }

    void onCreate() override;
    void onLateUpdate() override;

private:
    // The tag in full, centred over the piece.
    void LayOutFull(const std::string& picture);
    // The badge alone at (x, y) from the tag's own place.
    void LayOutCompact(const std::string& picture, float x, float y);

    CharacterBehaviour* _character = nullptr;
    CharacterManagerBehaviour* _manager = nullptr;
    platform::UiText* _name = nullptr;
    platform::Sprite* _badge = nullptr;
    std::uint8_t _nameAlpha = 255;
    bool _compact = false;
    // The name's width is measured again only when its text or size changes.
    mutable std::string _measuredText;
    mutable int _measuredSize = -1;
    mutable float _measuredWidth = 0.0f;
};

}  // namespace mt::scenes
