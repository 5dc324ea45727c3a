// Map selection and character selection: a carousel in the world (boards or characters) with
// the screen's panels and buttons over it.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "board/CharacterBehaviour.h"
#include "core/MatchSetup.h"
#include "frontend/ChooseCharacterController.h"
#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "frontend/UIChooseCharacterScreenBehaviour.h"
#include "frontend/UIChooseMapScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/TextBinding.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "platform/WorldLink.h"
#include "platform/WorldText.h"
#include "presentation/SwipeToChangeObjectBehaviour.h"
#include "progression/ProfileData.h"
#include "scenes/Binding.h"
#include "scenes/CampaignContent.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/FrontendLook.h"
#include "scenes/FrontendScenes.h"
#include "scenes/MapBuilder.h"
#include "scenes/NotificationBox.h"
#include "scenes/PortraitBinding.h"
#include "scenes/Texts.h"

namespace mt::scenes {

using platform::Object;
using platform::Vec2;
namespace lk = look;

namespace {

// A board preview is the board itself, shrunk: positions, pictures, links and labels alike.
constexpr float kPreviewScale = 0.4f;

// Shrinks everything below and on an object by k, without touching the position of the object it
// is first called on. Sprites, links and texts each hold their own measures, so each kind is
// scaled by hand. Since every level's offset is multiplied once, nested offsets add up right: a
// child at 1.0 holding a grandchild at 0.5 ends at 0.4 + 0.2 = 0.6, which is 1.5 * 0.4. A second
// call on the same tree would shrink it again.
void ScaleTree(Object& o, float k) {
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        Object& c = o.child(i);
        // Only x and y shrink; z keeps its value.
        c.localPosition = {c.localPosition.x * k, c.localPosition.y * k, c.localPosition.z};
        ScaleTree(c, k);
    }
    if (auto* s = o.getComponent<platform::Sprite>()) {
        s->size = {s->size.x * k, s->size.y * k};
        s->offset = {s->offset.x * k, s->offset.y * k};
    }
    // A link's ends are coordinates of its own, not child objects, so they must shrink along with
    // the tiles or the links would no longer meet them.
    if (auto* l = o.getComponent<platform::WorldLink>()) {
        l->from = {l->from.x * k, l->from.y * k};
        l->to = {l->to.x * k, l->to.y * k};
        l->width *= k;
    }
    if (auto* t = o.getComponent<platform::WorldText>()) {
        t->height *= k;
        t->offset = {t->offset.x * k, t->offset.y * k};
    }
}

// Builds one slide of the map carousel and hands its ownership to the caller. The order matters:
// the board is built, shifted so the track's middle is at its origin, then shrunk, and only then
// given its ground and boss. The map must have at least one tile, since both the bounds and the
// finish are read from its tiles.
std::unique_ptr<Object> MapPreview(const content::MapData& map, int index) {
    auto board = MapBuilder::Build(map, platform::Template{});
    board->setName("Map " + std::to_string(index + 1));
    // The bounds start inside out, so the first tile replaces all four of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const content::MapTileData& t : map.tiles) {
        x0 = std::min(x0, t.position.x);
        x1 = std::max(x1, t.position.x);
        y0 = std::min(y0, t.position.y);
        y1 = std::max(y1, t.position.y);
    }
    // The ground reaches under the scenery too.
    float gx0 = x0, gy0 = y0, gx1 = x1, gy1 = y1;
    // Scenery widens only the ground's bounds. The track's bounds stay as they are, so a far-off
    // decoration doesn't push the track away from the middle of the view.
    for (const content::Decoration& d : map.decorations) {
        gx0 = std::min(gx0, d.position.x);
        gx1 = std::max(gx1, d.position.x);
        gy0 = std::min(gy0, d.position.y);
        // A decoration rises from its position, so its top counts as well: one at y = 3 with scale
        // 2 takes the ground up to 3 + 1.6 = 4.6.
        gy1 = std::max(gy1, d.position.y + 0.8f * d.scale);
    }
    // The track's middle at the slide's own position.
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // Shifts the children rather than the board, because PlaceSlides later overwrites the board's
    // own position. With tiles from x = 0 to 10 the middle is 5, so the tile at 10 moves to 5 and,
    // once shrunk, stands at 2.
    for (std::size_t i = 0; i < board->childCount(); ++i) {
        Object& c = board->child(i);
        c.localPosition = {c.localPosition.x - cx, c.localPosition.y - cy, c.localPosition.z};
    }
    // Must come after the shift, which is in full-size units, and before the ground and boss are
    // added. Those carry kPreviewScale in their own numbers and would otherwise be shrunk twice,
    // to 0.16.
    ScaleTree(*board, kPreviewScale);
    // Hide the tile numbers: at this size they would only be specks.
    for (platform::WorldText* t : board->getComponentsInChildren<platform::WorldText>())
        t->color.a = 0, t->hasOutline = false;
    Object& ground = board->createChild("Ground");
    auto& mat = ground.addComponent<platform::Sprite>();
    mat.picture = "ui.panel";
    mat.color = {map.theme.ground.r, map.theme.ground.g, map.theme.ground.b, 255};
    // The margin is 1.2 board units at each side and 1.0 above and below, added before scaling:
    // bounds 10 wide give (10 + 2.4) * 0.4 = 4.96.
    mat.size = {(gx1 - gx0 + 2.4f) * kPreviewScale, (gy1 - gy0 + 2.0f) * kPreviewScale};
    // The ground's middle differs from the track's when scenery reaches further on one side. With
    // a track from 0 to 10 and scenery out to 14, the ground's middle is 7 and it is placed (7 -
    // 5) * 0.4 = 0.8 to the right.
    ground.localPosition = {((gx0 + gx1) * 0.5f - cx) * kPreviewScale,
                            ((gy0 + gy1) * 0.5f - cy) * kPreviewScale, 0};
    // Sorted well below the tiles, so the ground is drawn behind them.
    mat.sortingOrder = MapBuilder::TILE_SORTING_ORDER - 100;
    // The map's guardian waits by the Finish.
    const content::MapTileData& finish = map.tiles.back();
    Object& boss = board->createChild("Boss");
    // The last tile in the map's list counts as the finish. The boss goes through the same shift
    // and scale as the tiles, raised by 0.3 board units.
    boss.localPosition = {(finish.position.x - cx) * kPreviewScale,
                          (finish.position.y - cy + 0.3f) * kPreviewScale, 0};
    auto& bossSprite = boss.addComponent<platform::Sprite>();
    bossSprite.picture = "boss." + std::to_string(map.bossIndex);
    // Comes to 1.5 * 0.4 * 1.6 = 0.96 world units a side, so the boss is drawn 1.6 times larger
    // than the preview's scale alone would make it.
    bossSprite.size = {1.5f * kPreviewScale * 1.6f, 1.5f * kPreviewScale * 1.6f};
    bossSprite.pivot = {0.5f, 0.1f};
    bossSprite.sortingOrder = 100000;
    return board;
}

