/*
 * Builds the screen shown after a match: title, rank and portrait, the standings, the coin board,
 * a line about the next stage, the buttons and a hidden upgrade panel. Small helpers attach rects,
 * texts and images, and the Build functions string them into a tree under one canvas that also
 * carries the campaign and result behaviours. Standings and the player's name are copied into
 * captions during building, so the scene has to be built once the match is over, while the stage
 * line is worked out later through a binding. Clicks go to UIResultScreenBehaviour or switch the
 * upgrade panel.
 */
#include "scenes/ResultScene.h"

#include <functional>
#include <string>

#include "core/MatchSetup.h"
#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/UINotificationBehaviour.h"
#include "frontend/UIResultScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/TextBinding.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "progression/ProfileData.h"
#include "progression/ResultScreenBehaviour.h"
#include "scenes/CampaignContent.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/NotificationBox.h"
#include "scenes/PortraitBinding.h"
#include "scenes/TextGrowth.h"
#include "scenes/Texts.h"

namespace mt::scenes {

using platform::Object;
using platform::Scene;
using platform::UiRect;
using platform::Vec2;

namespace {

namespace look {
const platform::Color kBackground{94, 158, 69, 255};
const platform::Color kPanel{255, 246, 226, 255};
const platform::Color kButton{255, 196, 84, 255};
const platform::Color kInk{60, 42, 30, 255};
const platform::Color kGold{255, 220, 90, 255};
const platform::Color kWhite{255, 255, 255, 255};
constexpr int kHugeSize = 72;
constexpr int kTitleSize = 44;
constexpr int kBodySize = 28;
constexpr int kSmallSize = 20;
}  // namespace look

// Adds a new UiRect, so call it once per object; later changes go through getComponent, as the
// upgrade caption does. The anchor is a fraction of the parent and pos an offset from it with y
// growing downwards: the title's anchor {0.5, 0}, centred pivot, y 80 and height 110 put it from
// 25 to 135 below the top edge.
UiRect& Rect(Object& o, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    auto& r = o.addComponent<UiRect>();
    r.place(anchor, pivot, pos, size);
    return r;
}

platform::UiText& Text(Object& o, const std::string& text, int size,
                       platform::Color color = look::kWhite) {
    auto& t = o.addComponent<platform::UiText>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return t;
}

// Dark text for the cream panels. It goes without the outline that Text leaves at its default for
// captions drawn straight on the background.
platform::UiText& InkText(Object& o, const std::string& text, int size,
                          platform::TextAlign align = platform::TextAlign::Center) {
    auto& t = Text(o, text, size, look::kInk);
    t.hasOutline = false;
    t.align = align;
    return t;
}

platform::UiImage& Image(Object& o, const std::string& picture,
                         platform::Color color = look::kWhite) {
    auto& i = o.addComponent<platform::UiImage>();
    i.picture = picture;
    i.color = color;
    return i;
}

// A button whose first child is its caption.
Object& Button(Object& parent, const std::string& name, const std::string& label, Vec2 anchor,
               Vec2 pos, Vec2 size, std::function<void()> onClick) {
    Object& o = parent.createChild(name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, size);
    Image(o, "ui.button", look::kButton);
    o.addComponent<platform::UiButton>().onClick = std::move(onClick);
    // Has to stay the first child created here: BuildUpgradePanel fetches the caption with
    // child(0).
    Object& text = o.createChild("Text");
    text.addComponent<UiRect>().stretch(8, 4, 8, 4);
    Text(text, label, look::kBodySize);
    return o;
}

// The screen comes in, idles, and on "exit" plays out and then changes the scene.
platform::AnimatorGraph ScreenGraph() {
    using Op = platform::AnimatorCondition::Op;
    platform::AnimatorGraph g;
    // The scene change hangs on the exit state, not on the buttons, so a behaviour that wants to
    // leave fires the "exit" trigger and the screen plays out first.
    g.states = {{"enter", 0.4f, false, {}},
                {"idle", 1.0f, true, {}},
                {"exit", 0.5f, false, UIResultScreenBehaviour::kChangeScene}};
    // Enter passes to idle by itself when it has run its 0.4 seconds, having no condition; exit
    // waits for its trigger.
    g.transitions = {{"enter", "idle", {}, true}, {"", "exit", {{"exit", Op::Trigger, 0}}, false}};
    return g;
}

void BuildCoinBoard(Object& canvas, const content::GameContent& content) {
    // Right of the standings' panel, which it met at its lower left corner (a larger text size
    // ran the labels under it).
    Object& board = canvas.createChild("Coin Board");
    // Spans -68 to 552 across from the canvas centre. The standings' right edge is at -70, so the
    // two miss each other by 2 units although their heights overlap; move or widen either one only
    // with the other in mind.
    Rect(board, {0.5f, 0.5f}, {0.5f, 0.5f}, {242, -30}, {620, 210});
    Image(board, "ui.panel", look::kPanel);
    Object& labels = board.createChild("Labels");
    Rect(labels, {0, 0.5f}, {0, 0.5f}, {34, 0}, {300, 180});
    InkText(labels, Tr(content, "result.labels"), look::kBodySize, platform::TextAlign::Left);
    Object& coins = canvas.createChild("Coin Text");
    // A child of the canvas, not of the board, so its position is counted from the canvas centre
    // and must follow the board by hand. It shares the labels' middle (-30), height (180) and font
    // size, which keeps each figure level with its label, and its right edge at 532 leaves 20
    // units inside the board.
    Rect(coins, {0.5f, 0.5f}, {0.5f, 0.5f}, {382, -30}, {300, 180});
    InkText(coins, "", look::kBodySize, platform::TextAlign::Right);
    Object& rule = board.createChild("Rule");
    Rect(rule, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {560, 4});
    Image(rule, "", look::kInk);
}

// Who won and the four places, under the person's figure: the screen says more than the
// person's own place.
void BuildStandings(Object& canvas, const content::GameContent& content) {
    const auto& standings = ResultScreenBehaviour::standings();
    Object& board = canvas.createChild("Standings");
    // With larger text it widens leftwards (by 40 at 150 %), keeping clear of the coin board.
    const float grow = TextGrowth(canvas);
    // The centre moves left by half of what the width gains, so the right edge stays put: at grow
    // 0.5 the centre is -350 and the width 560, giving -350 + 280 = -70, the same as -330 + 260 at
    // grow 0.
    Rect(board, {0.5f, 0.5f}, {0.5f, 0.5f}, {-330 - 40 * grow, 138}, {520 + 80 * grow, 190});
    Image(board, "ui.panel", look::kPanel);
    auto& winner = board.createChild("Winner Text");
    Rect(winner, {0.5f, 0}, {0.5f, 0}, {0, 8}, {490 + 80 * grow, 40});
    // The list is in finishing order, so entry 0 is the winner; the line stays blank if that place
    // was not taken.
    InkText(winner,
            standings[0].taken ? Tr(content, "match.wins", {{"name", standings[0].playerName}})
                               : std::string(),
            look::kBodySize, platform::TextAlign::Center);
    // A place nobody took still gets its row, with an empty line, so the rows below keep their
    // positions.
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const ResultStanding& s = standings[i];
        auto& row = board.createChild("Place " + std::to_string(i + 1));
        // Rows are 32 high on a pitch of 34, starting under the winner line. The fourth begins at
        // 52 + 34 * 3 = 154 and ends at 186, just inside the plate's 190; a fifth would not fit.
        Rect(row, {0, 0}, {0, 0}, {16, 52.0f + 34.0f * float(i)}, {490 + 80 * grow, 32});
        std::string line;
        if (s.taken) {
            // Reaching or passing the finish tile counts as finished, so such a row names the
            // finish instead of a tile number.
            const std::string where = s.tile >= s.finishTile ? Tr(content, "result.on_finish")
                                                             : Tr(content, "result.on_tile",
                                                                  {{"n", std::to_string(s.tile)}});
            line = Tr(content, "result.standings_row",
                      {{"place", std::to_string(i + 1)},
                       {"name", s.playerName},
                       {"character", s.characterName},
                       {"where", where},
                       {"marbles", std::to_string(s.marbles)}});
        }
        auto& text = InkText(row, line, look::kSmallSize - 2, platform::TextAlign::Left);
        // The person's own place stands out.
        if (s.taken && int(i) == ResultScreenBehaviour::playerOrder())
            text.color = platform::Color{170, 70, 30, 255};
    }
}

void BuildUpgradePanel(Object& canvas, UIResultScreenBehaviour& screen,
                       const content::GameContent& content) {
    Object& panel = canvas.createChild("Upgrade Panel");
    panel.addComponent<UiRect>().stretch();
    // The dimmed sheet covers the whole canvas and takes the pointer, so the screen's own buttons
    // cannot be pressed while the panel is open.
    Image(panel, "", platform::Color{20, 20, 30, 170}).blocksPointer = true;
    Object& plate = panel.createChild("BackPlate");
    Rect(plate, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 600});
    Image(plate, "ui.panel", look::kPanel).blocksPointer = true;
    Object& title = plate.createChild("Title");
    Rect(title, {0.5f, 0}, {0.5f, 0}, {0, 20}, {900, 60});
    InkText(title, Tr(content, "result.upgrade"), look::kTitleSize);
    Object& money = plate.createChild("Current Money Text");
    Rect(money, {0.5f, 0}, {0.5f, 0}, {0, 84}, {600, 44});
    // The amount sits in a child named "Text" with its own stretched rect, unlike the level texts,
    // which carry their text on the named object itself.
    InkText(money.createChild("Text"), "", look::kBodySize)
        .object()
        .addComponent<UiRect>()
        .stretch();
    Object& from = plate.createChild("Previous Level Text");
    // On the 1000 wide plate this column covers 20 to 480 and its twin 520 to 980, so long upgrade
    // texts do not run into each other.
    Rect(from, {0.25f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {460, 300});
    InkText(from, "", look::kSmallSize + 2);
    Object& arrow = plate.createChild("Arrow");
    Rect(arrow, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    InkText(arrow, ">", look::kHugeSize);
    Object& to = plate.createChild("Next Level Text");
    Rect(to, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {460, 300});
    InkText(to, "", look::kSmallSize + 2);
    UIResultScreenBehaviour* owner = &screen;
    // Built without a caption. It covers -70 to 330 from the plate's middle and the Close button
    // -300 to -100, which leaves 30 between them.
    Object& ok = Button(plate, "OK Button", "", {0.5f, 1}, {130, -64}, {400, 96},
                        [owner] { owner->UpgradeButton(); });
    // The caption carries its own small first line; drawn larger as a whole so both lines
    // read, as on character selection.
    Object& caption = ok.child(0);
    // Grown about the button's middle, not its corner.
    UiRect& captionRect = *caption.getComponent<UiRect>();
    // Scaling works about the pivot, so the pivot is centred and the offset cleared before the
    // scale is set; otherwise the enlarged caption would drift off the button.
    captionRect.pivot = {0.5f, 0.5f};
    captionRect.anchoredPosition = {0, 0};
    caption.localScale = {2.2f, 2.2f};
    // At a scale of 2.2 this draws like size 26.4, close to the body size of the other buttons.
    caption.getComponent<platform::UiText>()->fontSize = 12;
    Object* panelObject = &panel;
    Button(plate, "Close Button", Tr(content, "menu.close"), {0.5f, 1}, {-200, -64}, {200, 96},
           [panelObject] { panelObject->setActive(false); });
    panel.setActive(false);
}

}  // namespace

void BuildResultScene(Scene& scene, const content::GameContent& content) {
    Object& canvas = scene.root().createChild("Result Screen");
    canvas.addComponent<platform::Canvas>();
    canvas.addComponent<UiRect>().stretch();
    Image(canvas, "", look::kBackground);
    canvas.addComponent<platform::Animator>().setGraph(ScreenGraph());
    // The campaign set-up sits beside the result step, which prepares the next stage through it.
    auto& campaign = canvas.addComponent<CampaignScreenBehaviour>();
    campaign.isMenuSubScreen = false;
    FillCampaign(campaign, content);
    canvas.addComponent<ResultScreenBehaviour>();
    auto& screen = canvas.addComponent<UIResultScreenBehaviour>();
    // Indexed by finishing order, first place at 0. These strings are looked up once, while the
    // scene is built, and handed over as finished text.
    screen.orderStr = {Tr(content, "result.place_1"), Tr(content, "result.place_2"),
                       Tr(content, "result.place_3"), Tr(content, "result.place_4")};
    screen.winStr = Tr(content, "result.win");
    screen.loseStr = Tr(content, "result.lose");
    screen.upgradeNotAvailableStr = Tr(content, "result.not_available");
    screen.retryStr = Tr(content, "result.retry");
    screen.priceStr = Tr(content, "common.price");
    screen.nextStr = Tr(content, "result.next");
    screen.levelStr = Tr(content, "result.level");
    screen.fromStr = Tr(content, "result.from");
    screen.upgradeToStr = Tr(content, "result.upgrade_to");
    screen.upgradeForStr = Tr(content, "result.upgrade_for");
    screen.unlockedUpgradeStr = Tr(content, "result.unlocked_upgrade");
    screen.unlockedCharacterStr = Tr(content, "result.unlocked_character");

    Object& title = canvas.createChild("Title Text");
    Rect(title, {0.5f, 0}, {0.5f, 0.5f}, {0, 80}, {1000, 110});
    Text(title, "", look::kHugeSize, look::kGold);
    Object& rank = canvas.createChild("Rank Text");
    Rect(rank, {0.5f, 0}, {0.5f, 0.5f}, {0, 160}, {800, 60});
    Text(rank, "", look::kTitleSize);

    Object& figure = canvas.createChild("Player UI");
    Rect(figure, {0.5f, 0.5f}, {0.5f, 0.5f}, {-330, -95}, {160, 160});
    // A first picture in the same "character." plus number form that PortraitBinding writes; the
    // binding replaces it with the character its animator names.
    Image(figure, "character.0");
    CharacterTemplates::AddPieceAnimator(figure);
    // With neither source nor picture set, the binding reads "characterType" from the Animator on
    // this same object. It looks up that animator and the image once, in onCreate, so both are put
    // on the figure first.
    figure.addComponent<PortraitBinding>();
    // The scene is built when it loads, after the match: the owner's character is known.
    Object& name = canvas.createChild("Player Name Text");
    Rect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {-330, 20}, {300, 44});
    // May lie outside the seats, so it is checked before it is used as an index; the name is then
    // left blank.
    const int owner = setup().playerIdTurn;
    Text(name,
         owner >= 0 && owner < MAX_PLAYER
             ? setup().initialCharacterData[std::size_t(owner)].characterName
             : "",
         look::kBodySize);
    BuildCoinBoard(canvas, content);
    BuildStandings(canvas, content);
    // What "Next" or "Retry" leads to, read after the result step has moved the campaign on;
    // under the coin board and as wide, clear of the standings at its left even when a map's
    // name is long and the text large.
    Object& stage = canvas.createChild("Stage Text");
    // Runs from 85 to 135 below the centre, 10 under the coin board's lower edge at 75, and its
    // left edge at -58 stays 12 clear of the standings.
    Rect(stage, {0.5f, 0.5f}, {0.5f, 0.5f}, {242, 110}, {600, 50});
    Text(stage, "", look::kBodySize);
    // The binding keeps this pointer and uses it after building is over, so the content must
    // outlive the scene.
    const content::GameContent* maps = &content;
    stage.addComponent<platform::TextBinding>().source = [maps]() -> std::string {
        const int next = profile().profile_campaign_lastMap;
        // One past the last map means the campaign is finished: with 10 maps, index 9 still names
        // a map and 10 gives the closing line.
        if (next >= int(maps->maps.size())) return Tr(*maps, "result.campaign_done");
        const std::string& name = MapTitle(*maps, maps->maps[std::size_t(next)]);
        // The finishing order picks just the wording, first place or not; the map named comes from
        // the profile in both cases.
        return Tr(
            *maps,
            ResultScreenBehaviour::playerOrder() == 0 ? "result.next_map" : "result.try_again",
            {{"map", name}});
    };

