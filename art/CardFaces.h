#pragma once
// The faces of the cards: one symbol and colour per effect, the special move and a character's
// own card marked, plus the hidden back and the "no card used yet" face.

#include <string>
#include <vector>

#include "platform/PictureRegistry.h"
#include "platform/Raster.h"

namespace mt::art {

using platform::PictureRegistry;
using platform::Raster;

// What a card does, as its face shows it.
enum class CardSymbol {
    Points,
    Damage,
    Heal,
    Steal,
    Skip,
    Multiplier,
    Swap,
    Reverse,
    Battle,
    Randomize,
    Throw,
};

// Whom the normal move reaches, drawn as a small row of seats at the foot of the face.
enum class CardAim { None, Self, One, Others, All, Closest };

// Everything a face shows.
struct CardFaceLook {
    CardSymbol symbol = CardSymbol::Points;
    CardAim aim = CardAim::None;
    // A point card's worth in marbles drawn on it (1-3); the stronger of two look-alike cards.
    int pips = 1;
    // The card has a special move: a gold star in the corner.
    bool hasSpecial = false;
    // One character's own card: a gold rim and a crown.
    bool exclusive = false;
};

// Faces are painted on 200 x 280 pixels standing for 100 x 140 design units.
constexpr int kCardFacePixelsW = 200;
constexpr int kCardFacePixelsH = 280;
constexpr float kCardFaceUnitsW = 100.0f;
constexpr float kCardFaceUnitsH = 140.0f;

// The face of a card.
void PaintCardFace(Raster& r, const CardFaceLook& look);
// The back of a card: what a hand shows that is not the viewer's.
void PaintCardBack(Raster& r);
// The empty place of the last card used before any card was used.
void PaintNoCardUsed(Raster& r);
// A gold burst behind a card whose special move is being used.
void PaintSpecialGlow(Raster& r);

// The pictures every card place needs whatever the cards are: "card.back" (a face not shown),
// "card.none" (no card used yet) and "card.glow" (a special move being used).
void RegisterCardBasics(PictureRegistry& registry);
// One face per card type, "card.<type>", from the looks the card data gives, in type order.
void RegisterCardFaces(PictureRegistry& registry, const std::vector<CardFaceLook>& looksByType);

// The picture names the card places use.
inline std::string CardFacePicture(int cardType) {
    return "card." + std::to_string(cardType);
}
inline const char* CardBackPicture() {
    return "card.back";
}
inline const char* NoCardUsedPicture() {
    return "card.none";
}
inline const char* SpecialGlowPicture() {
    return "card.glow";
}

}  // namespace mt::art
