// The layout check: its rules on small hand-made frames, what the renderer tells it, and every
// screen the autopilot reaches in free play, a campaign stage and the tutorial, drawn offscreen
// at 1280 x 800 and 800 x 600.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "app/Autopilot.h"
#include "art/Art.h"
#include "platform/Canvas.h"
#include "platform/LayoutCheck.h"
#include "platform/PictureRegistry.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "scenes/CardFaceLooks.h"
#include "scenes/LayoutAllowances.h"
#include "tests/Harness.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/sdl/LayoutWalk.h"
#include "tests/sdl/SdlTestSupport.h"

namespace {

using mt::platform::LaidOut;
using mt::platform::LayoutProblem;
using Kind = LayoutProblem::Kind;
using mt::platform::Rect;

LaidOut Text(const std::string& path, Rect r, float fit = 1.0f, float smallest = 20.0f) {
    LaidOut t;
    t.path = path;
    t.rect = r;
    t.box = r;
    t.fit = fit;
    t.smallest = smallest;
    t.text = path;
    return t;
}
LaidOut Label(const std::string& path, Rect r) {
    LaidOut t = Text(path, r);
    t.kind = LaidOut::Kind::Label;
    return t;
}
LaidOut Image(const std::string& path, Rect r, float alpha = 1.0f) {
    LaidOut i;
    i.kind = LaidOut::Kind::Image;
    i.path = path;
    i.rect = r;
    i.alpha = alpha;
    return i;
}

// Each problem as "kind text other", in the order found.
std::vector<std::string> Found(const mt::platform::LayoutCheck& check,
                               const std::vector<LaidOut>& frame) {
    std::vector<std::string> out;
    for (const LayoutProblem& p : check.inspect(frame))
        out.push_back(std::string(mt::platform::LayoutProblemName(p.kind)) + " " + p.text.path +
                      (p.other.path.empty() ? "" : " " + p.other.path));
    return out;
}

TEST(LayoutCheck, FindsEachKindOfProblemInAFrame) {
    struct Case {
        const char* what;
        std::vector<LaidOut> frame;
        std::vector<std::string> found;
    };
    const Rect a{100, 100, 200, 30};
    const std::vector<Case> cases = {
        {"apart", {Text("A", a), Text("B", {100, 140, 200, 30})}, {}},
        {"touching within the slack", {Text("A", a), Text("B", {100, 128, 200, 30})}, {}},
        {"one over another", {Text("A", a), Text("B", {250, 110, 200, 30})}, {"overlap B A"}},
        {"a label under a text",
         {Label("Tag", a), Text("Title", {150, 120, 100, 40})},
         {"overlap Title Tag"}},
        {"a panel between hides the lower text",
         {Text("A", a), Image("Panel", {0, 0, 600, 300}), Text("B", {250, 110, 200, 30})},
         {}},
        {"a see-through panel between does not",
         {Text("A", a), Image("Glass", {0, 0, 600, 300}, 0.5f), Text("B", {250, 110, 200, 30})},
         {"overlap B A"}},
        {"partly under a picture drawn after it",
         {Text("A", a), Image("Badge", {280, 95, 40, 40})},
         {"covered A Badge"}},
        {"under its own button, drawn before it", {Image("Button", a), Text("A", a)}, {}},
        {"wholly under a panel", {Text("A", a), Image("Panel", {50, 50, 400, 200})}, {}},
        {"behind a dimmed screen",
         {Text("A", a), Image("Dim", {0, 0, 1280, 720}, 0.6f), Text("B", a)},
         {}},
        {"lines apart though their boxes meet",
         {[&] {
              LaidOut t = Text("Labels", {100, 100, 200, 100});
              t.lines = {{100, 100, 200, 30}, {100, 170, 200, 30}};
              return t;
          }(),
          Image("Rule", {100, 150, 300, 4})},
         {}},
        {"cut at the edge", {Text("A", {1200, 100, 100, 30})}, {"off the screen A"}},
        {"wholly out of view", {Label("Tag", {1300, 100, 100, 30})}, {}},
        {"does not fit its box", {Text("A", a, 0.0f)}, {"does not fit A"}},
        {"made smaller but readable", {Text("A", a, 0.8f)}, {}},
        {"letters too small", {Text("A", a, 1.0f, 11.0f)}, {"too small A"}},
    };
    mt::platform::LayoutCheck check;
    for (const Case& c : cases) EXPECT_EQ(Found(check, c.frame), c.found) << c.what;
    check.minFit = 1.0f;
    EXPECT_EQ(Found(check, {Text("A", a, 0.8f)}), std::vector<std::string>{"made smaller A"});
}

TEST(LayoutCheck, AnAllowanceLeavesOutOnlyTheOverlapItNames) {
    const std::vector<LaidOut> frame = {
        Image("Card/Face", {100, 100, 200, 300}), Text("Card/Name", {120, 120, 160, 30}),
        Image("Card/Badge", {260, 110, 40, 40}), Text("Hint", {200, 125, 200, 20})};
    mt::platform::LayoutCheck check;
    EXPECT_EQ(Found(check, frame),
              (std::vector<std::string>{"covered Card/Name Card/Badge", "overlap Hint Card/Name"}));
    check.allowed = {{Kind::Covered, "*/Name", "*/Badge", "a badge sits on the card's corner"}};
    EXPECT_EQ(Found(check, frame), std::vector<std::string>{"overlap Hint Card/Name"});
    // An overlap is allowed whichever of the two is drawn last; another kind is not.
    check.allowed.push_back({Kind::Overlap, "Card/Name", "Hint", "written so"});
    EXPECT_TRUE(Found(check, frame).empty());
    check.allowed = {{Kind::Overlap, "Card/Name", "Card/Badge", "not this pair"}};
    EXPECT_EQ(Found(check, frame).size(), 2u);
}

TEST(LayoutCheck, PathPatternsMatchWholePathsWithStarsForAnyRun) {
    struct Case {
        const char* pattern;
        const char* path;
        bool matches;
    };
    for (const Case& c :
         {Case{"A/B", "A/B", true}, Case{"A/B", "A/BC", false},
          Case{"*/Badge", "Screen/Card 3/Badge", true},
          Case{"*/Badge", "Screen/Card 3/Badge/Text", false},
          Case{"Screen/*/Text", "Screen/Card 3/Badge/Text", true},
          Case{"*Card*", "Screen/Cards", true}, Case{"*", "", true}, Case{"A*", "B", false}})
        EXPECT_EQ(mt::platform::PathMatches(c.pattern, c.path), c.matches)
            << c.pattern << " " << c.path;
}

// The renderer's log: interface pictures and texts in the order drawn, each text where its
// letters are, at every output size in the design screen's pixels, and larger when asked.
TEST(LayoutCheck, TheRendererLogsWhereItDrewEachTextAndPicture) {
    mt::test::Harness h;
    h.load([](mt::platform::Scene& s) {
        auto& canvas = s.root().createChild("Canvas");
        canvas.addComponent<mt::platform::Canvas>();
        auto& panel = canvas.createChild("Panel");
        panel.addComponent<mt::platform::UiRect>().place({0, 0}, {0, 0}, {100, 100}, {600, 200});
        panel.addComponent<mt::platform::UiImage>().color = {200, 200, 200, 255};
        auto& title = panel.createChild("Title");
        title.addComponent<mt::platform::UiRect>().place({0, 0}, {0, 0}, {20, 20}, {560, 60});
        auto& text = title.addComponent<mt::platform::UiText>();
        text.text = "Two lines\nof text";
        text.fontSize = 24;
        auto& badge = panel.createChild("Badge");
        badge.addComponent<mt::platform::UiRect>().place({0, 0}, {0, 0}, {300, 40}, {40, 40});
        badge.addComponent<mt::platform::UiImage>();
    });
    for (const auto& [w, h2, scale] :
         {std::tuple{1280, 720, 1.0f}, std::tuple{800, 600, 1.0f}, std::tuple{1280, 720, 1.5f}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h2) + " text x" +
                     std::to_string(scale));
        mt::platform::sdl::OffscreenRenderer out(mt::test::sdl::NoGamePictures(), w, h2);
        ASSERT_TRUE(out.scene().text().available()) << "no bold sans font on this machine";
        out.scene().setTextScale(scale);
        std::vector<LaidOut> log;
        out.scene().setLayoutLog(&log);
        out.draw(h.engine);
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0].path, "Canvas/Panel");
        EXPECT_EQ(log[0].kind, LaidOut::Kind::Image);
        EXPECT_NEAR(log[0].rect.x, 100, 1);
        EXPECT_NEAR(log[0].rect.w, 600, 1);
        const LaidOut& t = log[1];
        EXPECT_EQ(t.path, "Canvas/Panel/Title");
        EXPECT_EQ(t.text, "Two lines\nof text");
        ASSERT_EQ(t.lines.size(), 2u);
        EXPECT_LT(t.lines[0].y + t.lines[0].h, t.lines[1].y + 4);
        // The letters sit inside the box, centred, and are the size asked for.
        EXPECT_GE(t.rect.x, 120 - 1);
        EXPECT_LE(t.rect.x + t.rect.w, 680 + 1);
        EXPECT_NEAR(t.rect.x + t.rect.w / 2, 400, 3);
        EXPECT_NEAR(t.smallest, 24 * scale * std::min(1.0f, t.fit), 1.5f);
        EXPECT_EQ(log[2].path, "Canvas/Panel/Badge");
        // The badge drawn after the title meets its letters.
        mt::platform::LayoutCheck check;
        EXPECT_EQ(Found(check, log), std::vector<std::string>{"covered Canvas/Panel/Title "
                                                              "Canvas/Panel/Badge"});
    }
}

