// Card faces: each effect is told apart by its symbol, not colour alone; the special move and a
// character's own card are marked in their corners; the faces every card place needs exist
// whatever the card data.

#include <gtest/gtest.h>

#include <vector>

#include "art/Art.h"
#include "art/CardFaces.h"
#include "platform/PictureRegistry.h"
#include "platform/Raster.h"

using mt::art::CardAim;
using mt::art::CardFaceLook;
using mt::art::CardSymbol;
using mt::platform::Raster;

namespace {

// The face reduced to its shapes (empty, ink, mid tone, near white) at half size.
std::vector<int> Shapes(const CardFaceLook& look) {
    Raster r(mt::art::kCardFacePixelsW / 2, mt::art::kCardFacePixelsH / 2, mt::art::kCardFaceUnitsW,
             mt::art::kCardFaceUnitsH);
    mt::art::PaintCardFace(r, look);
    std::vector<int> levels;
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            mt::platform::Color c = r.pixel(x, y);
            int lum = (c.r * 3 + c.g * 6 + c.b) / 10;
            levels.push_back(c.a < 128                               ? 0
                             : lum < 90                              ? 1
                             : (c.r > 225 && c.g > 225 && c.b > 225) ? 3
                                                                     : 2);
        }
    }
    return levels;
}

// How many pixels differ, in the whole face or in a box of it given in 0-1 of its size.
std::size_t Differ(const std::vector<int>& a, const std::vector<int>& b, float x0 = 0, float y0 = 0,
                   float x1 = 1, float y1 = 1) {
    const int w = mt::art::kCardFacePixelsW / 2, h = mt::art::kCardFacePixelsH / 2;
    std::size_t n = 0;
    for (int y = int(y0 * h); y < int(y1 * h); ++y) {
        for (int x = int(x0 * w); x < int(x1 * w); ++x) {
            std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            n += a[i] != b[i];
        }
    }
    return n;
}

const CardSymbol kSymbols[] = {CardSymbol::Points,    CardSymbol::Damage,  CardSymbol::Heal,
                               CardSymbol::Steal,     CardSymbol::Skip,    CardSymbol::Multiplier,
                               CardSymbol::Swap,      CardSymbol::Reverse, CardSymbol::Battle,
                               CardSymbol::Randomize, CardSymbol::Throw};

TEST(ArtCardFacesTest, EveryEffectHasASymbolOfItsOwn) {
    std::vector<std::vector<int>> faces;
    for (CardSymbol s : kSymbols) faces.push_back(Shapes({s, CardAim::One}));
    const std::size_t size = faces.front().size();
    for (std::size_t a = 0; a < faces.size(); ++a) {
        for (std::size_t b = a + 1; b < faces.size(); ++b)
            EXPECT_GT(Differ(faces[a], faces[b]), size / 40) << "symbols " << a << " and " << b;
    }
    // Point cards show their worth: more marbles for more.
    EXPECT_GT(Differ(Shapes({CardSymbol::Points, CardAim::None, 1}),
                     Shapes({CardSymbol::Points, CardAim::None, 3})),
              size / 40);
}

TEST(ArtCardFacesTest, TheSpecialMoveAndAnOwnCardAreMarkedInTheirCorners) {
    const CardFaceLook plain{CardSymbol::Swap, CardAim::One};
    CardFaceLook special = plain;
    special.hasSpecial = true;
    CardFaceLook own = special;
    own.exclusive = true;
    const auto a = Shapes(plain), b = Shapes(special), c = Shapes(own);
    // The star sits top right, the crown top left; the rest of the face stays as it was.
    EXPECT_GT(Differ(a, b, 0.7f, 0, 1, 0.22f), 60u);
    EXPECT_EQ(Differ(a, b, 0, 0.3f, 1, 1), 0u);
    EXPECT_GT(Differ(b, c, 0, 0, 0.3f, 0.22f), 60u);
}

TEST(ArtCardFacesTest, WhomACardReachesShowsAtItsFoot) {
    std::vector<std::vector<int>> feet;
    for (CardAim aim : {CardAim::None, CardAim::Self, CardAim::One, CardAim::Others, CardAim::All,
                        CardAim::Closest})
        feet.push_back(Shapes({CardSymbol::Heal, aim}));
    for (std::size_t a = 0; a < feet.size(); ++a) {
        for (std::size_t b = a + 1; b < feet.size(); ++b)
            EXPECT_GT(Differ(feet[a], feet[b], 0, 0.8f, 1, 1), 20u) << "aims " << a << ", " << b;
    }
}

TEST(ArtCardFacesTest, EveryCardPlaceHasItsPicturesAndEachTypeItsFace) {
    mt::platform::PictureRegistry registry;
    mt::art::RegisterPictures(registry);
    for (const char* name : {"card.back", "card.none", "card.glow"})
        EXPECT_TRUE(registry.knows(name)) << name;
    EXPECT_FALSE(registry.knows("card.0"));
    mt::art::RegisterCardFaces(registry, {{CardSymbol::Points}, {CardSymbol::Heal}});
    EXPECT_TRUE(registry.knows("card.0"));
    EXPECT_TRUE(registry.knows("card.1"));
    EXPECT_FALSE(registry.knows("card.2"));
}

}  // namespace
