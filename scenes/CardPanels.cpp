#include "scenes/CardPanels.h"

#include <memory>
#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/PanelChooseCardBehaviour.h"
#include "cards/PanelDeckDetailBehaviour.h"
#include "cards/PanelSelectTargetBehaviour.h"
#include "cards/PanelUseCardAIController.h"
#include "cards/PanelUseCardBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "core/GameConstants.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/StateToggle.h"
#include "platform/TextBinding.h"
#include "presentation/CardTableBehaviour.h"
#include "scenes/AnimatorTint.h"
#include "scenes/CardFaceBinding.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/PortraitBinding.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::UiRect;
using platform::Vec2;

namespace {

using Op = platform::AnimatorCondition::Op;

// Cards keep the proportions of their pictures (100 x 140).
constexpr float kCardAspect = 1.4f;

// A width of 100 gives a height of 140, and 210 gives 294, so callers choose only the width.
Vec2 CardSize(float width) {
    return {width, width * kCardAspect};
}

// A panel at the bottom of the screen, hidden until its phase asks for it.
Object& BottomPanel(Object& canvas, const std::string& name, Vec2 size) {
    Object& p = Child(canvas, name);
    // The pieces' labels keep out of it while it is up.
    Rect(p, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -12}, size).keepsLabelsOut = true;
    p.addComponent<PanelBehaviour>().panelName = name;
    Image(p, "ui.panel", look::kPanel);
    p.setActive(false);
    return p;
}

// A short caption in ink.
Object& Caption(Object& parent, const std::string& name, const std::string& text, Vec2 anchor,
                Vec2 pos, Vec2 size, int fontSize = look::kSmallSize) {
    Object& o = Child(parent, name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, size);
    InkText(o, text, fontSize);
    return o;
}

// A seat's portrait that follows the piece sitting in it.
Object& SeatPortrait(Object& parent, const std::string& name, int seat, Vec2 anchor, Vec2 pos,
                     float size) {
    Object& o = Child(parent, name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, {size, size});
    Image(o, "character." + std::to_string(seat));
    CharacterManagerBehaviour* seats = nullptr;
    Object* self = &o;
    // The picture is asked for anew because the piece in a seat, and so its character type, can
    // change. The seat manager is looked up on the first call, not while building, when it may not
    // exist yet; the closure then keeps it. Until it is found, the seat number stands in for the
    // type. The pointer to the object is good for as long as the binding, which sits on that same
    // object.
    o.addComponent<PortraitBinding>().picture = [self, seats, seat]() mutable -> std::string {
        if (!seats) seats = self->scene()->findComponent<CharacterManagerBehaviour>();
        if (!seats) return "character." + std::to_string(seat);
        return "character." + std::to_string(seats->GetCharacter(seat).GetCharacterType());
    };
    return o;
}

// A card slot of a hand: a face that is also a button, with a cost tag under it.
Object& HandSlot(Object& parent, int index, Vec2 pos, float width, std::function<void()> onClick,
                 bool withCost) {
    // The position is the slot's centre, measured from the middle of the parent's left edge. The
    // result is an ordinary card face, so its animator takes the same values as any other card
    // place.
    Object& slot =
        CardFace(parent, "Slot " + std::to_string(index + 1), {0, 0.5f}, pos, CardSize(width));
    slot.addComponent<platform::UiButton>().onClick = std::move(onClick);
    if (withCost) {
        // The panel writes the cost and whether the seat can pay it; the tag shows both.
        Object& cost = Child(slot, "Cost");
        // The tag's centre lies 6 above the slot's lower edge and the tag is 30 high, so it hangs
        // 9 below the card.
        Rect(cost, {0.5f, 1.0f}, {0.5f, 0.5f}, {0, -6}, {width * 0.78f, 30});
        Image(cost, "ui.panel", platform::Color{255, 255, 255, 255});
        auto& tint = cost.addComponent<AnimatorTint>();
        // This is the slot's own animator, added by CardFace, so the colour and the card picture
        // are driven from one place. A caller that wants the tag to change colour sets
        // "affordable" there.
        tint.source = slot.getComponent<platform::Animator>();
        tint.parameter = "affordable";
        tint.whenTrue = {170, 235, 150, 255};
        tint.whenFalse = {205, 195, 185, 255};
        Object& marble = Child(cost, "Marble");
        Rect(marble, {0, 0.5f}, {0, 0.5f}, {4, 0}, {22, 22});
        Image(marble, "icon.marble");
        Object& text = Child(cost, "Cost Text");
        // The text starts at 28, past the marble that ends at 26, and stops 4 short of the tag's
        // right edge. For a slot 112 wide the tag is about 87 wide and the text about 55.
        Rect(text, {0, 0.5f}, {0, 0.5f}, {28, 0}, {width * 0.78f - 32, 28});
        InkText(text, "", look::kSmallSize).align = platform::TextAlign::Left;
    }
    return slot;
}

