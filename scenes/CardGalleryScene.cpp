/*
 * Builds the card gallery: a grid of faces on the left, one card's detail on the right and a
 * button back. Each card type in the content first becomes a record in the behaviour's list, and
 * the grid is then made from that list, so the records have to come first. A record's index in the
 * list is the one number shared by its grid place, its click and the gold plate, which follows the
 * behaviour's shownCard.
 */
#include "scenes/CardGalleryScene.h"

#include <string>

#include "cards/CardBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/UICardGalleryBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/UiButton.h"
#include "scenes/Binding.h"
#include "scenes/CardPanels.h"
#include "scenes/CardTemplates.h"
#include "scenes/FrontendLook.h"
#include "scenes/NotificationBox.h"
#include "scenes/Texts.h"

namespace mt::scenes {

using platform::Object;
using platform::Vec2;
namespace lk = look;

namespace {

constexpr int kColumns = 7;
constexpr float kCardWidth = 80.0f;
constexpr float kCardHeight = 112.0f;
constexpr float kStepX = 92.0f;
constexpr float kStepY = 126.0f;

// Centre of the i-th place, filled row by row from the panel's top left. Card 8 falls in column 1,
// row 1, at (144, 236). The panel is 470 high and a fourth row would be centred at 488, so it has
// room for three rows, 21 cards.
Vec2 GridPlace(int i) {
    const int column = i % kColumns;
    const int row = i / kColumns;
    return {52.0f + kStepX * float(column), 110.0f + kStepY * float(row)};
}

// The detail view: the face large, the names, whose special it is and what the moves do.
void BuildDetail(Object& gallery) {
    Object& detail = lk::Panel(gallery, "CardDetail", {1.0f, 0.54f}, {-300, 0}, {540, 590});
    Object& mask = detail.createChild("Mask");
    mask.addComponent<platform::UiRect>().stretch(20, 16, 20, 16);
    Object& scroll = mask.createChild("Scroll");
    scroll.addComponent<platform::UiRect>().stretch();
    // The face starts on the empty place and the texts below start blank; nothing in this function
    // fills them.
    CardFace(scroll, "Card UI", {0.0f, 0.0f}, {90, 130}, {176, 246});
    Object& name = scroll.createChild("Card Name");
    lk::Rect(name, {0.0f, 0.0f}, {0.0f, 0.0f}, {196, 24}, {300, 110});
    lk::InkText(name, "", lk::kBodySize).align = platform::TextAlign::Left;
    Object& owner = scroll.createChild("Card Owner");
    lk::Rect(owner, {0.0f, 0.0f}, {0.0f, 0.0f}, {196, 150}, {300, 64});
    auto& ownerText = lk::Text(owner, "", lk::kSmallSize, {170, 90, 30, 255});
    ownerText.hasOutline = false;
    ownerText.align = platform::TextAlign::Left;
    Object& desc = scroll.createChild("Card Desc");
    lk::Rect(desc, {0.0f, 0.0f}, {0.0f, 0.0f}, {0, 282}, {500, 230});
    lk::InkText(desc, "", lk::kSmallSize + 2).align = platform::TextAlign::Left;
}

}  // namespace

void BuildCardGalleryScene(platform::Scene& scene, const content::GameContent& content) {
    BuildNotificationBox(scene.root(), content);
    Object& canvas = lk::Canvas(scene.root(), "Canvas");
    lk::Backdrop(canvas);
    Object& gallery = canvas.createChild("Card Gallery");
    gallery.addComponent<platform::UiRect>().stretch();
    auto& behaviour = gallery.addComponent<UICardGalleryBehaviour>();
    behaviour.onlyForStr = Tr(content, "gallery.special_for");
    behaviour.anyoneStr = Tr(content, "gallery.special_anyone");
    behaviour.noSpecialStr = Tr(content, "gallery.no_special");

    // One record per card type, never in any match: what the faces and texts are read from.
    Object& records = scene.root().createChild("Card Records");
    for (const content::CardTypeData& type : content.cards.types) {
        Object& r = records.createChild("Card " + std::to_string(type.cardType));
        CardTemplates::FillRecord(r.addComponent<CardBehaviour>(), content, type);
        // The index here is the type's position in the content, which need not equal its cardType.
        behaviour.cardList.push_back(r.getComponent<CardBehaviour>());
    }
    // The records only hold data to read. The list keeps plain pointers to them, so they must stay
    // in the scene as long as the gallery uses them.
    records.setActive(false);

    auto& title = gallery.createChild("Title");
    lk::Rect(title, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 48}, {900, 70});
    lk::Text(title, Tr(content, "menu.card_gallery"), lk::kTitleSize);

    Object& grid = lk::Panel(gallery, "Cards", {0.0f, 0.54f}, {370, -60}, {680, 470});
    auto& prompt = grid.createChild("Prompt");
    lk::Rect(prompt, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 26}, {640, 36});
    lk::InkText(prompt, Tr(content, "gallery.tap_a_card"), lk::kSmallSize);
    // The chosen card stands on a gold plate.
    Object& plate = grid.createChild("Selection");
    // At 90 by 122 the plate shows 5 units of gold on each side of an 80 by 112 card.
    auto& plateRect =
        lk::Rect(plate, {0.0f, 0.0f}, {0.5f, 0.5f}, GridPlace(0), {kStepX - 2, kStepY - 4});
    lk::Image(plate, "ui.panel", lk::kGold);
    UICardGalleryBehaviour* owner = &behaviour;
    // Before a card is chosen shownCard may be negative, and the plate then waits on the first
    // place. The captured rectangle belongs to the same object as the binding.
    plate.addComponent<Binding>().update = [owner, &plateRect] {
        plateRect.anchoredPosition = GridPlace(owner->shownCard < 0 ? 0 : owner->shownCard);
    };
    for (int i = 0; i < int(behaviour.cardList.size()); ++i) {
        Object& face = CardFace(grid, "Card Button " + std::to_string(i + 1), {0.0f, 0.0f},
                                GridPlace(i), {kCardWidth, kCardHeight});
        // CardFace leaves a new place at type -1, no card, so the type is set from the record
        // here.
        face.getComponent<platform::Animator>()->setInteger("cardType",
                                                            behaviour.cardList[i]->GetCardType());
        face.addComponent<platform::UiButton>().onClick = [owner, i] { owner->ShowCardDetail(i); };
    }
    BuildDetail(gallery);
    lk::Button(
        canvas, "Back Button", Tr(content, "menu.back"), {0.0f, 1.0f}, {130, -50}, {200, 72},
        [owner] { owner->BackToMenu(); }, lk::kQuiet);
    lk::OpeningCurtain(canvas);
}

void RegisterCardGalleryScene(platform::Engine& engine, const content::GameContent& content) {
    // The builder can run after this function has returned, so it captures a pointer to the
    // content by value.
    const content::GameContent* c = &content;
    engine.registerScene(std::string(SceneNames::CARD_GALLERY),
                         [c](platform::Scene& s) { BuildCardGalleryScene(s, *c); });
}

}  // namespace mt::scenes
