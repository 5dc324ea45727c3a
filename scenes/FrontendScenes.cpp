// The splash, loading and credits scenes, the notification box, and the registration of every
// scene around the match with the check that the chain's names all exist.

#include "scenes/FrontendScenes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/MatchSetup.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/SplashScreenBehaviour.h"
#include "frontend/UICreditScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "scenes/Binding.h"
#include "scenes/FrontendLook.h"
#include "scenes/NotificationBox.h"
#include "scenes/Texts.h"

namespace mt::scenes {

using platform::Object;
using platform::Vec2;
namespace lk = look;

// Places its parts by fractions of the screen's height: the logo at 36%, the title at 58%, the
// subtitle at 69% and the bar at 85%. They all hang under the object that carries the behaviour.
void BuildSplashScene(platform::Scene& scene, const content::GameContent& content) {
    BuildNotificationBox(scene.root());
    Object& canvas = lk::Canvas(scene.root(), "Canvas");
    lk::Backdrop(canvas);
    Object& splash = canvas.createChild("Splash");
    splash.addComponent<platform::UiRect>().stretch();
    auto& behaviour = splash.addComponent<SplashScreenBehaviour>();
    auto& logo = splash.createChild("Logo");
    lk::Rect(logo, {0.5f, 0.36f}, {0.5f, 0.5f}, {0, 0}, {190, 190});
    lk::Image(logo, "icon.marble");
    logo.addComponent<Breathe>().amount = 0.06f;
    auto& title = splash.createChild("Title");
    lk::Rect(title, {0.5f, 0.58f}, {0.5f, 0.5f}, {0, 0}, {900, 120});
    lk::Text(title, Tr(content, "game.title"), lk::kHeroSize + 12);
    auto& subtitle = splash.createChild("Subtitle");
    lk::Rect(subtitle, {0.5f, 0.69f}, {0.5f, 0.5f}, {0, 0}, {900, 44});
    lk::Text(subtitle, Tr(content, "menu.subtitle"), lk::kBodySize);
    auto& bar = splash.createChild("Loading Bar");
    lk::Rect(bar, {0.5f, 0.85f}, {0.5f, 0.5f}, {0, 0}, {420, 34});
    lk::Image(bar, "ui.meter", {140, 110, 90, 255});
    auto& fillObject = bar.createChild("Fill");
    fillObject.addComponent<platform::UiRect>().stretch();
    lk::Image(fillObject, "ui.meter", {255, 206, 70, 255});
    // The bar fills in the behaviour's own loadingTime, read once here. A loadingTime changed
    // after the build does not reach the bar, and the two would then end at different moments.
    fillObject.addComponent<FillOverTime>().seconds = behaviour.loadingTime;
}

namespace {

// The campaign's trail across the loading screen: one stop per map, the map being loaded
// lit, the ones behind it done. Its animator takes one trigger per map name.
Object& StoryProgress(Object& loading, const content::GameContent& content) {
    Object& progress = loading.createChild("Story Progress");
    // Wide enough for the names under the first and the last stop.
    lk::Rect(progress, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 90}, {1200, 260});
    lk::Image(progress, "ui.panel", lk::kPanel);
    platform::AnimatorGraph graph;
    // The state for "no map": no stop below matches it, so the whole trail stays unlit while the
    // animator is in it.
    graph.states.push_back({"none", 1.0f, true, {}});
    for (const content::MapData& m : content.maps) {
        // State and trigger both bear the map's name. Whoever sets a trigger on this animator must
        // pass exactly mapName, and the stops below ask for the state by that same name.
        graph.states.push_back({m.mapName, 1.0f, true, {}});
        graph.transitions.push_back(
            {"", m.mapName, {{m.mapName, platform::AnimatorCondition::Op::Trigger, 0}}, false});
    }
    auto& animator = progress.addComponent<platform::Animator>();
    animator.setGraph(graph);
    auto& title = progress.createChild("Level Name Text");
    lk::Rect(title, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 46}, {900, 60});
    lk::Text(title, "", lk::kTitleSize, lk::kGold);
    const int count = int(content.maps.size());
    // The stops share a width of 1000 from centre to centre. Five maps give 1000 / 4 = 250, so
    // they stand at -500, -250, 0, 250 and 500. The max keeps a single map from dividing by zero;
    // its one stop then stands at the left end, -500.
    const float step = 1000.0f / float(std::max(1, count - 1));
    auto& path = progress.createChild("Path");
    lk::Rect(path, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 150}, {1010, 14});
    lk::Image(path, "ui.meter", {201, 164, 106, 255});
    for (int i = 0; i < count; ++i) {
        auto& stop = progress.createChild("Stop " + std::to_string(i + 1));
        const float x = -500.0f + step * float(i);
        lk::Rect(stop, {0.5f, 0.0f}, {0.5f, 0.5f}, {x, 150}, {64, 64});
        lk::Image(stop, "ui.panel", lk::kQuiet);
        auto& number = stop.createChild("Number");
        number.addComponent<platform::UiRect>().stretch(0, 0, 0, 4);
        lk::InkText(number, std::to_string(i + 1), lk::kBodySize);
        auto& label = stop.createChild("Label");
        // The outer labels are centred at 500 either way and 130 wide, so they reach 565, inside
        // the panel's half width of 600.
        lk::Rect(label, {0.5f, 1.0f}, {0.5f, 0.0f}, {0, 6}, {130, 40});
        lk::InkText(label, MapTitle(content, content.maps[std::size_t(i)]), lk::kSmallSize - 4);
        auto* image = stop.getComponent<platform::UiImage>();
        auto* rect = stop.getComponent<platform::UiRect>();
        const std::string name = content.maps[std::size_t(i)].mapName;
        const content::GameContent* c = &content;
        // Runs long after this function has returned. The image and rectangle sit on the same
        // object as the binding, the animator sits on its parent, and the content is held by
        // pointer, so the content has to outlive the scene.
        stop.addComponent<Binding>().update = [&animator, image, rect, name, c, i] {
            // Stays -1 while the animator is in no map's state, and then no stop counts as reached
            // or passed. With the third map loading, current is 2: stops 0 and 1 turn green, stop
            // 2 turns gold and grows from 64 to 84, and the later ones stay quiet.
            int current = -1;
            for (std::size_t k = 0; k < c->maps.size(); ++k)
                if (animator.isInState(c->maps[k].mapName)) current = int(k);
            const bool here = i == current;
            image->color =
                here ? lk::kGold : (i < current ? platform::Color{150, 210, 120, 255} : lk::kQuiet);
            const float size = here ? 84.0f : 64.0f;
            rect->sizeDelta = {size, size};
            (void)name;
        };
    }
    // Starts hidden, and the builder of the loading scene leaves it so; it passes the trail's
    // animator on to the behaviour.
    progress.setActive(false);
    return progress;
}

}  // namespace

