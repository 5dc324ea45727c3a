// The picture library: every registered picture becomes a texture, and a name nobody
// registered is an error rather than a quiet stand-in.

#include <gtest/gtest.h>

#include <string>

#include "platform/PictureRegistry.h"
#include "platform/UnknownName.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/PictureLibrary.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace mt::platform;
using namespace mt::platform::sdl;
using mt::test::sdl::GamePictures;

namespace {

TEST(SdlPictureTest, EveryRegisteredPictureAndTheBackendsOwnBecomeTextures) {
    OffscreenRenderer out(GamePictures(), 64, 64);
    PictureLibrary& library = out.scene().pictures();
    for (const char* own : {"ui.plain", "fx.star", "fx.dot", "fx.puff", "fx.heart", "fx.confetti"})
        EXPECT_TRUE(library.knows(own)) << own;
    for (const std::string& name : GamePictures().names()) EXPECT_TRUE(library.knows(name)) << name;
    for (const std::string& name : library.names()) {
        const Picture& p = library.get(name);
        EXPECT_NE(p.texture, nullptr) << name;
        EXPECT_FALSE(p.fallback) << name;
        EXPECT_GT(p.width, 0) << name;
    }
}

TEST(SdlPictureTest, AnUnknownNameThrowsWithItsNameWhenThrowingIsTheRule) {
    OffscreenRenderer out(GamePictures(), 64, 64);
    PictureLibrary& library = out.scene().pictures();
    library.setUnknownPolicy(UnknownNamePolicy::Throw);
    try {
        library.get("card.mystery");
        FAIL() << "an unknown picture was drawn";
    } catch (const UnknownNameError& e) {
        EXPECT_EQ(e.name(), "card.mystery");
        EXPECT_NE(std::string(e.what()).find("'card.mystery'"), std::string::npos) << e.what();
    }
    EXPECT_THROW(library.linkPainter("link.rope"), UnknownNameError);
    // Known names are untouched by the rule.
    EXPECT_NO_THROW(library.get("tile.start"));
    EXPECT_NE(library.linkPainter("link.snake"), nullptr);
}

TEST(SdlPictureTest, AnUnknownNameIsReportedOnceAndGetsOneStandInWhenReportingIsTheRule) {
    OffscreenRenderer out(GamePictures(), 64, 64);
    PictureLibrary& library = out.scene().pictures();
    library.setUnknownPolicy(UnknownNamePolicy::Report);
    testing::internal::CaptureStderr();
    const Picture& first = library.get("card.mystery");
    const Picture& again = library.get("card.mystery");
    const Picture& other = library.get("card.other");
    const LinkPainter* rope = library.linkPainter("link.rope");
    library.linkPainter("link.rope");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(first.fallback);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_NE(other.texture, first.texture);
    EXPECT_EQ(rope, nullptr);
    auto count = [&said](const std::string& what) {
        int n = 0;
        for (auto at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("'card.mystery'"), 1) << said;
    EXPECT_EQ(count("'card.other'"), 1) << said;
    EXPECT_EQ(count("'link.rope'"), 1) << said;
}

TEST(SdlPictureTest, TheGameCannotTakeOverTheBackendsOwnNames) {
    PictureRegistry clash;
    clash.add("fx.star", 16, 16, 100, 100, [](Raster&) {});
    EXPECT_THROW(OffscreenRenderer(clash, 64, 64), std::logic_error);
}

}  // namespace
