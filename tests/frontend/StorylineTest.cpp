// The storyline screen: the typewriter, taps that go on to the next line at once, the skip, the
// seen flag, the way into the match; and the storyline content the loader accepts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/UIStorylineScreenBehaviour.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/UiText.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "scenes/GameScenes.h"
#include "scenes/StorylineScenes.h"
#include "tests/Harness.h"

namespace mt {
namespace {

class StorylineTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.emplace(&store, nullptr);
        LoadingScreenBehaviour::changeScene() = "pantai";
        h.engine.registerScene("gameplay - pantai", [](platform::Scene&) {});
    }
    void TearDown() override { context.reset(); }
    // A storyline screen without a closing animation, so the end opens the match at once.
    UIStorylineScreenBehaviour& Load(std::vector<std::string> lines, int mapType = 4) {
        h.load([lines, mapType](platform::Scene& s) {
            auto& root = s.root().createChild("Storyline");
            root.createChild("Storyline Box")
                .createChild("Story Text")
                .addComponent<platform::UiText>();
            auto& screen = root.addComponent<UIStorylineScreenBehaviour>();
            screen.storyDialogue = lines;
            screen.mapType = mapType;
        });
        return *h.engine.scene()->findComponent<UIStorylineScreenBehaviour>();
    }
    std::string Shown() const {
        return h.find("Storyline/Storyline Box/Story Text")->getComponent<platform::UiText>()->text;
    }
    std::string SceneName() const { return h.engine.scene()->name(); }

    platform::MemoryPreferenceStore store;
    std::optional<GameContext> context;
    test::Harness h;
};

// Compares the text before and after each frame, so a burst of two letters fails even if the final
// line is right. The line has 13 characters; the 40 frames leave room for frames that add none,
// and a typewriter that stalls fails at IsTyping() below.
TEST_F(StorylineTest, TypesAboutOneCharacterAFrameAndNeverSkipsOne) {
    auto& screen = Load({"Hello, trail!"});
    std::string previous = Shown();
    for (int frame = 0; frame < 40 && screen.IsTyping(); ++frame) {
        h.step();
        const std::string now = Shown();
        ASSERT_LE(now.size(), previous.size() + 1) << "frame " << frame;
        // What is shown must be the start of the line: after five letters, exactly "Hello".
        ASSERT_EQ(now, std::string("Hello, trail!").substr(0, now.size()));
        previous = now;
    }
    EXPECT_FALSE(screen.IsTyping());
    EXPECT_EQ(Shown(), "Hello, trail!");
}

TEST_F(StorylineTest, ATapOnAHalfTypedLineStartsTheNextFromItsFirstCharacter) {
    auto& screen = Load({"first line of the story", "second", "third"});
    h.step(3);
    ASSERT_TRUE(screen.IsTyping());
    ASSERT_LT(Shown().size(), std::string("first line of the story").size());
    screen.NextDialogueButton();  // half typed: the next line starts over, from its first letter
    EXPECT_EQ(screen.storyCount, 1);
    h.step();
    EXPECT_LE(Shown().size(), 2u) << Shown();
    EXPECT_EQ(Shown(), std::string("second").substr(0, Shown().size()))
        << "the second line is typed from its first character";
    for (int frame = 0; frame < 30; ++frame) {
        h.step();
        ASSERT_EQ(Shown(), std::string("second").substr(0, Shown().size()))
            << "the cut first line does not go on in the background, frame " << frame;
    }
    EXPECT_EQ(Shown(), "second");
    screen.NextDialogueButton();
    h.step(20);
    EXPECT_FALSE(profile().map_storyline_done[4]);
    screen.NextDialogueButton();  // the third line's tap ends the storyline
    EXPECT_EQ(screen.storyCount, 3);
    EXPECT_TRUE(screen.HasEnded());
    EXPECT_TRUE(profile().map_storyline_done[4]);
    EXPECT_EQ(store.getString("map_storyline_done4", ""), "True") << "saved with the map data";
    h.step();
    EXPECT_EQ(SceneName(), "gameplay - pantai");
}