// The carousel starts with slide 0 in view and the others waiting off to the right.
void PlaceSlides(Object& carousel) {
    // Slides from 1 on all wait at the same offset, one on top of another. Only children already
    // present are placed, so this must run after the last slide is added.
    for (std::size_t i = 0; i < carousel.childCount(); ++i)
        carousel.child(i).localPosition = {
            i == 0 ? 0.0f : SwipeToChangeObjectBehaviour::SLIDE_OFFSET, 0.0f, 0.0f};
}

// Moving the camera shifts what is seen the other way: looking at x = 0.9 shows an object at x = 0
// left of the middle.
Object& Camera(Object& root, float size, Vec2 at, platform::Color background) {
    Object& camera = root.createChild("Main Camera");
    auto& cam = camera.addComponent<platform::Camera>();
    cam.orthographicSize = size;
    cam.background = background;
    camera.localPosition = {at.x, at.y, 0};
    return camera;
}

// Screen positions run downwards from the anchor: anchor y 0 is the top edge and 1 the bottom. The
// title's centre is therefore 46 below the top, and things at the bottom edge have negative
// offsets.
void Title(Object& parent, const std::string& text) {
    auto& o = parent.createChild("Title");
    lk::Rect(o, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 46}, {760, 64});
    lk::Text(o, text, lk::kTitleSize);
}

}  // namespace

