// Every picture, link and sound the game's scenes ask for is registered by the art: on every
// map's board, on the menus, and through a whole match as pictures change and sounds play.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "art/Art.h"
#include "content/ContentLoader.h"
#include "platform/Audio.h"
#include "platform/PictureRegistry.h"
#include "platform/Scene.h"
#include "platform/SoundRegistry.h"
#include "platform/Sprite.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/WorldLink.h"
#include "scenes/CardFaceLooks.h"
#include "scenes/GameScenes.h"
#include "tests/Harness.h"

using namespace mt::platform;

namespace {

const mt::content::GameContent& Shipped() {
    static const mt::content::GameContent content = mt::content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

struct Art {
    PictureRegistry pictures;
    SoundRegistry sounds;
    Art() {
        mt::art::RegisterPictures(pictures);
        mt::art::RegisterCardFaces(pictures, mt::scenes::CardFaceLooks(Shipped().cards));
        mt::art::RegisterSounds(sounds);
    }
};

const Art& Registered() {
    static const Art art;
    return art;
}

// The names a scene asks for, gathered over the frames it is looked at.
struct Asked {
    std::set<std::string> pictures, links, sounds;

    // Switched-off objects count too: panels shown later ask for their pictures then.
    void look(const Scene& s) {
        for (const Sprite* sp : s.findComponents<Sprite>()) {
            if (!sp->picture.empty()) pictures.insert(sp->picture);
        }
        // An image without a picture is the backend's plain panel, not a name of the game's.
        for (const UiImage* i : s.findComponents<UiImage>()) {
            if (!i->picture.empty()) pictures.insert(i->picture);
        }
        for (const UiButton* b : s.findComponents<UiButton>()) {
            if (!b->object().getComponent<UiImage>()) pictures.insert(UiButton::kDefaultPicture);
        }
        for (const WorldLink* l : s.findComponents<WorldLink>()) links.insert(l->painter);
    }

    void expectRegistered(const Art& art) const {
        for (const std::string& p : pictures) EXPECT_TRUE(art.pictures.knows(p)) << "picture " << p;
        for (const std::string& l : links) EXPECT_TRUE(art.pictures.knowsLink(l)) << "link " << l;
        for (const std::string& c : sounds) EXPECT_TRUE(art.sounds.knows(c)) << "sound " << c;
    }
};

// Plays nothing and remembers every clip asked for.
class ListeningAudio : public NullAudio {
public:
    explicit ListeningAudio(std::set<std::string>& heard) : heard_(heard) {}
    int playOnce(std::string_view clip, AudioGroup group, float volume) override {
        heard_.insert(std::string(clip));
        return NullAudio::playOnce(clip, group, volume);
    }
    int playLoop(std::string_view clip, AudioGroup group, float volume) override {
        heard_.insert(std::string(clip));
        return NullAudio::playLoop(clip, group, volume);
    }

private:
    std::set<std::string>& heard_;
};

TEST(ArtNamesTest, EveryMapAndMenuAsksOnlyForRegisteredNames) {
    Asked asked;
    for (std::size_t m = 0; m < Shipped().maps.size(); ++m) {
        mt::test::Harness h;
        h.engine.setAudio(std::make_unique<ListeningAudio>(asked.sounds));
        mt::scenes::RegisterGameScenes(h.engine, Shipped());
        mt::scenes::SetupHeadlessMatch(Shipped(), int(m));
        h.engine.loadSceneNow(mt::scenes::GameplaySceneName(Shipped().maps[m]));
        h.step(3);
        asked.look(*h.engine.scene());
        for (const char* menu : {"menuscreen", "resultscreen"}) {
            h.engine.loadSceneNow(menu);
            h.step(3);
            asked.look(*h.engine.scene());
        }
    }
    // Each map shows its own boss, and its ladders and snakes.
    for (std::size_t m = 0; m < Shipped().maps.size(); ++m) {
        const std::string boss = "boss." + std::to_string(Shipped().maps[m].bossIndex);
        EXPECT_TRUE(asked.pictures.count(boss)) << boss;
    }
    EXPECT_EQ(asked.links, (std::set<std::string>{"link.ladder", "link.snake"}));
    asked.expectRegistered(Registered());
}

TEST(ArtNamesTest, AWholeMatchAsksOnlyForRegisteredNames) {
    Asked asked;
    mt::test::Harness h;
    h.engine.setAudio(std::make_unique<ListeningAudio>(asked.sounds));
    h.random().setSeed(1);
    mt::scenes::RegisterGameScenes(h.engine, Shipped());
    mt::scenes::SetupHeadlessMatch(Shipped(), 0);
    h.engine.loadSceneNow(mt::scenes::GameplaySceneName(Shipped().maps[0]));
    // Portraits, dice faces and badges change as the match goes; look every few frames.
    for (int frame = 0; frame < 30000; frame += 5) {
        h.step(5);
        if (h.engine.scene()) asked.look(*h.engine.scene());
    }
    int diceFaces = 0;
    for (int face = 1; face <= 6; ++face)
        diceFaces += int(asked.pictures.count("dice." + std::to_string(face)));
    EXPECT_GE(diceFaces, 3) << "the dice hardly rolled";
    // The pieces stepped and the tune played: the listening worked.
    EXPECT_TRUE(asked.sounds.count("step"));
    EXPECT_TRUE(asked.sounds.count("music"));
    asked.expectRegistered(Registered());
}

}  // namespace