// The detail view of one card, above the hand.
void BuildCardDetail(Object& panel, PanelUseCardBehaviour& owner) {
    Object& detail = Child(panel, "CardDetail");
    // With larger text the detail widens (to 1040 at 150 %), the most for the moves' buttons,
    // whose captions are a card's name and price.
    const float grow = TextGrowth(panel);
    Rect(detail, {0.5f, 0.0f}, {0.5f, 1.0f}, {0, -10}, {960 + 160 * grow, 340}).keepsLabelsOut =
        true;
    Image(detail, "ui.panel", look::kPanel).blocksPointer = true;
    auto* o = &owner;

    Object& mask = Child(detail, "Mask");
    mask.addComponent<UiRect>().stretch(0, 0, 250 + 100 * grow, 0);
    Object& scroll = Child(mask, "Scroll");
    scroll.addComponent<UiRect>().stretch();
    CardFace(scroll, "Card UI", {0, 0.5f}, {128, 0}, CardSize(210));
    Object& name = Child(scroll, "Card Name");
    Rect(name, {0, 0}, {0, 0}, {256, 22}, {440 + 60 * grow, 44});
    InkText(name, "", look::kBodySize).align = platform::TextAlign::Left;
    Object& desc = Child(scroll, "Card Desc");
    Rect(desc, {0, 0}, {0, 0}, {256, 74}, {440 + 60 * grow, 240});
    InkText(desc, "", look::kSmallSize).align = platform::TextAlign::Left;

    // Who is looking: portrait, name and Marbles.
    Object& playerMask = Child(detail, "Player Mask");
    Rect(playerMask, {1, 0}, {0.5f, 0.5f}, {-194 - 40 * grow, 52}, {64, 64});
    Object& portrait = Child(playerMask, "Player UI");
    portrait.addComponent<UiRect>().stretch();
    Image(portrait, "character.0");
    portrait.addComponent<platform::Animator>();
    portrait.addComponent<PortraitBinding>();
    Object& playerName = Child(detail, "Player Name");
    Rect(playerName, {1, 0}, {0, 0.5f}, {-156 - 40 * grow, 38}, {150 + 40 * grow, 30});
    InkText(playerName, "", look::kSmallSize).align = platform::TextAlign::Left;
    Object& marbles = Child(detail, "Player Marbles");
    Rect(marbles, {1, 0}, {0, 0.5f}, {-156 - 40 * grow, 68}, {150 + 40 * grow, 30});
    InkText(marbles, "", look::kSmallSize).align = platform::TextAlign::Left;

    const Vec2 moveSize{220 + 80 * grow, 92};
    const float moveX = -125 - 40 * grow;
    Object& useCard = Button(detail, "Use Card Button", "", {1, 1}, {moveX, -184}, moveSize,
                             [o] { o->UseCardButton(); });
    useCard.findChild("Text")->getComponent<platform::UiText>()->fontSize = look::kSmallSize + 2;
    Object& useSpecial = Button(detail, "Use Special Button", "", {1, 1}, {moveX, -74}, moveSize,
                                [o] { o->UseSpecialButton(); });
    useSpecial.getComponent<platform::UiImage>()->color = platform::Color{255, 150, 70, 255};
    useSpecial.findChild("Text")->getComponent<platform::UiText>()->fontSize = look::kSmallSize + 2;
    Object& hide = Button(detail, "Hide Detail Button", "X", {1, 0}, {-8, 8}, {64, 64},
                          [o] { o->HideDetailButton(); });
    hide.getComponent<platform::UiImage>()->color = platform::Color{235, 110, 95, 255};
    KeyHint(useCard, 'u');
    KeyHint(useSpecial, 's');
    KeyHint(hide, 'x');
    // The close button is too small for its cross and a key cap side by side: the cap sits on
    // its corner, half outside. (The cap is placed again only when its label changes, which a
    // key without a pad button of its own never does.)
    UiRect& cap = *hide.findChild("Key Hint")->getComponent<UiRect>();
    cap.place({1, 0}, {0.5f, 0.5f}, {-4, 4}, {28, 28});
    // It reaches past the view's edge, and the labels keep out of it there too.
    hide.getComponent<UiRect>()->keepsLabelsOut = true;
    cap.keepsLabelsOut = true;
    // The moves' captions (a card's name, its price, who may use it) keep clear of the key
    // badge in the corner.
    for (Object* b : {&useCard, &useSpecial})
        b->findChild("Text")->getComponent<UiRect>()->stretch(8, 6, 36, 6);
}

