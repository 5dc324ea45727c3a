/*
 * Drives the loading screen on a small scene built by hand, to pin what it shows and which scene
 * it opens next. Its input comes from state held outside the scene, namely the match set-up plus
 * the static target map and skip flag, so the tests write these before the scene is loaded. They
 * then advance time frame by frame and read the outcome from texts, active flags and the current
 * scene's name. Further tests cover the object kept across scene changes and the setters that fill
 * the match set-up.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/MatchSetup.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/Singleton.h"
#include "platform/Animator.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "tests/Harness.h"

namespace mt {
namespace {

// The loading scene as the scene builder makes it: a fact text and a switched-off progress
// display with the level name under it.
void BuildLoading(platform::Scene& s) {
    auto& root = s.root().createChild("Loading");
    auto& factText = root.createChild("Fact Text");
    factText.addComponent<platform::UiRect>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 80});
    auto& text = factText.addComponent<platform::UiText>();
    auto& progress = root.createChild("Story Progress");
    auto& animator = progress.addComponent<platform::Animator>();
    progress.createChild("Level Name Text").addComponent<platform::UiText>();
    // Starts switched off, so a test that finds it active knows the screen itself turned it on.
    progress.setActive(false);
    auto& loading = root.addComponent<LoadingScreenBehaviour>();
    // The screen gets plain pointers to components of the same scene, so both components have to
    // be added before this point.
    loading._factText = &text;
    loading._storyProgress = &animator;
    loading.fact = {"first fact", "second fact", "third fact"};
}

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Empty scenes are enough here, as the tests read only the current scene's name. Each name
        // is a prefix plus the map name, so a map or prefix added to a test needs its scene
        // registered here too.
        for (const char* name :
             {"storyline - hutan tropis", "gameplay - hutan tropis", "gameplay - sawah hijau"}) {
            h.engine.registerScene(name, [](platform::Scene&) {});
        }
    }
    // The reference belongs to the scene just loaded; after another Load it must be taken again.
    LoadingScreenBehaviour& Load() {
        h.load(BuildLoading, "loading");
        return *h.engine.scene()->findComponent<LoadingScreenBehaviour>();
    }
    platform::UiText& FactText() const {
        return *h.find("Loading/Fact Text")->getComponent<platform::UiText>();
    }
    test::Harness h;
};

TEST_F(LoadingScreenTest, FreePlayShowsOnlyAFact) {
    setup().isCampaign = false;
    // The scripted number is the index of the fact: 2 picks the third entry of the list in
    // BuildLoading.
    h.random().scriptInts({2});
    LoadingScreenBehaviour& loading = Load();
    EXPECT_EQ(FactText().text, "third fact");
    EXPECT_EQ(loading.GetShownFact(), "third fact");
    EXPECT_FALSE(h.find("Loading/Story Progress")->activeSelf());
    auto* rect = h.find("Loading/Fact Text")->getComponent<platform::UiRect>();
    EXPECT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_EQ(rect->anchoredPosition.y, 0.0f) << "the fact keeps its place outside the campaign";
}

TEST_F(LoadingScreenTest, CampaignShowsTheProgressOfTheMapBeingLoaded) {
    setup().isCampaign = true;
    // Both calls return references to static values, so they are assigned like variables and are
    // in place before Load builds the screen that reads them.
    LoadingScreenBehaviour::changeScene() = "sawah hijau";
    LoadingScreenBehaviour::skipStoryline() = true;
    Load();
    platform::Object* progress = h.find("Loading/Story Progress");
    ASSERT_TRUE(progress->activeSelf());
    EXPECT_EQ(progress->findChild("Level Name Text")->getComponent<platform::UiText>()->text,
              "sawah hijau");
    auto* rect = h.find("Loading/Fact Text")->getComponent<platform::UiRect>();
    // BuildLoading puts the fact at y = 0, so 125 shows that the screen moved it when it switched
    // the progress display on.
    EXPECT_EQ(rect->anchoredPosition.y, 125.0f);
    // No random number is scripted in this test, so it can ask only for some fact, not for a
    // certain one.
    EXPECT_FALSE(FactText().text.empty());
}

// After its two seconds the loading scene opens the storyline or the match of the target map.
TEST_F(LoadingScreenTest, LoadsTheStorylineOrTheMatchAfterTwoSeconds) {
    struct Case {
        const char* map;
        bool skip;
        const char* scene;
    };
    for (const Case& c : {Case{"hutan tropis", false, "storyline - hutan tropis"},
                          Case{"hutan tropis", true, "gameplay - hutan tropis"},
                          Case{"sawah hijau", true, "gameplay - sawah hijau"}}) {
        SCOPED_TRACE(c.scene);
        LoadingScreenBehaviour::changeScene() = c.map;
        LoadingScreenBehaviour::skipStoryline() = c.skip;
        Load();
        // The cast drops the fraction, so the wait is at most 1.9 seconds and ends before the
        // change is due. The next wait then allows up to 30 frames for it, which bounds the delay
        // from both sides.
        h.step(int(1.9 / test::Harness::kFrame));
        EXPECT_EQ(h.engine.scene()->name(), "loading");
        h.stepUntil([&] { return h.engine.scene()->name() != "loading"; }, 30);
        EXPECT_EQ(h.engine.scene()->name(), c.scene);
    }
}

TEST_F(LoadingScreenTest, OpeningRemovesThePersistentObject) {
    h.load([](platform::Scene& s) { s.root().createChild("Keep").addComponent<Singleton>(); });
    ASSERT_NE(Singleton::Instance(), nullptr);
    h.engine.registerScene("loading", BuildLoading);
    h.engine.loadScene("loading");
    // The removal shows in two stages: after the first step the static instance is already null,
    // and after the second the object itself can no longer be found.
    h.step();
    EXPECT_EQ(Singleton::Instance(), nullptr);
    h.step();
    EXPECT_EQ(h.find("Keep"), nullptr) << "the kept object is gone from the loading scene";
}

TEST(SingletonTest, ASecondCopyInALaterSceneRemovesItself) {
    test::Harness h;
    h.engine.registerScene(
        "a", [](platform::Scene& s) { s.root().createChild("Keep").addComponent<Singleton>(); });
    h.engine.registerScene(
        "b", [](platform::Scene& s) { s.root().createChild("Copy").addComponent<Singleton>(); });
    // Loads at once, so the instance can be read on the next line; the later loadScene call is
    // given steps to take effect.
    h.engine.loadSceneNow("a");
    Singleton* first = Singleton::Instance();
    h.engine.loadScene("b");
    h.step(2);
    EXPECT_EQ(Singleton::Instance(), first);
    EXPECT_NE(h.find("Keep"), nullptr);
    EXPECT_EQ(h.find("Copy"), nullptr);
    // The instance is reached through a static call and has just been seen to survive a scene
    // change, so it is ended explicitly, with one step for the removal to run.
    Singleton::DestroyInstance();
    h.step();
}

// The setters copy the caller's arrays: changing or dropping them afterwards changes nothing.
TEST(LoadingScreenSetters, WriteTheMatchSetUpAndCopyArrays) {
    {
        // The names live on the heap and are freed at the end of this block. A setter that kept a
        // pointer to them instead of copying would leave the checks below reading freed memory.
        auto names = std::make_unique<std::array<std::string, MAX_PLAYER>>(
            std::array<std::string, MAX_PLAYER>{"Player 1", "CPU 2", "CPU 3", "CPU 4"});
        std::array<bool, MAX_PLAYER> bots{false, true, true, true};
        std::array<int, MAX_PLAYER> levels{1, 2, 3, 0};
        std::array<platform::Template, MAX_PLAYER> characters;
        for (int i = 0; i < MAX_PLAYER; ++i) {
            // Captures i by value, so each template still makes its own character once the loop
            // and the block are over: slot 3 gives "character 3".
            characters[std::size_t(i)] = [i] {
                return std::make_unique<platform::Object>("character " + std::to_string(i));
            };
        }
        LoadingScreenBehaviour::SetPlayerName(*names);
        LoadingScreenBehaviour::SetPlayerIsBot(bots);
        LoadingScreenBehaviour::SetInitialCharacterLevel(levels);
        LoadingScreenBehaviour::SetInitialCharacter(characters);
        LoadingScreenBehaviour::SetPlayerIdTurn(0);
        LoadingScreenBehaviour::SetInitialGameSpeed(2);
        LoadingScreenBehaviour::SetAIDifficulty(2);
        (*names)[0] = "changed";
        // Together with the changed name above, these edits come after the setters; the checks
        // below still expect false for the first bot flag and 1 for the first level.
        bots[0] = true;
        levels[0] = 3;
    }
    EXPECT_EQ(setup().playerName,
              (std::array<std::string, MAX_PLAYER>{"Player 1", "CPU 2", "CPU 3", "CPU 4"}));
    EXPECT_EQ(setup().playerIsBot, (std::array<bool, MAX_PLAYER>{false, true, true, true}));
    EXPECT_EQ(setup().initialCharacterLevel, (std::array<int, MAX_PLAYER>{1, 2, 3, 0}));
    // Stops the test here if the slot is empty, since the next line calls what is in it.
    ASSERT_TRUE(setup().initialCharacter[3]);
    EXPECT_EQ(setup().initialCharacter[3]()->name(), "character 3");
    EXPECT_EQ(setup().playerIdTurn, 0);
    EXPECT_EQ(setup().initialGameSpeed, 2);
    EXPECT_EQ(setup().aiDifficulty, 2);
}

// The content loader refuses an empty fact list; a scene built without facts still shows no
// made-up one and opens the match on time.
TEST_F(LoadingScreenTest, WithoutFactsItShowsNoneAndStillOpensTheMatch) {
    // Only the skip flag is set; the scene name expected at the end relies on the target map being
    // "hutan tropis" when the test starts.
    LoadingScreenBehaviour::skipStoryline() = true;
    h.load(
        [](platform::Scene& s) {
            BuildLoading(s);
            // Clears the list inside the builder, so it is already empty when load returns and the
            // text is checked without a step.
            s.root().findChild("Loading")->getComponent<LoadingScreenBehaviour>()->fact.clear();
        },
        "loading");
    EXPECT_EQ(FactText().text, "");
    h.step(int(2.1 / test::Harness::kFrame));
    EXPECT_EQ(h.engine.scene()->name(), "gameplay - hutan tropis");
}

}  // namespace
}  // namespace mt
