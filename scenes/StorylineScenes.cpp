/*
 * Builds the storyline scenes as trees of objects: a backdrop in the map's colours, the speakers'
 * portraits, the text box with its name plate, and the buttons. The screen behaviour holds the
 * line counter, and the pictures component follows it by restyling the portraits and the name
 * plate. A trigger on the canvas animator closes the story, either by leaving it or, on map 0, by
 * first asking about the tutorial. Registration only stores builder functions that refer to the
 * content, so the content must stay in place while the engine can still call them.
 */
#include "scenes/StorylineScenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/Singleton.h"
#include "frontend/TutorialMatchBehaviour.h"
#include "frontend/UIStorylineScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::Vec2;

namespace {

platform::Color Colour(const content::ColourHint& c, float light = 1.0f) {
    // Clamping comes before the narrowing cast, because a light above 1 can push a channel out of
    // range: 200 at 1.5 gives 300, which is held at 255.
    auto channel = [light](std::uint8_t v) {
        return std::uint8_t(std::clamp(float(v) * light, 0.0f, 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// The story's pictures: whoever speaks the line shown stands tall and bright, the others wait
// dimmed, and the name plate says who it is. Changes only when the line does.
class StorylinePictures : public platform::Component {
public:
    StorylinePictures() { onlyFeedsDrawing(); }
    struct Speaker {
        int who;  // a character type, or StorylineLine::BOSS
        std::string name;
    };
    // Set as the builder's last step; while it is null, onLateUpdate leaves the stage alone.
    UIStorylineScreenBehaviour* _screen = nullptr;
    // One entry per line: who speaks it.
    std::vector<Speaker> lineSpeakers;
    // The portraits on stage, with whom each stands for.
    std::vector<std::pair<int, Object*>> portraits;
    platform::UiText* _nameText = nullptr;

    void onLateUpdate() override {
        if (!_screen || lineSpeakers.empty()) return;
        // The counter may run past the last line. With three lines and storyCount at 3, min(3, 2)
        // keeps the last speaker lit while the story closes.
        const int line = std::min(_screen->storyCount, int(lineSpeakers.size()) - 1);
        if (line == shown_) return;
        shown_ = line;
        const Speaker& s = lineSpeakers[std::size_t(line)];
        // Every portrait is set again on each change, so the previous speaker is dimmed without
        // having to be remembered.
        for (auto& [who, o] : portraits) {
            const bool speaking = who == s.who;
            if (auto* image = o->getComponent<platform::UiImage>())
                image->color = speaking ? platform::Color{255, 255, 255, 255}
                                        : platform::Color{150, 150, 160, 255};
            o->localScale = speaking ? Vec2{1.15f, 1.15f} : Vec2{1.0f, 1.0f};
        }
        if (_nameText) _nameText->text = s.name;
    }

private:
    int shown_ = -1;
};

// Before the first campaign map: the storyline's end asks whether to play the tutorial first.
// Either answer goes on once; the tutorial leads back to this map's match afterwards.
class TutorialOffer : public platform::Component {
public:
    UIStorylineScreenBehaviour* _screen = nullptr;
    platform::Object* _confirmation = nullptr;
    // The storyline's closing animation asks the question at its end.
    void ShowTutorialConfirmation() {
        if (_confirmation) _confirmation->setActive(true);
    }
    MT_OPERATION(TutorialOffer, ShowTutorialConfirmation);
    void PlayTutorialButton() {
        if (!Asking()) return;
        answered_ = true;
        // The way back is noted before the tutorial is loaded, so the tutorial's end has a scene
        // to lead to.
        TutorialMatchBehaviour::ReturnAfterwardsTo(
            SceneNames::Gameplay(LoadingScreenBehaviour::changeScene()));
        engine().loadScene(SceneNames::TUTORIAL);
        Singleton::DestroyInstance();
    }
    void DeclineTutorialButton() {
        if (!Asking()) return;
        answered_ = true;
        // The same exit that the closing animation calls directly on maps without the question.
        if (_screen) _screen->ExitStoryline();
    }

private:
    // Both answers pass through here: the question must be on screen and not yet answered. A
    // second press, or a press on the other button before the scene changes, does nothing. The
    // flag is not reset, so the component takes one answer in its lifetime.
    bool Asking() const { return !answered_ && _confirmation && _confirmation->activeSelf(); }
    bool answered_ = false;
};

// Called after the story's own buttons are in place, so the question lies over them. The two
// answer buttons act through a TutorialOffer added to the canvas.
void BuildTutorialConfirmation(Object& canvas, UIStorylineScreenBehaviour& screen,
                               const content::GameContent& content) {
    Object& confirm = Child(canvas, "Tutorial Confirmation");
    confirm.addComponent<platform::UiRect>().stretch();
    Image(confirm, "", platform::Color{20, 24, 30, 170}).blocksPointer = true;
    Object& panel = Child(confirm, "Panel");
    Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {880, 400});
    Image(panel, "ui.panel", look::kPanel);
    auto& title = Child(panel, "Title");
    Rect(title, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 60}, {760, 70});
    Text(title, Tr(content, "story.new_to_trail"), look::kTitleSize,
         platform::Color{255, 206, 70, 255});
    auto& body = Child(panel, "Body");
    // Title and body share the upper part of a panel 400 high: the title covers 25 to 95, the body
    // 108 to 272, and the rest is left for the buttons.
    Rect(body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 108}, {780, 164});
    InkText(body, Tr(content, "story.tutorial_offer"), look::kBodySize);
    // Sits on the canvas beside the closing animator that calls its operation, not on the question
    // itself, which is inactive until then.
    auto& offer = canvas.addComponent<TutorialOffer>();
    offer._screen = &screen;
    offer._confirmation = &confirm;
    TutorialOffer* o = &offer;
    Button(panel, "Tutorial Button", Tr(content, "story.play_tutorial"), {0.5f, 1.0f}, {-210, -70},
           {390, 96}, [o] { o->PlayTutorialButton(); });
    Object& match =
        Button(panel, "Match Button", Tr(content, "story.straight_to_match"), {0.5f, 1.0f},
               {210, -70}, {390, 96}, [o] { o->DeclineTutorialButton(); });
    match.getComponent<platform::UiImage>()->color = platform::Color{214, 226, 200, 255};
    // Hidden until the closing animation ends. Asking() relies on this to refuse answers before
    // the question is shown.
    confirm.setActive(false);
}

// The graph waits in "idle" until the "quit" trigger. The two variants differ only in the
// operation that "quit" carries; wrapping each in AnyOperation gives the operations of two classes
// one type, as the conditional needs.
platform::AnimatorGraph ClosingGraph(bool offersTutorial) {
    using Op = platform::AnimatorCondition::Op;
    platform::AnimatorGraph g;
    g.states.push_back({"idle", 1.0f, true, {}});
    g.states.push_back({"quit", 0.5f, false,
                        offersTutorial
                            ? platform::AnyOperation(TutorialOffer::kShowTutorialConfirmation)
                            : platform::AnyOperation(UIStorylineScreenBehaviour::kExitStoryline)});
    g.transitions.push_back({"", "quit", {{"quit", Op::Trigger, 0.0f}}, false});
    return g;
}

// BOSS is a marker and not an index, so it is tested before the characters are indexed. Neither
// lookup checks its range: the map's bossIndex and any other speaker must be valid indexes.
std::string SpeakerName(const content::GameContent& content, const content::MapData& map, int who) {
    if (who == content::StorylineLine::BOSS)
        return content.bosses[std::size_t(map.bossIndex)].characterName;
    return content.characters[std::size_t(who)].characterName;
}

}  // namespace

void BuildStorylineScene(platform::Scene& scene, const content::GameContent& content,
                         const content::StorylineData& story) {
    const content::MapData& map = content.maps[std::size_t(story.mapIndex)];
    Object& canvas = Child(scene.root(), "Storyline");
    canvas.addComponent<platform::Canvas>();
    canvas.addComponent<platform::UiRect>().stretch();
    Image(canvas, "", Colour(map.theme.ground));

    // The map's land: a band of its path colour across the middle, its accent along the top.
    auto& sky = Child(canvas, "Sky");
    Rect(sky, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0}, {1280, 150});
    Image(sky, "", Colour(map.theme.accent, 0.85f));
    auto& path = Child(canvas, "Path");
    Rect(path, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {1280, 90});
    Image(path, "", Colour(map.theme.path));