// The button that opens the deck's detail: the last card used and how many are left.
void BuildDeckButton(Object& panel, Object& canvas, const content::GameContent& content) {
    Object* target = &canvas;
    Object& deck = Child(panel, "Deck Detail Button");
    Rect(deck, {0, 0.5f}, {0.5f, 0.5f}, {78, 0}, {124, 184});
    Image(deck, "ui.button", platform::Color{150, 190, 240, 255});
    deck.addComponent<platform::UiButton>().onClick = [target] {
        if (Object* p = target->findChild("Deck Detail Panel")) p->setActive(true);
    };
    KeyHint(deck, 'd');
    Object& label = Child(deck, "Label");
    Rect(label, {0.5f, 0}, {0.5f, 0.5f}, {0, 18}, {120, 24});
    Text(label, Tr(content, "cards.deck"), 18);
    CardFace(deck, "Last Card UI", {0.5f, 0}, {0, 86}, CardSize(74));
    Object& count = Child(deck, "Available Card Text");
    Rect(count, {0.5f, 1}, {0.5f, 0.5f}, {0, -22}, {110, 28});
    Text(count, "", look::kSmallSize);
}

}  // namespace

// Makes a card place centred on the given position. The image and the animator are added before
// CardFaceBinding because the binding looks both of them up when it is created. Callers change the
// card through the animator's "cardType" and "isVisible"; a picture written straight to the image
// would be replaced by the binding.
Object& CardFace(Object& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Object& o = Child(parent, name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, size);
    Image(o, art::NoCardUsedPicture());
    auto& animator = o.addComponent<platform::Animator>();
    animator.setGraph(CardFaceBinding::Graph());
    // Until told otherwise a place is empty.
    animator.setInteger("cardType", -1);
    // Both values are needed for an empty place: with "isVisible" false the card back would show,
    // whatever the type.
    animator.setBool("isVisible", true);
    o.addComponent<CardFaceBinding>();
    return o;
}

