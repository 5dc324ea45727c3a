#include "scenes/TutorialScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/PanelBattleAIController.h"
#include "battle/PanelBattleTutorialBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/PanelUseCardBehaviour.h"
#include "cards/PanelUseCardTutorialBehaviour.h"
#include "core/GameConstants.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/TutorialMatchBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"
#include "presentation/PanelRollDiceBehaviour.h"
#include "presentation/PanelRollDiceTutorialBehaviour.h"
#include "progression/ProfileData.h"
#include "scenes/Binding.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/DuelQuestion.h"
#include "scenes/GameScenes.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::Scene;
using platform::Vec2;

namespace {

using Op = platform::AnimatorCondition::Op;

// A hint wiggles for a moment on its "hasWrong" trigger, so a missed try is noticed.
class HintShake : public platform::Component {
public:
    HintShake() { onlyFeedsDrawing(); }
    platform::Animator* animator = nullptr;
    platform::UiRect* rect = nullptr;
    Vec2 home;
    void onCreate() override {
        animator = object().getComponent<platform::Animator>();
        rect = object().getComponent<platform::UiRect>();
        // The resting place is read once, so the rect has to be placed before this component is
        // added, as Callout does.
        if (rect) home = rect->anchoredPosition;
    }
    void onUpdate() override {
        if (!animator || !rect) return;
        // Outside the shake state the offset stays 0, so the hint returns to its exact resting
        // place.
        float dx = 0.0f;
        if (animator->isInState("shake"))
            dx = 14.0f * std::sin(animator->normalizedTime() * 6.2832f * 4.0f) *
                 (1.0f - animator->normalizedTime());
        // Set from the resting place and not from the last position, so offsets never add up. The
        // swing runs four full waves and fades out: at normalized time 1/16 the sine is 1 and the
        // offset is 14 * 15/16, about 13.1; at 1 it is 0.
        rect->anchoredPosition = {home.x + dx, home.y};
    }
};

// Asks the teacher for the card step as the use-card panel opens, before the lesson beside it
// shows its hint.
class CardStepChooser : public platform::Component {
public:
    void onActivate() override {
        // Looked up on first use and kept, because AddTeacher creates the teacher only after this
        // component has been added.
        if (!teacher) teacher = scene().findComponent<TutorialMatchBehaviour>();
        if (teacher) teacher->ChooseCardStep();
    }

private:
    TutorialMatchBehaviour* teacher = nullptr;
};

platform::AnimatorGraph ShakeGraph() {
    platform::AnimatorGraph g;
    g.states = {{"still", 1.0f, true, {}}, {"shake", 0.6f, false, {}}};
    g.transitions = {{"", "shake", {{"hasWrong", Op::Trigger, 0}}, false},
                     {"shake", "still", {}, true}};
    return g;
}

// A callout: a gold plate with a dark line of text, pointing at what to press. The plate is
// a child, so the callout can step aside (`hideWhileShown`) without the lesson noticing.
Object& Callout(Object& parent, const std::string& name, const std::string& text, Vec2 anchor,
                Vec2 pos, Vec2 size, bool shakes = false, Object* hideWhileShown = nullptr) {
    Object& o = Child(parent, name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, size);
    Object& plate = Child(o, "Plate");
    plate.addComponent<platform::UiRect>().stretch();
    Image(plate, "ui.panel", platform::Color{255, 222, 96, 255});
    auto& label = Child(plate, "Text");
    label.addComponent<platform::UiRect>().stretch(8, 4, 8, 6);
    InkText(label, text, look::kSmallSize + 2);
    // The binding sits on the callout and switches only the plate, so the callout's own active
    // flag stays in the hands of whoever shows it. It keeps raw pointers, so the hiding object
    // must live as long as the callout; null means the plate is always shown with its callout.
    if (hideWhileShown) {
        Object* p = &plate;
        o.addComponent<Binding>().update = [p, hideWhileShown] {
            const bool on = !hideWhileShown->activeSelf();
            if (p->activeSelf() != on) p->setActive(on);
        };
    }
    if (shakes) {
        o.addComponent<platform::Animator>().setGraph(ShakeGraph());
        o.addComponent<HintShake>();
    }
    // Starts hidden, so a callout does not appear until something activates it.
    o.setActive(false);
    return o;
}

void AddDiceLesson(Scene& scene, const content::TutorialData& tutorial) {
    Object* panel = scene.find("Gameplay Screen/Roll Dice Panel");
    if (!panel) return;
    // Above the panel, over the board: the panel's own text line stays readable.
    Callout(*panel, "Tutorial Roll Dice Random",
            "Hold, then let go while the arrow is on the YELLOW", {0.5f, 0.0f}, {0, -40}, {640, 56},
            true);
    Callout(*panel, "Tutorial Roll Dice Perfect",
            "Let go on the GREEN: a Perfect roll is a pair, and a pair rolls again", {0.5f, 0.0f},
            {0, -40}, {760, 56}, true);
    auto& lesson = panel->addComponent<PanelRollDiceTutorialBehaviour>();
    lesson.rollDiceTutorialState = RollDiceTutorialState::RandomRollDice;
    lesson.doneCount = tutorial.perfectRolls;
    // While the dice lesson runs, the red edge only asks for another try.
    if (auto* meter = panel->getComponent<PanelRollDiceBehaviour>()) {
        meter->SetNotForceOutputType(RollDiceOutputType::Unlucky);
        // The lesson says which colour; the meter's own prompt only says how.
        meter->defaultDiceText = "Hold the bar, then let go";
    }
}

void AddCardLesson(Scene& scene) {
    Object* panel = scene.find("Gameplay Screen/Use Card Panel");
    if (!panel) return;
    // The detail view opens over where these point; it has its own words then (the line above).
    Object* detail = panel->findChild("CardDetail");
    Callout(*panel, "Tutorial Tap to Roll Dice", "Tap Roll! to roll the dice", {1.0f, 0.0f},
            {-330, -34}, {360, 52}, false, detail);
    Callout(*panel, "Tutorial Tap to Use Card", "Tap your card, then use it", {0.0f, 0.0f},
            {410, -34}, {420, 52}, false, detail);
    Callout(*panel, "Tutorial Tap to Use Special Move", "Tap your card: use its SPECIAL move",
            {0.0f, 0.0f}, {410, -34}, {460, 52}, false, detail);
    panel->addComponent<CardStepChooser>();
    auto& lesson = panel->addComponent<PanelUseCardTutorialBehaviour>();
    auto* cards = panel->getComponent<PanelUseCardBehaviour>();
    // A slot's press opens the detail first; the lesson then locks what its step does not use.
    if (Object* hand = panel->findChild("Cards UI")) {
        for (std::size_t i = 0; i < hand->childCount(); ++i) {
            auto* button = hand->child(i).getComponent<platform::UiButton>();
            if (!button) continue;
            const int slot = int(i);
            PanelUseCardTutorialBehaviour* tutor = &lesson;
            button->onClick = [cards, tutor, slot] {
                cards->CheckCardDetailButton(slot);
                tutor->CheckCardDetailButton();
            };
        }
    }
}

void AddDuelLesson(Scene& scene) {
    Object* panel = scene.find("Gameplay Screen/Battle Panel");
    if (!panel) return;
    for (const char* choice : {"Battle/Choice 1", "Battle/Choice 2"}) {
        Object* button = panel->find(choice);
        if (!button) continue;
        Object& mark = Child(*button, "Tutorial Answer");
        Rect(mark, {0.5f, 0.0f}, {0.5f, 1.0f}, {0, -6}, {230, 46});
        Image(mark, "ui.panel", platform::Color{120, 220, 110, 255});
        auto& label = Child(mark, "Text");
        label.addComponent<platform::UiRect>().stretch();
        InkText(label, "Right answer!", look::kSmallSize + 2);
        mark.setActive(false);
    }
    panel->addComponent<PanelBattleTutorialBehaviour>();
    // Someone new reads the sum first: the computer never answers before them here.
    if (auto* ai = panel->getComponent<PanelBattleAIController>()) ai->waitsForPerson = true;
}

// Once the scripted cards are on top of the deck (its first frame), the rest of the cards are
// dealt under them in random order: the deck then counts every card to come, and no card
// shows as used before one is.
class DeckFill : public platform::Component {
public:
    CardDeckBehaviour* _cardDeck = nullptr;
    void onUpdate() override {
        platform::Object* available = _cardDeck ? _cardDeck->GetAvailableDeck() : nullptr;
        platform::Object* grave = _cardDeck ? _cardDeck->GetGraveDeck() : nullptr;
        // Waits through frames in which the available deck is still empty, because cards dealt
        // before the scripted ones would not lie under them.
        if (dealt_ || !available || !grave || available->childCount() == 0) return;
        // Done once per scene: cards that reach the grave deck later in the match stay there as
        // used.
        dealt_ = true;
        // The count is read again for each draw, as the range shrinks with every card moved. The
        // loop ends only because each call takes a card out of the grave deck.
        while (grave->childCount() > 0)
            _cardDeck->SetCardOnAvailableDeck(engine().random().Range(0, int(grave->childCount())));
    }

private:
    bool dealt_ = false;
};

// The first cards drawn, in order: taken from the deck's cards by type.
void ScriptDeck(Scene& scene, const content::TutorialData& tutorial) {
    auto* deck = scene.findComponent<CardDeckBehaviour>();
    Object* grave = scene.find("Card Deck/Grave Deck");
    if (!deck || !grave) return;
    // Marks cards already chosen, so a type listed twice takes two different cards. With grave
    // types 5, 2, 2 and the order 2, 2, 5, the picks are indexes 1, 2 and 0. A type with no free
    // card left is skipped and the script gets shorter.
    std::vector<bool> taken(grave->childCount(), false);
    for (int type : tutorial.deckOrder) {
        for (std::size_t i = 0; i < grave->childCount(); ++i) {
            auto* card = grave->child(i).getComponent<CardBehaviour>();
            if (taken[i] || !card || card->GetCardType() != type) continue;
            taken[i] = true;
            // Only the pointer is listed here; the card stays a child of the grave deck, which
            // keeps the indexes in `taken` valid during the search.
            deck->customOrderList.push_back(card);
            break;
        }
    }
    // Beside the deck, so it runs after the deck's own first frame.
    deck->object().addComponent<DeckFill>()._cardDeck = deck;
}

void AddTeacher(Scene& scene, const content::GameContent& content) {
    Object* canvas = scene.find("Gameplay Screen");
    if (!canvas) return;
    // Under the pause panel, which covers the match and its lessons alike.
    std::size_t under = canvas->childCount();
    for (std::size_t i = 0; i < canvas->childCount(); ++i)
        if (canvas->child(i).name() == "Pause Panel") under = i;
    Object& tutor = canvas->insertChild(std::make_unique<Object>("Tutorial"), under);
    tutor.addComponent<platform::UiRect>().stretch();
    Object& hint = Child(tutor, "Tutorial Hint");
    Rect(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 104}, {900, 46}).keepsLabelsOut = true;
    Image(hint, "ui.panel", platform::Color{40, 34, 50, 200});
    auto& text = Child(hint, "Text");
    text.addComponent<platform::UiRect>().stretch(10, 2, 10, 6);
    Text(text, "", look::kSmallSize + 4);
    auto& teacher = tutor.addComponent<TutorialMatchBehaviour>();