void BuildLoadingScene(platform::Scene& scene, const content::GameContent& content) {
    BuildNotificationBox(scene.root());
    Object& canvas = lk::Canvas(scene.root(), "Canvas");
    lk::Backdrop(canvas);
    Object& loading = canvas.createChild("Loading");
    loading.addComponent<platform::UiRect>().stretch();
    auto& behaviour = loading.addComponent<LoadingScreenBehaviour>();
    // Emptied first, so that the list holds the content's facts and nothing the behaviour came
    // with.
    behaviour.fact.clear();
    for (const std::string& fact : content.frontend.facts)
        behaviour.fact.push_back(Words(content, fact));
    Object& progress = StoryProgress(loading, content);
    behaviour._storyProgress = progress.getComponent<platform::Animator>();
    // The fact sits in the middle; in the campaign the loading screen moves it down under the
    // trail (the scene is built as it loads, so the plate behind it is put there too). The plate
    // is wider than the text, so that a long fact keeps clear of its edges.
    const platform::Vec2 factAt =
        setup().isCampaign ? platform::Vec2{0.0f, 125.0f} : platform::Vec2{0.0f, 0.0f};
    Object& plate = loading.createChild("Fact Plate");
    // In the campaign the plate's centre is at 360 + 125 = 485 of 720 rows, so it covers 410 to
    // 560, and its heading sticks out up to 387. The trail above ends at 90 + 260 = 350, which
    // keeps the two apart.
    lk::Rect(plate, {0.5f, 0.5f}, {0.5f, 0.5f}, factAt, {1040, 150});
    lk::Image(plate, "ui.panel", {255, 250, 238, 240});
    Object& fact = loading.createChild("Fact Text");
    // Centred even in the campaign, unlike the plate. The behaviour moves the text, so its offset
    // there and the plate's 125 have to change together.
    lk::Rect(fact, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {980, 130});
    behaviour._factText = &lk::InkText(fact, "", lk::kBodySize);
    auto& heading = plate.createChild("Heading");
    lk::Rect(heading, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 0}, {300, 46});
    lk::Image(heading, "ui.button", lk::kButton);
    auto& headingText = heading.createChild("Text");
    headingText.addComponent<platform::UiRect>().stretch(4, 2, 4, 8);
    lk::Text(headingText, Tr(content, "loading.did_you_know"), lk::kSmallSize + 2);
    auto& bar = loading.createChild("Loading Bar");
    lk::Rect(bar, {0.5f, 1.0f}, {0.5f, 0.5f}, {0, -70}, {460, 34});
    lk::Image(bar, "ui.meter", {140, 110, 90, 255});
    auto& fill = bar.createChild("Fill");
    fill.addComponent<platform::UiRect>().stretch();
    lk::Image(fill, "ui.meter", {255, 206, 70, 255});
    fill.addComponent<FillOverTime>().seconds = behaviour.loadingTime;
    auto& label = bar.createChild("Label");
    lk::Rect(label, {0.5f, 0.0f}, {0.5f, 1.0f}, {0, -6}, {400, 40});
    lk::Text(label, Tr(content, "loading.loading"), lk::kBodySize);
    lk::OpeningCurtain(canvas);
}