TEST_F(StorylineTest, SkipAndTheBackKeyEndItLikeTheLastLineAndOnlyOnce) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "skip button");
        profile().map_storyline_done[8] = false;  // each way starts with the storyline unseen
        auto& screen = Load({"one", "two"}, 8);
        const int savesBefore = store.saveCount();
        if (byBackKey) {
            h.back();
            h.step();  // the press ends it and the match opens at the end of the frame
        } else {
            screen.SkipStorylineButton();
            screen.SkipStorylineButton();  // a second tap saves nothing more
            screen.NextDialogueButton();
        }
        EXPECT_TRUE(profile().map_storyline_done[8]);
        EXPECT_EQ(store.saveCount(), savesBefore + 1);
        h.step();
        EXPECT_EQ(SceneName(), "gameplay - pantai");
    }
}

// With no lines, storyCount 0 already equals the number of lines, so the first tap has to end the
// screen without advancing the count.
TEST_F(StorylineTest, AnEmptyDialogueEndsAtTheFirstTapWithoutReadingPastIt) {
    auto& screen = Load({});
    h.step(3);
    EXPECT_FALSE(screen.IsTyping());
    EXPECT_EQ(Shown(), "");
    screen.NextDialogueButton();
    EXPECT_TRUE(screen.HasEnded());
    EXPECT_EQ(screen.storyCount, 0);
}

// What the loader refuses in a storyline file, each with the file and the entry named.
TEST(StorylineContent, RefusesStorylinesThatCannotBeShown) {
    // The mentions text is a fragment of the expected message, which ties each refusal to its own
    // rule: a file refused for another reason still fails the case.
    struct Case {
        const char* name;
        const char* json;
        const char* mentions;
    } cases[] = {
        {"no lines", R"({"storylines":[{"mapIndex":0,"lines":[]}]})", "no lines"},
        {"an empty line", R"({"storylines":[{"mapIndex":0,"lines":[{"character":0,"text":""}]}]})",
         "line 0: field 'text' is empty"},
        {"no speaker", R"({"storylines":[{"mapIndex":0,"lines":[{"text":"hi"}]}]})",
         "exactly one speaker"},
        {"two speakers",
         R"({"storylines":[{"mapIndex":0,"lines":[{"character":1,"boss":true,"text":"hi"}]}]})",
         "exactly one speaker"},
        {"unknown character",
         R"({"storylines":[{"mapIndex":0,"lines":[{"character":6,"text":"hi"}]}]})", "character 6"},
        {"map outside the campaign",
         R"({"storylines":[{"mapIndex":9,"lines":[{"boss":true,"text":"hi"}]}]})", "mapIndex 9"},
        {"a map twice",
         R"({"storylines":[{"mapIndex":1,"lines":[{"boss":true,"text":"a"}]},)"
         R"({"mapIndex":1,"lines":[{"boss":true,"text":"b"}]}]})",
         "has a storyline already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Reaching the next line means nothing was thrown. An exception of another type is not
            // caught below and fails the test as well.
            content::ParseStorylines(c.json, "storylines.json");
            ADD_FAILURE() << "accepted";
        } catch (const content::ContentError& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the message begins with the file name.
            EXPECT_EQ(what.rfind("storylines.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
    }
}

// The shipped content: exactly the maps whose storyline a new profile has still to see promise
// one, each has its scene, and a map that promises a storyline without one is refused.
TEST(StorylineContent, ShippedStorylinesMatchTheMapsAndTheNewProfile) {
    content::GameContent game = content::LoadContent(MT_TEST_DATA_DIR);
    profile().LoadMapData();  // no store bound: a new profile's defaults
    test::Harness h;
    scenes::RegisterGameScenes(h.engine, game);
    for (const content::MapData& m : game.maps) {
        SCOPED_TRACE(m.mapName);
        EXPECT_EQ(m.mapHasStoryline, !profile().map_storyline_done[std::size_t(m.mapIndex)]);
        EXPECT_EQ(h.engine.hasScene("storyline - " + m.mapName), m.mapHasStoryline);
        if (m.mapHasStoryline) {
            h.engine.loadSceneNow("storyline - " + m.mapName);
            h.step(2);
            auto* screen = h.engine.scene()->findComponent<UIStorylineScreenBehaviour>();
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->mapType, m.mapIndex);
            EXPECT_FALSE(screen->storyDialogue.empty());
        }
    }
    game.maps[1].mapHasStoryline = true;
    EXPECT_THROW(content::ValidateStorylines(game), content::ContentError);
}

}  // namespace
}  // namespace mt
