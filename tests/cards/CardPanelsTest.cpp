// The card panels of the shipped match scene with a person in seat 0: which use buttons may be
// pressed, a detail view that no longer shows the card in its slot, one card a turn, slots out
// of range, the seats a card may be aimed at, and one choice per full hand.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/PanelChooseCardBehaviour.h"
#include "cards/PanelSelectTargetBehaviour.h"
#include "cards/PanelUseCardBehaviour.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "content/ContentLoader.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "scenes/GameScenes.h"
#include "tests/Harness.h"

namespace mt {
namespace {

const content::GameContent& Shipped() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

constexpr const char* kPanel = "Gameplay Screen/Use Card Panel";
constexpr const char* kDetail = "Gameplay Screen/Use Card Panel/CardDetail";

// The first match turn of the person in seat 0, waiting in the use-card panel.
class CardPanels : public ::testing::Test {
public:
    void SetUp() override {
        h.random().setSeed(5);
        scenes::RegisterGameScenes(h.engine, Shipped());
        scenes::SetupPlayerMatch(Shipped(), 0);
        h.engine.loadSceneNow(scenes::GameplaySceneName(Shipped().maps[0]));
        seats = h.engine.scene()->findComponent<CharacterManagerBehaviour>();
        deck = h.engine.scene()->findComponent<CardDeckBehaviour>();
        useCard = h.engine.scene()->findComponent<PhaseUseCardBehaviour>();
        action = h.engine.scene()->findComponent<PhaseUseCardActionBehaviour>();
        manager = h.engine.scene()->findComponent<GameplayManagerBehaviour>();
        ASSERT_TRUE(h.stepUntil([&] { return PanelShown(); }, 600));
        panel = h.find(kPanel)->getComponent<PanelUseCardBehaviour>();
        me().currentPoint = 0;
    }

    bool PanelShown() const {
        platform::Object* p = h.find(kPanel);
        return p && p->activeInHierarchy() && seats->GetCurrentPlayer() == 0;
    }
    CharacterBehaviour& me() const { return seats->GetCharacter(0); }
    platform::Object& hand() const { return *me().GetCards(); }

    // A card of that type from the deck, put at the end of seat 0's hand.
    CardBehaviour& Give(int type) {
        for (platform::Object* pile : {deck->GetAvailableDeck(), deck->GetGraveDeck()}) {
            for (std::size_t i = 0; i < pile->childCount(); ++i) {
                auto* card = pile->child(i).getComponent<CardBehaviour>();
                if (card && card->GetCardType() == type) {
                    card->AddCardToCharacter(me());
                    return *card;
                }
            }
        }
        ADD_FAILURE() << "no card of type " << type << " left in the deck";
        return *hand().child(0).getComponent<CardBehaviour>();
    }
    // The panel opened again, as the phase machine does when it shows it.
    void Reopen() {
        h.find(kPanel)->setActive(false);
        h.find(kPanel)->setActive(true);
    }
    platform::UiButton* ButtonAt(const std::string& path) const {
        platform::Object* o = h.find(path);
        return o ? o->getComponent<platform::UiButton>() : nullptr;
    }
    // A tap on a hand slot; the detail view is on screen from the next frame.
    void ClickSlot(int slot) {
        ButtonAt(std::string(kPanel) + "/Cards UI/Slot " + std::to_string(slot + 1))->click();
        h.step();
    }
    bool DetailShown() const {
        return h.find(kPanel)->getComponent<platform::Animator>()->getBool("showDetail");
    }
    platform::UiButton& UseCardButton() const {
        return *ButtonAt(std::string(kDetail) + "/Use Card Button");
    }
    platform::UiButton& UseSpecialButton() const {
        return *ButtonAt(std::string(kDetail) + "/Use Special Button");
    }
    std::string Label(const char* button) const {
        return h.find(std::string(kDetail) + "/" + button + "/Text")
            ->getComponent<platform::UiText>()
            ->text;
    }
    std::string Desc() const {
        return h.find(std::string(kDetail) + "/Mask/Scroll/Card Desc")
            ->getComponent<platform::UiText>()
            ->text;
    }
    bool ActionStarted() const { return action->object().activeInHierarchy(); }