    auto& title = Child(canvas, "Map Name");
    Rect(title, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 30}, {900, 80});
    Text(title, MapTitle(content, map), look::kTitleSize);

    // The speakers on stage: the characters who speak on the left, the boss on the right.
    Object& stage = Child(canvas, "Story Pictures");
    stage.addComponent<platform::UiRect>().stretch();
    // A different animator from the one that closes the scene: this one belongs to the stage and
    // is handed to the screen below, while the closing graph goes on the canvas.
    auto& storyAnimator = stage.addComponent<platform::Animator>();
    auto& pictures = stage.addComponent<StorylinePictures>();
    std::vector<int> cast;
    for (const content::StorylineLine& line : story.lines) {
        // One entry per line, repeated speakers included, so that storyCount can index this list
        // directly.
        pictures.lineSpeakers.push_back({line.speaker, SpeakerName(content, map, line.speaker)});
        if (line.speaker != content::StorylineLine::BOSS &&
            std::find(cast.begin(), cast.end(), line.speaker) == cast.end()) {
            cast.push_back(line.speaker);
        }
    }
    // Sorting makes the places depend on character type and not on who speaks first. Lines by 2,
    // the boss, 0 and 2 give a cast of 2, 0, sorted to 0, 2, with portraits at x 130 and 280.
    std::sort(cast.begin(), cast.end());
    for (std::size_t i = 0; i < cast.size(); ++i) {
        auto& p = Child(stage, "Speaker " + std::to_string(cast[i]));
        Rect(p, {0.0f, 0.5f}, {0.5f, 0.5f}, {130.0f + 150.0f * float(i), -10.0f}, {170, 170});
        Image(p, "character." + std::to_string(cast[i]));
        pictures.portraits.emplace_back(cast[i], &p);
    }
    // Added even when no line is the boss's; the portrait then simply stays dimmed.
    auto& boss = Child(stage, "Boss");
    Rect(boss, {1.0f, 0.5f}, {0.5f, 0.5f}, {-200, -40}, {280, 280});
    Image(boss, "boss." + std::to_string(map.bossIndex));
    pictures.portraits.emplace_back(content::StorylineLine::BOSS, &boss);

    // Anywhere on the screen moves the story on; the skip button sits above it.
    auto& screen = canvas.addComponent<UIStorylineScreenBehaviour>();
    auto& next = Child(canvas, "Next Dialogue Button");
    next.addComponent<platform::UiRect>().stretch();
    Image(next, "", platform::Color{0, 0, 0, 0});  // a tap anywhere; nothing drawn
    // The capture refers to the component on the canvas and not to a local variable, so it stays
    // valid after this function returns.
    next.addComponent<platform::UiButton>().onClick = [&screen] { screen.NextDialogueButton(); };

    auto& box = Child(canvas, "Storyline Box");
    Rect(box, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -24}, {1160, 200});
    Image(box, "ui.panel", look::kPanel);
    auto& text = Child(box, "Story Text");
    Rect(text, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {1040, 150});
    InkText(text, "", look::kBodySize).align = platform::TextAlign::Left;
    auto& hint = Child(box, "Hint");
    Rect(hint, {1.0f, 1.0f}, {1.0f, 1.0f}, {-24, -10}, {360, 30});
    InkText(hint, Tr(content, "story.tap_to_go_on"), look::kSmallSize).align =
        platform::TextAlign::Right;

    auto& plate = Child(canvas, "Name Plate");
    Rect(plate, {0.0f, 1.0f}, {0.0f, 1.0f}, {80, -214}, {320, 56});
    Image(plate, "ui.button", look::kButton);
    auto& name = Child(plate, "Text");
    name.addComponent<platform::UiRect>().stretch();
    pictures._nameText = &Text(name, "", look::kBodySize);

    Button(canvas, "Skip Button", Tr(content, "common.skip"), {1.0f, 0.0f}, {-110, 60}, {180, 72},
           [&screen] { screen.SkipStorylineButton(); });

    // The first campaign map's storyline is the one a new profile sees first.
    const bool offersTutorial = story.mapIndex == 0;
    // Decided by the map index alone; the profile is not consulted here.
    if (offersTutorial) BuildTutorialConfirmation(canvas, screen, content);
    canvas.addComponent<platform::Animator>().setGraph(ClosingGraph(offersTutorial));
    screen.mapType = story.mapIndex;
    screen._storyAnimator = &storyAnimator;
    // The shipped storylines name their lines by catalog key (a storyline a test builds in code
    // may give the words themselves).
    for (const content::StorylineLine& line : story.lines)
        screen.storyDialogue.push_back(content.texts.Has(line.text) ? Tr(content, line.text)
                                                                    : line.text);
    // From here the pictures can follow the counter. The dialogue and the speakers come from the
    // same lines in the same order, so one storyCount fits both; a change to one loop must be
    // matched in the other.
    pictures._screen = &screen;
}

void RegisterStorylineScenes(platform::Engine& engine, const content::GameContent& content) {
    for (const content::StorylineData& story : content.storylines) {
        const content::MapData& map = content.maps[std::size_t(story.mapIndex)];
        // The lambda keeps references to the content and to an element of its storylines, so that
        // vector must not be resized or replaced after registration.
        engine.registerScene(
            SceneNames::Storyline(map.mapName),
            [&content, &story](platform::Scene& s) { BuildStorylineScene(s, content, story); });
    }
}

}  // namespace mt::scenes