    UIResultScreenBehaviour* ui = &screen;
    Button(canvas, "Home Button", Tr(content, "result.menu"), {0.5f, 1}, {-360, -70}, {260, 96},
           [ui] { ui->HomeButton(); });
    // Gets no action yet, because the panel it opens is built further down.
    Object& upgrade = Button(canvas, "Upgrade Button", Tr(content, "result.upgrade"), {0.5f, 1},
                             {0, -70}, {260, 96}, {});
    Button(canvas, "Next Stage Button", Tr(content, "result.next"), {0.5f, 1}, {360, -70},
           {260, 96}, [ui] { ui->NextStageButton(); });
    Button(canvas, "Watch Ads Button", Tr(content, "result.watch_advert"), {1, 0}, {-180, 60},
           {300, 80}, [ui] { ui->WatchAdsButton(); })
        .setActive(false);
    BuildUpgradePanel(canvas, screen, content);
    // Found by name, so this must match the name given in BuildUpgradePanel; the click handler
    // uses the pointer without checking it.
    Object* panel = canvas.findChild("Upgrade Panel");
    // Opening the sale answers the news about it, so the box makes way for the panel.
    upgrade.getComponent<platform::UiButton>()->onClick = [panel] {
        // Looked up at the click, not now: the box is built after this handler is set, and there
        // may be none.
        if (UINotificationBehaviour* box = UINotificationBehaviour::Instance())
            box->HideNotification();
        panel->setActive(true);
    };
    // Hung on the scene's root beside the canvas, so it is not part of the canvas's own tree.
    BuildNotificationBox(scene.root());
}

void RegisterResultScene(platform::Engine& engine, const content::GameContent& content) {
    // Registering builds nothing; the builder runs when the scene is loaded, by which time the
    // match results can be read. Content is captured by reference and has to live as long as the
    // engine can load this scene.
    engine.registerScene("resultscreen", [&content](Scene& s) { BuildResultScene(s, content); });
}

}  // namespace mt::scenes