    test::Harness h;
    CharacterManagerBehaviour* seats = nullptr;
    CardDeckBehaviour* deck = nullptr;
    PhaseUseCardBehaviour* useCard = nullptr;
    PhaseUseCardActionBehaviour* action = nullptr;
    GameplayManagerBehaviour* manager = nullptr;
    PanelUseCardBehaviour* panel = nullptr;
};

// Seat 0 plays Kancil (character type 0). Card 9 has no special move; 4 is Kancil's own card
// (special 20/16/12/8 by level); 6 is Komo's own (special 20 at level 0); 18's special is
// anyone's (14 at level 0).
struct ButtonCase {
    const char* name;
    int cardType;
    int marbles;
    int level;
    bool useCard;
    bool specialShown;
    bool special;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class CardDetailButtons : public CardPanels, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(CardDetailButtons, EnableOnlyTheMovesTheViewerMayUseAndPay) {
    const ButtonCase& c = GetParam();
    me().ChangeCharacterLevel(c.level);
    Give(c.cardType);
    me().currentPoint = c.marbles;
    Reopen();
    ClickSlot(0);
    ASSERT_TRUE(DetailShown());
    EXPECT_EQ(UseCardButton().interactable, c.useCard);
    EXPECT_EQ(UseSpecialButton().object().activeSelf(), c.specialShown);
    if (c.specialShown) {
        EXPECT_EQ(UseSpecialButton().interactable, c.special);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardDetailButtons,
    ::testing::Values(ButtonCase{"NoSpecialAffordable", 9, 10, 0, true, false, false},
                      ButtonCase{"NoSpecialOneShort", 9, 9, 0, false, false, false},
                      ButtonCase{"OwnCardExactCost", 4, 20, 0, true, true, true},
                      ButtonCase{"OwnCardOneShort", 4, 19, 0, true, true, false},
                      ButtonCase{"OwnCardLevelTwoCost", 4, 12, 2, false, true, true},
                      ButtonCase{"AnotherCharactersCard", 6, 99, 0, true, true, false},
                      ButtonCase{"AnyonesSpecial", 18, 14, 0, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardPanels, TheOwnersLevelDecidesTheDescriptionAndTheCostLine) {
    me().ChangeCharacterLevel(2);
    const CardBehaviour& own = Give(4);
    const CardBehaviour& other = Give(6);
    me().currentPoint = 50;
    Reopen();
    ClickSlot(0);
    EXPECT_EQ(Desc(), own.GetCardDesc() + "\n\n" + own.GetCardSpecialDesc(2));
    EXPECT_EQ(Label("Use Special Button"),
              own.GetCardSpecialMoveName() + "\n<size='16'>(12 Marbles, Kancil only)</size>");
    EXPECT_EQ(Label("Use Card Button"),
              own.GetCardNormalMoveName() + "\n<size='16'>(15 Marbles)</size>");
    // Someone else's card reads its first level, priced at the viewer's own level.
    ClickSlot(1);
    EXPECT_EQ(Desc(), other.GetCardDesc() + "\n\n" + other.GetCardSpecialDesc(0));
    EXPECT_EQ(Label("Use Special Button"), other.GetCardSpecialMoveName() + "\n<size='16'>(" +
                                               std::to_string(other.GetCardSpecialReqPoint(2)) +
                                               " Marbles, Komo only)</size>");
}

// What happens between opening a card's detail and pressing its use button.
struct StaleCase {
    const char* name;
    void (*between)(CardPanels&, CardBehaviour& viewed);
};

void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.name;
}

class StaleDetail : public CardPanels, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleDetail, UsesNothingOnceTheViewNoLongerShowsTheCardInItsSlot) {
    CardBehaviour& viewed = Give(17);
    Give(9);
    me().currentPoint = 99;
    Reopen();
    ClickSlot(0);
    ASSERT_TRUE(UseCardButton().interactable);
    GetParam().between(*this, viewed);
    const std::size_t held = hand().childCount();
    const std::size_t grave = deck->GetGraveDeck()->childCount();
    panel->UseCardButton();
    panel->UseSpecialButton();
    h.step(3);
    EXPECT_FALSE(ActionStarted());
    EXPECT_TRUE(useCard->GetCanUseCard());
    EXPECT_EQ(hand().childCount(), held);
    EXPECT_EQ(deck->GetGraveDeck()->childCount(), grave);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaleDetail,
    ::testing::Values(
        // Thrown away by someone else's card: the next card moves up into the slot.
        StaleCase{"CardLeftTheHand",
                  [](CardPanels& t, CardBehaviour& viewed) { viewed.PutCardToDeck(*t.deck); }},
        // The panel was shown again (a new visit of the phase): the view starts closed.
        StaleCase{"PanelOpenedAgain", [](CardPanels& t, CardBehaviour&) { t.Reopen(); }},
        // Dealt to another seat by a shuffle.
        StaleCase{"CardMovedToAnotherHand",
                  [](CardPanels& t, CardBehaviour& viewed) {
                      viewed.AddCardToCharacter(t.seats->GetCharacter(2));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardPanels, OneCardATurnEvenWithTheUseButtonPressedTwice) {
    Give(17);
    Give(9);
    me().currentPoint = 99;
    Reopen();
    ClickSlot(0);
    UseCardButton().click();
    UseCardButton().click();
    h.step();
    EXPECT_EQ(hand().childCount(), 1u);
    // Back in the use-card panel of the same turn, after the card acted.
    ASSERT_TRUE(h.stepUntil([&] { return ActionStarted(); }, 120));
    ASSERT_TRUE(h.stepUntil([&] { return PanelShown(); }, 600));
    EXPECT_FALSE(useCard->GetCanUseCard());
    EXPECT_FALSE(DetailShown());
    // Not even for the frame it opens does the old detail view show.
    EXPECT_FALSE(h.find(kDetail)->activeInHierarchy());
    EXPECT_FALSE(ButtonAt(std::string(kPanel) + "/Cards UI/Slot 1")->interactable);
    ClickSlot(0);
    panel->CheckCardDetailButton(0);
    EXPECT_FALSE(DetailShown());
    panel->UseCardButton();
    h.step(3);
    EXPECT_FALSE(ActionStarted());
    EXPECT_EQ(hand().childCount(), 1u);
}

TEST_F(CardPanels, ASlotOutsideTheHandOpensNothing) {
    Give(17);
    Give(9);
    me().currentPoint = 99;
    Reopen();
    EXPECT_FALSE(h.find(std::string(kPanel) + "/Cards UI/Slot 3")->activeSelf());
    for (int slot : {-1, 2, 3, 4, 99}) {
        panel->CheckCardDetailButton(slot);
        EXPECT_FALSE(DetailShown()) << "slot " << slot;
        EXPECT_EQ(panel->slotUsed, -1) << "slot " << slot;
    }
    panel->UseCardButton();
    h.step(3);
    EXPECT_FALSE(ActionStarted());
}

TEST_F(CardPanels, AComputersHandShowsNoFacesAndNothingToPress) {
    Give(17);
    Give(9);
    PanelBehaviour::userCanInput() = false;
    Reopen();
    for (int slot = 0; slot < 2; ++slot) {
        platform::Object* o =
            h.find(std::string(kPanel) + "/Cards UI/Slot " + std::to_string(slot + 1));
        EXPECT_TRUE(o->activeSelf());
        EXPECT_FALSE(o->getComponent<platform::Animator>()->getBool("isVisible"));
        EXPECT_FALSE(o->getComponent<platform::UiButton>()->interactable);
    }
    EXPECT_FALSE(h.find(std::string(kPanel) + "/Roll Dice Button")->activeSelf());
    panel->CheckCardDetailButton(0);
    EXPECT_FALSE(DetailShown());
}

TEST_F(CardPanels, AnAimedCardOffersEverySeatButTheUsersAndTakesOneTarget) {
    Give(7);  // Pickpocket: aimed at one player
    me().currentPoint = 99;
    Reopen();
    ClickSlot(0);
    UseCardButton().click();
    const char* targets = "Gameplay Screen/Select Target Panel";
    ASSERT_TRUE(h.stepUntil([&] { return h.find(targets)->activeInHierarchy(); }, 60));
    auto* select = h.find(targets)->getComponent<PanelSelectTargetBehaviour>();
    // The question names the move being aimed.
    const CardBehaviour* aimed = action->_cardUsed;
    ASSERT_NE(aimed, nullptr);
    EXPECT_EQ(h.find(std::string(targets) + "/Title")->getComponent<platform::UiText>()->text,
              aimed->GetCardNormalMoveName() + ": pick a rival");
    for (int seat = 0; seat < 4; ++seat) {
        auto* b = ButtonAt(std::string(targets) + "/Target Player " + std::to_string(seat + 1));
        EXPECT_EQ(b->interactable, seat != 0) << "seat " << seat;
    }
    select->SetTargetButton(0);
    select->SetTargetButton(2);
    select->SetTargetButton(3);
    ASSERT_TRUE(h.stepUntil([&] { return ActionStarted(); }, 10));
    ASSERT_EQ(action->GetListTarget().size(), 1u);
    EXPECT_EQ(action->GetListTarget()[0], &seats->GetCharacter(2));
}

TEST_F(CardPanels, AFullHandGivesUpOneCardForTwoTaps) {
    for (int type : {3, 5, 9, 17}) Give(type);
    CardBehaviour& fresh = *deck->GetAvailableDeck()->child(0).getComponent<CardBehaviour>();
    auto* discard = h.engine.scene()->findComponent<PhaseDiscardCardBehaviour>();
    discard->_newCard = &fresh;
    manager->ChangePhase(GameplayPhase::DiscardCard);
    const char* choose = "Gameplay Screen/Choose Card Panel";
    ASSERT_TRUE(h.find(choose)->activeInHierarchy());
    // Each card is named under its face, so the person knows what goes.
    auto nameUnder = [&](const std::string& face) {
        return h.find(std::string(choose) + "/" + face + "/Card Name")
            ->getComponent<platform::UiText>()
            ->text;
    };
    EXPECT_EQ(nameUnder("New Slot"), fresh.GetCardNormalMoveName());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(
            nameUnder("Card Slot/Slot " + std::to_string(i + 1)),
            hand().child(std::size_t(i)).getComponent<CardBehaviour>()->GetCardNormalMoveName());
    }
    auto* slot2 = ButtonAt(std::string(choose) + "/Card Slot/Slot 2");
    const CardBehaviour* kept = hand().child(0).getComponent<CardBehaviour>();
    slot2->click();
    slot2->click();
    ButtonAt(std::string(choose) + "/New Slot")->click();
    h.step(2);
    ASSERT_EQ(hand().childCount(), 4u);
    EXPECT_EQ(hand().child(0).getComponent<CardBehaviour>(), kept);
    EXPECT_EQ(hand().child(3).getComponent<CardBehaviour>(), &fresh);
    EXPECT_EQ(hand().child(1).getComponent<CardBehaviour>()->GetCardType(), 9);
}

// The deck detail opened from the deck button: the last card used (none at first), the cards
// left to draw, and one row per type with its name and how many of it are still to come.
TEST_F(CardPanels, TheDeckDetailCountsWhatIsLeftToDrawAndShowsTheLastCardUsed) {
    const std::string detail = "Gameplay Screen/Deck Detail Panel";
    const std::string content = detail + "/Frame/Viewport/Content/";
    auto text = [&](const std::string& path) {
        return h.find(content + path)->getComponent<platform::UiText>()->text;
    };
    auto shownType = [&](const std::string& path) {
        return h.find(content + path)->getComponent<platform::Animator>()->getInteger("cardType");
    };
    auto expectRowsMatchTheDeck = [&] {
        const platform::Object& available = *deck->GetAvailableDeck();
        EXPECT_EQ(text("Available Card Text"), std::to_string(available.childCount()));
        for (int type = 0; type < AVAILABLE_CARD_TYPE; ++type) {
            int left = 0;
            for (std::size_t i = 0; i < available.childCount(); ++i)
                left += available.child(i).getComponent<CardBehaviour>()->GetCardType() == type;
            const std::string row = "Card Detail/Row " + std::to_string(type) + "/";
            EXPECT_EQ(text(row + "Card Count"), std::to_string(left)) << "type " << type;
            EXPECT_EQ(text(row + "Card Name"),
                      deck->GetCardTypes()[std::size_t(type)]->GetCardName());
            EXPECT_EQ(shownType(row + "Card UI"), type);
        }
    };
    ButtonAt(std::string(kPanel) + "/Deck Detail Button")->click();
    ASSERT_TRUE(h.find(detail)->activeInHierarchy());
    EXPECT_EQ(shownType("Last Card UI"), -1);  // nothing used yet
    expectRowsMatchTheDeck();
    ButtonAt(content + "Close Button")->click();
    EXPECT_FALSE(h.find(detail)->activeInHierarchy());

    // Two cards of type 7 leave the deck, one of them used: opened again, it says so.
    Give(7);
    Give(7).PutCardToDeck(*deck);
    ButtonAt(std::string(kPanel) + "/Deck Detail Button")->click();
    EXPECT_EQ(shownType("Last Card UI"), 7);
    expectRowsMatchTheDeck();
}

}  // namespace
}  // namespace mt