platform::Template ShowCardTemplate() {
    return [] {
        auto o = std::make_unique<Object>("Show Card");
        // Below the seat cards, so the title never covers them.
        Rect(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {440, 360});
        // The root's "isUseSpecial" lights the glow; "isExclusive" brings the character in.
        platform::AnimatorGraph g;
        g.states = {
            {"plain", 1.0f, true, {}}, {"special", 1.0f, true, {}}, {"exclusive", 1.0f, true, {}}};
        g.transitions = {{"plain", "exclusive", {{"isExclusive", Op::Greater, 0.5f}}, false},
                         {"special", "exclusive", {{"isExclusive", Op::Greater, 0.5f}}, false},
                         {"plain", "special", {{"isUseSpecial", Op::Greater, 0.5f}}, false}};
        auto& root = o->addComponent<platform::Animator>();
        root.setGraph(g);
        Object& glow = Child(*o, "Glow");
        Rect(glow, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {400, 400});
        Image(glow, art::SpecialGlowPicture());
        // The card and its title are read while the board waits: labels keep out of them.
        CardFace(*o, "Card UI", {0.5f, 0.5f}, {0, 10}, CardSize(190))
            .getComponent<UiRect>()
            ->keepsLabelsOut = true;
        Object& title = Child(*o, "Title Text");
        Rect(title, {0.5f, 0.0f}, {0.5f, 1.0f}, {0, 4}, {640, 84}).keepsLabelsOut = true;
        Text(title, "", look::kBodySize);
        // The character cheers beside its own card's special move; labels keep out of it too.
        Object& player = Child(*o, "Player UI");
        Rect(player, {0.0f, 1.0f}, {0.5f, 0.5f}, {10, -80}, {160, 160}).keepsLabelsOut = true;
        Image(player, "character.0");
        CharacterTemplates::AddPieceAnimator(player);
        player.addComponent<PortraitBinding>();
        auto& toggle = o->addComponent<platform::StateToggle>();
        toggle.animator = &root;
        toggle.rules = {{&glow, {"special", "exclusive"}}, {&player, {"exclusive"}}};
        glow.setActive(false);
        player.setActive(false);
        return o;
    };
}

