// The four seat cards along the top of the match screen.

#include "art/CardFaces.h"
#include "core/ChildNames.h"
#include "match/PanelPlayerHUDBehaviour.h"
#include "platform/Animator.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "scenes/MatchPanels.h"
#include "scenes/PortraitBinding.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::UiRect;
using platform::Vec2;
using Op = platform::AnimatorCondition::Op;

// The four seat cards along the top, and the highlight that glides to the current seat.
void BuildHud(Object& canvas) {
    Object& hud = Child(canvas, "Player HUD");
    hud.addComponent<UiRect>().stretch();
    platform::AnimatorGraph g;
    g.states = {{"intro", 0.4f, false, PanelPlayerHUDBehaviour::kSetupHUD},
                {"idle", 1.0f, true, {}},
                {"win", 1.0f, true, {}},
                {"quit", 0.6f, false, PanelPlayerHUDBehaviour::kResultScreen}};
    g.transitions = {{"intro", "idle", {}, true},
                     {"", "win", {{"win", Op::Trigger, 0}}, false},
                     {"", "quit", {{"quit", Op::Trigger, 0}}, false}};
    hud.addComponent<platform::Animator>().setGraph(g);
    // With larger text the cards take up the room between them (at 150 % 10 px is left between
    // the highlight and the next card).
    const float grow = TextGrowth(canvas);
    auto& highlight = Child(hud, names::hud::kHighlight);
    // The seat cards stay readable over the board: the pieces' labels keep out of them.
    Rect(highlight, {0, 0}, {0.5f, 0.5f}, {160, 56}, {300 + 32 * grow, 104}).keepsLabelsOut = true;
    Image(highlight, "ui.panel", platform::Color{255, 220, 90, 255});
    for (int i = 0; i < 4; ++i) {
        Object& card = Child(hud, names::hud::Seat(i));
        Rect(card, {0, 0}, {0.5f, 0.5f}, {160.0f + 320.0f * float(i), 56}, {284 + 40 * grow, 90})
            .keepsLabelsOut = true;
        Image(card, "ui.panel", look::kPanel);
        card.addComponent<platform::Animator>();
        auto& seat = Child(card, "Seat");
        Rect(seat, {0, 0.5f}, {0.5f, 0.5f}, {30, -14}, {36, 36});
        Image(seat, "seat." + std::to_string(i));
        auto& portrait = Child(card, "Portrait");
        Rect(portrait, {0, 0.5f}, {0.5f, 0.5f}, {30, 22}, {40, 40});
        Image(portrait, "character." + std::to_string(i));
        portrait.addComponent<PortraitBinding>().source = card.getComponent<platform::Animator>();
        auto& name = Child(card, names::hud::kName);
        Rect(name, {0, 0}, {0, 0}, {58, 6}, {124 + 24 * grow, 34});
        Text(name, "", look::kSmallSize, look::kInk).hasOutline = false;
        name.getComponent<platform::UiText>()->align = platform::TextAlign::Left;
        // The character in the seat, as pop-ups and the duel name it.
        auto& character = Child(card, "Character Name");
        Rect(character, {1, 0}, {1, 0}, {-12, 8}, {100 + 16 * grow, 30});
        auto& characterText = Text(character, "", look::kSmallSize - 2, {130, 100, 80, 255});
        characterText.hasOutline = false;
        characterText.align = platform::TextAlign::Right;
        auto& heart = Child(card, "Heart");
        Rect(heart, {0, 1}, {0, 1}, {58, -8}, {30, 30});
        Image(heart, "icon.heart");
        auto& health = Child(card, names::hud::kHealth);
        Rect(health, {0, 1}, {0, 1}, {90, -6}, {50, 36});
        Text(health, "", look::kBodySize, look::kInk).hasOutline = false;
        auto& marble = Child(card, "Marble");
        Rect(marble, {0, 1}, {0, 1}, {140, -8}, {30, 30});
        Image(marble, "icon.marble");
        auto& point = Child(card, names::hud::kPoint);
        Rect(point, {0, 1}, {0, 1}, {172, -6}, {50, 36});
        Text(point, "", look::kBodySize, look::kInk).hasOutline = false;
        // The cards held, as little card backs clear of the Marbles' number.
        auto& cards = Child(card, names::hud::kCardsCount);
        Rect(cards, {1, 1}, {1, 1}, {-6, -10}, {54, 26});
        for (int k = 0; k < 4; ++k) {
            auto& marker = Child(cards, "Card " + std::to_string(k + 1));
            Rect(marker, {0, 0.5f}, {0, 0.5f}, {float(k) * 13.5f, 0}, {14, 21});
            Image(marker, art::CardBackPicture());
        }
    }
    hud.addComponent<PanelPlayerHUDBehaviour>().highlightSpeed = 1500.0f;
}

}  // namespace mt::scenes