// Builds the world part first and the screen over it, because the screen's buttons and bindings
// hold references to the carousel. The content is held by reference too, by the map number's
// binding, so it must outlive the scene.
void BuildChooseMapScene(platform::Scene& scene, const content::GameContent& content) {
    Object& root = scene.root();
    BuildNotificationBox(scene.root());
    Camera(root, 5.0f, {0, -0.2f}, {168, 214, 226, 255});
    Object& maps = root.createChild("Maps");
    // Slides are added in the content's order, so a slide's index is also its map's index. The
    // stage titles, the unlock flags and the map number below all rely on this.
    for (std::size_t i = 0; i < content.maps.size(); ++i)
        maps.addChild(MapPreview(content.maps[i], int(i)));
    PlaceSlides(maps);
    auto& carousel = maps.addComponent<SwipeToChangeObjectBehaviour>();

    Object& canvas = lk::Canvas(root, "Canvas");
    Object& screen = canvas.createChild("Choose Map Screen");
    screen.addComponent<platform::UiRect>().stretch();
    screen.addComponent<platform::Animator>();
    auto& ui = screen.addComponent<UIChooseMapScreenBehaviour>();
    // The curtain takes its time from the screen's own component, so that component has to exist
    // first and the two durations stay equal.
    ui._transition = lk::Curtain(ui.transitionTime);
    ui.lockedStr = Tr(content, "select.locked");
    ui.lockedDescStr = Words(content, content.frontend.mapLockDesc);
    for (const content::MapData& map : content.maps)
        ui.stageTitles.push_back(MapTitle(content, map));
    Title(screen, Tr(content, "select.choose_map"));

    // A veil and a lock over a board that is not open yet.
    Object& veil = screen.createChild("Locked Veil");
    lk::Rect(veil, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {900, 470});
    lk::Image(veil, "ui.panel", {30, 30, 40, 120});
    auto& lockIcon = veil.createChild("Lock");
    lk::Rect(lockIcon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    lk::Image(lockIcon, "icon.lock");
    Object* veilPtr = &veil;
    // Sits on the screen rather than on the veil, so it doesn't depend on the object it switches
    // off.
    screen.addComponent<Binding>().update = [veilPtr, &carousel] {
        const int s = carousel.GetCurrentSlide();
        // The range is checked before the flag is read, so the unlock flags are never indexed
        // outside the campaign's maps. A slide past AVAILABLE_CAMPAIGN_MAP simply counts as
        // locked.
        const bool open =
            s >= 0 && s < AVAILABLE_CAMPAIGN_MAP && profile().map_unlocked[std::size_t(s)];
        // Shown once the board has slid into place.
        const bool show = !open && !carousel.IsSliding();
        // Switches only on a change, not at each update.
        if (veilPtr->activeSelf() != show) veilPtr->setActive(show);
    };

    Object& stage = lk::Panel(screen, "Stage Name", {0.5f, 0.0f}, {0, 118}, {620, 64});
    auto& stageText = stage.createChild("Text");
    stageText.addComponent<platform::UiRect>().stretch(10, 4, 10, 8);
    lk::InkText(stageText, "", lk::kTitleSize - 8);
    // Hangs from the stage name's text, so its place is measured from that text's bottom edge and
    // it moves along with the plate.
    auto& lockText = stageText.createChild("Lock Text");
    lk::Rect(lockText, {0.5f, 1.0f}, {0.5f, 0.0f}, {0, 130}, {760, 44});
    lk::Text(lockText, "", lk::kBodySize);
    auto& number = screen.createChild("Map Number");
    lk::Rect(number, {0.5f, 1.0f}, {0.5f, 0.5f}, {0, -60}, {400, 40});
    lk::Text(number, "", lk::kBodySize);
    // Slides count from 0 and the player reads from 1: slide 0 of 5 maps gives n = 1 and count =
    // 5.
    number.addComponent<platform::TextBinding>().source = [&carousel, &content] {
        return Tr(content, "select.map_n_of",
                  {{"n", std::to_string(carousel.GetCurrentSlide() + 1)},
                   {"count", std::to_string(content.maps.size())}});
    };

    lk::IconButton(screen, "Previous Arrow", "icon.arrow.left", {0.0f, 0.5f}, {90, 20}, 96,
                   [&carousel] { carousel.PreviousSlideButton(); });
    lk::IconButton(screen, "Next Arrow", "icon.arrow.right", {1.0f, 0.5f}, {-90, 20}, 96,
                   [&carousel] { carousel.NextSlideButton(); });
    lk::Button(
        screen, "Back", Tr(content, "menu.back"), {0.0f, 1.0f}, {150, -60}, {240, 76},
        [&ui] { ui.BackButton(); }, lk::kQuiet);
    Object& next = lk::Button(
        screen, "Next", Tr(content, "result.next"), {1.0f, 1.0f}, {-170, -60}, {280, 84},
        [&ui] { ui.NextButton(); }, lk::kButton, lk::kTitleSize);
    next.addComponent<Breathe>().amount = 0.03f;
    // Added to the canvas after the screen, so it lies over everything built above.
    lk::OpeningCurtain(canvas);
}

namespace {

// Above a computer seat's card in free play: its strength, a tap changes it.
void StrengthButton(Object& card, int seat, ChooseCharacterManagerBehaviour& manager,
                    const content::GameContent& content) {
    // The caption of each strength, in the order of AILevel.
    std::array<std::string, AI_LEVEL_COUNT> captions;
    // The captions are translated once here, not at each update. The text key is the level's name
    // in lower case, so a level named "Hard" needs a text "strength.hard"; a new level needs its
    // own text as well. The cast is there because tolower is undefined for negative char values.
    for (int l = 0; l < AI_LEVEL_COUNT; ++l) {
        const std::string name(AILevelName(AILevel(l)));
        std::string key = "strength.";
        for (char ch : name) key += char(std::tolower(static_cast<unsigned char>(ch)));
        captions[std::size_t(l)] =
            Tr(content, "select.cpu_strength", {{"level", Tr(content, key)}});
    }
    // Starts with the Normal caption; the binding below puts in the seat's real level. The
    // negative offset from the card's top edge lifts the button above the card.
    Object& button = lk::Button(
        card, "Strength", captions[std::size_t(AILevel::Normal)], {0.5f, 0.0f}, {0, -38}, {210, 60},
        [&manager, seat] { manager.CycleAILevel(seat); }, lk::kQuiet, lk::kSmallSize + 2);
    auto* caption = button.findChild("Text")->getComponent<platform::UiText>();
    // On the card, which stays on while the button comes and goes.
    card.addComponent<Binding>().update = [&button, &manager, caption, seat, captions] {
        // Both conditions are read at each update, so the button follows a seat that changes
        // between player and computer. In a campaign it stays hidden.
        const bool shown = manager.GetPlayerIsBot(seat) && !setup().isCampaign;
        if (button.activeSelf() != shown) button.setActive(shown);
        // The level is used directly as an index, so it must be below AI_LEVEL_COUNT. The binding
        // keeps its own copy of the captions, as the local array is gone once this function
        // returns.
        const std::string& text = captions[std::size_t(manager.GetAILevel(seat))];
        if (caption->text != text) caption->text = text;
    };
}

// A seat's card at the bottom: its symbol, the chosen character, the name, stamina and Marbles.
void SeatCard(Object& screen, int seat, ChooseCharacterManagerBehaviour& manager,
              const content::GameContent& content) {
    // Seats count from 0 but the object names from 1: seat 0 is "Player 1".
    Object& card = screen.createChild("Player " + std::to_string(seat + 1));
    // Cards stand 320 apart and are 290 wide, which leaves 30 between them: seat 2 is centred at
    // 160 + 640 = 800.
    lk::Rect(card, {0, 1}, {0.5f, 0.5f}, {160.0f + 320.0f * float(seat), -66}, {290, 104});
    lk::Image(card, "ui.panel", lk::kPanel);
    // Serves as the card's store of values: the portrait reads "characterType" from it and the
    // card's colour reads "isReady". Renaming either parameter must be done on both the writing
    // and the reading side.
    auto& animator = card.addComponent<platform::Animator>();
    auto& symbol = card.createChild("Seat");
    lk::Rect(symbol, {0, 0.5f}, {0.5f, 0.5f}, {34, -20}, {38, 38});
    lk::Image(symbol, "seat." + std::to_string(seat));
    auto& portrait = card.createChild("Portrait");
    lk::Rect(portrait, {0, 0.5f}, {0.5f, 0.5f}, {34, 20}, {52, 52});
    lk::Image(portrait, "");
    auto& binding = portrait.addComponent<PortraitBinding>();
    binding.source = &animator;
    auto* image = portrait.getComponent<platform::UiImage>();
    // Besides naming the picture, this sets the image's alpha. A negative type means no character
    // is chosen, so the image turns invisible; type 2 shows "character.2" at full alpha.
    binding.picture = [&animator, image] {
        const int type = animator.getInteger("characterType");
        image->color.a = type >= 0 ? 255 : 0;
        return type >= 0 ? "character." + std::to_string(type) : std::string("");
    };
    auto& name = card.createChild("Name");
    lk::Rect(name, {0, 0}, {0, 0}, {66, 8}, {210, 36});
    // The dash stands in the name, health and point texts until a real value is written.
    lk::InkText(name, "-", lk::kSmallSize + 2).align = platform::TextAlign::Left;
    auto& heart = card.createChild("Heart");
    lk::Rect(heart, {0, 1}, {0, 1}, {66, -10}, {30, 30});
    lk::Image(heart, "icon.heart");
    auto& health = card.createChild("Health");
    lk::Rect(health, {0, 1}, {0, 1}, {98, -8}, {56, 36});
    lk::InkText(health, "-", lk::kBodySize);
    auto& marble = card.createChild("Marble");
    lk::Rect(marble, {0, 1}, {0, 1}, {160, -10}, {30, 30});
    lk::Image(marble, "icon.marble");
    auto& point = card.createChild("Point");
    lk::Rect(point, {0, 1}, {0, 1}, {192, -8}, {56, 36});
    lk::InkText(point, "-", lk::kBodySize);
    auto& cards = card.createChild("CardsCount");
    lk::Rect(cards, {1, 1}, {1, 1}, {-8, -10}, {60, 26});
    // A ready seat's card lights up.
    auto* plate = card.getComponent<platform::UiImage>();
    // Sets the colour both ways, so a seat that is no longer ready goes back to the plain panel.
    // StrengthButton puts a second Binding on this same card; the two work side by side, each with
    // its own update.
    card.addComponent<Binding>().update = [&animator, plate] {
        plate->color =
            animator.getBool("isReady") ? platform::Color{255, 236, 160, 255} : lk::kPanel;
    };
    StrengthButton(card, seat, manager, content);
}

// Builds the upgrade panel hidden and returns it, so that the caller can wire the button that
// opens it and move it to the front. Close hides it directly, while OK only passes the tap to the
// screen's component.
Object& UpgradePanel(Object& screen, UIChooseCharacterScreenBehaviour& ui,
                     const content::GameContent& content) {
    Object& panel = screen.createChild("Upgrade Panel");
    lk::Dim(panel);
    Object& plate = lk::Panel(panel, "BackPlate", {0.5f, 0.5f}, {0, 0}, {960, 560});
    plate.addComponent<SlideIn>().from = {0, 60};
    auto& money = plate.createChild("Current Money Text");
    lk::Rect(money, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 50}, {600, 50});
    // The rect is added first and object() leads back to the new child, so the text lands on the
    // same object as its rect. The chain leaves no name for the child, which is why it is looked
    // up again below to be stretched.
    lk::InkText(money.createChild("Text").addComponent<platform::UiRect>().object(), "",
                lk::kTitleSize - 8);
    money.findChild("Text")->getComponent<platform::UiRect>()->stretch();
    // Side 0 is the current level on the left and side 1 the next on the right. Their centres are
    // 460 apart and each is 420 wide, so 40 stays free between them.
    for (int side = 0; side < 2; ++side) {
        auto& o = plate.createChild(side == 0 ? "Previous Level Text" : "Next Level Text");
        lk::Rect(o, {0.5f, 0.0f}, {0.5f, 0.0f}, {side == 0 ? -230.0f : 230.0f, 96}, {420, 280});
        lk::Image(
            o, "ui.panel",
            side == 0 ? platform::Color{236, 228, 212, 255} : platform::Color{255, 236, 170, 255});
        lk::InkText(o, "", lk::kSmallSize + 2);
    }
    Object& ok = lk::Button(plate, "OK Button", "", {0.5f, 1.0f}, {120, -70}, {420, 96},
                            [&ui] { ui.UpgradeButton(); });
    // The caption carries its own small line; drawn larger as a whole so both lines read. It
    // grows about the button's middle, so it stays on the button.
    constexpr float kCaptionScale = 2.2f;
    Object& caption = *ok.findChild("Text");
    // The size is divided by the scale so that the enlarged caption measures 404 by 82 and fits
    // the 420 by 96 button. Unscaled it is about 184 by 37, and the font size 12 set below is
    // drawn like 26.4. Change the scale only through kCaptionScale, so that the box follows.
    caption.getComponent<platform::UiRect>()->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -3},
                                                    {404 / kCaptionScale, 82 / kCaptionScale});
    caption.localScale = {kCaptionScale, kCaptionScale};
    caption.getComponent<platform::UiText>()->fontSize = 12;
    Object* panelPtr = &panel;
    lk::Button(
        plate, "Close Button", Tr(content, "menu.close"), {0.5f, 1.0f}, {-250, -70}, {220, 80},
        [panelPtr] { panelPtr->setActive(false); }, lk::kQuiet);
    // Hidden from the start; the screen's Upgrade button turns it on.
    panel.setActive(false);
    return panel;
}

}  // namespace