void BuildUseCardPanel(Object& canvas, const content::GameContent& content) {
    Object& p = BottomPanel(canvas, "Use Card Panel", {1240, 206});
    platform::AnimatorGraph g;
    g.states = {{"hand", 1.0f, true, {}}, {"detail", 1.0f, true, {}}};
    g.transitions = {{"hand", "detail", {{"showDetail", Op::Greater, 0.5f}}, false},
                     {"detail", "hand", {{"showDetail", Op::Less, 0.5f}}, false}};
    auto& animator = p.addComponent<platform::Animator>();
    animator.setGraph(g);
    auto& panel = p.addComponent<PanelUseCardBehaviour>();
    // The cost line under a move's name, readable on these buttons.
    panel.costTextSize = 16;
    p.addComponent<PanelUseCardAIController>();
    auto* owner = &panel;

    BuildDeckButton(p, canvas, content);
    Object& hand = Child(p, "Cards UI");
    Rect(hand, {0, 0.5f}, {0, 0.5f}, {160, 0}, {500, 190});
    for (int i = 0; i < MAX_CARD_SLOT; ++i) {
        KeyHint(HandSlot(
                    hand, i, {62.0f + 124.0f * float(i), -6}, 112,
                    [owner, i] { owner->CheckCardDetailButton(i); }, true),
                char('1' + i));
    }
    // A line over the hand that says what the hand can do now.
    Object& hint = Child(p, "Hand Hint");
    // Room for a larger text size to take a third line.
    Rect(hint, {0, 0}, {0, 0.5f}, {166, 100}, {500, 96});
    Text(hint, "", look::kSmallSize + 4);
    Object* panelObject = &p;
    PhaseUseCardBehaviour* phase = nullptr;
    CharacterManagerBehaviour* seats = nullptr;
    const content::GameContent* c = &content;
    hint.addComponent<platform::TextBinding>().source = [panelObject, phase, seats,
                                                         c]() mutable -> std::string {
        if (!phase) phase = panelObject->scene()->findComponent<PhaseUseCardBehaviour>();
        if (!seats) seats = panelObject->scene()->findComponent<CharacterManagerBehaviour>();
        if (!phase || !seats) return "";
        const int seat = seats->GetCurrentPlayer();
        if (!PanelBehaviour::userCanInput())
            return Tr(*c, "cards.thinking", {{"name", setup().playerName[std::size_t(seat)]}});
        const platform::Object* hand = seats->GetCharacter(seat).GetCards();
        // Said the same on the first turn and after the hand was used up.
        if (!hand || hand->childCount() == 0) return Tr(*c, "cards.no_cards");
        if (!phase->GetCanUseCard()) return Tr(*c, "cards.one_a_turn");
        return "";
    };

    // Space presses "Roll!" and, held on, sweeps the meter that opens. The captions of these
    // three keep below their key's badge, so a larger text size never runs under it.
    Object& roll = KeyHint(Button(p, "Roll Dice Button", Tr(content, "cards.roll"), {1, 0.5f},
                                  {-330, 0}, {260, 120}, [owner] { owner->RollDiceButton(); }),
                           ' ');
    roll.findChild("Text")->getComponent<platform::UiText>()->fontSize = look::kTitleSize;
    roll.findChild("Text")->getComponent<platform::UiRect>()->stretch(8, 34, 8, 6);
    Object* pauseTarget = &canvas;
    KeyHint(Button(p, "Pause Button", Tr(content, "cards.pause"), {1, 0.5f}, {-104, -46}, {168, 76},
                   [pauseTarget] {
                       if (Object* pause = pauseTarget->findChild("Pause Panel"))
                           pause->setActive(true);
                   }),
            'p')
        .findChild("Text")
        ->getComponent<platform::UiRect>()
        ->stretch(6, 30, 6, 4);
    Object& speed = Button(p, "Game Speed Button", "x2", {1, 0.5f}, {-104, 46}, {168, 76},
                           [owner] { owner->ChangeGameSpeedButton(); });
    speed.findChild("Text")->addComponent<platform::TextBinding>().source = [c] {
        return Tr(*c, "cards.speed",
                  {{"n", std::to_string(GameplaySpeedController::GetGameSpeed())}});
    };
    speed.findChild("Text")->getComponent<platform::UiText>()->fontSize = look::kSmallSize;
    speed.findChild("Text")->getComponent<platform::UiRect>()->stretch(4, 6, 34, 6);
    KeyHint(speed, 'f');

    BuildCardDetail(p, panel);
    auto& toggle = p.addComponent<platform::StateToggle>();
    toggle.animator = &animator;
    toggle.rules = {{p.findChild("CardDetail"), {"detail"}}};
}

void BuildSelectTargetPanel(Object& canvas, const content::GameContent& content) {
    Object& p = BottomPanel(canvas, "Select Target Panel", {1120, 210});
    auto& panel = p.addComponent<PanelSelectTargetBehaviour>();
    auto* owner = &panel;
    CardFace(p, "Card UI", {0, 0.5f}, {78, 0}, CardSize(112));
    Caption(p, "Title", Tr(content, "cards.pick_rival"), {0.5f, 0}, {70, 26}, {800, 36},
            look::kBodySize);
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        Object& b = Button(p, "Target Player " + std::to_string(seat + 1), "", {0, 1},
                           {266.0f + 232.0f * float(seat), -76}, {216, 112},
                           [owner, seat] { owner->SetTargetButton(seat); });
        KeyHint(b, char('1' + seat));
        b.addComponent<platform::Animator>();
        b.findChild("Text")->setActive(false);
        Object& symbol = Child(b, "Seat");
        Rect(symbol, {0, 0.5f}, {0.5f, 0.5f}, {30, -22}, {34, 34});
        Image(symbol, "seat." + std::to_string(seat));
        SeatPortrait(b, "Portrait", seat, {0, 0.5f}, {44, 14}, 60);
        Object& name = Child(b, "Name");
        // Beside the key's badge in the top corner, never under it.
        Rect(name, {0, 0.5f}, {0, 0.5f}, {82, 0}, {98, 80});
        Text(name, "", look::kSmallSize).align = platform::TextAlign::Left;
        // Where each seat stands, so a swap or a slide can be aimed at the one that matters.
        Object* button = &b;
        CharacterManagerBehaviour* seats = nullptr;
        name.addComponent<platform::TextBinding>().source = [button, seats,
                                                             seat]() mutable -> std::string {
            const std::string& who = setup().playerName[std::size_t(seat)];
            if (!seats) seats = button->scene()->findComponent<CharacterManagerBehaviour>();
            const CharacterBehaviour* piece =
                seats ? seats->_characters[std::size_t(seat)] : nullptr;
            if (!piece) return who;
            return who + "\n<size='18'>tile " + std::to_string(piece->position) + "</size>";
        };
    }
}