namespace {

// Scrolls the credits up as their animation plays. The lines come in above the Skip button at
// the bottom right, so none ever passes under it: below `showAbove` a line is not shown, and it
// fades in over the next `fade` pixels up.
class CreditsRoll : public platform::Component {
public:
    // Both pointers are set by the scene's builder after the component is added; until then
    // onUpdate does nothing.
    platform::Animator* animator = nullptr;
    platform::UiRect* content = nullptr;
    // The full length of the laid out lines, needed to know how far the roll must travel.
    float height = 0.0f;
    float showAbove = 720.0f;
    // Must stay above zero, as the fade divides by it.
    float fade = 60.0f;
    void onUpdate() override {
        if (!animator || !content) return;
        const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
        // At t = 0 the roll's top is at showAbove, so every line is still below the edge. At t = 1
        // it is at -height, so the last line has just left through the top. With showAbove 619 and
        // height 1281, the way is 1900 and the middle of the animation is at 619 - 950 = -331.
        content->anchoredPosition = {0.0f, showAbove - t * (showAbove + height)};
        platform::Object& roll = content->object();
        // Walks over hidden lines too: a line switched off below has to be met again here to be
        // switched back on.
        for (std::size_t i = 0; i < roll.childCount(); ++i) {
            platform::Object& line = roll.child(i);
            auto* rect = line.getComponent<platform::UiRect>();
            auto* text = line.getComponent<platform::UiText>();
            if (!rect || !text) continue;
            // Roll and lines are both anchored and pivoted at their top edge, so the three values
            // simply add up to the line's lower edge, measured down from the top of the screen.
            const float bottom =
                content->anchoredPosition.y + rect->anchoredPosition.y + rect->sizeDelta.y;
            // With showAbove 619 and fade 60, a lower edge at 619 gives 0, at 589 gives 0.5 and at
            // 559 or higher up gives 1.
            const float shown = std::clamp((showAbove - bottom) / fade, 0.0f, 1.0f);
            line.setActive(shown > 0.0f);
            // Replaces the alpha instead of scaling it, which fits because the credits use only
            // colours that are fully opaque.
            text->color.a = std::uint8_t(std::lround(255.0f * shown));
        }
    }
};

}  // namespace

void BuildCreditsScene(platform::Scene& scene, const content::GameContent& content) {
    BuildNotificationBox(scene.root());
    Object& canvas = lk::Canvas(scene.root(), "Canvas");
    lk::Backdrop(canvas);
    Object& veil = canvas.createChild("Veil");
    lk::Dim(veil, {20, 30, 24, 150});
    // Dim makes a shade that catches the pointer, but this one is only a tint over the backdrop,
    // so the catching is turned off again.
    veil.getComponent<platform::UiImage>()->blocksPointer = false;
    Object& credits = canvas.createChild("Credits");
    credits.addComponent<platform::UiRect>().stretch();
    auto& behaviour = credits.addComponent<UICreditScreenBehaviour>();
    Object& roll = credits.createChild("Roll");
    // Waits below the screen until CreditsRoll first places it. The height of 10 is nominal: the
    // lines are placed by their own offsets and run far past it.
    auto& rollRect = lk::Rect(roll, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 720}, {1000, 10});
    // The running offset from the roll's top. A first section with two lines goes 0, 120, 166,
    // 212, and the closing gap of 56 puts the next heading at 268. Its final value is the roll's
    // whole height, so it can be handed over only after the loop.
    float y = 0.0f;
    for (std::size_t i = 0; i < content.frontend.credits.size(); ++i) {
        const content::CreditSection& section = content.frontend.credits[i];
        auto& heading = roll.createChild("Heading " + std::to_string(i + 1));
        const bool first = i == 0;
        lk::Rect(heading, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, y}, {1000, first ? 110.0f : 60.0f});
        lk::Text(heading, Words(content, section.heading),
                 first ? lk::kHeroSize : lk::kTitleSize - 4, first ? lk::kWhite : lk::kGold);
        y += first ? 120.0f : 64.0f;
        for (std::size_t k = 0; k < section.lines.size(); ++k) {
            auto& line =
                roll.createChild("Line " + std::to_string(i + 1) + "." + std::to_string(k + 1));
            lk::Rect(line, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, y}, {1000, 44});
            lk::Text(line, Words(content, section.lines[k]), lk::kBodySize);
            y += 46.0f;
        }
        y += 56.0f;
    }
    // About one screen's height every seven seconds, and the roll leaves the screen at its end.
    const float seconds = std::max(8.0f, (720.0f + y) / 100.0f);
    platform::AnimatorGraph graph;
    // CreditsRoll reads this state's normalized time, so its length sets the scrolling speed. A y
    // of 1280 gives 2000 / 100 = 20 seconds; very short credits still get 8.
    graph.states = {{"roll", seconds, false, UICreditScreenBehaviour::kChangeScene}};
    auto& animator = credits.addComponent<platform::Animator>();
    animator.setGraph(graph);
    auto& scroll = credits.addComponent<CreditsRoll>();
    scroll.animator = &animator;
    scroll.content = &rollRect;
    scroll.height = y;
    // Named because they are used twice: for the button, and for the edge where lines appear. That
    // edge is 720 - 56 - 35 - 10 = 619, so moving or resizing the button moves it along.
    const platform::Vec2 skipAt{-120, -56}, skipSize{180, 70};
    lk::Button(
        canvas, "Skip Button", Tr(content, "common.skip"), {1.0f, 1.0f}, skipAt, skipSize,
        [&behaviour] { behaviour.ChangeScene(); }, lk::kQuiet);
    // The lines show only above the button's top, with a little room.
    scroll.showAbove = 720.0f + skipAt.y - skipSize.y * 0.5f - 10.0f;
    lk::OpeningCurtain(canvas);
}