// The player's larger text: a text grows as far as its box allows, and one whose larger size
// its box would make smaller than its set size (its words wrapped anew) keeps its set size.
TEST(LayoutCheck, ALargerTextGrowsAsItsBoxAllowsAndNeverBelowItsSetSize) {
    struct Case {
        const char* name;
        mt::platform::Vec2 box;
        float scale;
        float smallest;  // the letters' size drawn, in design pixels
    } cases[] = {
        {"room to spare: the whole size", {560, 120}, 1.5f, 30},
        {"room to spare at 125 %", {560, 120}, 1.25f, 25},
        {"a line that would wrap and shrink keeps its set size", {320, 34}, 1.5f, 20},
        {"at the set size as before", {320, 34}, 1.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mt::test::Harness h;
        h.load([&c](mt::platform::Scene& s) {
            auto& canvas = s.root().createChild("Canvas");
            canvas.addComponent<mt::platform::Canvas>();
            auto& label = canvas.createChild("Label");
            label.addComponent<mt::platform::UiRect>().place({0, 0}, {0, 0}, {40, 40}, c.box);
            auto& text = label.addComponent<mt::platform::UiText>();
            text.text = "Win a duel against the boss";
            text.fontSize = 20;
        });
        mt::platform::sdl::OffscreenRenderer out(mt::test::sdl::NoGamePictures());
        ASSERT_TRUE(out.scene().text().available()) << "no bold sans font on this machine";
        out.scene().setTextScale(c.scale);
        std::vector<LaidOut> log;
        out.scene().setLayoutLog(&log);
        out.draw(h.engine);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NEAR(log[0].smallest, c.smallest, 1.5f);
        EXPECT_NEAR(log[0].fit, c.smallest / (20 * c.scale), 0.07f) << "against the size asked";
    }
}

const mt::platform::PictureRegistry& PicturesWithCards() {
    static const mt::platform::PictureRegistry pictures = [] {
        mt::platform::PictureRegistry r;
        mt::art::RegisterPictures(r);
        mt::art::RegisterCardFaces(r, mt::scenes::CardFaceLooks(mt::test::ShippedContent().cards));
        return r;
    }();
    return pictures;
}

// Faults the walks find that are not mended yet, each by what it is. Each is a fault, not a
// screen's intent: mend it and take it out of this list.
std::vector<mt::platform::LayoutAllowance> NotMendedYet() {
    const char* const kNotYet = "not mended yet";
    return {
        // Name tags and floating texts under the HUD, the deck column, the panels, or cut at
        // the edge, or over each other.
        {Kind::Covered, "Character Manager/*", "Gameplay Screen/*", kNotYet},
        {Kind::OffScreen, "Character Manager/*", "", kNotYet},
        {Kind::Overlap, "Character Manager/*", "Character Manager/*", kNotYet},
        {Kind::Overlap, "Gameplay Screen/Show Card/Title Text", "Character Manager/*", kNotYet},
        {Kind::Overlap, "Gameplay Screen/Tutorial/Tutorial Hint/Text", "Character Manager/*",
         kNotYet},
        // A message over the character selection with nothing dimming what is behind it.
        {Kind::Covered, "Canvas/Choose Character Screen/*", "Notification/*", kNotYet},
        // The card detail's close button: its key badge over its caption.
        {Kind::Overlap, "*/Hide Detail Button/Key Hint/Text", "*/Hide Detail Button/Text", kNotYet},
        // The tutorial's hint under the match's news box, and under the rush plate.
        {Kind::Covered, "Gameplay Screen/Tutorial/Tutorial Hint/Text",
         "Gameplay Screen/Notification/Box", kNotYet},
        {Kind::Overlap, "Gameplay Screen/Rush Panel/BackPlate/Text",
         "Gameplay Screen/Tutorial/Tutorial Hint/Text", kNotYet},
    };
}

class LayoutWalkTest : public mt::test::FrontendFixture {
protected:
    // Plays from `scene` with the autopilot until it quits or `frames` have passed; every
    // settled screen is checked. `between` runs after every frame (probes of its own).
    void Play(mt::app::Autopilot& pilot, const std::string& scene, int frames) {
        options.name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        mt::platform::LayoutCheck check = mt::scenes::GameLayoutCheck();
        for (const auto& a : NotMendedYet()) check.allowed.push_back(a);
        for (const auto& a : extraAllowed) check.allowed.push_back(a);
        walk = std::make_unique<mt::test::sdl::LayoutWalk>(h.engine, PicturesWithCards(),
                                                           std::move(check), options);
        pilot.announce = false;
        h.engine.loadSceneNow(scene);
        for (int f = 0; f < frames && !h.engine.phone().quitRequested(); ++f) {
            pilot.Drive(h.engine);
            h.engine.step(mt::test::Harness::kFrame);
            walk->watch();
        }
    }
    void ExpectNoProblems() {
        EXPECT_GT(walk->screensChecked(), 20);
        EXPECT_TRUE(walk->findings().empty())
            << walk->findings().size() << " problems on " << walk->screensChecked() << " screens:\n"
            << walk->report();
        std::printf("%d screens checked\n", walk->screensChecked());
    }
    mt::test::sdl::LayoutWalk::Options options;
    std::vector<mt::platform::LayoutAllowance> extraAllowed;
    std::unique_ptr<mt::test::sdl::LayoutWalk> walk;
};

TEST_F(LayoutWalkTest, FreePlayFromTheSplashToTheMenuAgain) {
    mt::app::Autopilot pilot;
    pilot.rushHumanSeat = true;
    Play(pilot, "splashscreen", 40000);
    ExpectNoProblems();
}

TEST_F(LayoutWalkTest, OneCampaignStage) {
    mt::app::Autopilot pilot;
    pilot.rushHumanSeat = true;
    pilot.campaign = true;
    pilot.stages = 1;
    Play(pilot, "splashscreen", 40000);
    ExpectNoProblems();
}

// The player's larger text sizes: every settled screen of free play and of a campaign stage
// holds 125 % and 150 % text with nothing over anything or cut.
class LargerTextWalk : public LayoutWalkTest,
                       public ::testing::WithParamInterface<std::tuple<float, bool>> {};

TEST_P(LargerTextWalk, EverySettledScreenHoldsTheText) {
    const auto [scale, campaign] = GetParam();
    options.textScale = scale;
    // The rush plate over a name tag is the name tags' fault listed above, met here only because
    // the larger plate reaches a piece walking under it.
    extraAllowed.push_back({Kind::Overlap, "Gameplay Screen/Rush Panel/BackPlate/Text",
                            "Character Manager/*", "not mended yet"});
    mt::app::Autopilot pilot;
    pilot.rushHumanSeat = true;
    pilot.campaign = campaign;
    pilot.stages = campaign ? 1 : 0;
    Play(pilot, "splashscreen", 40000);
    ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(TextSizes, LargerTextWalk,
                         ::testing::Combine(::testing::Values(1.25f, 1.5f), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) < 1.3f ? "Text125"
                                                                               : "Text150") +
                                    (std::get<1>(info.param) ? "CampaignStage" : "FreePlay");
                         });

TEST_F(LayoutWalkTest, TheTutorial) {
    mt::app::Autopilot pilot;
    Play(pilot, "tutorial", 60000);
    ExpectNoProblems();
}

}  // namespace