// The name line under a card of the full-hand choice; the panel writes it.
void CardNameLine(Object& face, float width) {
    Object& name = Child(face, "Card Name");
    // The line hangs 4 below the card's lower edge and is 30 wider than the card. For a card of
    // 120 that makes 150, exactly the distance between the slots of the full-hand choice, so
    // neighbouring names meet without overlapping.
    Rect(name, {0.5f, 1.0f}, {0.5f, 0.0f}, {0, 4}, {width + 30, 26});
    InkText(name, "", look::kSmallSize - 2);
}

void BuildChooseCardPanel(Object& canvas, const content::GameContent& content) {
    Object& p = BottomPanel(canvas, "Choose Card Panel", {1000, 286});
    auto& panel = p.addComponent<PanelChooseCardBehaviour>();
    auto* owner = &panel;
    Caption(p, "Title", Tr(content, "cards.hand_full"), {0.5f, 0}, {0, 24}, {940, 36},
            look::kBodySize);
    Object& fresh = CardFace(p, "New Slot", {0, 0.5f}, {110, 8}, CardSize(120));
    fresh.addComponent<platform::UiButton>().onClick = [owner] { owner->DiscardNewCardButton(); };
    CardNameLine(fresh, 120);
    KeyHint(fresh, 'n');
    Object& tag = Child(fresh, "New Tag");
    Rect(tag, {0.5f, 0}, {0.5f, 0.5f}, {0, 4}, {84, 30});
    Image(tag, "ui.panel", platform::Color{255, 210, 80, 255});
    Object& tagText = Child(tag, "Text");
    tagText.addComponent<UiRect>().stretch();
    InkText(tagText, Tr(content, "cards.new"), look::kSmallSize);
    Object& divider = Child(p, "Divider");
    Rect(divider, {0, 0.5f}, {0.5f, 0.5f}, {216, 18}, {6, 200});
    Image(divider, "", platform::Color{200, 180, 150, 255});
    Object& held = Child(p, "Card Slot");
    Rect(held, {0, 0.5f}, {0, 0.5f}, {250, 8}, {680, 180});
    for (int i = 0; i < MAX_CARD_SLOT; ++i) {
        Object& slot = HandSlot(
            held, i, {80.0f + 150.0f * float(i), 0}, 120,
            [owner, i] { owner->ReplaceSlotButton(i); }, false);
        CardNameLine(slot, 120);
        KeyHint(slot, char('1' + i));
    }
}

