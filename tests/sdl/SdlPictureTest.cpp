// The picture library: every registered picture becomes a texture, a name nobody registered is
// an error rather than a quiet stand-in, and pictures painted ahead on threads are the same.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/PictureRegistry.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UnknownName.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/PictureLibrary.h"
#include "tests/Harness.h"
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

// Painted on three threads at once, each picture has the pixels of a paint on its own; a name
// no thread has reached yet is painted by the one asking; a name never queued, or taken
// already, gives nothing.
TEST(SdlPictureTest, PicturesPaintedAheadOnThreadsAreThoseOfAPaintOnItsOwn) {
    const std::vector<std::string> names = {"bg.hills",  "boss.yeti",   "tile.snake",
                                            "deco.fern", "icon.heart",  "ui.meter",
                                            "deco.rice", "character.1", "tile.finish"};
    PicturePainter painter(3);
    for (const std::string& name : names) {
        const PictureRecipe* recipe = GamePictures().find(name);
        ASSERT_NE(recipe, nullptr) << name;
        painter.paint(name, *recipe);
    }
    // Taken last first, so the last ones are likely still waiting in the queue.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        SDL_Surface* ahead = painter.take(*name);
        SDL_Surface* alone = PictureLibrary::PaintSurface(*GamePictures().find(*name));
        ASSERT_NE(ahead, nullptr) << *name;
        ASSERT_NE(alone, nullptr) << *name;
        ASSERT_EQ(ahead->w, alone->w) << *name;
        ASSERT_EQ(ahead->h, alone->h) << *name;
        for (int y = 0; y < alone->h; ++y) {
            const auto* a =
                static_cast<const Uint8*>(ahead->pixels) + std::ptrdiff_t(y) * ahead->pitch;
            const auto* b =
                static_cast<const Uint8*>(alone->pixels) + std::ptrdiff_t(y) * alone->pitch;
            ASSERT_EQ(std::memcmp(a, b, std::size_t(alone->w) * 4), 0) << *name << " row " << y;
        }
        SDL_FreeSurface(ahead);
        SDL_FreeSurface(alone);
        EXPECT_EQ(painter.take(*name), nullptr) << *name << " taken twice";
    }
    EXPECT_EQ(painter.take("tile.start"), nullptr);
}

// A picture the painter was given is taken from it when first shown, not painted again; one it
// was not given is painted on the spot, and the library tells which are made already.
TEST(SdlPictureTest, APicturePaintedAheadIsTakenWhenShownAndOnlyTheOthersArePaintedThen) {
    OffscreenRenderer out(GamePictures(), 64, 64);
    PictureLibrary& library = out.scene().pictures();
    PicturePainter painter(2);
    library.takePaintedFrom(&painter);
    for (const char* name : {"tile.snake", "deco.fern"})
        painter.paint(name, *GamePictures().find(name));
    const long long before = library.painted();
    EXPECT_FALSE(library.made("tile.snake"));
    EXPECT_NE(library.get("tile.snake").texture, nullptr);
    EXPECT_NE(library.get("deco.fern").texture, nullptr);
    EXPECT_EQ(library.painted(), before);
    EXPECT_NE(library.get("boss.yeti").texture, nullptr);
    EXPECT_EQ(library.painted(), before + 1);
    for (const char* name : {"tile.snake", "deco.fern", "boss.yeti"})
        EXPECT_TRUE(library.made(name)) << name;
    EXPECT_FALSE(library.made("bg.hills"));
}

// What a scene shows: sprites, images (a plain panel when none is named) and buttons of active
// objects, each name once; what is hidden is not painted ahead.
TEST(SdlPictureTest, ThePicturesAheadAreThoseOfTheActiveObjects) {
    mt::test::Harness h;
    std::vector<std::string> shown;
    h.load([&](Scene& scene) {
        auto sprite = [&](Object& parent, const std::string& name, const std::string& picture) {
            Object& o = parent.createChild(name);
            o.addComponent<Sprite>().picture = picture;
            return &o;
        };
        sprite(scene.root(), "Hills", "bg.hills");
        sprite(scene.root(), "Hills again", "bg.hills");
        Object* hidden = sprite(scene.root(), "Hidden", "boss.yeti");
        sprite(*hidden, "Under the hidden", "deco.fern");
        hidden->setActive(false);
        Object& panel = scene.root().createChild("Panel");
        panel.addComponent<UiImage>();
        sprite(panel, "Marble", "icon.marble");
        panel.createChild("Play").addComponent<UiButton>();
        panel.createChild("Meter").addComponent<UiImage>().picture = "ui.meter";
        shown = PictureLibrary::PicturesShownUnder(scene.root());
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"bg.hills", "ui.plain", "icon.marble", "ui.button",
                                               "ui.meter"}));
}

TEST(SdlPictureTest, TheGameCannotTakeOverTheBackendsOwnNames) {
    PictureRegistry clash;
    clash.add("fx.star", 16, 16, 100, 100, [](Raster&) {});
    EXPECT_THROW(OffscreenRenderer(clash, 64, 64), std::logic_error);
}

}  // namespace