// Follows the same plan as the map scene: the world's slides first, then the manager, then the
// screen whose buttons and cards refer to both.
void BuildChooseCharacterScene(platform::Scene& scene, const content::GameContent& content) {
    Object& root = scene.root();
    BuildNotificationBox(scene.root());
    // The character in view stands left of the middle, the description to its right.
    Camera(root, 1.0f, {0.9f, 0.28f}, {150, 200, 120, 255});
    Object& characters = root.createChild("Characters");
    // One list feeds both the slides and the manager, so slide i shows the manager's choice i.
    // Filtering or sorting only one of them would let a player pick a character other than the one
    // in view.
    std::vector<CharacterChoice> templates = CharacterChoices(content);
    for (const CharacterChoice& c : templates) characters.addChild(c.characterTemplate());
    PlaceSlides(characters);
    auto& carousel = characters.addComponent<SwipeToChangeObjectBehaviour>();
    // A little stage under the character.
    Object& stage = root.createChild("Stage");
    // Stands at the world's origin, where the slide in view rests, and doesn't move with the
    // carousel. Its low sorting order keeps it behind the character.
    auto& disc = stage.addComponent<platform::Sprite>();
    disc.picture = "fx.dot";
    disc.color = {60, 110, 50, 160};
    disc.size = {1.1f, 0.24f};
    disc.sortingOrder = -1000;

    Object& managerObject = root.createChild("Choose Character Manager");
    auto& manager = managerObject.addComponent<ChooseCharacterManagerBehaviour>();
    manager._characterTemplates = templates;
    managerObject.addComponent<ChooseCharacterController>();

    Object& canvas = lk::Canvas(root, "Canvas");
    Object& screen = canvas.createChild("Choose Character Screen");
    screen.addComponent<platform::UiRect>().stretch();
    auto& ui = screen.addComponent<UIChooseCharacterScreenBehaviour>();
    ui._transition = lk::Curtain(ui.transitionTime);
    ui.lockedStr = Tr(content, "select.locked");
    ui.upgradeNotAvailableStr = Tr(content, "result.not_available");
    ui.descStr = Tr(content, "select.character_desc");
    ui.levelStr = Tr(content, "result.level");
    ui.fromStr = Tr(content, "result.from");
    ui.upgradeToStr = Tr(content, "result.upgrade_to");
    ui.upgradeForStr = Tr(content, "result.upgrade_for");
    ui.priceStr = Tr(content, "common.price");
    ui.readyStr = Tr(content, "select.ready");
    ui.startStr = Tr(content, "select.start");
    ui.nextPlayerStr = Tr(content, "select.next_player");
    ui.chooseForStr = Tr(content, "select.choose_for");
    // Runs over the screen's slots, so the content must provide at least as many lock descriptions
    // as there are slots.
    for (std::size_t t = 0; t < ui.lockedDescStr.size(); ++t)
        ui.lockedDescStr[t] = Words(content, content.frontend.characterLockDesc[t]);
    Title(screen, Tr(content, "select.choose_character"));

    auto& name = screen.createChild("Name");
    lk::Rect(name, {0.0f, 0.0f}, {0.5f, 0.5f}, {330, 130}, {440, 70});
    lk::Text(name, "", lk::kHeroSize - 20);
    Object& box = lk::Panel(screen, "Desc Box", {0.0f, 0.0f}, {920, 268}, {660, 300});
    box.addComponent<SlideIn>().from = {80, 0};
    auto& desc = box.createChild("Desc");
    desc.addComponent<platform::UiRect>().stretch(28, 22, 28, 22);
    lk::InkText(desc, "", lk::kSmallSize + 2).align = platform::TextAlign::Left;

    lk::IconButton(screen, "Previous Arrow", "icon.arrow.left", {0.0f, 0.0f}, {90, 330}, 88,
                   [&carousel] { carousel.PreviousSlideButton(); });
    lk::IconButton(screen, "Next Arrow", "icon.arrow.right", {0.0f, 0.0f}, {570, 330}, 88,
                   [&carousel] { carousel.NextSlideButton(); });
    // The arrows only work while the carousel takes swipes.
    for (const char* arrow : {"Previous Arrow", "Next Arrow"}) {
        auto* button = screen.findChild(arrow)->getComponent<platform::UiButton>();
        // The button's pointer is copied into the binding because the variable ends with each pass
        // of the loop; the carousel is shared by both arrows.
        screen.findChild(arrow)->addComponent<Binding>().update = [button, &carousel] {
            button->interactable = carousel.GetEnabled();
        };
    }

    // Takes its caption from ui.readyStr, so the texts above must be set before this line.
    Object& ready = lk::Button(
        screen, "Ready", ui.readyStr, {0.0f, 0.0f}, {860, 478}, {340, 92},
        [&ui] { ui.ReadyButton(); }, lk::kButton, lk::kTitleSize);
    ready.addComponent<Breathe>().amount = 0.025f;
    // The first Enter picks the character shown, rather than going Back.
    ready.getComponent<platform::UiButton>()->firstFocus = true;
    // A child of the button's caption, so the unlock rule keeps its place just under the button's
    // text.
    auto& lock = ready.findChild("Text")->createChild("Lock Text");
    // Two lines: the unlock rules name the characters to win with.
    lk::Rect(lock, {0.5f, 1.0f}, {0.5f, 0.0f}, {0, 12}, {600, 56});
    lk::Text(lock, "", lk::kSmallSize);
    // Built before the Upgrade button, which needs its address, and before the seat cards, which
    // would then cover it. That is why it is moved to the end of the screen further down.
    Object& upgradePanel = UpgradePanel(screen, ui, content);
    // Remains valid after that move, since the same object is detached and added back.
    Object* upgradePtr = &upgradePanel;
    lk::Button(
        screen, "Upgrade", Tr(content, "select.upgrade"), {0.0f, 0.0f}, {1140, 478}, {180, 92},
        [upgradePtr] { upgradePtr->setActive(true); }, lk::kQuiet);
    lk::Button(
        screen, "Back", Tr(content, "menu.back"), {0.0f, 0.0f}, {100, 46}, {160, 64},
        [&ui] { ui.BackButton(); }, lk::kQuiet);
    for (int seat = 0; seat < MAX_PLAYER; ++seat) SeatCard(screen, seat, manager, content);
    // The upgrade panel lies over everything else of the screen.
    screen.addChild(screen.detachChild(upgradePanel));
    // Comes after the panel's move and goes on the canvas, not the screen, so it covers the
    // upgrade panel's layer too.
    lk::OpeningCurtain(canvas);
}

}  // namespace mt::scenes