    Object& finish = Child(tutor, "Tutorial Finish");
    finish.addComponent<platform::UiRect>().stretch();
    Image(finish, "", platform::Color{20, 24, 30, 170}).blocksPointer = true;
    Object& box = Child(finish, "Panel");
    Rect(box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 420});
    Image(box, "ui.panel", look::kPanel);
    auto& title = Child(box, "Title");
    Rect(title, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 60}, {700, 70});
    Text(title, "Tutorial complete!", look::kTitleSize, platform::Color{255, 206, 70, 255});
    auto& body = Child(box, "Body");
    Rect(body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 110}, {680, 170});
    InkText(body,
            "You can roll Perfect, use a card and its special move, and answer a duel.\n"
            "Now the trail is yours!",
            look::kBodySize);
    TutorialMatchBehaviour* owner = &teacher;
    if (!profile().settings_duel_asked) {
        // A new profile says here, once, how quick its duels should be; either answer leads on.
        body.getComponent<platform::UiRect>()->sizeDelta.y = 120;
        auto& ask = Child(box, "Duel Question");
        Rect(ask, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 232}, {680, 40});
        InkText(ask, Tr(content, "duels.from_now_on"), look::kBodySize - 4);
        AddDuelAnswers(box, content, [owner] { owner->FinishTutorialButton(); });
        finish.setActive(false);
        return;
    }
    Object& next = Button(box, "Finish Button", "", {0.5f, 1.0f}, {0, -70}, {380, 96},
                          [owner] { owner->FinishTutorialButton(); });
    next.findChild("Text")->getComponent<platform::UiText>()->text =
        TutorialMatchBehaviour::afterTutorialScene() == SceneNames::MENU ? "Back to the menu"
                                                                         : "On to the match";
    finish.setActive(false);
}

}  // namespace

