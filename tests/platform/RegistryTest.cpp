// The picture and sound registries: a name registered twice is an error, not a silent
// replacement of one painter by another.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/PictureRegistry.h"
#include "platform/SoundRegistry.h"

using namespace mt::platform;

namespace {

TEST(RegistryTest, ANameRegisteredTwiceIsRefusedAndTheFirstStays) {
    PictureRegistry pictures;
    pictures.add(
        "a.one", 16, 8, 100, 50, [](Raster&) {}, 3);
    EXPECT_THROW(pictures.add("a.one", 32, 32, 100, 100, [](Raster&) {}), std::logic_error);
    ASSERT_NE(pictures.find("a.one"), nullptr);
    EXPECT_EQ(pictures.find("a.one")->width, 16);
    EXPECT_EQ(pictures.find("a.one")->slice, 3);
    EXPECT_EQ(pictures.find("a.two"), nullptr);

    pictures.addLink("a.one", [](Raster&, float, float, Rgba) {});  // links have names of their own
    EXPECT_THROW(pictures.addLink("a.one", [](Raster&, float, float, Rgba) {}), std::logic_error);
    EXPECT_EQ(pictures.names(), std::vector<std::string>{"a.one"});
    EXPECT_EQ(pictures.linkNames(), std::vector<std::string>{"a.one"});

    SoundRegistry sounds;
    sounds.add("beep", [] { return Pcm(4, 1); });
    EXPECT_THROW(sounds.add("beep", [] { return Pcm(); }), std::logic_error);
    ASSERT_TRUE(sounds.knows("beep"));
    EXPECT_EQ((*sounds.find("beep"))().size(), 4u);
    EXPECT_FALSE(sounds.knows("boop"));
}

}  // namespace