// The list goes beyond what RegisterFrontendScenes registers: the result, match and storyline
// scenes come from other registrations. Checking an engine that has only the front-end would
// therefore report those as missing.
std::vector<std::string> RequiredSceneNames(const content::GameContent& content) {
    std::vector<std::string> names;
    for (std::string_view n :
         {SceneNames::SPLASH, SceneNames::MENU, SceneNames::CHOOSE_CHARACTER,
          SceneNames::CHOOSE_MAP, SceneNames::LOADING, SceneNames::RESULT, SceneNames::CREDITS})
        names.emplace_back(n);
    for (const content::MapData& m : content.maps) {
        names.push_back(SceneNames::Gameplay(m.mapName));
        if (m.mapHasStoryline) names.push_back(SceneNames::Storyline(m.mapName));
    }
    return names;
}

// Returns whole messages, not bare names, and an empty list when every required scene has a
// builder.
std::vector<std::string> MissingScenes(const platform::Engine& engine,
                                       const content::GameContent& content) {
    std::vector<std::string> missing;
    for (const std::string& name : RequiredSceneNames(content)) {
        if (engine.hasScene(name)) continue;
        std::string why = "scene '" + name + "' is not registered";
        // The reason is found by comparing names again. A map's scene gets its map added, such as
        // "(map 'x')", while a front-end name matches no map and keeps the bare message.
        for (const content::MapData& m : content.maps) {
            // No need to ask for mapHasStoryline here, since a storyline's name is in the list
            // only for maps that have one.
            if (name == SceneNames::Storyline(m.mapName))
                why += " (map '" + m.mapName + "' has a storyline)";
            if (name == SceneNames::Gameplay(m.mapName)) why += " (map '" + m.mapName + "')";
        }
        missing.push_back(why);
    }
    return missing;
}

// Nothing is built here: each builder runs when its scene is loaded. The builders hold a pointer
// to the content, not a copy of it.
void RegisterFrontendScenes(platform::Engine& engine, const content::GameContent& content) {
    const content::GameContent* c = &content;
    engine.registerScene(std::string(SceneNames::SPLASH),
                         [c](platform::Scene& s) { BuildSplashScene(s, *c); });
    engine.registerScene(std::string(SceneNames::MENU),
                         [c](platform::Scene& s) { BuildMenuScene(s, *c); });
    engine.registerScene(std::string(SceneNames::CHOOSE_MAP),
                         [c](platform::Scene& s) { BuildChooseMapScene(s, *c); });
    engine.registerScene(std::string(SceneNames::CHOOSE_CHARACTER),
                         [c](platform::Scene& s) { BuildChooseCharacterScene(s, *c); });
    engine.registerScene(std::string(SceneNames::LOADING),
                         [c](platform::Scene& s) { BuildLoadingScene(s, *c); });
    engine.registerScene(std::string(SceneNames::CREDITS),
                         [c](platform::Scene& s) { BuildCreditsScene(s, *c); });
}

}  // namespace mt::scenes