void SetupTutorialMatch(const content::GameContent& content) {
    std::array<CharacterChoice, MAX_PLAYER> characters;
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        const int type = content.tutorial.seatCharacters[std::size_t(seat)];
        const content::CharacterData* c = nullptr;
        for (const content::CharacterData& d : content.characters)
            if (d.characterType == type) c = &d;
        if (!c) c = &content.characters.at(std::size_t(seat));
        const content::CharacterData words = Localized(content, *c);
        characters[std::size_t(seat)] = {CharacterTemplates::Character(words),
                                         CharacterTemplates::Seat(words)};
    }
    LoadingScreenBehaviour::HandOverLocalMatch(characters, true, "Player 1", 1);
    // Named as in any free-play match, by seat, so the tutorial teaches the names it shows.
    for (int seat = 1; seat < MAX_PLAYER; ++seat)
        setup().playerName[std::size_t(seat)] = "CPU " + std::to_string(seat + 1);
}

void BuildTutorialScene(platform::Scene& scene, const content::GameContent& content) {
    SetupTutorialMatch(content);
    BuildGameplayScene(scene, content, content.tutorial.mapIndex);
    // A lesson, not a free-play match: it counts towards no achievement's tally.
    if (auto* manager = scene.findComponent<GameplayManagerBehaviour>())
        manager->countsAsMatch = false;
    AddDiceLesson(scene, content.tutorial);
    AddCardLesson(scene);
    AddDuelLesson(scene);
    ScriptDeck(scene, content.tutorial);
    AddTeacher(scene, content);
}

void RegisterTutorialScene(platform::Engine& engine, const content::GameContent& content) {
    const content::GameContent* c = &content;
    // The builder runs when the scene is loaded, not here, so each load writes the tutorial's
    // set-up afresh, whatever match was played before.
    engine.registerScene(std::string(SceneNames::TUTORIAL),
                         [c](platform::Scene& s) { BuildTutorialScene(s, *c); });
}

}  // namespace mt::scenes
