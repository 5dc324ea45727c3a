// The game's icon, painted for the window and at each size the desktop is given: square, with
// its rounded corners clear so the desktop's background shows, and the same picture at every
// size rather than one drawn for a single resolution.

#include <gtest/gtest.h>

#include <cstdlib>

#include "art/Art.h"
#include "platform/PictureRegistry.h"
#include "platform/Raster.h"

namespace {

using mt::platform::Color;
using mt::platform::PictureRegistry;
using mt::platform::Raster;

Raster Paint(int size) {
    PictureRegistry pictures;
    mt::art::RegisterPictures(pictures);
    const mt::platform::PictureRecipe* icon = pictures.find(mt::art::kAppIconPicture);
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, icon->height);
    EXPECT_EQ(icon->unitsW, icon->unitsH);
    Raster r(size, size, icon->unitsW, icon->unitsH);
    if (icon) icon->paint(r);
    return r;
}

TEST(ArtAppIcon, IsTheSamePictureAtEverySizeWithClearCorners) {
    const Raster large = Paint(256);
    for (int size : {48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const Raster r = Paint(size);
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
            EXPECT_EQ(r.pixel(x, y).a, 0) << "corner " << x << "," << y;
        }
        // Compared at the same spots of the design, the colours agree with the large picture
        // (edges aside, where a small picture blends its neighbours).
        int far = 0, spots = 0;
        for (int gy = 1; gy < 16; ++gy) {
            for (int gx = 1; gx < 16; ++gx) {
                const int x = gx * size / 16, y = gy * size / 16;
                Color a = r.pixel(x, y);
                // The large picture's pixel under the centre of this one.
                Color b =
                    large.pixel((2 * x + 1) * 256 / (2 * size), (2 * y + 1) * 256 / (2 * size));
                far += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
                ++spots;
            }
        }
        EXPECT_LT(far, spots / 10);
        EXPECT_EQ(r.pixel(size / 2, size / 2).a, 255);
    }
}

}  // namespace