void BuildDeckDetailPanel(Object& canvas, const content::GameContent& words) {
    Object& p = Child(canvas, "Deck Detail Panel");
    p.addComponent<UiRect>().stretch();
    Image(p, "", platform::Color{20, 20, 30, 170}).blocksPointer = true;
    auto& panel = p.addComponent<PanelDeckDetailBehaviour>();
    auto* owner = &panel;
    Object& frame = Child(p, "Frame");
    Rect(frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {1200, 600});
    Image(frame, "ui.panel", look::kPanel);
    Object& viewport = Child(frame, "Viewport");
    viewport.addComponent<UiRect>().stretch(16, 16, 16, 16);
    Object& content = Child(viewport, "Content");
    content.addComponent<UiRect>().stretch();
    Caption(content, "Title", Tr(words, "cards.left_in_deck"), {0.5f, 0}, {100, 24}, {800, 40},
            look::kBodySize);
    Caption(content, "Last Label", Tr(words, "cards.last_used"), {0, 0}, {100, 90}, {190, 30});
    CardFace(content, "Last Card UI", {0, 0}, {100, 220}, CardSize(150));
    Object& count = Child(content, "Available Card Text");
    Rect(count, {0, 0}, {0.5f, 0.5f}, {100, 350}, {190, 40});
    InkText(count, "", look::kBodySize);
    Caption(content, "Count Label", Tr(words, "cards.to_draw"), {0, 0}, {100, 384}, {190, 30});
    Object& rows = Child(content, "Card Detail");
    Rect(rows, {0, 0}, {0, 0}, {206, 60}, {950, 500});
    for (int i = 0; i < AVAILABLE_CARD_TYPE; ++i) {
        const int col = i / 7, line = i % 7;
        Object& row = Child(rows, "Row " + std::to_string(i));
        Rect(row, {0, 0}, {0, 0}, {float(col) * 318.0f, float(line) * 71.0f}, {308, 66});
        Image(row, "ui.panel", platform::Color{255, 252, 244, 255});
        CardFace(row, "Card UI", {0, 0.5f}, {30, 0}, CardSize(40));
        Object& name = Child(row, "Card Name");
        Rect(name, {0, 0.5f}, {0, 0.5f}, {58, 0}, {196, 60});
        InkText(name, "", 18).align = platform::TextAlign::Left;
        Object& n = Child(row, "Card Count");
        Rect(n, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {48, 44});
        InkText(n, "", look::kBodySize).align = platform::TextAlign::Right;
    }
    KeyHint(Button(content, "Close Button", "Close", {0, 0}, {100, 510}, {180, 72},
                   [owner] { owner->CloseButton(); }),
            'x');
    p.setActive(false);
}

void BuildCardTable(Object& canvas) {
    Object& table = Child(canvas, "Card Table");
    // The deck column stays over the board's right edge: the pieces' labels keep out of it.
    Rect(table, {1, 0}, {1, 0}, {-12, 118}, {80, 210}).keepsLabelsOut = true;
    Object& deck = CardFace(table, "Deck Pile", {0.5f, 0}, {0, 50}, CardSize(68));
    deck.getComponent<platform::Animator>()->setBool("isVisible", false);
    Object& grave = CardFace(table, "Grave Pile", {0.5f, 1}, {0, -50}, CardSize(68));
    auto& motion = table.addComponent<CardTableBehaviour>();
    motion._deckPile = &deck;
    motion._gravePile = &grave;
    motion._flightParent = &canvas;
    motion._flightTemplate = [] {
        auto o = std::make_unique<Object>("Flying Card");
        Rect(*o, {0, 0}, {0.5f, 0.5f}, {0, 0}, CardSize(96));
        Image(*o, art::CardBackPicture());
        auto& animator = o->addComponent<platform::Animator>();
        animator.setGraph(CardFaceBinding::Graph());
        o->addComponent<CardFaceBinding>();
        return o;
    };
}

// Gives the card table the spot of each seat's hand in the HUD. It is separate from BuildCardTable
// because the paths are resolved at once: the HUD must be built before this call, though not
// before the table. Without a card table it does nothing.
void LinkCardTable(Object& canvas) {
    Object* table = canvas.findChild("Card Table");
    auto* motion = table ? table->getComponent<CardTableBehaviour>() : nullptr;
    if (!motion) return;
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        // Seats count from 0 and the HUD's names from 1: seat 0 uses "Player HUD/Player
        // 1/CardsCount".
        motion->_seatHand[std::size_t(seat)] =
            canvas.find("Player HUD/Player " + std::to_string(seat + 1) + "/CardsCount");
    }
}

}  // namespace mt::scenes
